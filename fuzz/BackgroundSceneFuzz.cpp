// Background scene files, with an object definition for a name the seeds
// use, so that records also make objects.
#include "FuzzDevice.h"
#include "FuzzSupport.h"
#include "QuietGame.h"
#include "game/BoardLoader.h"
#include "render/BackgroundObjects.h"
#include "gfx/DrawLists.h"
#include "resources/ObjectDefinitions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    OpenFuzzDevice();
    ObjectDefinition iceberg;
    iceberg.name = "ICEBERG";
    iceberg.meshFile = "NONE.TXT";
    iceberg.classId = 6;
    objectDefinitions.push_back(iceberg);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteScratchFile("Board/1.bm", data, size);
    LoadBackgroundScene(path.c_str());
    QueueBackgroundObjects();
    ClearFrameLists();
    ClearBackgroundObjects();
    ForgetRecordedCalls();
    return 0;
}
