// floebound-data build OUTDIR: writes the game's data folder.
// floebound-data boards OUTDIR [--quick-loss]: writes only its board
// folders; --quick-loss gives every played board after the second a time
// limit of a few seconds, for test walks that must lose a game quickly.
// floebound-data preview OUTDIR: writes every picture as a PNG to look at (the
// skies, skins and particle textures of the world under OUTDIR/scenery),
// every sound as a spectrogram PNG and a WAV file under OUTDIR/sounds, and
// builds the data folder into OUTDIR/data to draw every model's turntable
// and animation strips under OUTDIR/models and every scene style as play
// shows it under OUTDIR/scenes.
#include "tools/databuilder/DataFolder.h"
#include "tools/databuilder/Pictures.h"
#include "tools/databuilder/boards/GameBoards.h"
#include "tools/databuilder/preview/ModelPreview.h"
#include "tools/databuilder/preview/ScenePreview.h"
#include "tools/databuilder/scenery/SceneryContent.h"
#include "tools/databuilder/sound/Spectrogram.h"

#include <cstdio>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: floebound-data build OUTDIR\n"
                         "       floebound-data boards OUTDIR [--quick-loss]\n"
                         "       floebound-data preview OUTDIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    const std::string folder = argv[2];
    const bool quickLoss = argc == 4 && std::string(argv[3]) == "--quick-loss";
    if (argc > 4 || (argc == 4 && (command != "boards" || !quickLoss)))
        return Usage();
    std::string error;
    if (command == "boards") {
        if (WriteBoardFolders(folder, error, quickLoss ? BoardSet::QuickLoss : BoardSet::Shipped))
            return 0;
        std::fprintf(stderr, "floebound-data: %s\n", error.c_str());
        return 1;
    }
    Font font;
    if (!font.Load(fontPath, error)) {
        std::fprintf(stderr, "floebound-data: %s\n", error.c_str());
        return 1;
    }
    bool ok;
    if (command == "build")
        ok = BuildDataFolder(folder, font, error);
    else if (command == "preview")
        ok = WritePreviews(AllPictures(font), folder, error) && WriteSoundPreviews(AllSounds(), folder, error) &&
             WritePreviews(SceneryPictures(), folder + "/scenery", error) &&
             BuildDataFolder(folder + "/data", font, error) &&
             WriteScenePreviews(folder + "/data", folder + "/scenes", error) &&
             WriteModelPreviews(folder + "/data", folder + "/models", font, error);
    else
        return Usage();
    if (!ok) {
        std::fprintf(stderr, "floebound-data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
