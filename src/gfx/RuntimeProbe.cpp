/*
 * Reports the installed DirectX level as a packed number and a short string. The installed
 * IRuntimeProbeSource is asked for diagnostics first. When that fails, the probe walks a table of
 * runtime files and minimum versions under the system folder. The last passing table row sets the
 * level, and the presence of d3d9.dll overrides it with 9.0.
 */
#include "gfx/RuntimeProbe.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

IRuntimeProbeSource* installedSource = nullptr;

// Falls back to the platform source whenever no test source is installed, so clearing it with
// nullptr needs no other step.
IRuntimeProbeSource& Source() { return installedSource ? *installedSource : PlatformRuntimeProbeSource(); }

struct Level {
    std::uint32_t major;
    std::uint32_t minor;
    char letter; // ' ' for none
};

// A check passes when the file's version reaches `minimum`; checks with a
// second minimum pass on files whose major part is 4 against the first and
// 5 against the second.
struct VersionCheck {
    const char* file;
    std::uint64_t minimum;
    std::uint64_t minimumForMajor5; // 0: a single minimum for every major part
    Level result;
};

// Ordered from lowest level to highest, because ProbeViaFileVersions lets each passing row
// overwrite the result.
const VersionCheck kChecks[] = {
    {"\\ddraw.dll", MakeFileVersion(4, 2, 0, 95), 0, {1, 0, ' '}},
    {"\\ddraw.dll", MakeFileVersion(4, 3, 0, 1096), 0, {2, 0, ' '}},
    {"\\ddraw.dll", MakeFileVersion(4, 4, 0, 68), 0, {3, 0, ' '}},
    {"\\d3drg8x.dll", MakeFileVersion(4, 4, 0, 70), 0, {3, 0, 'a'}},
    {"\\ddraw.dll", MakeFileVersion(4, 5, 0, 155), 0, {5, 0, ' '}},
    {"\\ddraw.dll", MakeFileVersion(4, 6, 0, 318), 0, {6, 0, ' '}},
    {"\\ddraw.dll", MakeFileVersion(4, 6, 0, 436), 0, {6, 1, ' '}},
    {"\\dplayx.dll", MakeFileVersion(4, 6, 3, 518), 0, {6, 1, 'a'}},
    {"\\ddraw.dll", MakeFileVersion(4, 7, 0, 700), 0, {7, 0, ' '}},
    {"\\dinput.dll", MakeFileVersion(4, 7, 0, 716), 0, {7, 0, 'a'}},
    {"\\ddraw.dll", MakeFileVersion(4, 8, 0, 400), MakeFileVersion(5, 1, 2258, 400), {8, 0, ' '}},
    {"\\d3d8.dll", MakeFileVersion(4, 8, 1, 881), MakeFileVersion(5, 1, 2600, 881), {8, 1, ' '}},
    {"\\d3d8.dll", MakeFileVersion(4, 8, 1, 901), MakeFileVersion(5, 1, 2600, 901), {8, 1, 'a'}},
    {"\\mpg2splt.ax", MakeFileVersion(6, 3, 1, 885), 0, {8, 1, 'b'}},
    {"\\dpnet.dll", MakeFileVersion(4, 9, 0, 134), MakeFileVersion(5, 2, 3677, 134), {8, 2, ' '}},
};

bool Passes(const VersionCheck& check, std::uint64_t version)
{
    // Single-minimum rows compare the whole packed version, so any newer major part also passes.
    if (check.minimumForMajor5 == 0)
        return version >= check.minimum;
    // The top 16 bits are the major part. For example, 5.1.2258.400 is checked against the second
    // minimum, and a file with major part 6 fails both branches.
    const std::uint64_t major = version >> 48;
    return (major == 4 && version >= check.minimum) || (major == 5 && version >= check.minimumForMajor5);
}

Level ProbeViaFileVersions(IRuntimeProbeSource& source)
{
    Level level{0, 0, ' '};
    std::string folder;
    // Without a system folder the level stays 0.0 with no letter.
    if (!source.SystemDirectory(folder))
        return level;
    std::uint64_t version = 0;
    for (const VersionCheck& check : kChecks) {
        // A file that cannot be read simply skips its row. It does not undo a level set by an
        // earlier row.
        if (source.ReadFileVersion(folder + check.file, version) && Passes(check, version))
            level = check.result;
    }
    // Only the file's existence matters here; its version is not compared.
    if (source.ReadFileVersion(folder + "\\d3d9.dll", version))
        level = {9, 0, ' '};
    return level;
}

} // namespace

void SetRuntimeProbeSource(IRuntimeProbeSource* source) { installedSource = source; }

std::int32_t ProbeDirectXVersion(std::uint32_t* packed, char* text, int textSize)
{
    if (packed)
        *packed = 0;
    if (text && textSize > 0)
        text[0] = '\0';

    Level level{0, 0, ' '};
    IRuntimeProbeSource& source = Source();
    if (!source.ReadDiagnostics(level.major, level.minor, level.letter))
        level = ProbeViaFileVersions(source);

    // Lowercased so an upper-case letter from the diagnostics source packs the same way. A space
    // is unchanged and adds nothing.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(level.letter)));
    // For example, 8.1b packs as 8*65536 + 1*256 + 2 = 524546.
    std::uint32_t value = level.major * 65536 + level.minor * 256;
    if (letter >= 'a' && letter <= 'z')
        value += static_cast<std::uint32_t>(letter - 'a' + 1);
    if (packed)
        *packed = value;
    if (text && textSize > 0) {
        // A letter outside a to z other than space or NUL is still printed after the number,
        // though it adds nothing to the packed value.
        if (letter == ' ' || letter == '\0')
            std::snprintf(text, static_cast<std::size_t>(textSize), "%u.%u", level.major, level.minor);
        else
            std::snprintf(text, static_cast<std::size_t>(textSize), "%u.%u%c", level.major, level.minor, letter);
    }
    // Returns 0 on the only path; an unknown level shows as packed 0 and text "0.0".
    return 0;
}
