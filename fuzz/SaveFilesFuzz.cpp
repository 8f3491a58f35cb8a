// The three save files of the working folder, each read from the same
// bytes: the profiles, the high scores and the display setup, and the
// profile they select put to use.
#include "FuzzSupport.h"
#include "QuietGame.h"
#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/Profiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const char* name : {"gu.gam", "hs.ils", "gmstp.il2"})
        WriteScratchFile(name, data, size);
    ReadProfiles();
    ReadHighScores();
    ReadDisplaySetup();
    if (UserProfile* profile = CurrentProfile())
        HighScoreRank(profile->score);
    const std::int32_t name[kNameLength] = {1, 2, 3, 4, 5};
    AddHighScore(name, 1000);
    return 0;
}
