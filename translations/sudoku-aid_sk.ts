<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>1 cell changed</source>
        <translation>zmenilo sa 1 políčko</translation>
    </message>
    <message numerus="yes">
        <source>%n cells changed</source>
        <translation>
            <numerusform>zmenilo sa %n políčko</numerusform>
            <numerusform>zmenili sa %n políčka</numerusform>
            <numerusform>zmenilo sa %n políčok</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>hracia plocha vymazaná</translation>
    </message>
    <message>
        <source>pencil marks filled in</source>
        <translation>kandidáti doplnení</translation>
    </message>
    <message>
        <source>board loaded, 1 digit</source>
        <translation>hracia plocha načítaná, 1 číslica</translation>
    </message>
    <message numerus="yes">
        <source>board loaded, %n digits</source>
        <translation>
            <numerusform>hracia plocha načítaná, %n číslica</numerusform>
            <numerusform>hracia plocha načítaná, %n číslice</numerusform>
            <numerusform>hracia plocha načítaná, %n číslic</numerusform>
        </translation>
    </message>
    <message>
        <source>puzzle pasted, 1 digit</source>
        <translation>sudoku vložené, 1 číslica</translation>
    </message>
    <message numerus="yes">
        <source>puzzle pasted, %n digits</source>
        <translation>
            <numerusform>sudoku vložené, %n číslica</numerusform>
            <numerusform>sudoku vložené, %n číslice</numerusform>
            <numerusform>sudoku vložené, %n číslic</numerusform>
        </translation>
    </message>
    <message>
        <source>new puzzle, 1 digit</source>
        <translation>nové sudoku, 1 číslica</translation>
    </message>
    <message numerus="yes">
        <source>new puzzle, %n digits</source>
        <translation>
            <numerusform>nové sudoku, %n číslica</numerusform>
            <numerusform>nové sudoku, %n číslice</numerusform>
            <numerusform>nové sudoku, %n číslic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undone, %n cells changed</source>
        <translation>
            <numerusform>vrátené späť, zmenilo sa %n políčko</numerusform>
            <numerusform>vrátené späť, zmenili sa %n políčka</numerusform>
            <numerusform>vrátené späť, zmenilo sa %n políčok</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone, %n cells changed</source>
        <translation>
            <numerusform>znova vykonané, zmenilo sa %n políčko</numerusform>
            <numerusform>znova vykonané, zmenili sa %n políčka</numerusform>
            <numerusform>znova vykonané, zmenilo sa %n políčok</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>The Sudoku board, 9 rows of 9 cells. The arrow keys move the cursor; 1 to 9 place a digit, Shift with 1 to 9 flips a pencil mark.</source>
        <translation>Hracia plocha sudoku, 9 riadkov po 9 políčok. Šípky posúvajú kurzor; klávesy 1 až 9 zapíšu číslicu, Shift s 1 až 9 prepne kandidáta.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>stĺpec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>empty, pencil mark %1</source>
        <translation>prázdne, kandidát %1</translation>
    </message>
    <message>
        <source>empty, pencil marks %1</source>
        <translation>prázdne, kandidáti %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>riadok %1, stĺpec %2: %3</translation>
    </message>
    <message>
        <source>highlighted %1</source>
        <translation>zvýraznená číslica %1</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>zadaná číslica %1</translation>
    </message>
    <message>
        <source>colours cleared</source>
        <translation>farby odstránené</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>farba %1</translation>
    </message>
    <message>
        <source>pencil mark %1 in %2</source>
        <translation>kandidát %1: %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>This board has no solution.</source>
        <translation>Sudoku na hracej ploche nemá riešenie.</translation>
    </message>
    <message>
        <source>This board has more than one solution.</source>
        <translation>Sudoku na hracej ploche má viac ako jedno riešenie.</translation>
    </message>
    <message>
        <source>1 placed digit is wrong.</source>
        <translation>1 zapísaná číslica je nesprávna.</translation>
    </message>
    <message numerus="yes">
        <source>%n placed digits are wrong.</source>
        <translation>
            <numerusform>%n zapísaná číslica je nesprávna.</numerusform>
            <numerusform>%n zapísané číslice sú nesprávne.</numerusform>
            <numerusform>%n zapísaných číslic je nesprávnych.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell has pencil marks that rule out the right digit.</source>
        <translation>1 políčko má kandidátov, medzi ktorými chýba správna číslica.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells have pencil marks that rule out the right digit.</source>
        <translation>
            <numerusform>%n políčko má kandidátov, medzi ktorými chýba správna číslica.</numerusform>
            <numerusform>%n políčka majú kandidátov, medzi ktorými chýba správna číslica.</numerusform>
            <numerusform>%n políčok má kandidátov, medzi ktorými chýba správna číslica.</numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation>Zatiaľ bez chýb.</translation>
    </message>
    <message>
        <source>Solved! Every digit is right.</source>
        <translation>Vyriešené! Všetky číslice sú správne.</translation>
    </message>
    <message>
        <source>%1 appears twice %2.</source>
        <translation>%1 sa %2 vyskytuje dvakrát.</translation>
    </message>
    <message>
        <source>%1 appears three times %2.</source>
        <translation>%1 sa %2 vyskytuje trikrát.</translation>
    </message>
    <message numerus="yes">
        <source>%1 appears %n times %2.</source>
        <translation>
            <numerusform>%1 sa %2 vyskytuje %n-krát.</numerusform>
            <numerusform>%1 sa %2 vyskytuje %n-krát.</numerusform>
            <numerusform>%1 sa %2 vyskytuje %n-krát.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EveryStepWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every step</source>
        <translation>Všetky kroky</translation>
    </message>
    <message>
        <source>Every step available now, by technique</source>
        <translation>Všetky kroky, ktoré sú teraz možné, podľa techniky</translation>
    </message>
    <message>
        <source>Make the chosen step, as Apply of a hint does</source>
        <translation>Urobí vybraný krok, ako Použiť pri rade</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n)</source>
        <comment>a technique and how many of its steps</comment>
        <translation>
            <numerusform>%1 (%n)</numerusform>
            <numerusform>%1 (%n)</numerusform>
            <numerusform>%1 (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps. Only the first forcing chains and nets found are listed.</source>
        <translation>
            <numerusform>%n krok. Uvedené sú len prvé nájdené vynucujúce reťazce a siete.</numerusform>
            <numerusform>%n kroky. Uvedené sú len prvé nájdené vynucujúce reťazce a siete.</numerusform>
            <numerusform>%n krokov. Uvedené sú len prvé nájdené vynucujúce reťazce a siete.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps.</source>
        <translation>
            <numerusform>%n krok.</numerusform>
            <numerusform>%n kroky.</numerusform>
            <numerusform>%n krokov.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Family</name>
    <message>
        <source>singles</source>
        <translation>singly</translation>
    </message>
    <message>
        <source>intersections</source>
        <translation>prieniky</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>podmnožiny</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>ryby</translation>
    </message>
    <message>
        <source>wings</source>
        <translation>krídla</translation>
    </message>
    <message>
        <source>uniqueness</source>
        <translation>jednoznačnosť</translation>
    </message>
    <message>
        <source>chains</source>
        <translation>reťazce</translation>
    </message>
    <message>
        <source>almost locked sets</source>
        <translation>takmer uzamknuté sady</translation>
    </message>
    <message>
        <source>forcing chains</source>
        <translation>vynucujúce reťazce</translation>
    </message>
    <message>
        <source>colouring</source>
        <translation>farbenie</translation>
    </message>
</context>
<context>
    <name>Nudge</name>
    <message>
        <source>an %1</source>
        <translation>techniku „%1“</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>techniku „%1“</translation>
    </message>
    <message>
        <source>on the %1s</source>
        <translation>pre číslicu %1</translation>
    </message>
    <message>
        <source>from the places of %1 %2</source>
        <translation>z miest číslice %1 %2</translation>
    </message>
    <message>
        <source>from the digits of %1</source>
        <translation>z kandidátov políčka %1</translation>
    </message>
    <message>
        <source>starting %1</source>
        <translation>so začiatkom %1</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>techniku „%1“</translation>
    </message>
    <message>
        <source>Look for %1 %2</source>
        <translation>Hľadajte %1 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two groups</comment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>PathWindow</name>
    <message>
        <source>1 step: %1</source>
        <translation>1 krok: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps: %1</source>
        <translation>
            <numerusform>%n krok: %1</numerusform>
            <numerusform>%n kroky: %1</numerusform>
            <numerusform>%n krokov: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Level: %1. Hardest step: %2, step %3.</source>
        <translation>Obťažnosť: %1. Najťažší krok: %2, krok %3.</translation>
    </message>
    <message>
        <source>No step that this program knows leads on after the first step.</source>
        <translation>Po prvom kroku nevedie ďalej žiadny krok, ktorý tento program pozná.</translation>
    </message>
    <message numerus="yes">
        <source>No step that this program knows leads on after %n steps.</source>
        <translation>
            <numerusform>Po %n kroku nevedie ďalej žiadny krok, ktorý tento program pozná.</numerusform>
            <numerusform>Po %n krokoch nevedie ďalej žiadny krok, ktorý tento program pozná.</numerusform>
            <numerusform>Po %n krokoch nevedie ďalej žiadny krok, ktorý tento program pozná.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating: %1 on Sudoku Explainer&apos;s scale.</source>
        <translation>Hodnotenie: %1 na stupnici Sudoku Explainera.</translation>
    </message>
    <message>
        <source>&amp;Go to this step</source>
        <translation>&amp;Prejsť na tento krok</translation>
    </message>
    <message>
        <source>Steps to the end</source>
        <translation>Kroky do konca</translation>
    </message>
    <message>
        <source>Working out the path...</source>
        <translation>Hľadám postup riešenia...</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . for an empty cell), or a pencil-mark grid of 9 rows of 9 cells; %1</source>
        <translation>Text nie je sudoku: očakáva sa 81 políčok (číslice 1-9, 0 alebo . pre prázdne políčko) alebo mriežka kandidátov s 9 riadkami po 9 políčok; %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>viac ako %1</translation>
    </message>
    <message>
        <source>The text is not a puzzle: in a pencil-mark grid a cell is a digit 1-9, its candidates as different digits 1-9, or 0 or . when empty; row %1, cell %2 is not.</source>
        <translation>Text nie je sudoku: v mriežke kandidátov je každé políčko buď číslica 1-9, alebo jeho kandidáti zapísaní ako rôzne číslice 1-9, alebo 0 či . ak je prázdne; políčko %2 v riadku %1 také nie je.</translation>
    </message>
    <message>
        <source>row %1 has %2 cells.</source>
        <translation>počet políčok v riadku %1: %2.</translation>
    </message>
    <message>
        <source>found %1 rows of cells.</source>
        <translation>počet nájdených riadkov s políčkami: %1.</translation>
    </message>
    <message>
        <source>found %1 cells.</source>
        <translation>počet nájdených políčok: %1.</translation>
    </message>
    <message>
        <source>found the character &apos;%1&apos; on line %2.</source>
        <translation>na riadku %2 sa našiel znak &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>found the byte %1 on line %2.</source>
        <translation>na riadku %2 sa našiel bajt %1.</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>%1 %2 lies only %3, so it goes from %4</source>
        <translation>%2 môže byť %1 iba %3, takže sa vyškrtne z %4</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fins %4 of %5, so it goes from %6</source>
        <translation>%2 môže byť %1 iba %3 alebo v plutvách %4 %5, takže sa vyškrtne z %6</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fin %4 of %5, so it goes from %6</source>
        <translation>%2 môže byť %1 iba %3 alebo v plutve %4 %5, takže sa vyškrtne z %6</translation>
    </message>
    <message>
        <source>as %1 is %2 or %3, %4 or %5 is %6, so %6 goes from %7</source>
        <translation>%1 je %2 alebo %3, preto %4 alebo %5 je %6, a tak sa %6 vyškrtne z %7</translation>
    </message>
    <message>
        <source>one of %1, %2 or %3 is %4, so %4 goes from %5</source>
        <translation>v jednom z políčok %1, %2 alebo %3 je %4, takže sa %4 vyškrtne z %5</translation>
    </message>
    <message>
        <source>%1 hold only %2, so these go from the rest of %3 (%4)</source>
        <translation>%1 majú iba kandidátov %2, preto sa vyškrtnú zo zvyšku %3 (%4)</translation>
    </message>
    <message>
        <source>%1, %2 fit only in %3, so the other digits go from these cells (%4)</source>
        <translation>%1 môžu byť %2 iba v políčkach %3, preto sa z týchto políčok vyškrtnú ostatní kandidáti (%4)</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it is %3</source>
        <translation>%1 je posledné prázdne políčko %2, preto v ňom musí byť %3</translation>
    </message>
    <message>
        <source>%1, %2 fits only in %3</source>
        <translation>%1 môže byť %2 iba v políčku %3</translation>
    </message>
    <message>
        <source>%1 can only be %2</source>
        <translation>%1 môže byť iba %2</translation>
    </message>
    <message>
        <source>%1, %2 lies only %3, so it goes from %4</source>
        <translation>%1 môže byť %2 iba %3, takže sa vyškrtne z %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 je %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 nie je %2</translation>
    </message>
    <message>
        <source>%1 goes from %2</source>
        <translation>%1 sa vyškrtne z %2</translation>
    </message>
    <message>
        <source>if %1</source>
        <translation>ak %1</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, takže %2</translation>
    </message>
    <message>
        <source>%1; so %2 or %3: %4</source>
        <translation>%1; teda %2 alebo %3: %4</translation>
    </message>
    <message>
        <source>%1 cannot be %2 (for then %3)</source>
        <translation>%1 nemôže byť %2 (lebo potom %3)</translation>
    </message>
    <message>
        <source>%1 has %2 only at %3</source>
        <translation>%1 má %2 iba v %3</translation>
    </message>
    <message>
        <source>%1 has no digit left</source>
        <translation>%1 už nemá žiadnu možnú číslicu</translation>
    </message>
    <message>
        <source>%1 has no place left for %2</source>
        <translation>%1 už nemá miesto pre %2</translation>
    </message>
    <message>
        <source>that alone does it</source>
        <translation>to už stačí samo osebe</translation>
    </message>
    <message>
        <source>; if %1, %2</source>
        <translation>; ak %1, %2</translation>
    </message>
    <message>
        <source>%1 is not %2, for if it were, %3</source>
        <translation>%1 nie je %2: predpokladajme, že je; potom %3</translation>
    </message>
    <message>
        <source>%1, %2 is in %3</source>
        <translation>%1 musí byť %2 v %3</translation>
    </message>
    <message>
        <source>%1%2; so %3 in every case</source>
        <translation>%1%2; teda v každom prípade %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 alebo %2</translation>
    </message>
    <message>
        <source>every empty cell but %1 holds two digits; were it not %2, the one of its digits that %3 holds three times, each digit would lie twice in each group and the puzzle would not have one solution, so %1 is %2</source>
        <translation>každé prázdne políčko okrem %1 má dvoch kandidátov; keby v ňom nebola číslica %2 (jeho kandidát, ktorý %3 obsahuje trikrát), každý kandidát by bol v každom riadku, stĺpci a štvorci práve dvakrát a sudoku by nemalo jediné riešenie, takže %1 je %2</translation>
    </message>
    <message>
        <source>%1 hold only %2; were %3 %4 too, the four cells could swap them and the puzzle would have two solutions, so %2 go from %3</source>
        <translation>%1 majú iba kandidátov %2; keby aj políčko %3 malo iba %4, tieto štyri políčka by si ich mohli vymeniť a sudoku by malo dve riešenia, preto sa %2 vyškrtnú z %3</translation>
    </message>
    <message>
        <source>%1 hold only %2, and each digit but %3 lies only in cells that see each other, so one of them is %3, and %3 goes from %4</source>
        <translation>%1 majú iba kandidátov %2 a každý kandidát okrem %3 je iba v políčkach, ktoré sa navzájom vidia, preto je jedno z nich %3 a %3 sa vyškrtne z %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>cells in a group</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 and %2 each hold one digit more than cells; every %3 of the first sees every %3 of the second, so one set holds no %3 and is locked, and %4 lies in one of them: %4 goes from %5</source>
        <translation>%1 a %2 sú takmer uzamknuté sady: každá má o jednu číslicu viac, než má políčok; každá číslica %3 prvej sady vidí každú číslicu %3 druhej, takže jedna sada neobsahuje %3 a je uzamknutá, a číslica %4 je v jednej z nich: %4 sa vyškrtne z %5</translation>
    </message>
    <message>
        <source>%1, %2 and %3 each hold one digit more than cells; every %4 of the first sees every %4 of the third, and every %5 of the second every %5 of the third; were %6 in neither the first nor the second, the first would hold %4, the third %5, and the second would lack a digit: %6 goes from %7</source>
        <translation>%1, %2 a %3 sú takmer uzamknuté sady: každá má o jednu číslicu viac, než má políčok; každá číslica %4 prvej sady vidí každú číslicu %4 tretej a každá číslica %5 druhej každú číslicu %5 tretej; keby %6 nebola ani v prvej, ani v druhej, prvá by obsahovala %4, tretia %5 a druhej by chýbala číslica: %6 sa vyškrtne z %7</translation>
    </message>
    <message>
        <source>none of %1 is %2</source>
        <translation>ani v jednom z %1 nie je %2</translation>
    </message>
    <message>
        <source>%1; the loop closes, so of each two of its nodes that a link joins one is true: %2</source>
        <translation>%1; slučka sa uzatvára, takže z každých dvoch jej uzlov spojených väzbou platí jeden: %2</translation>
    </message>
    <message>
        <source>%1 hold only %2, and %3 hold only %4; were neither %5, the four cells could swap %2 and the puzzle would have two solutions, so one of them is %5, and %5 goes from %6</source>
        <translation>%1 majú iba kandidátov %2 a %3 majú iba kandidátov %4; keby ani jedno z nich nebolo %5, tieto štyri políčka by si mohli vymeniť %2 a sudoku by malo dve riešenia, takže jedno z nich je %5 a %5 sa vyškrtne z %6</translation>
    </message>
    <message>
        <source>%1 hold only %2, and %3, %4 fits only in %5; were one of these %6, the other would be %4 and the four cells could swap them, so the puzzle would have two solutions, and %6 goes from %7</source>
        <translation>%1 majú iba kandidátov %2 a %3 môže byť %4 iba v %5; keby jedno z nich bolo %6, druhé by bolo %4 a tieto štyri políčka by si ich mohli vymeniť, takže sudoku by malo dve riešenia, a %6 sa vyškrtne z %7</translation>
    </message>
    <message>
        <source>%1 holds only %2, and %3 fits only in %4 and %5 %6 and only in %7 and %5 %8</source>
        <translation>%1 má iba kandidátov %2; %6 môže byť %3 iba v %4 a %5 a %8 iba v %7 a %5</translation>
    </message>
    <message>
        <source>%1; were %2 %3, %4 would be %5, %6 %3, and the four cells could swap them, so the puzzle would have two solutions, and %3 goes from %2</source>
        <translation>%1; keby %2 bolo %3, %4 by boli %5, %6 by bolo %3 a tieto štyri políčka by si ich mohli vymeniť, takže sudoku by malo dve riešenia, a %3 sa vyškrtne z %2</translation>
    </message>
    <message>
        <source>%1, where %2 meets %3, %4 of the line and %5 of the box hold only %6, as many digits as cells, and the two sides share none; so the digits of %4 go from the rest of the line, those of %5 from the rest of the box, and the others from both (%7)</source>
        <translation>%1, kde sa stretávajú %2 a %3, %4 z línie a %5 zo štvorca majú iba kandidátov %6, toľko číslic, koľko je políčok, a obe strany nemajú žiadnu spoločnú číslicu; preto sa číslice z %4 vyškrtnú zo zvyšku línie, číslice z %5 zo zvyšku štvorca a ostatné z oboch (%7)</translation>
    </message>
    <message>
        <source>%1, where %2 meets %3, %4 of the line and %5 of the box hold only %6, as many digits as cells once %8, which both sides hold, is counted twice, for it may lie once on each side; so the digits of %4 go from the rest of the line, those of %5 from the rest of the box, and the others from both (%7)</source>
        <translation>%1, kde sa stretávajú %2 a %3, %4 z línie a %5 zo štvorca majú iba kandidátov %6, toľko číslic, koľko je políčok, ak %8, ktorú majú obe strany, počítame dvakrát, lebo môže byť raz na každej strane; preto sa číslice z %4 vyškrtnú zo zvyšku línie, číslice z %5 zo zvyšku štvorca a ostatné z oboch (%7)</translation>
    </message>
    <message>
        <source>%1 has %2 only in %3, so %4 has it nowhere else</source>
        <translation>%1 má %2 iba v %3, takže %4 ju inde nemá</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 pre číslicu %2</translation>
    </message>
    <message>
        <source>If %1 is %2, %3</source>
        <translation>Ak %1 je %2, %3</translation>
    </message>
    <message>
        <source>If %1 is %2: %3</source>
        <translation>Ak %1 je %2: %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <translation>%1; teda %2</translation>
    </message>
    <message>
        <source>%1: suppose %2 is %3</source>
        <translation>%1: predpokladajme, že %2 je %3</translation>
    </message>
    <message>
        <source>So %1</source>
        <translation>Teda %1</translation>
    </message>
    <message>
        <source>So %1 in every case</source>
        <translation>Teda v každom prípade %1</translation>
    </message>
    <message>
        <source>The loop closes, so %1</source>
        <translation>Slučka sa uzatvára, takže %1</translation>
    </message>
    <message>
        <source>One of its ends is true, so %1</source>
        <translation>Jeden z jej koncov platí, takže %1</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <comment>sets of a chain</comment>
        <translation>%1, potom %2</translation>
    </message>
    <message>
        <source>%1 each hold one digit more than cells, and each is joined to the next by a digit whose every place in the one sees every place in the other (%2 in turn); were %3 in neither the first nor the last, each set but the last would hold the digit that joins it to the next, and the last, without that digit and without %3, would have too few digits: %3 goes from %4</source>
        <translation>%1 sú takmer uzamknuté sady: každá má o jednu číslicu viac, než má políčok, a každá je s nasledujúcou spojená číslicou, ktorej každé miesto v jednej vidí každé miesto v druhej (postupne %2); keby %3 nebola ani v prvej, ani v poslednej, každá sada okrem poslednej by obsahovala číslicu, ktorá ju spája s nasledujúcou, a posledná by bez tejto číslice a bez %3 mala príliš málo číslic: %3 sa vyškrtne z %4</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fins %4, so it goes from %5</source>
        <translation>%2 môže byť %1 iba %3 alebo v plutvách %4, takže sa vyškrtne z %5</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fin %4, so it goes from %5</source>
        <translation>%2 môže byť %1 iba %3 alebo v plutve %4, takže sa vyškrtne z %5</translation>
    </message>
    <message>
        <source>the %1s joined by strong links take two colours, one true, one false; A: %2; B: %3</source>
        <translation>kandidáti %1 spojení silnými väzbami majú dve farby, jedna platí, druhá nie; A: %2; B: %3</translation>
    </message>
    <message>
        <source>two clusters of %1s joined by strong links, each in two colours, one true, one false; A: %2; B: %3; C: %4; D: %5</source>
        <translation>dva zhluky kandidátov %1 spojených silnými väzbami, každý v dvoch farbách, jedna platí, druhá nie; A: %2; B: %3; C: %4; D: %5</translation>
    </message>
    <message>
        <source>what sees both A and B cannot be %1: %2</source>
        <translation>políčko, ktoré vidí A aj B, nemôže byť %1: %2</translation>
    </message>
    <message>
        <source>%1 and %2 of A lie %3, so A is false: %4</source>
        <translation>%1 a %2 z A ležia %3, takže A neplatí: %4</translation>
    </message>
    <message>
        <source>%1 of A sees %2 of C, so B or D is true; what sees both B and D cannot be %3: %4</source>
        <translation>%1 z A vidí %2 z C, takže platí B alebo D; políčko, ktoré vidí B aj D, nemôže byť %3: %4</translation>
    </message>
    <message>
        <source>A sees C at %1 and %2, and D at %3 and %4, so A is false: %5</source>
        <translation>A vidí C v %1 a %2 a D v %3 a %4, takže A neplatí: %5</translation>
    </message>
    <message>
        <source>%1 and %2 each hold one digit more than cells; every %3 of the first sees every %3 of the second, and every %4 every %4; a set holding both would leave the other short of two digits, so each holds one of %3 and %4 and all its other digits (%5)</source>
        <translation>%1 a %2 sú takmer uzamknuté sady: každá má o jednu číslicu viac, než má políčok; každá číslica %3 prvej sady vidí každú číslicu %3 druhej a každá číslica %4 každú číslicu %4; sada s oboma by druhej nechala o dve číslice menej, takže každá obsahuje jednu z číslic %3 a %4 a všetky svoje ostatné číslice (%5)</translation>
    </message>
    <message>
        <source>for %1, %2</source>
        <comment>a petal of a death blossom</comment>
        <translation>pre %1 sada %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>petals of a death blossom</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 holds only %2; each digit has a set of one digit more than cells whose every place of it sees %1: %3; whichever digit %1 holds, its set loses it and holds all its others, so %4 lies in one set: %4 goes from %5</source>
        <translation>%1 obsahuje iba %2; každá z týchto číslic má sadu s o jednu číslicu viac, než má políčok, ktorej každé miesto tej číslice vidí %1: %3; nech je v %1 ktorákoľvek číslica, jej sada ju stratí a obsahuje všetky ostatné, takže číslica %4 je v jednej sade: %4 sa vyškrtne z %5</translation>
    </message>
    <message>
        <source>%1 hold only %2; were %3 only %2 too, the four cells could swap them and the puzzle would have two solutions, so one of them holds more; with %4, that makes a %5 of %6 %7, so %6 go from %8</source>
        <translation>%1 majú iba kandidátov %2; keby aj %3 mali iba kandidátov %2, tieto štyri políčka by si ich mohli vymeniť a sudoku by malo dve riešenia, takže jedno z nich má aj ďalšieho kandidáta; spolu s %4 je to %5 %6 %7, takže %6 sa vyškrtnú z %8</translation>
    </message>
    <message>
        <source>%1 holds only %2, and %3 hold only %4</source>
        <translation>%1 má iba kandidátov %2 a %3 majú iba kandidátov %4</translation>
    </message>
    <message>
        <source>%1 hold only %2, and %3 hold only %4</source>
        <translation>%1 majú iba kandidátov %2 a %3 majú iba kandidátov %4</translation>
    </message>
    <message>
        <source>%1; were none of them %2, the four cells could swap %3 and the puzzle would have two solutions, so one of them is %2, and %2 goes from %4</source>
        <translation>%1; keby žiadne z nich nebolo %2, tieto štyri políčka by si mohli vymeniť %3 a sudoku by malo dve riešenia, takže jedno z nich je %2 a %2 sa vyškrtne z %4</translation>
    </message>
    <message>
        <source>%1 hold only %2, and in their rows and columns %3 fits only in the four corners; were one of %4 %3, the other would be %3 too, %1 %5, and the four cells could swap them, so the puzzle would have two solutions, and %3 goes from %6</source>
        <translation>%1 majú iba kandidátov %2 a v ich riadkoch a stĺpcoch môže byť %3 iba v štyroch rohoch; keby jedno z %4 bolo %3, aj druhé by bolo %3, %1 %5 a tieto štyri políčka by si ich mohli vymeniť, takže sudoku by malo dve riešenia, a %3 sa vyškrtne z %6</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>The clipboard holds no text to paste as a puzzle</source>
        <translation>Schránka neobsahuje text, ktorý by sa dal vložiť ako sudoku</translation>
    </message>
    <message>
        <source>The clipboard holds too much text to be a puzzle</source>
        <translation>Schránka obsahuje priveľa textu na to, aby to bolo sudoku</translation>
    </message>
    <message>
        <source>the printer is not available</source>
        <translation>tlačiareň nie je k dispozícii</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Nedá sa tlačiť: %1</translation>
    </message>
    <message>
        <source>Cannot save the picture: %1</source>
        <translation>Obrázok sa nedá uložiť: %1</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Šípky</translation>
    </message>
    <message>
        <source>move the keyboard cursor</source>
        <translation>posunúť kurzor klávesnice</translation>
    </message>
    <message>
        <source>to the row&apos;s first cell</source>
        <translation>na prvé políčko riadku</translation>
    </message>
    <message>
        <source>to the row&apos;s last cell</source>
        <translation>na posledné políčko riadku</translation>
    </message>
    <message>
        <source>to the first cell of the board</source>
        <translation>na prvé políčko hracej plochy</translation>
    </message>
    <message>
        <source>to the last cell of the board</source>
        <translation>na posledné políčko hracej plochy</translation>
    </message>
    <message>
        <source>place the digit</source>
        <translation>zapísať číslicu</translation>
    </message>
    <message>
        <source>flip that pencil mark</source>
        <translation>prepnúť tohto kandidáta</translation>
    </message>
    <message>
        <source>empty the cell, keeping its pencil marks</source>
        <translation>vyprázdniť políčko a ponechať jeho kandidátov</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>vrátiť posledný krok späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>znova vykonať vrátený krok</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>copy the puzzle as a line of 81 digits</source>
        <translation>skopírovať sudoku ako riadok 81 číslic</translation>
    </message>
    <message>
        <source>Copy with pencil marks</source>
        <translation>Kopírovať s kandidátmi</translation>
    </message>
    <message>
        <source>copy it with pencil marks</source>
        <translation>skopírovať ho aj s kandidátmi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Skontrolovať</translation>
    </message>
    <message>
        <source>check the board against its solution</source>
        <translation>porovnať hraciu plochu s jej riešením</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>a hint: the next logical step, which you may apply</source>
        <translation>rada: ďalší logický krok, ktorý môžete použiť</translation>
    </message>
    <message>
        <source>New puzzle</source>
        <translation>Nové sudoku</translation>
    </message>
    <message>
        <source>a new puzzle of the last level chosen (Medium at first)</source>
        <translation>nové sudoku naposledy zvolenej úrovne (na začiatku Stredná)</translation>
    </message>
    <message>
        <source>Highlight digit</source>
        <translation>Zvýrazniť číslicu</translation>
    </message>
    <message>
        <source>highlight that digit where it is placed and, more lightly, where its pencil mark is on; the same key again turns it off</source>
        <translation>zvýrazniť túto číslicu tam, kde je zapísaná, a slabšie tam, kde je zapnutý jej kandidát; ten istý kláves zvýraznenie znova vypne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>no digit highlighted</source>
        <translation>zrušiť zvýraznenie číslice</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tlačiť...</translation>
    </message>
    <message>
        <source>print the board, without the yellow marks</source>
        <translation>vytlačiť hraciu plochu bez žltých značiek</translation>
    </message>
    <message>
        <source>Save as picture...</source>
        <translation>Uložiť ako obrázok...</translation>
    </message>
    <message>
        <source>save the board as a PNG or SVG picture</source>
        <translation>uložiť hraciu plochu ako obrázok PNG alebo SVG</translation>
    </message>
    <message>
        <source>this program&apos;s menu</source>
        <translation>ponuka tohto programu</translation>
    </message>
    <message>
        <source>Keys to the board</source>
        <translation>Ovládať plochu klávesnicou</translation>
    </message>
    <message>
        <source>the keys to the board, with the cursor shown</source>
        <translation>ovládanie hracej plochy klávesnicou so zobrazeným kurzorom</translation>
    </message>
    <message>
        <source>Keyboard and mouse help</source>
        <translation>Pomocník pre klávesnicu a myš</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>tento pomocník</translation>
    </message>
    <message>
        <source>Draws the whole board anew.</source>
        <translation>Prekreslí celú hraciu plochu.</translation>
    </message>
    <message>
        <source>Clears the board: empties every cell and clears every pencil mark. Undo brings it back.</source>
        <translation>Vymaže hraciu plochu: vyprázdni všetky políčka a zmaže všetkých kandidátov. Príkazom Späť sa dá všetko vrátiť.</translation>
    </message>
    <message>
        <source>Last press</source>
        <translation>Posledné kliknutie</translation>
    </message>
    <message>
        <source>Shows the last press on the board: column and row counted from 0, the digit of the square pressed, then L for the left button, R for the right, nothing for the middle.</source>
        <translation>Zobrazuje posledné kliknutie na hraciu plochu: stĺpec a riadok počítané od 0, číslicu stlačeného štvorčeka, potom L pre ľavé tlačidlo, R pre pravé a nič pre stredné.</translation>
    </message>
    <message>
        <source>Saves the board, pencil marks included, to a file you choose.</source>
        <translation>Uloží hraciu plochu aj s kandidátmi do súboru, ktorý si vyberiete.</translation>
    </message>
    <message>
        <source>Loads a board from a file you choose, or a puzzle written as text.</source>
        <translation>Načíta hraciu plochu zo súboru, ktorý si vyberiete, alebo sudoku zapísané ako text.</translation>
    </message>
    <message>
        <source>Replaces the pencil marks of every cell with the digits its column, row and box still allow.</source>
        <translation>Nahradí kandidátov v každom políčku číslicami, ktoré jeho stĺpec, riadok a štvorec ešte pripúšťajú.</translation>
    </message>
    <message>
        <source>Counts the digits placed twice or more in a column, row or box and shows the count in the box below.</source>
        <translation>Spočíta číslice zapísané dvakrát alebo viackrát v stĺpci, riadku alebo štvorci a počet zobrazí v poli nižšie.</translation>
    </message>
    <message>
        <source>Repeated digits</source>
        <translation>Opakované číslice</translation>
    </message>
    <message>
        <source>Shows the count Kontrola made: each digit placed twice or more in a column, row or box counts once there.</source>
        <translation>Zobrazuje počet zistený tlačidlom Kontrola: každá číslica zapísaná dvakrát alebo viackrát v stĺpci, riadku alebo štvorci sa tam počíta raz.</translation>
    </message>
    <message>
        <source>Cells are named by row and column counted from 1: r4c3 is row 4, column 3.</source>
        <translation>Políčka sú pomenované podľa riadku a stĺpca, počítaných od 1: r4c3 je riadok 4, stĺpec 3.</translation>
    </message>
    <message>
        <source>No step that this program knows leads on from here.</source>
        <translation>Odtiaľto nevedie ďalej žiadny krok, ktorý tento program pozná.</translation>
    </message>
    <message>
        <source>Kresli: draw the board</source>
        <translation>Kresli: nakresliť hraciu plochu</translation>
    </message>
    <message>
        <source>Clear: empty every cell and clear every pencil mark</source>
        <translation>Clear: vyprázdniť všetky políčka a vymazať všetkých kandidátov</translation>
    </message>
    <message>
        <source>SAVE: write the board, pencil marks included, to a file</source>
        <translation>SAVE: zapísať hraciu plochu aj s kandidátmi do súboru</translation>
    </message>
    <message>
        <source>LOAD: read a board from a file</source>
        <translation>LOAD: načítať hraciu plochu zo súboru</translation>
    </message>
    <message>
        <source>Moznosti: mark in every cell the digits still possible</source>
        <translation>Moznosti: vyznačiť v každom políčku číslice, ktoré sú ešte možné</translation>
    </message>
    <message>
        <source>Kontrola: count the digits repeated in a column, row or box</source>
        <translation>Kontrola: spočítať číslice opakované v stĺpci, riadku alebo štvorci</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Ľahká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Ťažká</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Veľmi ťažká</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrémna</translation>
    </message>
    <message>
        <source>New puzzle of level</source>
        <translation>Nové sudoku s obťažnosťou</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Náznak</translation>
    </message>
    <message>
        <source>a nudge: the next step&apos;s technique and where to look, and then the step if you ask</source>
        <translation>náznak: technika ďalšieho kroku a kde ho hľadať, a potom na požiadanie celý krok</translation>
    </message>
    <message>
        <source>Strike a placed digit from its peers&apos; pencil marks</source>
        <translation>Vyškrtnúť zapísanú číslicu z kandidátov v jej riadku, stĺpci a štvorci</translation>
    </message>
    <message>
        <source>Menu, &quot;Strike a placed digit from its peers&apos; pencil marks&quot;</source>
        <translation>Ponuka, „Vyškrtnúť zapísanú číslicu z kandidátov v jej riadku, stĺpci a štvorci“</translation>
    </message>
    <message>
        <source>on, a digit placed by a right press or a key also strikes its pencil mark from the cell&apos;s row, column and box, in the same undo step, as Apply of a hint does; off when the program starts</source>
        <translation>zapnuté: číslica zapísaná pravým tlačidlom alebo klávesom vyškrtne aj svojho kandidáta z riadku, stĺpca a štvorca políčka, v tom istom kroku späť, ako to robí Použiť pri rade; po spustení programu vypnuté</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Obrázok SVG (*.svg)</translation>
    </message>
    <message>
        <source>This digit is given by the puzzle and cannot be changed.</source>
        <translation>Túto číslicu dáva zadanie, nedá sa zmeniť.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Go to %1</source>
        <translation>&amp;Prejsť na %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použiť</translation>
    </message>
    <message>
        <source>&amp;Show the step</source>
        <translation>&amp;Ukázať krok</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Kláves Menu, Shift+F10</translation>
    </message>
    <message>
        <source>F6, from an edit box too</source>
        <translation>F6, aj z textového poľa</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Obťažnosť: %1</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>F7, then 1-9</source>
        <translation>F7, potom 1-9</translation>
    </message>
    <message>
        <source>paint that pencil mark of the cell in the pen&apos;s colour (red at first), again to take it off; Ctrl+Alt and a left press on a mark&apos;s square does the same, and on a cell with a digit paints the cell</source>
        <translation>vyfarbiť toho kandidáta políčka farbou pera (na začiatku červenou), znova farbu odstrániť; to isté urobí Ctrl+Alt a ľavé tlačidlo na štvorčeku kandidáta, na políčku s číslicou vyfarbí políčko</translation>
    </message>
    <message>
        <source>F8, then 1-9</source>
        <translation>F8, potom 1-9</translation>
    </message>
    <message>
        <source>the same in the pen&apos;s opposite colour, for a chain&apos;s other side, as Ctrl+Alt and a right press</source>
        <translation>to isté farbou opačnou k farbe pera, pre druhú stranu reťazca, ako Ctrl+Alt a pravé tlačidlo</translation>
    </message>
    <message>
        <source>Clear colour</source>
        <translation>Odstrániť farbu</translation>
    </message>
    <message>
        <source>take the colours off the cell and its pencil marks</source>
        <translation>odstrániť farby z políčka a jeho kandidátov</translation>
    </message>
    <message>
        <source>Clear all colours</source>
        <translation>Odstrániť všetky farby</translation>
    </message>
    <message>
        <source>take every colour off the board; each painting and clearing is one undo step, and a new board comes without colours</source>
        <translation>odstrániť z hracej plochy všetky farby; každé vyfarbenie a odstránenie je jeden krok späť a nová hracia plocha je bez farieb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Ružová</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Blankytná</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mätová</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Levanduľová</translation>
    </message>
    <message>
        <source>Colour a pencil mark: press its digit</source>
        <translation>Vyfarbenie kandidáta: stlačte jeho číslicu</translation>
    </message>
    <message>
        <source>paint the cell in a colour: red, pink; blue, sky blue; green, mint; violet, lavender (each pair a colour and its opposite, for a chain&apos;s two sides); the same key again takes it off; it becomes the pen&apos;s colour for pencil marks</source>
        <translation>vyfarbiť políčko farbou: červená, ružová; modrá, blankytná; zelená, mätová; fialová, levanduľová (každá dvojica je farba a jej opak, pre dve strany reťazca); ten istý kláves farbu znova odstráni; stane sa farbou pera pre kandidátov</translation>
    </message>
    <message>
        <source>Every step</source>
        <translation>Všetky kroky</translation>
    </message>
    <message>
        <source>every step available now, grouped by technique, in a window beside this one; choosing one shows it on the board, Apply makes it</source>
        <translation>všetky kroky, ktoré sú teraz možné, zoskupené podľa techniky, v okne vedľa tohto; vybraný krok sa ukáže na hracej ploche, Použiť ho urobí</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Precvičiť</translation>
    </message>
    <message>
        <source>practise a technique chosen from a list: a puzzle that needs it, set where it is the next step, with the pencil marks of that moment</source>
        <translation>precvičiť techniku vybranú zo zoznamu: sudoku, ktoré ju potrebuje, nastavené tam, kde je ďalším krokom, s poznámkami ceruzkou z tej chvíle</translation>
    </message>
    <message numerus="yes">
        <source>No puzzle that needs %1 was found within %n seconds.</source>
        <translation>
            <numerusform>Za %n sekundu sa nenašlo sudoku, ktoré potrebuje túto techniku: %1.</numerusform>
            <numerusform>Za %n sekundy sa nenašlo sudoku, ktoré potrebuje túto techniku: %1.</numerusform>
            <numerusform>Za %n sekúnd sa nenašlo sudoku, ktoré potrebuje túto techniku: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>paste a puzzle (81 digits with 0 or . for empty, a pencil-mark grid, or a board file), or read one from a picture on the clipboard</source>
        <translation>vložiť sudoku (81 číslic s 0 alebo . pre prázdne políčko, mriežku kandidátov alebo súbor hracej plochy) alebo ho prečítať z obrázka v schránke</translation>
    </message>
    <message>
        <source>Mouse, on a cell (each of its nine small squares stands for its digit, 1 2 3 / 4 5 6 / 7 8 9):
  Right press: place that digit.
  Left press: empty the cell and flip that pencil mark.
  Middle press: show where you pressed, in the box under LOAD.
  Right press beside the board: this program&apos;s menu.
  A picture file or image dropped on the window: read the puzzle in it, as LOAD does.

