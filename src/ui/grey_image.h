#pragma once

#include "puzzle_picture.h"

class QImage;

// The picture as the reader of puzzles takes it: grey levels, one byte a
// pixel, as a person sees the picture on white paper, so that a transparent
// pixel is white and a half-transparent one lies between. Pixels are the
// image's own, whatever its device pixel ratio.
picture::GreyImage greyImageOf(const QImage &image);
