#pragma once
// The look of every window of the program.

// The dialog font, Arial, else a font with the same metrics, else any sans
// font; buttons without the theme's padding so that their text fits the
// template's sizes as it does with plain buttons. Once, before any window.
void ApplyDialogFont();
