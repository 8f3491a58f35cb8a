#include "uninstall/core/Texts.h"

// Order: Czech, placeholder, English, placeholder, Polish, Hungarian, Slovak.

const TextTable titleTexts = {
    "Deinštalátor aplikácií Floebound Demo",
    "Floebound Demo Uninstallation",
    "Uninstall Floebound Demo",
    "Deinstallation de Floebound Demo",
    "Deinstalator Floebound Demo",
    "Az Floebound Demo eltávolító programja",
    "Sprievodca deinštaláciou aplikácií Floebound Demo",
};

const TextTable promptTexts = {
    "Svoľte \"Odinštalovať\" pro odstránene aplikácií Floebound Demo nebo \"Storno\" pro prerušeni deinštalácii.",
    "xxxxxxxxx",
    "Choose \"Uninstall\" to delete Floebound Demo or press \"Cancel\" to leave the program.",
    "xxxxxxxxxx",
    "Naciśnij \"Odinstaluj\" aby odinstalować Floebound Demo lub \"Anuluj\" aby opuścić deinstalator.",
    "Az Floebound Demo eltávolításához válasszd az `Eltávolítás`-t, a programból való kilépéshez a `Mégsem`-et",
    "Zvoľte \"Odinštalovať\" pre odstránenie aplikácií Floebound Demo alebo \"Storno\" pre prerušenie deinštalácie.",
};

const TextTable uninstallTexts = {
    "Odinštalovať", "xxxxxxxxx", "Uninstall", "xxxxxxxxxx", "Odinstaluj", "Eltávolítás", "Odinštalovat'",
};

const TextTable cancelTexts = {
    "Storno", "xxxxxx", "Cancel", "xxxxxx", "Anuluj", "Mégsem", "Storno",
};

// The surrounding spaces are part of the texts: they widen the message boxes.
const TextTable successTexts = {
    "Aplikácia Floebound byla úspešne odstránená z Vášeho počítača.",
    "xxxxxxxxxxxxxxxxxxxx",
    "     Uninstallation successful.     ",
    "xxxxxxxxxxxxxxxxxxxx",
    "   Deinstalacja zakończona pomyślnie.   ",
    "   Az eltávolítás sikerrel befejeződött.   ",
    "  Aplikácia Floebound bola úspešne odstránená z Vášho počítača.  ",
};

const TextTable errorTexts = {
    "  Došlo k chybe pri pokusu odinštalovani programu Floebound.  ",
    "xxxxxxxxxxxxxxxxxxxx",
    "     Error while uninstalling the program.     ",
    "xxxxxxxxxxxxxxxxxxxx",
    "   Wystąpił błą podczas deinstalacji.   ",
    "   A program eltávolítása során hiba jelentkezett.   ",
    "   Došlo ku chybe pri pokuse odinštalovať program Floebound.  ",
};

// Shown instead of the question when the folder holds no sound record of an
// installation; the folder's path follows on the next line.
const TextTable notInstalledTexts = {
    "Floebound Demo není v této složce nainstalováno, nebo seznam nainstalovaných souborů chybí či je poškozen. "
    "Nic nebylo odstraněno.",
    "xxxxxxxxxxxxxxxxxxxx",
    "Floebound Demo is not installed in this folder, or its list of installed files is missing or damaged. "
    "Nothing was removed.",
    "xxxxxxxxxxxxxxxxxxxx",
    "Floebound Demo nie jest zainstalowany w tym folderze albo brakuje listy zainstalowanych plików lub jest ona "
    "uszkodzona. Niczego nie usunięto.",
    "A Floebound Demo nincs telepítve ebbe a mappába, vagy a telepített fájlok listája hiányzik vagy sérült. "
    "Semmi sem lett eltávolítva.",
    "Floebound Demo nie je v tomto priečinku nainštalované alebo zoznam nainštalovaných súborov chýba či je "
    "poškodený. Nič nebolo odstránené.",
};

// After a successful removal that left files the installation did not put
// there; the folder and the files follow.
const TextTable keptTexts = {
    "Tyto soubory nebyly nainstalovány s Floebound Demo, a proto zůstaly ve složce",
    "xxxxxxxxxxxxxxxxxxxx",
    "These files were not installed with Floebound Demo and were left in the folder",
    "xxxxxxxxxxxxxxxxxxxx",
    "Te pliki nie zostały zainstalowane z Floebound Demo i pozostały w folderze",
    "Ezeket a fájlokat nem a Floebound Demo telepítette, ezért a mappában maradtak",
    "Tieto súbory neboli nainštalované s Floebound Demo, a preto zostali v priečinku",
};

// Ends a list of kept files that was cut short; the number of the files not
// shown follows.
const TextTable moreKeptTexts = {
    "Další soubory, které zde nejsou uvedeny: ", "xxxxxxxxxxxxxxxxxxxx",
    "Further files not listed here: ",           "xxxxxxxxxxxxxxxxxxxx",
    "Dalsze pliki, których tu nie wymieniono: ", "További, itt fel nem sorolt fájlok: ",
    "Ďalšie súbory, ktoré tu nie sú uvedené: ",
};
