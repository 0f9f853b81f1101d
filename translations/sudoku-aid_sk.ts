<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>1 cell changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cells changed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pencil marks filled in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board loaded, 1 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>board loaded, %n digits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>puzzle pasted, 1 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>puzzle pasted, %n digits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>new puzzle, 1 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>new puzzle, %n digits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undone, %n cells changed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone, %n cells changed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sudoku board, 9 rows of 9 cells. The arrow keys move the cursor; 1 to 9 place a digit, Shift with 1 to 9 flips a pencil mark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, pencil mark %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, pencil marks %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highlighted %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>%1 appears twice %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 appears three times %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 appears %n times %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This board has no solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This board has more than one solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 placed digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n placed digits are wrong.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell has pencil marks that rule out the right digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cells have pencil marks that rule out the right digit.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved! Every digit is right.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Nudge</name>
    <message>
        <source>an %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the places of %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the digits of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . for an empty cell), or a pencil-mark grid of 9 rows of 9 cells; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found the character &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found the byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is not a puzzle: in a pencil-mark grid a cell is a digit 1-9, its candidates as different digits 1-9, or 0 or . when empty; row %1, cell %2 is not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 has %2 cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found %1 rows of cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found %1 cells.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>%1 %2 lies only %3, so it goes from %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fins %4 of %5, so it goes from %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fin %4 of %5, so it goes from %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as %1 is %2 or %3, %4 or %5 is %6, so %6 goes from %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of %1, %2 or %3 is %4, so %4 goes from %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hold only %2, so these go from the rest of %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 fit only in %3, so the other digits go from these cells (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 fits only in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can only be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 lies only %3, so it goes from %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; so %2 or %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be %2 (for then %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 only at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no digit left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no place left for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that alone does it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; if %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not %2, for if it were, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 is in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2; so %3 in every case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every empty cell but %1 holds two digits; were it not %2, the one of its digits that %3 holds three times, each digit would lie twice in each group and the puzzle would not have one solution, so %1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hold only %2; were %3 %4 too, the four cells could swap them and the puzzle would have two solutions, so %2 go from %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hold only %2, and each digit but %3 lies only in cells that see each other, so one of them is %3, and %3 goes from %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>The clipboard holds no text to paste as a puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds too much text to be a puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the keyboard cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the row&apos;s first cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the row&apos;s last cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the first cell of the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the last cell of the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place the digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flip that pencil mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty the cell, keeping its pencil marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy the puzzle as a line of 81 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with pencil marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy it with pencil marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste a puzzle (81 digits with 0 or . for empty, a pencil-mark grid, or a board file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check the board against its solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hint: the next logical step, which you may apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new puzzle of the last level chosen (Medium at first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highlight that digit where it is placed and, more lightly, where its pencil mark is on; the same key again turns it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no digit highlighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the board, without the yellow marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save the board as a PNG or SVG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this program&apos;s menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys to the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the keys to the board, with the cursor shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard and mouse help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the whole board anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the board: empties every cell and clears every pencil mark. Undo brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the last press on the board: column and row counted from 0, the digit of the square pressed, then L for the left button, R for the right, nothing for the middle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the board, pencil marks included, to a file you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads a board from a file you choose, or a puzzle written as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the pencil marks of every cell with the digits its column, row and box still allow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts the digits placed twice or more in a column, row or box and shows the count in the box below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeated digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the count Kontrola made: each digit placed twice or more in a column, row or box counts once there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse, on a cell (each of its nine small squares stands for its digit, 1 2 3 / 4 5 6 / 7 8 9):
  Right press: place that digit.
  Left press: empty the cell and flip that pencil mark.
  Middle press: show where you pressed, in the box under LOAD.
  Right press beside the board: this program&apos;s menu.

Buttons:
  Kresli: draw the board.
  Clear: empty every cell and clear every pencil mark.
  Moznosti: mark in every cell the digits still possible.
  Kontrola: count the digits repeated in a column, row or box.
  SAVE, LOAD: write the board to a file, read one back (LOAD also reads a puzzle as text).

Keys, while no edit box has the focus:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells are named by row and column counted from 1: r4c3 is row 4, column 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No step that this program knows leads on from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kresli: draw the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear: empty every cell and clear every pencil mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE: write the board, pencil marks included, to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOAD: read a board from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moznosti: mark in every cell the digits still possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola: count the digits repeated in a column, row or box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New puzzle of level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Full house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sashimi X-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sashimi swordfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finned jellyfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sashimi jellyfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-string kite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WXYZ-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternating inference chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contradiction chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell forcing chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group forcing chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forcing net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nested forcing net</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>in rows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in columns %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <comment>as a subject</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <comment>after of</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>as a subject</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>after of</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box %1</source>
        <comment>as a subject</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box %1</source>
        <comment>after of</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in box %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
