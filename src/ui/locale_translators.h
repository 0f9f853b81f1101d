#pragma once

class QString;

// Where the program's translations lie, beside the program as it is installed.
QString programTranslationsDirectory();

// Puts the program in the user's language: its own translation from the folder
// given, Qt's beside it (the file dialog, the message box buttons), and the same
// translators for the texts of the libraries under the window. English, the
// source, needs none; a language without a translation stays English throughout.
void installTranslations(const QString &directory);

// Back to English, for the tests.
void removeTranslations();
