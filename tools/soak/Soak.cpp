// soak MINUTES DATAFOLDER: plays every board of the data folder's three
// difficulty sets ("Board/N/Boards.bd") with the headless autoplayer, one
// after another with a new seed each pass, until MINUTES have passed; then
// ends normally, so that a leak checker can report what is left. Prints
// the resident memory, the heap in use and the live graphics objects once a
// minute ("minute M: rss K kB, heap H kB, ...") and at the end. Exits 1
// when a collection cannot be read or the game cannot be set up.
#include "platform/Files.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "tools/autoplay/HeadlessPlay.h"
#include "tools/boardfiles/BoardChecks.h"
#include "tools/soak/MemoryFigures.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Collection {
    int difficulty = 0;
    std::vector<BoardDescription> boards;
};

bool ReadCollections(const std::string& folder, std::vector<Collection>& collections)
{
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const std::string path = folder + "/Board/" + std::to_string(difficulty) + "/Boards.bd";
        std::string bytes, error;
        Collection collection{difficulty, {}};
        if (!ReadWholeFile(path, bytes) || !ReadCollection(bytes, collection.boards, error) ||
            collection.boards.empty()) {
            std::fprintf(stderr, "soak: cannot read the boards of %s %s\n", path.c_str(), error.c_str());
            return false;
        }
        collections.push_back(std::move(collection));
    }
    return true;
}

// One line of figures: "LABEL: rss K kB, heap H kB, graphics objects G,
// levels L, won W".
void PrintFigures(const std::string& label, int levels, int won)
{
    std::printf("%s: rss %ld kB, heap %zu kB, graphics objects %zu, levels %d, won %d\n", label.c_str(),
                ResidentKilobytes(), HeapBytesInUse() / 1024, LiveGraphicsObjects(), levels, won);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int minutes = argc == 3 ? std::atoi(argv[1]) : 0;
    if (minutes < 1) {
        std::fprintf(stderr, "usage: soak MINUTES DATAFOLDER\n");
        return 2;
    }
    std::vector<Collection> collections;
    // Read before the headless game moves into a folder of its own.
    if (!ReadCollections(argv[2], collections))
        return 1;
    HeadlessWorld world;
    if (!world.Ready()) {
        std::fprintf(stderr, "soak: cannot set up a headless game\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::minutes(minutes);
    int minute = 0, levels = 0, won = 0;
    PrintFigures("minute 0", levels, won);
    for (unsigned seed = 1; Clock::now() < end; ++seed)
        for (const Collection& collection : collections)
            for (std::size_t i = 0; i < collection.boards.size() && Clock::now() < end; ++i) {
                const LevelRun run = world.Play(collection.boards[i], static_cast<int>(i) + 1, collection.difficulty,
                                                seed);
                ++levels;
                won += run.won ? 1 : 0;
                while (Clock::now() >= start + std::chrono::minutes(minute + 1)) {
                    ++minute;
                    PrintFigures("minute " + std::to_string(minute), levels, won);
                }
            }
    PrintFigures("end", levels, won);
    return 0;
}
