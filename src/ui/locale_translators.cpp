/*
 * Installs the program's translator and Qt's for the system locale, and gives the translation
 * library a function that passes its texts through QCoreApplication::translate. The translators
 * live in file-level owners so that removeTranslations can take them out again. Each install first
 * removes any earlier pair.
 */
#include "locale_translators.h"

#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

std::string translateText(
    const char *context, const char *source, const char *disambiguation, int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

} // namespace

QString programTranslationsDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" SUDOKU_TRANSLATIONS);
}

void installTranslations(const QString &directory)
{
    removeTranslations();
    // QLocale() is the system's: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
    auto program = std::make_unique<QTranslator>();
    // With no program translation for the locale, this returns before Qt's translator and the
    // library hook are installed, so everything stays English.
    if (!program->load(QLocale(), QStringLiteral("sudoku-aid"), QStringLiteral("_"), directory))
        return;
    QCoreApplication::installTranslator(program.get());
    programTranslator = std::move(program);
    // Qt's own texts in the language the program found, never in another.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(programTranslator->language()), QStringLiteral("qt"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = std::move(qt);
    }
    translation::install(translateText);
}

void removeTranslations()
{
    // The library hook goes first, so its texts stop passing through translators that are about to
    // be removed.
    translation::install(nullptr);
    // Qt's translator comes out before the program's, the reverse of the order they went in.
    for (auto *translator : { &qtTranslator, &programTranslator }) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}