Buttons:
  Kresli: draw the board.
  Clear: empty every cell and clear every pencil mark.
  Moznosti: mark in every cell the digits still possible.
  Kontrola: count the digits repeated in a column, row or box.
  SAVE, LOAD: write the board to a file, read one back (LOAD also reads a puzzle as text, or from a picture).

Keys, while no edit box has the focus:
</source>
        <translation>Myš na políčku (každý z jeho deviatich štvorčekov zodpovedá jednej číslici, 1 2 3 / 4 5 6 / 7 8 9):
  Pravé tlačidlo: zapísať túto číslicu.
  Ľavé tlačidlo: vyprázdniť políčko a prepnúť tohto kandidáta.
  Stredné tlačidlo: ukázať, kam ste klikli, v poli pod LOAD.
  Pravé tlačidlo vedľa hracej plochy: ponuka tohto programu.
  Súbor s obrázkom alebo obrázok pustený na okno: prečítať z neho sudoku, ako to robí LOAD.

Tlačidlá:
  Kresli: nakresliť hraciu plochu.
  Clear: vyprázdniť všetky políčka a vymazať všetkých kandidátov.
  Moznosti: vyznačiť v každom políčku číslice, ktoré sú ešte možné.
  Kontrola: spočítať číslice opakované v stĺpci, riadku alebo štvorci.
  SAVE, LOAD: zapísať hraciu plochu do súboru a načítať ju späť (LOAD načíta aj sudoku zapísané ako text alebo z obrázka).

