// savekill write FOLDER: saves round after round into FOLDER, as the game
// does (the setup, the high scores, then the profiles, each replaced whole),
// starting after the round the files already hold, until it is killed.
// savekill check FOLDER: what a kill left there. Every file must be whole
// and of one round, no older than the previous check saw ("old or new"),
// none newer than the files written before it, and the game's readers must
// take the same and leave no temporary behind. Prints the rounds; exits 1
// after any fault. scripts/savekill.sh runs the two in turn.
#include "state/DisplaySetup.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "platform/MessageBox.h"
#include "tools/savekill/SaveRounds.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCheckedFile = "checked.rounds";

struct SaveFileKind {
    const char* name;
    std::optional<std::int32_t> (*round)(const std::string& bytes);
};
// In the order a round writes them.
constexpr std::array<SaveFileKind, 3> kFiles{{
    {"gmstp.il2", SetupRound},
    {"hs.ils", HighScoresRound},
    {"gu.gam", ProfilesRound},
}};

std::optional<std::string> ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The round of each file, 0 for a file not written yet; -1 for a torn one.
std::array<std::int32_t, 3> RoundsOnDisk()
{
    std::array<std::int32_t, 3> rounds{};
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const std::optional<std::string> bytes = ReadBytes(kFiles[i].name);
        if (!bytes)
            continue;
        rounds[i] = kFiles[i].round(*bytes).value_or(-1);
    }
    return rounds;
}

int Write()
{
    const std::array<std::int32_t, 3> rounds = RoundsOnDisk();
    std::int32_t round = *std::max_element(rounds.begin(), rounds.end());
    for (;;) {
        FillRound(++round);
        if (!WriteDisplaySetup() || !WriteHighScores() || !WriteProfiles()) {
            std::fprintf(stderr, "savekill: round %d could not be saved\n", round);
            return 1;
        }
    }
}

std::array<std::int32_t, 3> CheckedBefore()
{
    std::array<std::int32_t, 3> rounds{};
    std::ifstream file(kCheckedFile);
    for (std::int32_t& round : rounds)
        file >> round;
    return rounds;
}

// Leftovers of a save beside the save files, other than the files.
int Temporaries()
{
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        for (const SaveFileKind& kind : kFiles)
            if (name != kind.name && name.rfind(kind.name, 0) == 0)
                ++count;
    }
    return count;
}

int Check()
{
    int faults = 0;
    const std::array<std::int32_t, 3> before = CheckedBefore();
    const std::array<std::int32_t, 3> rounds = RoundsOnDisk();
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        if (rounds[i] < 0) {
            std::fprintf(stderr, "savekill: %s is torn: no round wrote these bytes\n", kFiles[i].name);
            ++faults;
        } else if (rounds[i] < before[i]) {
            std::fprintf(stderr, "savekill: %s went back from round %d to %d\n", kFiles[i].name, before[i], rounds[i]);
            ++faults;
        }
    }
    // Every round writes them in order, so none is of a later round than
    // the one written before it.
    for (std::size_t i = 1; i < kFiles.size(); ++i)
        if (rounds[i] >= 0 && rounds[i - 1] >= 0 && rounds[i] > rounds[i - 1]) {
            std::fprintf(stderr, "savekill: %s is of round %d but %s of round %d\n", kFiles[i].name, rounds[i],
                         kFiles[i - 1].name, rounds[i - 1]);
            ++faults;
        }
    const int leftBehind = Temporaries();
    ReadDisplaySetup();
    ReadHighScores();
    ReadProfiles();
    if (faults == 0 && rounds[0] > 0 && rounds[2] > 0 && !MemoryHolds(rounds[2], rounds[1], rounds[0])) {
        std::fprintf(stderr, "savekill: the game read something other than the files hold\n");
        ++faults;
    }
    if (Temporaries() != 0) {
        std::fprintf(stderr, "savekill: the game's readers left temporaries behind\n");
        ++faults;
    }
    std::ofstream(kCheckedFile) << rounds[0] << ' ' << rounds[1] << ' ' << rounds[2] << '\n';
    std::printf("rounds %d %d %d, temporaries left by the kill %d\n", rounds[0], rounds[1], rounds[2], leftBehind);
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "write" && mode != "check") {
        std::fprintf(stderr, "usage: savekill write|check FOLDER\n");
        return 2;
    }
    std::error_code error;
    fs::create_directories(argv[2], error);
    fs::current_path(argv[2], error);
    if (error) {
        std::fprintf(stderr, "savekill: cannot work in %s: %s\n", argv[2], error.message().c_str());
        return 2;
    }
    // A problem the game would tell the player about is a fault here.
    SetMessageBoxHandler([](const std::string& text, const std::string&) {
        std::fprintf(stderr, "savekill: %s\n", text.c_str());
        std::exit(1);
    });
    return mode == "write" ? Write() : Check();
}
