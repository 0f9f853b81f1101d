<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>1 cell changed</source>
        <translation>změněno 1 políčko</translation>
    </message>
    <message numerus="yes">
        <source>%n cells changed</source>
        <translation>
            <numerusform>změněno %n políčko</numerusform>
            <numerusform>změněna %n políčka</numerusform>
            <numerusform>změněno %n políček</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared</source>
        <translation>hrací plocha vymazána</translation>
    </message>
    <message>
        <source>pencil marks filled in</source>
        <translation>kandidáti doplněni</translation>
    </message>
    <message>
        <source>board loaded, 1 digit</source>
        <translation>hrací plocha načtena, 1 číslice</translation>
    </message>
    <message numerus="yes">
        <source>board loaded, %n digits</source>
        <translation>
            <numerusform>hrací plocha načtena, %n číslice</numerusform>
            <numerusform>hrací plocha načtena, %n číslice</numerusform>
            <numerusform>hrací plocha načtena, %n číslic</numerusform>
        </translation>
    </message>
    <message>
        <source>puzzle pasted, 1 digit</source>
        <translation>úloha vložena, 1 číslice</translation>
    </message>
    <message numerus="yes">
        <source>puzzle pasted, %n digits</source>
        <translation>
            <numerusform>úloha vložena, %n číslice</numerusform>
            <numerusform>úloha vložena, %n číslice</numerusform>
            <numerusform>úloha vložena, %n číslic</numerusform>
        </translation>
    </message>
    <message>
        <source>new puzzle, 1 digit</source>
        <translation>nová úloha, 1 číslice</translation>
    </message>
    <message numerus="yes">
        <source>new puzzle, %n digits</source>
        <translation>
            <numerusform>nová úloha, %n číslice</numerusform>
            <numerusform>nová úloha, %n číslice</numerusform>
            <numerusform>nová úloha, %n číslic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undone, %n cells changed</source>
        <translation>
            <numerusform>vráceno zpět, změněno %n políčko</numerusform>
            <numerusform>vráceno zpět, změněna %n políčka</numerusform>
            <numerusform>vráceno zpět, změněno %n políček</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>redone, %n cells changed</source>
        <translation>
            <numerusform>provedeno znovu, změněno %n políčko</numerusform>
            <numerusform>provedeno znovu, změněna %n políčka</numerusform>
            <numerusform>provedeno znovu, změněno %n políček</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>The Sudoku board, 9 rows of 9 cells. The arrow keys move the cursor; 1 to 9 place a digit, Shift with 1 to 9 flips a pencil mark.</source>
        <translation>Hrací plocha sudoku, 9 řádků po 9 políčkách. Šipky posouvají kurzor; klávesy 1 až 9 vkládají číslici, Shift s 1 až 9 přepíná kandidáta.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>empty, pencil mark %1</source>
        <translation>prázdné, kandidát %1</translation>
    </message>
    <message>
        <source>empty, pencil marks %1</source>
        <translation>prázdné, kandidáti %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>highlighted %1</source>
        <translation>zvýrazněno: %1</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>zadaná číslice %1</translation>
    </message>
    <message>
        <source>colours cleared</source>
        <translation>barvy odstraněny</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>barva %1</translation>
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
        <translation>Úloha na hrací ploše nemá žádné řešení.</translation>
    </message>
    <message>
        <source>This board has more than one solution.</source>
        <translation>Úloha na hrací ploše má více než jedno řešení.</translation>
    </message>
    <message>
        <source>1 placed digit is wrong.</source>
        <translation>1 vyplněná číslice je chybná.</translation>
    </message>
    <message numerus="yes">
        <source>%n placed digits are wrong.</source>
        <translation>
            <numerusform>%n vyplněná číslice je chybná.</numerusform>
            <numerusform>%n vyplněné číslice jsou chybné.</numerusform>
            <numerusform>%n vyplněných číslic je chybných.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 cell has pencil marks that rule out the right digit.</source>
        <translation>1 políčko má kandidáty, mezi nimiž chybí správná číslice.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells have pencil marks that rule out the right digit.</source>
        <translation>
            <numerusform>%n políčko má kandidáty, mezi nimiž chybí správná číslice.</numerusform>
            <numerusform>%n políčka mají kandidáty, mezi nimiž chybí správná číslice.</numerusform>
            <numerusform>%n políček má kandidáty, mezi nimiž chybí správná číslice.</numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation>Zatím žádné chyby.</translation>
    </message>
    <message>
        <source>Solved! Every digit is right.</source>
        <translation>Vyřešeno! Všechny číslice jsou správně.</translation>
    </message>
    <message>
        <source>%1 appears twice %2.</source>
        <translation>Číslice %1 se vyskytuje dvakrát %2.</translation>
    </message>
    <message>
        <source>%1 appears three times %2.</source>
        <translation>Číslice %1 se vyskytuje třikrát %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 appears %n times %2.</source>
        <translation>
            <numerusform>Číslice %1 se vyskytuje %nkrát %2.</numerusform>
            <numerusform>Číslice %1 se vyskytuje %nkrát %2.</numerusform>
            <numerusform>Číslice %1 se vyskytuje %nkrát %2.</numerusform>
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
        <translation>Všechny kroky</translation>
    </message>
    <message>
        <source>Every step available now, by technique</source>
        <translation>Všechny kroky, které jsou teď možné, podle techniky</translation>
    </message>
    <message>
        <source>Make the chosen step, as Apply of a hint does</source>
        <translation>Provede vybraný krok, jako Použít u rady</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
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
            <numerusform>%n krok. Uvedeny jsou jen první nalezené vynucující řetězce a sítě.</numerusform>
            <numerusform>%n kroky. Uvedeny jsou jen první nalezené vynucující řetězce a sítě.</numerusform>
            <numerusform>%n kroků. Uvedeny jsou jen první nalezené vynucující řetězce a sítě.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps.</source>
        <translation>
            <numerusform>%n krok.</numerusform>
            <numerusform>%n kroky.</numerusform>
            <numerusform>%n kroků.</numerusform>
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
        <translation>průniky</translation>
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
        <translation>křídla</translation>
    </message>
    <message>
        <source>uniqueness</source>
        <translation>jednoznačnost</translation>
    </message>
    <message>
        <source>chains</source>
        <translation>řetězce</translation>
    </message>
    <message>
        <source>almost locked sets</source>
        <translation>téměř uzamčené sady</translation>
    </message>
    <message>
        <source>forcing chains</source>
        <translation>vynucovací řetězce</translation>
    </message>
    <message>
        <source>colouring</source>
        <translation>barvení</translation>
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
        <translation>pro číslici %1</translation>
    </message>
    <message>
        <source>from the places of %1 %2</source>
        <translation>vycházející z možných míst číslice %1 %2</translation>
    </message>
    <message>
        <source>from the digits of %1</source>
        <translation>vycházející z kandidátů %1</translation>
    </message>
    <message>
        <source>starting %1</source>
        <translation>začínající %1</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>techniku „%1“</translation>
    </message>
    <message>
        <source>Look for %1 %2</source>
        <translation>Zkuste %1 %2</translation>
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
            <numerusform>%n kroků: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Level: %1. Hardest step: %2, step %3.</source>
        <translation>Obtížnost: %1. Nejtěžší krok: %2, krok %3.</translation>
    </message>
    <message>
        <source>No step that this program knows leads on after the first step.</source>
        <translation>Po prvním kroku nevede dál žádný krok, který by tento program znal.</translation>
    </message>
    <message numerus="yes">
        <source>No step that this program knows leads on after %n steps.</source>
        <translation>
            <numerusform>Po %n kroku nevede dál žádný krok, který by tento program znal.</numerusform>
            <numerusform>Po %n krocích nevede dál žádný krok, který by tento program znal.</numerusform>
            <numerusform>Po %n krocích nevede dál žádný krok, který by tento program znal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rating: %1 on Sudoku Explainer&apos;s scale.</source>
        <translation>Hodnocení: %1 na stupnici Sudoku Explaineru.</translation>
    </message>
    <message>
        <source>&amp;Go to this step</source>
        <translation>&amp;Přejít na tento krok</translation>
    </message>
    <message>
        <source>Steps to the end</source>
        <translation>Kroky do konce</translation>
    </message>
    <message>
        <source>Working out the path...</source>
        <translation>Hledám postup řešení...</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . for an empty cell), or a pencil-mark grid of 9 rows of 9 cells; %1</source>
        <translation>Text není sudoku: očekává se 81 políček (číslice 1–9, prázdné políčko jako 0 nebo .) nebo mřížka s kandidáty o 9 řádcích po 9 políčkách; %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>více než %1</translation>
    </message>
    <message>
        <source>The text is not a puzzle: in a pencil-mark grid a cell is a digit 1-9, its candidates as different digits 1-9, or 0 or . when empty; row %1, cell %2 is not.</source>
        <translation>Text není sudoku: v mřížce s kandidáty je každé políčko buď číslice 1–9, nebo jeho kandidáti zapsaní jako různé číslice 1–9, nebo 0 či . , je-li prázdné; políčko %2 v řádku %1 takové není.</translation>
    </message>
    <message>
        <source>row %1 has %2 cells.</source>
        <translation>počet políček v řádku %1: %2.</translation>
    </message>
    <message>
        <source>found %1 rows of cells.</source>
        <translation>nalezeno řádků s políčky: %1.</translation>
    </message>
    <message>
        <source>found %1 cells.</source>
        <translation>nalezeno políček: %1.</translation>
    </message>
    <message>
        <source>found the character &apos;%1&apos; on line %2.</source>
        <translation>na řádku %2 byl nalezen znak &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>found the byte %1 on line %2.</source>
        <translation>na řádku %2 byl nalezen bajt %1.</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>%1 %2 lies only %3, so it goes from %4</source>
        <translation>číslice %1 %2 leží jen %3, takže ji lze vyškrtnout z %4</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fins %4 of %5, so it goes from %6</source>
        <translation>číslice %1 %2 leží jen %3 nebo v ploutvích %4 %5, takže ji lze vyškrtnout z %6</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fin %4 of %5, so it goes from %6</source>
        <translation>číslice %1 %2 leží jen %3 nebo v ploutvi %4 %5, takže ji lze vyškrtnout z %6</translation>
    </message>
    <message>
        <source>as %1 is %2 or %3, %4 or %5 is %6, so %6 goes from %7</source>
        <translation>protože v %1 je %2 nebo %3, je v %4 nebo v %5 číslice %6, takže %6 lze vyškrtnout z %7</translation>
    </message>
    <message>
        <source>one of %1, %2 or %3 is %4, so %4 goes from %5</source>
        <translation>v jednom z políček %1, %2 nebo %3 je %4, takže %4 lze vyškrtnout z %5</translation>
    </message>
    <message>
        <source>%1 hold only %2, so these go from the rest of %3 (%4)</source>
        <translation>v %1 jsou jen %2, takže je lze vyškrtnout z ostatních políček %3 (%4)</translation>
    </message>
    <message>
        <source>%1, %2 fit only in %3, so the other digits go from these cells (%4)</source>
        <translation>%1 mohou být %2 jen v %3, takže ostatní číslice lze z těchto políček vyškrtnout (%4)</translation>
    </message>
    <message>
        <source>%1 is the last empty cell of %2, so it is %3</source>
        <translation>%1 je posledním prázdným políčkem %2, takže v něm je %3</translation>
    </message>
    <message>
        <source>%1, %2 fits only in %3</source>
        <translation>%1 může být číslice %2 jen v %3</translation>
    </message>
    <message>
        <source>%1 can only be %2</source>
        <translation>v %1 může být jen %2</translation>
    </message>
    <message>
        <source>%1, %2 lies only %3, so it goes from %4</source>
        <translation>%1 leží číslice %2 jen %3, takže ji lze vyškrtnout z %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>v %1 je %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>v %1 není %2</translation>
    </message>
    <message>
        <source>%1 goes from %2</source>
        <translation>%1 lze vyškrtnout z %2</translation>
    </message>
    <message>
        <source>if %1</source>
        <translation>pokud %1</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <translation>%1, takže %2</translation>
    </message>
    <message>
        <source>%1; so %2 or %3: %4</source>
        <translation>%1; tedy %2 nebo %3: %4</translation>
    </message>
    <message>
        <source>%1 cannot be %2 (for then %3)</source>
        <translation>v %1 nemůže být %2 (protože pak %3)</translation>
    </message>
    <message>
        <source>%1 has %2 only at %3</source>
        <translation>%1 má %2 jen v %3</translation>
    </message>
    <message>
        <source>%1 has no digit left</source>
        <translation>pro %1 už nezbývá žádná číslice</translation>
    </message>
    <message>
        <source>%1 has no place left for %2</source>
        <translation>%1 už nemá místo pro %2</translation>
    </message>
    <message>
        <source>that alone does it</source>
        <translation>to samo stačí</translation>
    </message>
    <message>
        <source>; if %1, %2</source>
        <translation>; je-li to %1, %2</translation>
    </message>
    <message>
        <source>%1 is not %2, for if it were, %3</source>
        <translation>v %1 není %2: předpokládejme, že tam je; pak %3</translation>
    </message>
    <message>
        <source>%1, %2 is in %3</source>
        <translation>%1 leží %2 v %3</translation>
    </message>
    <message>
        <source>%1%2; so %3 in every case</source>
        <translation>%1%2; tedy v každém případě %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 nebo %2</translation>
    </message>
    <message>
        <source>every empty cell but %1 holds two digits; were it not %2, the one of its digits that %3 holds three times, each digit would lie twice in each group and the puzzle would not have one solution, so %1 is %2</source>
        <translation>každé prázdné políčko kromě %1 obsahuje dva kandidáty; kdyby v něm nebyla %2, tedy ta z jeho číslic, kterou %3 obsahuje třikrát, ležela by každá číslice v každé skupině dvakrát a úloha by neměla jediné řešení, takže v %1 je %2</translation>
    </message>
    <message>
        <source>%1 hold only %2; were %3 %4 too, the four cells could swap them and the puzzle would have two solutions, so %2 go from %3</source>
        <translation>v %1 jsou jen %2; kdyby i v %3 bylo %4, mohla by si tato čtyři políčka číslice prohodit a úloha by měla dvě řešení, takže %2 lze vyškrtnout z %3</translation>
    </message>
    <message>
        <source>%1 hold only %2, and each digit but %3 lies only in cells that see each other, so one of them is %3, and %3 goes from %4</source>
        <translation>v %1 jsou jen %2 a každá číslice kromě %3 leží jen v políčkách, která se navzájem vidí, takže v jednom z nich je %3 a %3 lze vyškrtnout z %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>cells in a group</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 and %2 each hold one digit more than cells; every %3 of the first sees every %3 of the second, so one set holds no %3 and is locked, and %4 lies in one of them: %4 goes from %5</source>
        <translation>%1 a %2 mají každá o jednu číslici víc než políček; každá číslice %3 první sady vidí každou číslici %3 druhé, takže jedna sada %3 neobsahuje a je uzamčená, a číslice %4 leží v jedné z nich: %4 lze vyškrtnout z %5</translation>
    </message>
    <message>
        <source>%1, %2 and %3 each hold one digit more than cells; every %4 of the first sees every %4 of the third, and every %5 of the second every %5 of the third; were %6 in neither the first nor the second, the first would hold %4, the third %5, and the second would lack a digit: %6 goes from %7</source>
        <translation>%1, %2 a %3 mají každá o jednu číslici víc než políček; každá číslice %4 první sady vidí každou číslici %4 třetí a každá číslice %5 druhé každou číslici %5 třetí; kdyby %6 nebyla ani v první, ani v druhé, první by obsahovala %4, třetí %5 a druhé by chyběla číslice: %6 lze vyškrtnout z %7</translation>
    </message>
    <message>
        <source>none of %1 is %2</source>
        <translation>v žádném z %1 není %2</translation>
    </message>
    <message>
        <source>%1; the loop closes, so of each two of its nodes that a link joins one is true: %2</source>
        <translation>%1; smyčka se uzavírá, takže z každých dvou jejích uzlů spojených vazbou platí jeden: %2</translation>
    </message>
    <message>
        <source>%1 hold only %2, and %3 hold only %4; were neither %5, the four cells could swap %2 and the puzzle would have two solutions, so one of them is %5, and %5 goes from %6</source>
        <translation>v %1 jsou jen %2 a v %3 jsou jen %4; kdyby ani v jednom z nich nebyla %5, mohla by si tato čtyři políčka prohodit %2 a úloha by měla dvě řešení, takže v jednom z nich je %5 a %5 lze vyškrtnout z %6</translation>
    </message>
    <message>
        <source>%1 hold only %2, and %3, %4 fits only in %5; were one of these %6, the other would be %4 and the four cells could swap them, so the puzzle would have two solutions, and %6 goes from %7</source>
        <translation>v %1 jsou jen %2 a %3 může být %4 jen v %5; kdyby v jednom z nich bylo %6, v druhém by bylo %4 a tato čtyři políčka by si je mohla prohodit, takže úloha by měla dvě řešení, a %6 lze vyškrtnout z %7</translation>
    </message>
    <message>
        <source>%1 holds only %2, and %3 fits only in %4 and %5 %6 and only in %7 and %5 %8</source>
        <translation>v %1 jsou jen %2; %6 může být %3 jen v %4 a %5 a %8 jen v %7 a %5</translation>
    </message>
    <message>
        <source>%1; were %2 %3, %4 would be %5, %6 %3, and the four cells could swap them, so the puzzle would have two solutions, and %3 goes from %2</source>
        <translation>%1; kdyby v %2 bylo %3, v %4 by bylo %5, v %6 %3 a tato čtyři políčka by si je mohla prohodit, takže úloha by měla dvě řešení, a %3 lze vyškrtnout z %2</translation>
    </message>
    <message>
        <source>%1, where %2 meets %3, %4 of the line and %5 of the box hold only %6, as many digits as cells, and the two sides share none; so the digits of %4 go from the rest of the line, those of %5 from the rest of the box, and the others from both (%7)</source>
        <translation>%1, kde se setkávají %2 a %3, %4 z linie a %5 ze čtverce obsahují jen %6, tolik číslic, kolik je políček, a obě strany nemají žádnou společnou číslici; proto lze číslice z %4 vyškrtnout ze zbytku linie, číslice z %5 ze zbytku čtverce a ostatní z obou (%7)</translation>
    </message>
    <message>
        <source>%1, where %2 meets %3, %4 of the line and %5 of the box hold only %6, as many digits as cells once %8, which both sides hold, is counted twice, for it may lie once on each side; so the digits of %4 go from the rest of the line, those of %5 from the rest of the box, and the others from both (%7)</source>
        <translation>%1, kde se setkávají %2 a %3, %4 z linie a %5 ze čtverce obsahují jen %6, tolik číslic, kolik je políček, když %8, kterou mají obě strany, počítáme dvakrát, protože může být jednou na každé straně; proto lze číslice z %4 vyškrtnout ze zbytku linie, číslice z %5 ze zbytku čtverce a ostatní z obou (%7)</translation>
    </message>
    <message>
        <source>%1 has %2 only in %3, so %4 has it nowhere else</source>
        <translation>%1 má %2 jen v %3, takže %4 ji jinde nemá</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 pro číslici %2</translation>
    </message>
    <message>
        <source>If %1 is %2, %3</source>
        <translation>Je-li v %1 %2, %3</translation>
    </message>
    <message>
        <source>If %1 is %2: %3</source>
        <translation>Je-li v %1 %2: %3</translation>
    </message>
    <message>
        <source>%1; so %2</source>
        <translation>%1; tedy %2</translation>
    </message>
    <message>
        <source>%1: suppose %2 is %3</source>
        <translation>%1: předpokládejme, že v %2 je %3</translation>
    </message>
    <message>
        <source>So %1</source>
        <translation>Tedy %1</translation>
    </message>
    <message>
        <source>So %1 in every case</source>
        <translation>Tedy v každém případě %1</translation>
    </message>
    <message>
        <source>The loop closes, so %1</source>
        <translation>Smyčka se uzavírá, takže %1</translation>
    </message>
    <message>
        <source>One of its ends is true, so %1</source>
        <translation>Jeden z jejích konců platí, takže %1</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <comment>sets of a chain</comment>
        <translation>%1, potom %2</translation>
    </message>
    <message>
        <source>%1 each hold one digit more than cells, and each is joined to the next by a digit whose every place in the one sees every place in the other (%2 in turn); were %3 in neither the first nor the last, each set but the last would hold the digit that joins it to the next, and the last, without that digit and without %3, would have too few digits: %3 goes from %4</source>
        <translation>%1 mají každá o jednu číslici víc než políček a každá je s následující spojena číslicí, jejíž každé místo v jedné vidí každé místo v druhé (postupně %2); kdyby %3 nebyla ani v první, ani v poslední, každá sada kromě poslední by obsahovala číslici, která ji spojuje s následující, a poslední by bez této číslice a bez %3 měla příliš málo číslic: %3 lze vyškrtnout z %4</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fins %4, so it goes from %5</source>
        <translation>číslice %1 %2 leží jen %3 nebo v ploutvích %4, takže ji lze vyškrtnout z %5</translation>
    </message>
    <message>
        <source>%1 %2 lies only %3 or in the fin %4, so it goes from %5</source>
        <translation>číslice %1 %2 leží jen %3 nebo v ploutvi %4, takže ji lze vyškrtnout z %5</translation>
    </message>
    <message>
        <source>the %1s joined by strong links take two colours, one true, one false; A: %2; B: %3</source>
        <translation>kandidáti %1 spojení silnými vazbami mají dvě barvy, jedna platí, druhá ne; A: %2; B: %3</translation>
    </message>
    <message>
        <source>two clusters of %1s joined by strong links, each in two colours, one true, one false; A: %2; B: %3; C: %4; D: %5</source>
        <translation>dva shluky kandidátů %1 spojených silnými vazbami, každý ve dvou barvách, jedna platí, druhá ne; A: %2; B: %3; C: %4; D: %5</translation>
    </message>
    <message>
        <source>what sees both A and B cannot be %1: %2</source>
        <translation>políčko, které vidí A i B, nemůže být %1: %2</translation>
    </message>
    <message>
        <source>%1 and %2 of A lie %3, so A is false: %4</source>
        <translation>%1 a %2 z A leží %3, takže A neplatí: %4</translation>
    </message>
    <message>
        <source>%1 of A sees %2 of C, so B or D is true; what sees both B and D cannot be %3: %4</source>
        <translation>%1 z A vidí %2 z C, takže platí B nebo D; políčko, které vidí B i D, nemůže být %3: %4</translation>
    </message>
    <message>
        <source>A sees C at %1 and %2, and D at %3 and %4, so A is false: %5</source>
        <translation>A vidí C v %1 a %2 a D v %3 a %4, takže A neplatí: %5</translation>
    </message>
    <message>
        <source>%1 and %2 each hold one digit more than cells; every %3 of the first sees every %3 of the second, and every %4 every %4; a set holding both would leave the other short of two digits, so each holds one of %3 and %4 and all its other digits (%5)</source>
        <translation>%1 a %2 mají každá o jednu číslici víc než políček; každá číslice %3 první sady vidí každou číslici %3 druhé a každá číslice %4 každou číslici %4; sada s oběma by druhé nechala o dvě číslice méně, takže každá obsahuje jednu z číslic %3 a %4 a všechny své ostatní číslice (%5)</translation>
    </message>
    <message>
        <source>for %1, %2</source>
        <comment>a petal of a death blossom</comment>
        <translation>pro %1 sada %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>petals of a death blossom</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 holds only %2; each digit has a set of one digit more than cells whose every place of it sees %1: %3; whichever digit %1 holds, its set loses it and holds all its others, so %4 lies in one set: %4 goes from %5</source>
        <translation>%1 obsahuje jen %2; každá z těchto číslic má sadu s o jednu číslici víc než políček, jejíž každé místo té číslice vidí %1: %3; ať je v %1 kterákoli číslice, její sada ji ztratí a obsahuje všechny ostatní, takže číslice %4 leží v jedné sadě: %4 lze vyškrtnout z %5</translation>
    </message>
    <message>
        <source>%1 hold only %2; were %3 only %2 too, the four cells could swap them and the puzzle would have two solutions, so one of them holds more; with %4, that makes a %5 of %6 %7, so %6 go from %8</source>
        <translation>v %1 jsou jen %2; kdyby i v %3 byly jen %2, mohla by si je tato čtyři políčka prohodit a úloha by měla dvě řešení, takže v jednom z nich je ještě jiná číslice; spolu s %4 je to %5 %6 %7, takže %6 lze vyškrtnout z %8</translation>
    </message>
    <message>
        <source>%1 holds only %2, and %3 hold only %4</source>
        <translation>v %1 jsou jen %2 a v %3 jsou jen %4</translation>
    </message>
    <message>
        <source>%1 hold only %2, and %3 hold only %4</source>
        <translation>v %1 jsou jen %2 a v %3 jsou jen %4</translation>
    </message>
    <message>
        <source>%1; were none of them %2, the four cells could swap %3 and the puzzle would have two solutions, so one of them is %2, and %2 goes from %4</source>
        <translation>%1; kdyby v žádném z nich nebyla %2, mohla by si tato čtyři políčka prohodit %3 a úloha by měla dvě řešení, takže v jednom z nich je %2 a %2 lze vyškrtnout z %4</translation>
    </message>
    <message>
        <source>%1 hold only %2, and in their rows and columns %3 fits only in the four corners; were one of %4 %3, the other would be %3 too, %1 %5, and the four cells could swap them, so the puzzle would have two solutions, and %3 goes from %6</source>
        <translation>v %1 jsou jen %2 a v jejich řádcích a sloupcích může být %3 jen ve čtyřech rozích; kdyby v jednom z %4 bylo %3, bylo by %3 i v druhém, v %1 %5 a tato čtyři políčka by si je mohla prohodit, takže úloha by měla dvě řešení, a %3 lze vyškrtnout z %6</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>The clipboard holds no text to paste as a puzzle</source>
        <translation>Ve schránce není žádný text, který by šlo vložit jako úlohu</translation>
    </message>
    <message>
        <source>The clipboard holds too much text to be a puzzle</source>
        <translation>Text ve schránce je na úlohu příliš dlouhý</translation>
    </message>
    <message>
        <source>the printer is not available</source>
        <translation>tiskárna není k dispozici</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Nelze tisknout: %1</translation>
    </message>
    <message>
        <source>Cannot save the picture: %1</source>
        <translation>Obrázek nelze uložit: %1</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>move the keyboard cursor</source>
        <translation>posunout kurzor klávesnice</translation>
    </message>
    <message>
        <source>to the row&apos;s first cell</source>
        <translation>na první políčko řádku</translation>
    </message>
    <message>
        <source>to the row&apos;s last cell</source>
        <translation>na poslední políčko řádku</translation>
    </message>
    <message>
        <source>to the first cell of the board</source>
        <translation>na první políčko hrací plochy</translation>
    </message>
    <message>
        <source>to the last cell of the board</source>
        <translation>na poslední políčko hrací plochy</translation>
    </message>
    <message>
        <source>place the digit</source>
        <translation>zapsat číslici</translation>
    </message>
    <message>
        <source>flip that pencil mark</source>
        <translation>přepnout tohoto kandidáta</translation>
    </message>
    <message>
        <source>empty the cell, keeping its pencil marks</source>
        <translation>vyprázdnit políčko a ponechat jeho kandidáty</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>vrátit zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>provést znovu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>copy the puzzle as a line of 81 digits</source>
        <translation>zkopírovat úlohu jako řetězec 81 číslic</translation>
    </message>
    <message>
        <source>Copy with pencil marks</source>
        <translation>Kopírovat s kandidáty</translation>
    </message>
    <message>
        <source>copy it with pencil marks</source>
        <translation>zkopírovat ji i s kandidáty</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>check the board against its solution</source>
        <translation>porovnat hrací plochu s jejím řešením</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>a hint: the next logical step, which you may apply</source>
        <translation>rada: další logický krok, který můžete použít</translation>
    </message>
    <message>
        <source>New puzzle</source>
        <translation>Nová úloha</translation>
    </message>
    <message>
        <source>a new puzzle of the last level chosen (Medium at first)</source>
        <translation>nová úloha naposledy zvolené obtížnosti (na začátku Střední)</translation>
    </message>
    <message>
        <source>Highlight digit</source>
        <translation>Zvýraznit číslici</translation>
    </message>
    <message>
        <source>highlight that digit where it is placed and, more lightly, where its pencil mark is on; the same key again turns it off</source>
        <translation>zvýraznit tuto číslici tam, kde je vyplněná, a slaběji tam, kde je mezi kandidáty; stejná klávesa zvýraznění zase vypne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>no digit highlighted</source>
        <translation>nezvýrazňovat žádnou číslici</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>print the board, without the yellow marks</source>
        <translation>vytisknout hrací plochu bez žlutých značek</translation>
    </message>
    <message>
        <source>Save as picture...</source>
        <translation>Uložit jako obrázek...</translation>
    </message>
    <message>
        <source>save the board as a PNG or SVG picture</source>
        <translation>uložit hrací plochu jako obrázek PNG nebo SVG</translation>
    </message>
    <message>
        <source>this program&apos;s menu</source>
        <translation>nabídka tohoto programu</translation>
    </message>
    <message>
        <source>Keys to the board</source>
        <translation>Ovládat plochu klávesnicí</translation>
    </message>
    <message>
        <source>the keys to the board, with the cursor shown</source>
        <translation>ovládání hrací plochy klávesnicí se zobrazeným kurzorem</translation>
    </message>
    <message>
        <source>Keyboard and mouse help</source>
        <translation>Nápověda ke klávesnici a myši</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>tato nápověda</translation>
    </message>
    <message>
        <source>Draws the whole board anew.</source>
        <translation>Znovu vykreslí celou hrací plochu.</translation>
    </message>
    <message>
        <source>Clears the board: empties every cell and clears every pencil mark. Undo brings it back.</source>
        <translation>Vymaže hrací plochu: vyprázdní všechna políčka a smaže všechny kandidáty. Pomocí Zpět ji lze obnovit.</translation>
    </message>
    <message>
        <source>Last press</source>
        <translation>Poslední stisk</translation>
    </message>
    <message>
        <source>Shows the last press on the board: column and row counted from 0, the digit of the square pressed, then L for the left button, R for the right, nothing for the middle.</source>
        <translation>Ukazuje poslední stisk na hrací ploše: sloupec a řádek počítané od 0, číslici stisknutého čtverečku, pak L pro levé tlačítko, R pro pravé a nic pro prostřední.</translation>
    </message>
    <message>
        <source>Saves the board, pencil marks included, to a file you choose.</source>
        <translation>Uloží hrací plochu včetně kandidátů do souboru, který zvolíte.</translation>
    </message>
    <message>
        <source>Loads a board from a file you choose, or a puzzle written as text.</source>
        <translation>Načte hrací plochu ze souboru, který zvolíte, nebo úlohu zapsanou jako text.</translation>
    </message>
    <message>
        <source>Replaces the pencil marks of every cell with the digits its column, row and box still allow.</source>
        <translation>Nahradí kandidáty v každém políčku číslicemi, které jeho sloupec, řádek a čtverec ještě připouštějí.</translation>
    </message>
    <message>
        <source>Counts the digits placed twice or more in a column, row or box and shows the count in the box below.</source>
        <translation>Spočítá číslice vyplněné dvakrát či vícekrát v jednom sloupci, řádku nebo čtverci a počet zobrazí v poli pod ním.</translation>
    </message>
    <message>
        <source>Repeated digits</source>
        <translation>Opakované číslice</translation>
    </message>
    <message>
        <source>Shows the count Kontrola made: each digit placed twice or more in a column, row or box counts once there.</source>
        <translation>Ukazuje počet, který zjistilo tlačítko Kontrola: každá číslice vyplněná dvakrát či vícekrát v jednom sloupci, řádku nebo čtverci se tam počítá jednou.</translation>
    </message>
    <message>
        <source>Cells are named by row and column counted from 1: r4c3 is row 4, column 3.</source>
        <translation>Políčka se označují řádkem a sloupcem počítanými od 1: r4c3 je řádek 4, sloupec 3.</translation>
    </message>
    <message>
        <source>No step that this program knows leads on from here.</source>
        <translation>Odtud nevede dál žádný krok, který by tento program znal.</translation>
    </message>
    <message>
        <source>Kresli: draw the board</source>
        <translation>Kresli: vykreslit hrací plochu</translation>
    </message>
    <message>
        <source>Clear: empty every cell and clear every pencil mark</source>
        <translation>Clear: vyprázdnit všechna políčka a smazat všechny kandidáty</translation>
    </message>
    <message>
        <source>SAVE: write the board, pencil marks included, to a file</source>
        <translation>SAVE: zapsat hrací plochu včetně kandidátů do souboru</translation>
    </message>
    <message>
        <source>LOAD: read a board from a file</source>
        <translation>LOAD: načíst hrací plochu ze souboru</translation>
    </message>
    <message>
        <source>Moznosti: mark in every cell the digits still possible</source>
        <translation>Moznosti: označit v každém políčku číslice, které jsou ještě možné</translation>
    </message>
    <message>
        <source>Kontrola: count the digits repeated in a column, row or box</source>
        <translation>Kontrola: spočítat číslice opakované ve sloupci, řádku nebo čtverci</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Velmi těžká</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrémní</translation>
    </message>
    <message>
        <source>New puzzle of level</source>
        <translation>Nová úloha s obtížností</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Náznak</translation>
    </message>
    <message>
        <source>a nudge: the next step&apos;s technique and where to look, and then the step if you ask</source>
        <translation>náznak: technika dalšího kroku a kde ho hledat, a pak na požádání celý krok</translation>
    </message>
    <message>
        <source>Strike a placed digit from its peers&apos; pencil marks</source>
        <translation>Škrtnout zapsanou číslici z kandidátů v jejím řádku, sloupci a čtverci</translation>
    </message>
    <message>
        <source>Menu, &quot;Strike a placed digit from its peers&apos; pencil marks&quot;</source>
        <translation>Nabídka, „Škrtnout zapsanou číslici z kandidátů v jejím řádku, sloupci a čtverci“</translation>
    </message>
    <message>
        <source>on, a digit placed by a right press or a key also strikes its pencil mark from the cell&apos;s row, column and box, in the same undo step, as Apply of a hint does; off when the program starts</source>
        <translation>zapnuto: číslice zapsaná pravým tlačítkem nebo klávesou škrtne i svého kandidáta z řádku, sloupce a čtverce políčka, v tomtéž kroku zpět, jako to dělá Použít u rady; po spuštění programu vypnuto</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Obrázek SVG (*.svg)</translation>
    </message>
    <message>
        <source>This digit is given by the puzzle and cannot be changed.</source>
        <translation>Tuto číslici dává zadání, nelze ji změnit.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Go to %1</source>
        <translation>&amp;Přejít na %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <source>&amp;Show the step</source>
        <translation>&amp;Ukázat krok</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Klávesa Menu, Shift+F10</translation>
    </message>
    <message>
        <source>F6, from an edit box too</source>
        <translation>F6, i z textového pole</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Obtížnost: %1</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>F7, then 1-9</source>
        <translation>F7, pak 1-9</translation>
    </message>
    <message>
        <source>paint that pencil mark of the cell in the pen&apos;s colour (red at first), again to take it off; Ctrl+Alt and a left press on a mark&apos;s square does the same, and on a cell with a digit paints the cell</source>
        <translation>obarvit tohoto kandidáta políčka barvou pera (na začátku červenou), znovu barvu odebrat; totéž udělá Ctrl+Alt a levé tlačítko na čtverečku kandidáta, na políčku s číslicí obarví políčko</translation>
    </message>
    <message>
        <source>F8, then 1-9</source>
        <translation>F8, pak 1-9</translation>
    </message>
    <message>
        <source>the same in the pen&apos;s opposite colour, for a chain&apos;s other side, as Ctrl+Alt and a right press</source>
        <translation>totéž barvou opačnou k barvě pera, pro druhou stranu řetězce, jako Ctrl+Alt a pravé tlačítko</translation>
    </message>
    <message>
        <source>Clear colour</source>
        <translation>Odebrat barvu</translation>
    </message>
    <message>
        <source>take the colours off the cell and its pencil marks</source>
        <translation>odebrat barvy z políčka a jeho kandidátů</translation>
    </message>
    <message>
        <source>Clear all colours</source>
        <translation>Odebrat všechny barvy</translation>
    </message>
    <message>
        <source>take every colour off the board; each painting and clearing is one undo step, and a new board comes without colours</source>
        <translation>odebrat z hrací plochy všechny barvy; každé obarvení a odebrání je jeden krok zpět a nová hrací plocha je bez barev</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Růžová</translation>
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
        <translation>Mátová</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Levandulová</translation>
    </message>
    <message>
        <source>Colour a pencil mark: press its digit</source>
        <translation>Obarvení kandidáta: stiskněte jeho číslici</translation>
    </message>
    <message>
        <source>paint the cell in a colour: red, pink; blue, sky blue; green, mint; violet, lavender (each pair a colour and its opposite, for a chain&apos;s two sides); the same key again takes it off; it becomes the pen&apos;s colour for pencil marks</source>
        <translation>obarvit políčko barvou: červená, růžová; modrá, blankytná; zelená, mátová; fialová, levandulová (každá dvojice je barva a její opak, pro dvě strany řetězce); stejná klávesa barvu znovu odebere; stane se barvou pera pro kandidáty</translation>
    </message>
    <message>
        <source>Every step</source>
        <translation>Všechny kroky</translation>
    </message>
    <message>
        <source>every step available now, grouped by technique, in a window beside this one; choosing one shows it on the board, Apply makes it</source>
        <translation>všechny kroky, které jsou teď možné, seskupené podle techniky, v okně vedle tohoto; vybraný krok se ukáže na hrací ploše, Použít ho provede</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Procvičit</translation>
    </message>
    <message>
        <source>practise a technique chosen from a list: a puzzle that needs it, set where it is the next step, with the pencil marks of that moment</source>
        <translation>procvičit techniku vybranou ze seznamu: úloha, která ji potřebuje, nastavená tam, kde je dalším krokem, s poznámkami tužkou z té chvíle</translation>
    </message>
    <message numerus="yes">
        <source>No puzzle that needs %1 was found within %n seconds.</source>
        <translation>
            <numerusform>Za %n sekundu se nenašla úloha, která potřebuje tuto techniku: %1.</numerusform>
            <numerusform>Za %n sekundy se nenašla úloha, která potřebuje tuto techniku: %1.</numerusform>
            <numerusform>Za %n sekund se nenašla úloha, která potřebuje tuto techniku: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>paste a puzzle (81 digits with 0 or . for empty, a pencil-mark grid, or a board file), or read one from a picture on the clipboard</source>
        <translation>vložit úlohu (81 číslic s 0 nebo . pro prázdné políčko, mřížku s kandidáty nebo soubor s hrací plochou) nebo ji přečíst z obrázku ve schránce</translation>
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
        <translation>Myš na políčku (každý z jeho devíti čtverečků představuje svou číslici, 1 2 3 / 4 5 6 / 7 8 9):
  Pravé tlačítko: zapsat tuto číslici.
  Levé tlačítko: vyprázdnit políčko a přepnout tohoto kandidáta.
  Prostřední tlačítko: ukázat místo stisku v poli pod LOAD.
  Pravé tlačítko vedle hrací plochy: nabídka tohoto programu.
  Soubor s obrázkem nebo obrázek puštěný na okno: přečíst z něj úlohu, jako to dělá LOAD.

