/*
 * Builds the path window's summary from a solution path and its summary. There are three cases: a
 * message when no step leads on at all, the count of steps made before getting stuck, or, for a
 * solved path, the level with the hardest step, the rating and the steps by family, one to a line.
 * The texts are translated in the "PathWindow" context, except the no-step message, which shares
 * TForm1's wording.
 */
#include "path_summary_text.h"

#include "window_menu.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

QString summaryText(const char *text, int count = -1)
{
    return QCoreApplication::translate("PathWindow", text, nullptr, count);
}

// many holds %n where the count goes, for the languages with more plural forms than English.
QString summaryCounted(const char *one, const char *many, int count)
{
    // Count 1 takes the singular text without a count; any other count is passed on so translate
    // picks the plural form and fills %n, so 19 gives "19 steps: %1".
    return count == 1 ? summaryText(one) : summaryText(many, count);
}

// "19 steps: singles 18, fish 1"
QString stepsByFamily(const solver::PathSummary &summary, int steps)
{
    QStringList families;
    // Families with no steps are left out and the rest keep family order: with 18 singles and 1
    // fish, "singles 18, fish 1".
    for (int family = 0; family < solver::FamilyCount; ++family)
        if (const int count = summary.stepsByFamily[std::size_t(family)])
            families << QStringLiteral("%1 %2").arg(
                QString::fromStdString(solver::familyName(solver::Family(family))),
                QString::number(count));
    // The step count fills %n inside the translation; the joined families then fill %1.
    return summaryCounted(QT_TRANSLATE_NOOP("PathWindow", "1 step: %1"),
        QT_TRANSLATE_N_NOOP("PathWindow", "%n steps: %1"), steps)
        .arg(families.join(QStringLiteral(", ")));
}

// "Level: Hard. Hardest step: X-wing, step 1."
QString levelAndHardest(const solver::PathSummary &summary, const solver::SolutionPath &path)
{
    // Only called when hardestStep is set. The index counts from 0 and is shown counting from 1,
    // so index 0 reads "step 1".
    const int hardest = *summary.hardestStep;
    const solver::Technique technique = path.steps[std::size_t(hardest)].technique;
    return summaryText(QT_TRANSLATE_NOOP("PathWindow", "Level: %1. Hardest step: %2, step %3."))
        .arg(levelName(summary.level), QString::fromStdString(solver::techniqueName(technique)),
            QString::number(hardest + 1));
}

} // namespace

QString pathSummaryText(const solver::PathSummary &summary, const solver::SolutionPath &path)
{
    const int steps = int(path.steps.size());
    // Unsolved with no steps at all: there is nothing to count, so only the message.
    if (steps == 0 && !path.solved)
        return QCoreApplication::translate(
            "TForm1", "No step that this program knows leads on from here.");
    if (!path.solved)
        return summaryCounted(QT_TRANSLATE_NOOP("PathWindow",
                                  "No step that this program knows leads on after the first step."),
                   QT_TRANSLATE_N_NOOP(
                       "PathWindow", "No step that this program knows leads on after %n steps."),
                   steps)
            + QLatin1Char('\n') + stepsByFamily(summary, steps);
    QStringList lines;
    if (summary.hardestStep)
        lines << levelAndHardest(summary, path);
    if (summary.ser)
        lines << summaryText(
            QT_TRANSLATE_NOOP("PathWindow", "Rating: %1 on Sudoku Explainer's scale."))
                     .arg(QLocale().toString(*summary.ser, 'f', 1));
    lines << stepsByFamily(summary, steps);
    return lines.join(QLatin1Char('\n'));
}
