/*
 * Holds one table of commands, from which the key map, the menu shortcuts and the keyboard help
 * are all read. Each entry's portable key text is split into alternatives. An alternative ending
 * in '#' is expanded into one binding per digit, and the bindings fill a hash from key and
 * modifiers to command, built once at the first lookup. keyCommand looks a key press up in that
 * hash. menuShortcut and keysHelp read the same entries, though the help's key names are separate
 * text.
 */
#include "command_table.h"

#include "board_colours.h"

#include <QCoreApplication>
#include <QHash>

namespace {

using C = Command;
using S = MenuSection;

// Texts for the menu and the help go through tr() where they are shown.
const QList<CommandEntry> Table = {
    { C::MoveLeft, "Left", S::None, nullptr, QT_TRANSLATE_NOOP("TForm1", "Arrows"),
        QT_TRANSLATE_NOOP("TForm1", "move the keyboard cursor") },
    { C::MoveRight, "Right", S::None, nullptr, nullptr, nullptr },
    { C::MoveUp, "Up", S::None, nullptr, nullptr, nullptr },
    { C::MoveDown, "Down", S::None, nullptr, nullptr, nullptr },
    { C::RowStart, "Home", S::None, nullptr, "Home",
        QT_TRANSLATE_NOOP("TForm1", "to the row's first cell") },
    { C::RowEnd, "End", S::None, nullptr, "End",
        QT_TRANSLATE_NOOP("TForm1", "to the row's last cell") },
    { C::FirstCell, "Ctrl+Home", S::None, nullptr, "Ctrl+Home",
        QT_TRANSLATE_NOOP("TForm1", "to the first cell of the board") },
    { C::LastCell, "Ctrl+End", S::None, nullptr, "Ctrl+End",
        QT_TRANSLATE_NOOP("TForm1", "to the last cell of the board") },
    { C::Place, "#", S::None, nullptr, "1-9", QT_TRANSLATE_NOOP("TForm1", "place the digit") },
    { C::Mark, "Shift+#; Alt+#", S::None, nullptr, "Shift+1-9, Alt+1-9",
        QT_TRANSLATE_NOOP("TForm1", "flip that pencil mark") },
    { C::Empty, "0; Del; Backspace", S::None, nullptr, "0, Delete, Backspace",
        QT_TRANSLATE_NOOP("TForm1", "empty the cell, keeping its pencil marks") },
    { C::Undo, "Ctrl+Z", S::Edit, QT_TRANSLATE_NOOP("TForm1", "Undo"), "Ctrl+Z",
        QT_TRANSLATE_NOOP("TForm1", "undo") },
    { C::Redo, "Ctrl+Shift+Z; Ctrl+Y", S::Edit, QT_TRANSLATE_NOOP("TForm1", "Redo"),
        "Ctrl+Shift+Z, Ctrl+Y", QT_TRANSLATE_NOOP("TForm1", "redo") },
    { C::Copy, "Ctrl+C", S::Edit, QT_TRANSLATE_NOOP("TForm1", "Copy"), "Ctrl+C",
        QT_TRANSLATE_NOOP("TForm1", "copy the puzzle as a line of 81 digits") },
    { C::CopyPencilMarks, "Ctrl+Shift+C", S::Edit,
        QT_TRANSLATE_NOOP("TForm1", "Copy with pencil marks"), "Ctrl+Shift+C",
        QT_TRANSLATE_NOOP("TForm1", "copy it with pencil marks") },
    { C::Paste, "Ctrl+V", S::Edit, QT_TRANSLATE_NOOP("TForm1", "Paste"), "Ctrl+V",
        QT_TRANSLATE_NOOP("TForm1",
            "paste a puzzle (81 digits with 0 or . for empty, a pencil-mark grid, or a board "
            "file), or read one from a picture on the clipboard") },
    { C::StrikeFromPeers, "", S::Edit,
        QT_TRANSLATE_NOOP("TForm1", "Strike a placed digit from its peers' pencil marks"),
        QT_TRANSLATE_NOOP("TForm1", "Menu, \"Strike a placed digit from its peers' pencil marks\""),
        QT_TRANSLATE_NOOP("TForm1",
            "on, a digit placed by a right press or a key also strikes its pencil mark from the "
            "cell's row, column and box, in the same undo step, as Apply of a hint does; off "
            "when the program starts") },
    { C::Check, "Ctrl+E", S::Aid, QT_TRANSLATE_NOOP("TForm1", "Check"), "Ctrl+E",
        QT_TRANSLATE_NOOP("TForm1", "check the board against its solution") },
    { C::Hint, "Ctrl+H", S::Aid, QT_TRANSLATE_NOOP("TForm1", "Hint"), "Ctrl+H",
        QT_TRANSLATE_NOOP("TForm1", "a hint: the next logical step, which you may apply") },
    { C::Nudge, "Ctrl+Shift+H", S::Aid, QT_TRANSLATE_NOOP("TForm1", "Nudge"), "Ctrl+Shift+H",
        QT_TRANSLATE_NOOP("TForm1",
            "a nudge: the next step's technique and where to look, and then the step if you "
            "ask") },
    { C::SolutionPath, "Ctrl+J", S::Aid, QT_TRANSLATE_NOOP("TForm1", "Solution path"), "Ctrl+J",
        QT_TRANSLATE_NOOP("TForm1",
            "the solution path: every step from here to the end, with its level and rating, in a "
            "window beside this one; a step chosen is shown on the board as it would be before "
            "it, and Go to this step (Enter) sets the board there") },
    { C::NewPuzzle, "Ctrl+N", S::Aid, QT_TRANSLATE_NOOP("TForm1", "New puzzle"), "Ctrl+N",
        QT_TRANSLATE_NOOP("TForm1", "a new puzzle of the last level chosen (Medium at first)") },
    { C::EveryStep, "Ctrl+Shift+J", S::Aid, QT_TRANSLATE_NOOP("TForm1", "Every step"),
        "Ctrl+Shift+J",
        QT_TRANSLATE_NOOP("TForm1",
            "every step available now, grouped by technique, in a window beside this one; "
            "choosing one shows it on the board, Apply makes it") },
    { C::Practise, "Ctrl+Shift+N", S::Aid, QT_TRANSLATE_NOOP("TForm1", "Practise"), "Ctrl+Shift+N",
        QT_TRANSLATE_NOOP("TForm1",
            "practise a technique chosen from a list: a puzzle that needs it, set where it is "
            "the next step, with the pencil marks of that moment") },
    { C::Highlight, "Ctrl+#", S::Highlight, QT_TRANSLATE_NOOP("TForm1", "Highlight digit"),
        "Ctrl+1-9",
        QT_TRANSLATE_NOOP("TForm1",
            "highlight that digit where it is placed and, more lightly, where its pencil mark "
            "is on; the same key again turns it off") },
    { C::HighlightOff, "Ctrl+0; Esc", S::Highlight, QT_TRANSLATE_NOOP("TForm1", "None"),
        "Ctrl+0, Escape", QT_TRANSLATE_NOOP("TForm1", "no digit highlighted") },
    { C::Colour, "Ctrl+Alt+#", S::Colour, QT_TRANSLATE_NOOP("TForm1", "Colour"), "Ctrl+Alt+1-8",
        QT_TRANSLATE_NOOP("TForm1",
            "paint the cell in a colour: red, pink; blue, sky blue; green, mint; violet, lavender "
            "(each pair a colour and its opposite, for a chain's two sides); the same key again "
            "takes it off; it becomes the pen's colour for pencil marks"),
        ColourCount },
    { C::ColourMark, "F7", S::None, nullptr, QT_TRANSLATE_NOOP("TForm1", "F7, then 1-9"),
        QT_TRANSLATE_NOOP("TForm1",
            "paint that pencil mark of the cell in the pen's colour (red at first), again to take "
            "it off; Ctrl+Alt and a left press on a mark's square does the same, and on a cell "
            "with a digit paints the cell") },
    { C::ColourMarkOpposite, "F8", S::None, nullptr, QT_TRANSLATE_NOOP("TForm1", "F8, then 1-9"),
        QT_TRANSLATE_NOOP("TForm1",
            "the same in the pen's opposite colour, for a chain's other side, as Ctrl+Alt and a "
            "right press") },
    { C::ClearColour, "Ctrl+Alt+0", S::Colour, QT_TRANSLATE_NOOP("TForm1", "Clear colour"),
        "Ctrl+Alt+0",
        QT_TRANSLATE_NOOP("TForm1", "take the colours off the cell and its pencil marks") },
    { C::ClearAllColours, "Ctrl+Alt+X", S::Colour, QT_TRANSLATE_NOOP("TForm1", "Clear all colours"),
        "Ctrl+Alt+X",
        QT_TRANSLATE_NOOP("TForm1",
            "take every colour off the board; each painting and clearing is one undo step, and a "
            "new board comes without colours") },
    { C::Print, "Ctrl+P", S::Window, QT_TRANSLATE_NOOP("TForm1", "Print..."), "Ctrl+P",
        QT_TRANSLATE_NOOP("TForm1", "print the board, without the yellow marks") },
    { C::ExportPicture, "Ctrl+Shift+S", S::Window,
        QT_TRANSLATE_NOOP("TForm1", "Save as picture..."), "Ctrl+Shift+S",
        QT_TRANSLATE_NOOP("TForm1", "save the board as a PNG or SVG picture") },
    { C::Menu, "Menu; Shift+F10", S::None, nullptr,
        QT_TRANSLATE_NOOP("TForm1", "Menu key, Shift+F10"),
        QT_TRANSLATE_NOOP("TForm1", "this program's menu") },
    { C::ToBoard, "F6", S::Window, QT_TRANSLATE_NOOP("TForm1", "Keys to the board"),
        QT_TRANSLATE_NOOP("TForm1", "F6, from an edit box too"),
        QT_TRANSLATE_NOOP("TForm1", "the keys to the board, with the cursor shown") },
    { C::Help, "F1", S::Window, QT_TRANSLATE_NOOP("TForm1", "Keyboard and mouse help"), "F1",
        QT_TRANSLATE_NOOP("TForm1", "this help") },
};

// What Shift makes of the top row's 1..9 on a US layout.
constexpr Qt::Key ShiftedDigits[]
    = { Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar, Qt::Key_Percent,
          Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft };

using KeyMap = QHash<QKeyCombination, KeyCommand>;

// Parses one portable key name such as "Ctrl+Shift+Z" and maps its chord to the command;
// QHash::insert replaces any earlier binding of the same chord.
void bind(KeyMap &map, const QString &key, KeyCommand command)
{
    const QKeySequence sequence(key, QKeySequence::PortableText);
    // Each alternative must be a single chord; with a longer sequence only its first chord would
    // be bound.
    Q_ASSERT(sequence.count() == 1);
    map.insert(sequence[0], command);
}

// Binds every alternative of one entry: Empty's "0; Del; Backspace" gives three bindings with
// digit 0, and Place's "#" gives one per digit, "1" to Place with digit 1 and so on.
void bindEntry(KeyMap &map, const CommandEntry &entry)
{
    // Empty parts are skipped, so StrikeFromPeers, whose keys are "", binds nothing and is reached
    // only from the menu.
    const QStringList keys
        = QString::fromLatin1(entry.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts);
    for (const QString &key : keys) {
        if (!key.endsWith(QLatin1Char('#'))) {
            bind(map, key, { entry.command });
            continue;
        }
        // digits is DigitCount unless the entry sets it, as Colour does with ColourCount, so each
        // expanded key carries its own digit in the KeyCommand.
        for (int digit = 1; digit <= entry.digits; ++digit) {
            bind(map, QString(key).replace(QLatin1Char('#'), QString::number(digit)),
                { entry.command, digit });
            // Shift with a top-row digit can arrive as the character it makes, so a "Shift+#" key
            // is also bound to that character: for 3, Shift with Qt::Key_NumberSign. ShiftedDigits
            // has nine entries, indexed by digit - 1, so such an entry needs digits of at most
            // nine.
            if (key.startsWith(QLatin1String("Shift+")))
                map.insert(QKeyCombination(Qt::ShiftModifier, ShiftedDigits[digit - 1]),
                    { entry.command, digit });
        }
    }
}

const KeyMap &keyMap()
{
    // The function-local static builds the map once, at the first lookup, and later calls share
    // it. Entries are bound in table order, so if two entries named the same chord, the later one
    // would keep it.
    static const KeyMap map = [] {
        KeyMap made;
        for (const CommandEntry &entry : Table)
            bindEntry(made, entry);
        return made;
    }();
    return map;
}

} // namespace