Tlačítka:
  Kresli: vykreslit hrací plochu.
  Clear: vyprázdnit všechna políčka a smazat všechny kandidáty.
  Moznosti: označit v každém políčku číslice, které jsou ještě možné.
  Kontrola: spočítat číslice opakované ve sloupci, řádku nebo čtverci.
  SAVE, LOAD: zapsat hrací plochu do souboru, načíst ji zpět (LOAD načte i úlohu zapsanou jako text nebo z obrázku).

Klávesy, když žádné textové pole nemá fokus:
</translation>
    </message>
    <message>
        <source>Check %1 against the picture.</source>
        <translation>Porovnejte %1 s obrázkem.</translation>
    </message>
    <message>
        <source>No Sudoku grid was found in the picture</source>
        <translation>Na obrázku nebyla nalezena mřížka sudoku</translation>
    </message>
    <message>
        <source>Solution path</source>
        <translation>Postup řešení</translation>
    </message>
    <message>
        <source>the solution path: every step from here to the end, with its level and rating, in a window beside this one; a step chosen is shown on the board as it would be before it, and Go to this step (Enter) sets the board there</source>
        <translation>postup řešení: každý krok odtud až do konce, s obtížností a hodnocením, v okně vedle tohoto; vybraný krok se ukáže na hrací ploše tak, jak by vypadala před ním, a Přejít na tento krok (Enter) na něj hrací plochu nastaví</translation>
    </message>
    <message>
        <source>&amp;Previous branch</source>
        <translation>Př&amp;edchozí větev</translation>
    </message>
    <message>
        <source>&amp;Next branch</source>
        <translation>&amp;Další větev</translation>
    </message>
    <message>
        <source>Branch %1 of %2 on the board</source>
        <translation>Na desce je větev %1 z %2</translation>
    </message>
    <message>
        <source>Hint&apos;s steps, from simple to hard, and the level of a new puzzle that needs them:
  Easy: full house, hidden and naked single.
  Medium: pointing, claiming, naked and hidden pairs.
  Hard: triples, quads, X-wing, swordfish, XY-wing, XYZ-wing.
  Very hard: jellyfish, remote pairs, skyscraper, two-string kite, turbot fish, empty rectangle, finned and sashimi fish, W-wing, WXYZ-wing, unique rectangles of types 1 to 6, hidden or not, and BUG+1 (for a puzzle known to have one solution), simple colouring (trap and wrap), multi-colouring (types 1 and 2), X-chain, XY-chain, unique rectangles missing a mark, alternating inference chains and nice loops, grouped or not, Sue de Coq, ALS-XZ, singly or doubly linked, ALS-XY-wing, ALS chains, death blossom, Franken fish with or without fins.
  Extreme: mutant fish with or without fins, forcing chains and forcing nets.
