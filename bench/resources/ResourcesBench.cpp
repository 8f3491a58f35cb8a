// Opening a large kept archive against reading the same file plainly, and
// the definition cache against parsing the definition text.
#include "platform/Files.h"
#include "resources/DefinitionCache.h"
#include "resources/DefinitionText.h"
#include "resources/FolderFile.h"
#include "tools/resourcewriters/DefinitionTextWriter.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The three archive benchmarks report bytes processed from these two constants, not from the
// file's size on disk.
constexpr std::size_t archiveEntries = 400;
constexpr std::size_t entrySize = 256 * 1024; // 400 × 256 KiB = 100 MiB
// Row count of the definition table; it is also the items-per-iteration count in
// BM_LoadDefinitions.
constexpr int definitionLines = 500;

// The files, made once and removed at exit.
class BenchFiles {
public:
    // The process id in the folder name keeps two runs at once from sharing files.
    BenchFiles() : folder(fs::temp_directory_path() / ("floebound-bench-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder);
        std::vector<FolderFileEntry> entries;
        for (std::size_t i = 0; i < archiveEntries; ++i)
            entries.push_back({"TEXTURE" + std::to_string(i) + ".DDS", std::string(entrySize, static_cast<char>(i))});
        std::vector<ObjectDefinition> table;
        for (int i = 0; i < definitionLines; ++i)
            table.push_back({"OBJECT_" + std::to_string(i), "MESH" + std::to_string(i) + ".XG", 1.5f,
                             "TEX" + std::to_string(i) + ".DDS", "NONE", i % 2, 1 + i % 6, "extra", i});
        std::string error;
        // The writers stop at the first failure. WriteDefinitionCache fills no error string, so
        // its failure throws with whatever `error` holds. An exception here leaves the static in
        // Files() unbuilt, so the next call tries again.
        if (!WriteFolderFile(Archive(), entries, error) || !WriteDefinitionText(Text(), table, error) ||
            !WriteDefinitionCache(Cache(), table))
            throw std::runtime_error("cannot write the benchmark files: " + error);
    }
    // Runs at static destruction and removes the folder with all three files.
    ~BenchFiles() { fs::remove_all(folder); }

    std::string Archive() const { return (folder / "big.ff").string(); }
    std::string Text() const { return (folder / "ObjectsInfo.txt").string(); }
    std::string Cache() const { return (folder / "ObjectsInfo.oi").string(); }

private:
    fs::path folder;
};

// Each benchmark calls this before its timed loop, so the files are written once and never inside
// timing.
const BenchFiles& Files()
{
    static const BenchFiles files;
    return files;
}

void BM_OpenKeptArchive(benchmark::State& state)
{
    const std::string path = Files().Archive();
    for (auto _ : state) {
        // A fresh archive each iteration, with keepData set before Open, so the timed work is an
        // open with the data kept.
        CGFolderFile archive;
        archive.keepData = 1;
        archive.Open(path);
        // Using the entry count keeps the open from being discarded.
        benchmark::DoNotOptimize(archive.entries.Size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * archiveEntries * entrySize));
}
BENCHMARK(BM_OpenKeptArchive)->Unit(benchmark::kMillisecond);

void BM_ReadWholeArchiveFile(benchmark::State& state)
{
    const std::string path = Files().Archive();
    for (auto _ : state) {
        std::string bytes;
        ReadWholeFile(path, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * archiveEntries * entrySize));
}
BENCHMARK(BM_ReadWholeArchiveFile)->Unit(benchmark::kMillisecond);

// The floor: one read of the whole file into a new buffer of its size.
void BM_FreadArchiveFileInOneBlock(benchmark::State& state)
{
    const std::string path = Files().Archive();
    // The size is read once, outside the timed loop.
    const auto size = static_cast<std::size_t>(fs::file_size(path));
    for (auto _ : state) {
        // The buffer is left uninitialised, so no zero-fill is timed.
        auto buffer = std::make_unique_for_overwrite<char[]>(size);
        FILE* file = std::fopen(path.c_str(), "rb");
        const std::size_t got = std::fread(buffer.get(), 1, size, file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * archiveEntries * entrySize));
}
BENCHMARK(BM_FreadArchiveFileInOneBlock)->Unit(benchmark::kMillisecond);

// Fills objectDefinitions from the cache or from the text.
template <typename Load>
void BM_LoadDefinitions(benchmark::State& state, Load load, std::string (BenchFiles::*file)() const)
{
    // The member pointer chooses which of the three files this variant reads.
    const std::string path = (Files().*file)();
    for (auto _ : state) {
        // Cleared inside the timed loop so that each load starts from an empty table instead of
        // adding to the last one.
        objectDefinitions.clear();
        load(path);
        benchmark::DoNotOptimize(objectDefinitions.data());
    }
    state.SetItemsProcessed(state.iterations() * definitionLines);
}
// BENCHMARK_CAPTURE passes the loader and the file member as extra arguments and appends
// "ReadCache" to the benchmark name.
BENCHMARK_CAPTURE(BM_LoadDefinitions, ReadCache, ReadDefinitionCache, &BenchFiles::Cache)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadDefinitions, ParseText, ParseDefinitions, &BenchFiles::Text)->Unit(benchmark::kMicrosecond);

} // namespace
