/*
 * Assembles the help text from three translatable paragraphs and the key list that keysHelp gives,
 * then shows it read-only in a modal dialog sized to the screen. The paragraphs are only marked
 * with QT_TRANSLATE_NOOP, so the translation tools find them under the TForm1 context; helpText
 * translates them at run time. Static assertions tie each level's technique count to the paragraph
 * that names them.
 */
#include "help.h"

#include "command_table.h"
#include "technique.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Only marked here, not translated: helpText passes this same text to translate, so its context
// must stay "TForm1" in both places or no translation is found.
const char *const PressesAndButtons = QT_TRANSLATE_NOOP("TForm1",
    R"(Mouse, on a cell (each of its nine small squares stands for its digit, 1 2 3 / 4 5 6 / 7 8 9):
  Right press: place that digit.
  Left press: empty the cell and flip that pencil mark.
  Middle press: show where you pressed, in the box under LOAD.
  Right press beside the board: this program's menu.
  A picture file or image dropped on the window: read the puzzle in it, as LOAD does.

Buttons:
  Kresli: draw the board.
  Clear: empty every cell and clear every pencil mark.
  Moznosti: mark in every cell the digits still possible.
  Kontrola: count the digits repeated in a column, row or box.
  SAVE, LOAD: write the board to a file, read one back (LOAD also reads a puzzle as text, or from a picture).

Keys, while no edit box has the focus:
)");

const char *const CellNames = QT_TRANSLATE_NOOP(
    "TForm1", "Cells are named by row and column counted from 1: r4c3 is row 4, column 3.");

const char *const StepsAndLevels = QT_TRANSLATE_NOOP("TForm1",
    R"(Hint's steps, from simple to hard, and the level of a new puzzle that needs them:
  Easy: full house, hidden and naked single.
  Medium: pointing, claiming, naked and hidden pairs.
  Hard: triples, quads, X-wing, swordfish, XY-wing, XYZ-wing.
  Very hard: jellyfish, remote pairs, skyscraper, two-string kite, turbot fish, empty rectangle, finned and sashimi fish, W-wing, WXYZ-wing, unique rectangles of types 1 to 6, hidden or not, and BUG+1 (for a puzzle known to have one solution), simple colouring (trap and wrap), multi-colouring (types 1 and 2), X-chain, XY-chain, unique rectangles missing a mark, alternating inference chains and nice loops, grouped or not, Sue de Coq, ALS-XZ, singly or doubly linked, ALS-XY-wing, ALS chains, death blossom, Franken fish with or without fins.
  Extreme: mutant fish with or without fins, forcing chains and forcing nets.
The nudge names only the technique and where to look.)");

// The paragraph names the techniques of each level: one added to the ladder stops the build
// here until the paragraph, and its translations, name it too.
using solver::Level;
using solver::techniquesAt;
// Each message repeats what the paragraph lists for that level, so a failing count shows which
// names to compare.
static_assert(techniquesAt(Level::Easy) == 3, "full house, hidden and naked single");
static_assert(techniquesAt(Level::Medium) == 4, "pointing, claiming, naked and hidden pairs");
static_assert(techniquesAt(Level::Hard) == 8, "triples, quads, X-wing, swordfish, XY-, XYZ-wing");
static_assert(techniquesAt(Level::VeryHard) == 41, "jellyfish to Sue de Coq");
static_assert(techniquesAt(Level::Extreme) == 7, "mutant fish, forcing chains and nets");

} // namespace

namespace {

QString helpText()
{
    // The first paragraph ends with the "Keys" heading, so keysHelp's list follows it directly; a
    // newline then leads to the cell names, and a blank line to the steps.
    return QCoreApplication::translate("TForm1", PressesAndButtons) + keysHelp() + QLatin1Char('\n')
        + QCoreApplication::translate("TForm1", CellNames) + QLatin1String("\n\n")
        + QCoreApplication::translate("TForm1", StepsAndLevels);
}

// Wide enough for a list item's line on most screens, and never beyond the
// screen's free area (a 1366x768 laptop's included), centred in it.
QRect helpGeometry(const QScreen *screen)
{
    const QRect free = screen->availableGeometry();
    // For example, a free area of 1366x728 gives a width of min(720, 1229) = 720 and a height of
    // min(760, 655) = 655.
    QRect frame(0, 0, std::min(720, free.width() * 9 / 10), std::min(760, free.height() * 9 / 10));
    frame.moveCenter(free.center());
    return frame;
}

} // namespace

void showHelp(QWidget *parent)
{
    // A dialog on the stack: exec blocks until it closes, and the window and its children go with
    // it when this function returns.
    QDialog window(parent);
    window.setObjectName(QStringLiteral("HelpWindow"));
    window.setWindowTitle(QCoreApplication::applicationName());
    // Plain text, read as it is; its paragraphs wrap to the window's width.
    auto *text = new QPlainTextEdit(helpText(), &window);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setReadOnly(true);
    // Selectable but not editable; keyboard selection lets the reader move through the text
    // without a mouse.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("TForm1", "&Close"));
    // Close has the reject role, so a click on it and Escape both end exec through reject.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // parent must not be null here: its screen decides the window's size and place.
    window.setGeometry(helpGeometry(parent->screen()));
    // Focus starts on the text, so the arrow and Page keys scroll it at once.
    text->setFocus();
    window.exec();
}