The nudge names only the technique and where to look.</source>
        <translation>Kroky rady od jednoduchých po těžké a obtížnost nové úlohy, která je vyžaduje:
  Lehká: poslední volné políčko, skrytý a nahý singl.
  Střední: ukazující dvojice a trojice, redukce řádek/sloupec–čtverec, nahé a skryté dvojice.
  Těžká: trojice, čtveřice, X-wing, Swordfish, XY-wing, XYZ-wing.
  Velmi těžká: Jellyfish, vzdálené dvojice, Skyscraper, Two-string kite, Turbot fish, prázdný obdélník, finned a sashimi fish, W-wing, WXYZ-wing, unikátní obdélníky typů 1 až 6, skryté i neskryté, a BUG+1 (pro úlohu, o níž je známo, že má jediné řešení), jednoduché barvení (past a spor), vícenásobné barvení (typy 1 a 2), X-chain, XY-chain, unikátní obdélníky s chybějícím kandidátem, řetězce střídavých vazeb a nice loops, seskupené i neseskupené, Sue de Coq, ALS-XZ, jednoduše i dvojitě propojené, ALS-XY-wing, řetězce ALS, death blossom, Franken fish s ploutvemi i bez nich.
  Extrémní: mutant fish s ploutvemi i bez nich, vynucovací řetězce a vynucovací sítě.