Klávesy, keď nie je aktívne žiadne textové pole:
</translation>
    </message>
    <message>
        <source>Check %1 against the picture.</source>
        <translation>Porovnajte %1 s obrázkom.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture</source>
        <translation>Na obrázku sa nenašla mriežka sudoku</translation>
    </message>
    <message>
        <source>Solution path</source>
        <translation>Postup riešenia</translation>
    </message>
    <message>
        <source>the solution path: every step from here to the end, with its level and rating, in a window beside this one; a step chosen is shown on the board as it would be before it, and Go to this step (Enter) sets the board there</source>
        <translation>postup riešenia: každý krok odtiaľto až do konca, s obťažnosťou a hodnotením, v okne vedľa tohto; vybraný krok sa ukáže na hracej ploche tak, ako by vyzerala pred ním, a Prejsť na tento krok (Enter) na neho hraciu plochu nastaví</translation>
    </message>
    <message>
        <source>&amp;Previous branch</source>
        <translation>P&amp;redchádzajúca vetva</translation>
    </message>
    <message>
        <source>&amp;Next branch</source>
        <translation>Ď&amp;alšia vetva</translation>
    </message>
    <message>
        <source>Branch %1 of %2 on the board</source>
        <translation>Na hracej ploche je vetva %1 z %2</translation>
    </message>
    <message>
        <source>Hint&apos;s steps, from simple to hard, and the level of a new puzzle that needs them:
  Easy: full house, hidden and naked single.
  Medium: pointing, claiming, naked and hidden pairs.
  Hard: triples, quads, X-wing, swordfish, XY-wing, XYZ-wing.
  Very hard: jellyfish, remote pairs, skyscraper, two-string kite, turbot fish, empty rectangle, finned and sashimi fish, W-wing, WXYZ-wing, unique rectangles of types 1 to 6, hidden or not, and BUG+1 (for a puzzle known to have one solution), simple colouring (trap and wrap), multi-colouring (types 1 and 2), X-chain, XY-chain, unique rectangles missing a mark, alternating inference chains and nice loops, grouped or not, Sue de Coq, ALS-XZ, singly or doubly linked, ALS-XY-wing, ALS chains, death blossom, Franken fish with or without fins.
  Extreme: mutant fish with or without fins, forcing chains and forcing nets.
