/*
 * Holds the uninstaller's visible texts, one table per dialog element, each with seven entries
 * indexed by the language number from ReadLanguageNumber. That number is checked only against
 * LANGUAGE_COUNT, so every table must keep the same order and a text for each index. Adding a
 * language means adding an entry to every table at the same position.
 */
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

// The quoted words name the two buttons, so each entry should match the uninstallTexts and
// cancelTexts entries at its index.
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

// The label of the button that leaves the dialog without removing anything.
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

// Tells the user that the removal failed, padded with spaces like successTexts.
const TextTable errorTexts = {
    "  Došlo k chybe pri pokusu odinštalovani programu Floebound.  ",
    "xxxxxxxxxxxxxxxxxxxx",
    "     Error while uninstalling the program.     ",
    "xxxxxxxxxxxxxxxxxxxx",
    "   Wystąpił błą podczas deinstalacji.   ",
    "   A program eltávolítása során hiba jelentkezett.   ",
    "   Došlo ku chybe pri pokuse odinštalovať program Floebound.  ",
};
