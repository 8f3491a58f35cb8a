#pragma once
// The level intro shown before each board and the level-end tally after it.

void EnterLevelIntro();
void UpdateLevelIntro();

void EnterLevelEnd();
void UpdateLevelEnd();
void LevelEndSpace();

// When the current intro began, by the millisecond clock.
extern unsigned levelIntroStart;
