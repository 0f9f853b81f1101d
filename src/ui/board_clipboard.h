#pragma once

#include "game.h"

#include <QImage>

#include <optional>
#include <string>

// Puts a copied board on the clipboard: its text for other programs, and the
// board file's text for another window of this program.
void putOnClipboard(const CopiedBoard &copied);

// What the clipboard holds to paste: another window's board file before
// plain text. Throws std::runtime_error when it holds no text, or more than
// any puzzle could be.
std::string clipboardPuzzleText();

// The picture on the clipboard, when it holds one and no text to paste: a
// screenshot, an image copied from a browser.
std::optional<QImage> clipboardPicture();