const QList<CommandEntry> &commandTable()
{
    return Table;
}

KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // A keypad 5 arrives with KeypadModifier set; clearing that flag lets it find the binding of
    // plain 5. Every other modifier must match exactly.
    modifiers &= ~Qt::KeypadModifier; // the keypad's digits are digits
    // QHash::value gives a default KeyCommand, Command::None with digit 0, for a chord that is not
    // bound.
    return keyMap().value(QKeyCombination(modifiers, Qt::Key(key)));
}

QKeySequence menuShortcut(const CommandEntry &entry, int digit)
{
    // Only the first alternative is shown: Redo's "Ctrl+Shift+Z; Ctrl+Y" gives Ctrl+Shift+Z. An
    // entry with no key gives "", an empty sequence.
    const QString key = QString::fromLatin1(entry.keys).section(QStringLiteral("; "), 0, 0);
    // The '#' becomes the digit given, so Highlight with 4 shows Ctrl+4. With the default 0, a '#'
    // entry would show the 0 key, which the table binds elsewhere, as HighlightOff's Ctrl+0.
    return QKeySequence(
        QString(key).replace(QLatin1Char('#'), QString::number(digit)), QKeySequence::PortableText);
}

QString keysHelp()
{
    QString lines;
    // Only entries with help text give a line, in table order, so the four arrow entries give the
    // single line "Arrows: move the keyboard cursor.". Help keys not marked for translation, like
    // "Ctrl+Z", come back unchanged from translate.
    for (const CommandEntry &entry : Table)
        if (entry.helpText)
            lines += QStringLiteral("  %1: %2.\n")
                         .arg(QCoreApplication::translate("TForm1", entry.helpKeys),
                             QCoreApplication::translate("TForm1", entry.helpText));
    return lines;
}