The nudge names only the technique and where to look.</source>
        <translation>Kroky rady od jednoduchých po ťažké a úroveň nového sudoku, ktorá ich vyžaduje:
  Ľahká: posledné voľné políčko, skrytý a nahý singel.
  Stredná: ukazujúci a nárokujúci kandidáti, nahé a skryté dvojice.
  Ťažká: trojice, štvorice, X-wing, Swordfish, XY-wing, XYZ-wing.
  Veľmi ťažká: Jellyfish, vzdialené dvojice, Skyscraper, Two-string kite, Turbot fish, prázdny obdĺžnik, finned a sashimi fish, W-wing, WXYZ-wing, jedinečné obdĺžniky typov 1 až 6, skryté aj neskryté, a BUG+1 (pre sudoku, o ktorom je známe, že má jediné riešenie), jednoduché farbenie (pasca a spor), viacnásobné farbenie (typy 1 a 2), X-chain, XY-chain, jedinečné obdĺžniky s chýbajúcim kandidátom, reťazce so striedavými väzbami a nice loops, zoskupené aj nezoskupené, Sue de Coq, ALS-XZ, jednoducho aj dvojito prepojené, ALS-XY-wing, reťazce ALS, death blossom, Franken fish s plutvami aj bez nich.
  Extrémna: mutant fish s plutvami aj bez nich, vynucujúce reťazce a vynucujúce siete.