Náznak uvede jen techniku a kde hledat.</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Full house</source>
        <translation>Poslední volné políčko</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Skrytý singl</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Nahý singl</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Ukazující dvojice/trojice</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Redukce řádek/sloupec–čtverec</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Nahá dvojice</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Skrytá dvojice</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Nahá trojice</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Skrytá trojice</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>Nahá čtveřice</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Skrytá čtveřice</translation>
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
        <translation>Unikátní obdélník</translation>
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
        <translation>Vzdálené dvojice</translation>
    </message>
    <message>
        <source>Alternating inference chain</source>
        <translation>Řetězec střídavých vazeb</translation>
    </message>
    <message>
        <source>Contradiction chain</source>
        <translation>Řetězec vedoucí ke sporu</translation>
    </message>
    <message>
        <source>Cell forcing chain</source>
        <translation>Vynucovací řetězec z políčka</translation>
    </message>
    <message>
        <source>Group forcing chain</source>
        <translation>Vynucovací řetězec ze skupiny</translation>
    </message>
    <message>
        <source>Forcing net</source>
        <translation>Vynucovací síť</translation>
    </message>
    <message>
        <source>Nested forcing net</source>
        <translation>Vnořená vynucovací síť</translation>
    </message>
    <message>
        <source>Empty rectangle</source>
        <translation>Prázdný obdélník</translation>
    </message>
    <message>
        <source>Unique rectangle type 2</source>
        <translation>Unikátní obdélník typu 2</translation>
    </message>
    <message>
        <source>Unique rectangle type 4</source>
        <translation>Unikátní obdélník typu 4</translation>
    </message>
    <message>
        <source>Hidden unique rectangle</source>
        <translation>Skrytý unikátní obdélník</translation>
    </message>
    <message>
        <source>Continuous nice loop</source>
        <translation>Continuous nice loop</translation>
    </message>
    <message>
        <source>Grouped alternating inference chain</source>
        <translation>Seskupený řetězec střídavých vazeb</translation>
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
        <translation>poslední volné políčko</translation>
    </message>
    <message>
        <source>hidden single</source>
        <comment>inside a sentence</comment>
        <translation>skrytý singl</translation>
    </message>
    <message>
        <source>naked single</source>
        <comment>inside a sentence</comment>
        <translation>nahý singl</translation>
    </message>
    <message>
        <source>pointing</source>
        <comment>inside a sentence</comment>
        <translation>ukazující dvojice/trojice</translation>
    </message>
    <message>
        <source>claiming</source>
        <comment>inside a sentence</comment>
        <translation>redukce řádek/sloupec–čtverec</translation>
    </message>
    <message>
        <source>naked pair</source>
        <comment>inside a sentence</comment>
        <translation>nahá dvojice</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <comment>inside a sentence</comment>
        <translation>skrytá dvojice</translation>
    </message>
    <message>
        <source>naked triple</source>
        <comment>inside a sentence</comment>
        <translation>nahá trojice</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <comment>inside a sentence</comment>
        <translation>skrytá trojice</translation>
    </message>
    <message>
        <source>naked quad</source>
        <comment>inside a sentence</comment>
        <translation>nahá čtveřice</translation>
    </message>
    <message>
        <source>hidden quad</source>
        <comment>inside a sentence</comment>
        <translation>skrytá čtveřice</translation>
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
        <translation>prázdný obdélník</translation>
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
        <translation>unikátní obdélník</translation>
    </message>
    <message>
        <source>unique rectangle type 2</source>
        <comment>inside a sentence</comment>
        <translation>unikátní obdélník typu 2</translation>
    </message>
    <message>
        <source>unique rectangle type 4</source>
        <comment>inside a sentence</comment>
        <translation>unikátní obdélník typu 4</translation>
    </message>
    <message>
        <source>hidden unique rectangle</source>
        <comment>inside a sentence</comment>
        <translation>skrytý unikátní obdélník</translation>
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
        <translation>vzdálené dvojice</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <comment>inside a sentence</comment>
        <translation>řetězec střídavých vazeb</translation>
    </message>
    <message>
        <source>continuous nice loop</source>
        <comment>inside a sentence</comment>
        <translation>continuous nice loop</translation>
    </message>
    <message>
        <source>grouped alternating inference chain</source>
        <comment>inside a sentence</comment>
        <translation>seskupený řetězec střídavých vazeb</translation>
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
        <translation>řetězec vedoucí ke sporu</translation>
    </message>
    <message>
        <source>cell forcing chain</source>
        <comment>inside a sentence</comment>
        <translation>vynucovací řetězec z políčka</translation>
    </message>
    <message>
        <source>group forcing chain</source>
        <comment>inside a sentence</comment>
        <translation>vynucovací řetězec ze skupiny</translation>
    </message>
    <message>
        <source>forcing net</source>
        <comment>inside a sentence</comment>
        <translation>vynucovací síť</translation>
    </message>
    <message>
        <source>nested forcing net</source>
        <comment>inside a sentence</comment>
        <translation>vnořená vynucovací síť</translation>
    </message>
    <message>
        <source>ALS chain</source>
        <translation>Řetězec ALS</translation>
    </message>
    <message>
        <source>ALS chain</source>
        <comment>inside a sentence</comment>
        <translation>řetězec ALS</translation>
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
        <translation>Jednoduché barvení – past</translation>
    </message>
    <message>
        <source>simple colouring trap</source>
        <comment>inside a sentence</comment>
        <translation>jednoduché barvení – past</translation>
    </message>
    <message>
        <source>Simple colouring wrap</source>
        <translation>Jednoduché barvení – spor</translation>
    </message>
    <message>
        <source>simple colouring wrap</source>
        <comment>inside a sentence</comment>
        <translation>jednoduché barvení – spor</translation>
    </message>
    <message>
        <source>Multi-colouring type 1</source>
        <translation>Vícenásobné barvení typu 1</translation>
    </message>
    <message>
        <source>multi-colouring type 1</source>
        <comment>inside a sentence</comment>
        <translation>vícenásobné barvení typu 1</translation>
    </message>
    <message>
        <source>Multi-colouring type 2</source>
        <translation>Vícenásobné barvení typu 2</translation>
    </message>
    <message>
        <source>multi-colouring type 2</source>
        <comment>inside a sentence</comment>
        <translation>vícenásobné barvení typu 2</translation>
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
        <translation>Dvojitě propojené ALS-XZ</translation>
    </message>
    <message>
        <source>doubly linked ALS-XZ</source>
        <comment>inside a sentence</comment>
        <translation>dvojitě propojené ALS-XZ</translation>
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
        <translation>Unikátní obdélník typu 3</translation>
    </message>
    <message>
        <source>unique rectangle type 3</source>
        <comment>inside a sentence</comment>
        <translation>unikátní obdélník typu 3</translation>
    </message>
    <message>
        <source>Unique rectangle type 5</source>
        <translation>Unikátní obdélník typu 5</translation>
    </message>
    <message>
        <source>unique rectangle type 5</source>
        <comment>inside a sentence</comment>
        <translation>unikátní obdélník typu 5</translation>
    </message>
    <message>
        <source>Unique rectangle type 6</source>
        <translation>Unikátní obdélník typu 6</translation>
    </message>
    <message>
        <source>unique rectangle type 6</source>
        <comment>inside a sentence</comment>
        <translation>unikátní obdélník typu 6</translation>
    </message>
    <message>
        <source>Unique rectangle missing a mark</source>
        <translation>Unikátní obdélník s chybějícím kandidátem</translation>
    </message>
    <message>
        <source>unique rectangle missing a mark</source>
        <comment>inside a sentence</comment>
        <translation>unikátní obdélník s chybějícím kandidátem</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>in rows %1</source>
        <translation>v řádcích %1</translation>
    </message>
    <message>
        <source>in columns %1</source>
        <translation>ve sloupcích %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <comment>as a subject</comment>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <comment>after of</comment>
        <translation>řádku %1</translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation>v řádku %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>as a subject</comment>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>after of</comment>
        <translation>sloupce %1</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>ve sloupci %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <comment>as a subject</comment>
        <translation>čtverec %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <comment>after of</comment>
        <translation>čtverce %1</translation>
    </message>
    <message>
        <source>in box %1</source>
        <translation>ve čtverci %1</translation>
    </message>
</context>
</TS>
