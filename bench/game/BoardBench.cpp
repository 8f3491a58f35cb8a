// Loading the busiest board (every cell a floe, the quota, bonuses and
// enemies scattered at random) from its text file and from the collection,
// against only reading the text file's bytes. Objects are made on the
// recording device, so the board code and the scene objects count, not the
// graphics driver; the objects name no textures, as if every texture had
// been loaded by an earlier board.
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/LevelRuntime.h"
#include "platform/Files.h"
#include "platform/PlatformState.h"
#include "render/WorldReset.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "resources/ResourceState.h"
#include "scene/Mesh.h"
#include "support/RecordingDevice.h"
#include "support/TempDir.h"
#include "tools/boardfiles/BoardWriters.h"
#include "tools/meshwriters/MeshWriters.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

// Every object the busiest board makes, sharing one small model.
const char* const kObjects[] = {"FLOE",
                                "MOVINGFLOE",
                                "MINE",
                                "FISH1",
                                "FISH2",
                                "FISH3",
                                "FISH4",
                                "FISH5",
                                "MARLIN",
                                "ADDLIFEBONUS",
                                "VIKINGHELMETBONUS",
                                "SUPERHEROEBONUS",
                                "SNOWSTORMBONUS",
                                "FASTMOVEBONUS",
                                "MOREFISHESBONUS",
                                "SMALLDIAMONDBONUS",
                                "LARGEDIAMONDBONUS",
                                "L1_ENEMY1",
                                "L1_ENEMY2"};

// Builds the description by hand. The twelve 12-character rows fill map row by row at index 12 *
// row + column, so row 3, column 4 (a '2') lands at 40.
BoardDescription BusiestBoard()
{
    BoardDescription board;
    board.platformLifeTime = 10;
    board.platformBreakTime = 5;
    board.platformObjectName = "Floe";
    board.movePlatformObjectName = "MovingFloe";
    board.levelTimeout = 120;
    board.fishesToTake = 40;
    board.enemies[0] = {12, "L1_ENEMY1", 5, 40, 89, 0, 22, 0.5f, 89, 114};
    board.enemies[1] = {12, "L1_ENEMY2", 5, 60, 85, 0, 47, 0.0f, 90, 114};
    // Every bonus kind gets a count of 4.
    for (int& count : board.bonusCounts)
        count = 4;
    const char* rows[12] = {"1F1M1A1E1e11", "11Q1L1C1b1z1", "1Z1V1S1R1T1O", "111122113311",
                            "1B1X11111111", "111111111111", "111111111111", "111111111111",
                            "111111111111", "11111H111111", "1111IIII1111", "111111111111"};
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column)
            board.map[static_cast<std::size_t>(12 * row + column)] = rows[row][column];
    board.keysRead = kBoardHeaderKeys;
    board.cellsRead = kBoardCells;
    return board;
}

// Makes a temporary folder holding everything LoadBoard(1) needs and makes it the working
// directory. Since it changes the process's current directory and global platform, resource and
// world state, the destructor undoes them.
class BoardFolder {
public:
    BoardFolder()
    {
        // Both global states are reset before the directory changes and before objectDefinitions
        // is filled, so earlier runs leave no definitions or paths behind.
        ResetPlatformState();
        ResetResourceState();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        // Copies at most sizeof startDirectory - 1 bytes, so a longer path is cut short.
        std::strncpy(startDirectory, dir_.Path().c_str(), sizeof startDirectory - 1);
        device_.Open();

        // One textured triangle, written as text to OBX/MODEL.TXT. All 19 names in kObjects get a
        // definition pointing at it, so every object the board makes loads the same one-face
        // model.
        CMesh root;
        root.name = "MODEL.TXT";
        root.flags = MESH_DRAWN;
        root.vertices = {{}, {8, 0, 0, 0, 1, 0, 0xFFFFFFFF, 1, 0}, {0, 0, 8, 0, 1, 0, 0xFFFFFFFF, 0, 1}};
        root.vertexCount = 3;
        root.indices = {0, 1, 2};
        root.faceCount = 1;
        std::string text, error;
        FormatTextMesh(root, {{}}, text, error);
        dir_.Write("OBX/MODEL.TXT", text);
        for (const char* name : kObjects)
            objectDefinitions.push_back({name, "MODEL.TXT", 1.0f, "", "", 0, 1, "-", 0});

        const BoardDescription board = BusiestBoard();
        FormatTextBoard(board, text, error);
        // The same description is written as text and encoded into binary_, but binary_ reaches
        // disk only through WriteCollection, so the text benchmark's folder holds no Boards.bd.
        textPath_ = dir_.Write("Board/1/Board1.txt", text);
        EncodeBinaryBoard(board, binary_, error);
    }

    ~BoardFolder()
    {
        // The board is cleared and the world state reset while the recording device is still open.
        // The working directory is restored last.
        ClearBoard();
        ResetWorldState();
        device_.Close();
        std::filesystem::current_path(previous_);
    }

    const std::string& TextPath() const { return textPath_; }
    void WriteCollection() { dir_.Write("Board/1/Boards.bd", binary_); }

private:
    TempDir dir_;
    std::filesystem::path previous_;
    RecordingRenderDevice device_;
    std::string textPath_;
    std::string binary_;
};

// Each iteration loads board 1 and clears it again, so every load starts from an empty board.
// DoNotOptimize on the platforms' data keeps the load's result in use.
void LoadAndClear(benchmark::State& state)
{
    for (auto _ : state) {
        LoadBoard(1);
        benchmark::DoNotOptimize(board.platforms.data());
        ClearBoard();
    }
}

void BM_LoadBusiestBoardFromText(benchmark::State& state)
{
    BoardFolder folder;
    LoadAndClear(state);
}
BENCHMARK(BM_LoadBusiestBoardFromText)->Unit(benchmark::kMicrosecond);

void BM_LoadBusiestBoardFromCollection(benchmark::State& state)
{
    BoardFolder folder;
    // Writing Boards.bd before the loop is this benchmark's only difference from the text one.
    folder.WriteCollection();
    LoadAndClear(state);
}
BENCHMARK(BM_LoadBusiestBoardFromCollection)->Unit(benchmark::kMicrosecond);

// The baseline: only the text file's bytes. The string is reused across iterations, so later reads
// may keep its buffer.
void BM_ReadBusiestBoardBytes(benchmark::State& state)
{
    BoardFolder folder;
    std::string bytes;
    for (auto _ : state) {
        ReadWholeTextFile(folder.TextPath(), bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadBusiestBoardBytes)->Unit(benchmark::kMicrosecond);

} // namespace