Náznak uvedie iba techniku a kde hľadať.</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Full house</source>
        <translation>Posledné voľné políčko</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Skrytý singel</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Nahý singel</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Ukazujúci kandidáti</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Nárokujúci kandidáti</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Nahá dvojica</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Skrytá dvojica</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Nahá trojica</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Skrytá trojica</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>Nahá štvorica</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Skrytá štvorica</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>XY-wing</source>
        <translation>XY-wing</translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <translation>XYZ-wing</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation>Finned X-wing</translation>
    </message>
    <message>
        <source>Sashimi X-wing</source>
        <translation>Sashimi X-wing</translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation>Finned swordfish</translation>
    </message>
    <message>
        <source>Sashimi swordfish</source>
        <translation>Sashimi swordfish</translation>
    </message>
    <message>
        <source>Finned jellyfish</source>
        <translation>Finned jellyfish</translation>
    </message>
    <message>
        <source>Sashimi jellyfish</source>
        <translation>Sashimi jellyfish</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>Two-string kite</source>
        <translation>Two-string kite</translation>
    </message>
    <message>
        <source>Turbot fish</source>
        <translation>Turbot fish</translation>
    </message>
    <message>
        <source>W-wing</source>
        <translation>W-wing</translation>
    </message>
    <message>
        <source>WXYZ-wing</source>
        <translation>WXYZ-wing</translation>
    </message>
    <message>
        <source>Unique rectangle</source>
        <translation>Jedinečný obdĺžnik</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-chain</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-chain</translation>
    </message>
    <message>
        <source>Remote pairs</source>
        <translation>Vzdialené dvojice</translation>
    </message>
    <message>
        <source>Alternating inference chain</source>
        <translation>Reťazec so striedavými väzbami</translation>
    </message>
    <message>
        <source>Contradiction chain</source>
        <translation>Reťazec vedúci k sporu</translation>
    </message>
    <message>
        <source>Cell forcing chain</source>
        <translation>Vynucujúci reťazec z políčka</translation>
    </message>
    <message>
        <source>Group forcing chain</source>
        <translation>Vynucujúci reťazec zo skupiny</translation>
    </message>
    <message>
        <source>Forcing net</source>
        <translation>Vynucujúca sieť</translation>
    </message>
    <message>
        <source>Nested forcing net</source>
        <translation>Vnorená vynucujúca sieť</translation>
    </message>
    <message>
        <source>Empty rectangle</source>
        <translation>Prázdny obdĺžnik</translation>
    </message>
    <message>
        <source>Unique rectangle type 2</source>
        <translation>Jedinečný obdĺžnik typu 2</translation>
    </message>
    <message>
        <source>Unique rectangle type 4</source>
        <translation>Jedinečný obdĺžnik typu 4</translation>
    </message>
    <message>
        <source>Hidden unique rectangle</source>
        <translation>Skrytý jedinečný obdĺžnik</translation>
    </message>
    <message>
        <source>Continuous nice loop</source>
        <translation>Continuous nice loop</translation>
    </message>
    <message>
        <source>Grouped alternating inference chain</source>
        <translation>Zoskupený reťazec so striedavými väzbami</translation>
    </message>
    <message>
        <source>Grouped continuous nice loop</source>
        <translation>Grouped continuous nice loop</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-wing</source>
        <translation>ALS-XY-wing</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>inside a sentence</comment>
        <translation>posledné voľné políčko</translation>
    </message>
    <message>
        <source>hidden single</source>
        <comment>inside a sentence</comment>
        <translation>skrytý singel</translation>
    </message>
    <message>
        <source>naked single</source>
        <comment>inside a sentence</comment>
        <translation>nahý singel</translation>
    </message>
    <message>
        <source>pointing</source>
        <comment>inside a sentence</comment>
        <translation>ukazujúci kandidáti</translation>
    </message>
    <message>
        <source>claiming</source>
        <comment>inside a sentence</comment>
        <translation>nárokujúci kandidáti</translation>
    </message>
    <message>
        <source>naked pair</source>
        <comment>inside a sentence</comment>
        <translation>nahá dvojica</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <comment>inside a sentence</comment>
        <translation>skrytá dvojica</translation>
    </message>
    <message>
        <source>naked triple</source>
        <comment>inside a sentence</comment>
        <translation>nahá trojica</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <comment>inside a sentence</comment>
        <translation>skrytá trojica</translation>
    </message>
    <message>
        <source>naked quad</source>
        <comment>inside a sentence</comment>
        <translation>nahá štvorica</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <comment>inside a sentence</comment>
        <translation>skrytá štvorica</translation>
    </message>
    <message>
        <source>X-wing</source>
        <comment>inside a sentence</comment>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>swordfish</source>
        <comment>inside a sentence</comment>
        <translation>swordfish</translation>
    </message>
    <message>
        <source>XY-wing</source>
        <comment>inside a sentence</comment>
        <translation>XY-wing</translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <comment>inside a sentence</comment>
        <translation>XYZ-wing</translation>
    </message>
    <message>
        <source>jellyfish</source>
        <comment>inside a sentence</comment>
        <translation>jellyfish</translation>
    </message>
    <message>
        <source>finned X-wing</source>
        <comment>inside a sentence</comment>
        <translation>finned X-wing</translation>
    </message>
    <message>
        <source>sashimi X-wing</source>
        <comment>inside a sentence</comment>
        <translation>sashimi X-wing</translation>
    </message>
    <message>
        <source>finned swordfish</source>
        <comment>inside a sentence</comment>
        <translation>finned swordfish</translation>
    </message>
    <message>
        <source>sashimi swordfish</source>
        <comment>inside a sentence</comment>
        <translation>sashimi swordfish</translation>
    </message>
    <message>
        <source>finned jellyfish</source>
        <comment>inside a sentence</comment>
        <translation>finned jellyfish</translation>
    </message>
    <message>
        <source>sashimi jellyfish</source>
        <comment>inside a sentence</comment>
        <translation>sashimi jellyfish</translation>
    </message>
    <message>
        <source>skyscraper</source>
        <comment>inside a sentence</comment>
        <translation>skyscraper</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <comment>inside a sentence</comment>
        <translation>two-string kite</translation>
    </message>
    <message>
        <source>turbot fish</source>
        <comment>inside a sentence</comment>
        <translation>turbot fish</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <comment>inside a sentence</comment>
        <translation>prázdny obdĺžnik</translation>
    </message>
    <message>
        <source>W-wing</source>
        <comment>inside a sentence</comment>
        <translation>W-wing</translation>
    </message>
    <message>
        <source>WXYZ-wing</source>
        <comment>inside a sentence</comment>
        <translation>WXYZ-wing</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <comment>inside a sentence</comment>
        <translation>jedinečný obdĺžnik</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <comment>inside a sentence</comment>
        <translation>jedinečný obdĺžnik typu 2</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <comment>inside a sentence</comment>
        <translation>jedinečný obdĺžnik typu 4</translation>
    </message>
    <message>
        <source>hidden unique rectangle</source>
        <comment>inside a sentence</comment>
        <translation>skrytý jedinečný obdĺžnik</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <comment>inside a sentence</comment>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>X-chain</source>
        <comment>inside a sentence</comment>
        <translation>X-chain</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <comment>inside a sentence</comment>
        <translation>XY-chain</translation>
    </message>
    <message>
        <source>remote pairs</source>
        <comment>inside a sentence</comment>
        <translation>vzdialené dvojice</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <comment>inside a sentence</comment>
        <translation>reťazec so striedavými väzbami</translation>
    </message>
    <message>
        <source>continuous nice loop</source>
        <comment>inside a sentence</comment>
        <translation>continuous nice loop</translation>
    </message>
    <message>
        <source>grouped alternating inference chain</source>
        <comment>inside a sentence</comment>
        <translation>zoskupený reťazec so striedavými väzbami</translation>
    </message>
    <message>
        <source>grouped continuous nice loop</source>
        <comment>inside a sentence</comment>
        <translation>grouped continuous nice loop</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <comment>inside a sentence</comment>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-wing</source>
        <comment>inside a sentence</comment>
        <translation>ALS-XY-wing</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <comment>inside a sentence</comment>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>contradiction chain</source>
        <comment>inside a sentence</comment>
        <translation>reťazec vedúci k sporu</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <comment>inside a sentence</comment>
        <translation>vynucujúci reťazec z políčka</translation>
    </message>
    <message>
        <source>group forcing chain</source>
        <comment>inside a sentence</comment>
        <translation>vynucujúci reťazec zo skupiny</translation>
    </message>
    <message>
        <source>forcing net</source>
        <comment>inside a sentence</comment>
        <translation>vynucujúca sieť</translation>
    </message>
    <message>
        <source>nested forcing net</source>
        <comment>inside a sentence</comment>
        <translation>vnorená vynucujúca sieť</translation>
    </message>
    <message>
        <source>ALS chain</source>
        <translation>Reťazec ALS</translation>
    </message>
    <message>
        <source>ALS chain</source>
        <comment>inside a sentence</comment>
        <translation>reťazec ALS</translation>
    </message>
    <message>
        <source>Franken fish</source>
        <translation>Franken fish</translation>
    </message>
    <message>
        <source>Franken fish</source>
        <comment>inside a sentence</comment>
        <translation>Franken fish</translation>
    </message>
    <message>
        <source>Finned Franken fish</source>
        <translation>Finned Franken fish</translation>
    </message>
    <message>
        <source>finned Franken fish</source>
        <comment>inside a sentence</comment>
        <translation>finned Franken fish</translation>
    </message>
    <message>
        <source>Simple colouring trap</source>
        <translation>Jednoduché farbenie – pasca</translation>
    </message>
    <message>
        <source>simple colouring trap</source>
        <comment>inside a sentence</comment>
        <translation>jednoduché farbenie – pasca</translation>
    </message>
    <message>
        <source>Simple colouring wrap</source>
        <translation>Jednoduché farbenie – spor</translation>
    </message>
    <message>
        <source>simple colouring wrap</source>
        <comment>inside a sentence</comment>
        <translation>jednoduché farbenie – spor</translation>
    </message>
    <message>
        <source>Multi-colouring type 1</source>
        <translation>Viacnásobné farbenie typu 1</translation>
    </message>
    <message>
        <source>multi-colouring type 1</source>
        <comment>inside a sentence</comment>
        <translation>viacnásobné farbenie typu 1</translation>
    </message>
    <message>
        <source>Multi-colouring type 2</source>
        <translation>Viacnásobné farbenie typu 2</translation>
    </message>
    <message>
        <source>multi-colouring type 2</source>
        <comment>inside a sentence</comment>
        <translation>viacnásobné farbenie typu 2</translation>
    </message>
    <message>
        <source>Mutant fish</source>
        <translation>Mutant fish</translation>
    </message>
    <message>
        <source>mutant fish</source>
        <comment>inside a sentence</comment>
        <translation>mutant fish</translation>
    </message>
    <message>
        <source>Finned mutant fish</source>
        <translation>Finned mutant fish</translation>
    </message>
    <message>
        <source>finned mutant fish</source>
        <comment>inside a sentence</comment>
        <translation>finned mutant fish</translation>
    </message>
    <message>
        <source>Doubly linked ALS-XZ</source>
        <translation>Dvojito prepojené ALS-XZ</translation>
    </message>
    <message>
        <source>doubly linked ALS-XZ</source>
        <comment>inside a sentence</comment>
        <translation>dvojito prepojené ALS-XZ</translation>
    </message>
    <message>
        <source>Death blossom</source>
        <translation>Death blossom</translation>
    </message>
    <message>
        <source>death blossom</source>
        <comment>inside a sentence</comment>
        <translation>death blossom</translation>
    </message>
    <message>
        <source>Unique rectangle type 3</source>
        <translation>Jedinečný obdĺžnik typu 3</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <comment>inside a sentence</comment>
        <translation>jedinečný obdĺžnik typu 3</translation>
    </message>
    <message>
        <source>Unique rectangle type 5</source>
        <translation>Jedinečný obdĺžnik typu 5</translation>
    </message>
    <message>
        <source>unique rectangle type 5</source>
        <comment>inside a sentence</comment>
        <translation>jedinečný obdĺžnik typu 5</translation>
    </message>
    <message>
        <source>Unique rectangle type 6</source>
        <translation>Jedinečný obdĺžnik typu 6</translation>
    </message>
    <message>
        <source>unique rectangle type 6</source>
        <comment>inside a sentence</comment>
        <translation>jedinečný obdĺžnik typu 6</translation>
    </message>
    <message>
        <source>Unique rectangle missing a mark</source>
        <translation>Jedinečný obdĺžnik s chýbajúcim kandidátom</translation>
    </message>
    <message>
        <source>unique rectangle missing a mark</source>
        <comment>inside a sentence</comment>
        <translation>jedinečný obdĺžnik s chýbajúcim kandidátom</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>in rows %1</source>
        <translation>v riadkoch %1</translation>
    </message>
    <message>
        <source>in columns %1</source>
        <translation>v stĺpcoch %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <comment>as a subject</comment>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <comment>after of</comment>
        <translation>riadku %1</translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation>v riadku %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>as a subject</comment>
        <translation>stĺpec %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>after of</comment>
        <translation>stĺpca %1</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>v stĺpci %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <comment>as a subject</comment>
        <translation>štvorec %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <comment>after of</comment>
        <translation>štvorca %1</translation>
    </message>
    <message>
        <source>in box %1</source>
        <translation>vo štvorci %1</translation>
    </message>
</context>
</TS>
