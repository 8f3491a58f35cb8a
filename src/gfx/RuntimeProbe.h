#pragma once
// Which graphics runtime level is installed: asked first of the diagnostics
// source, then worked out from the versions of the runtime's files.
#include <cstdint>
#include <string>

// Where the probe gets its facts. The platform's own source reports the
// graphics layer's level; tests feed their own.
class IRuntimeProbeSource {
public:
    virtual ~IRuntimeProbeSource() = default;
    // Major, minor and letter of the installed runtime; false when unknown.
    virtual bool ReadDiagnostics(std::uint32_t& major, std::uint32_t& minor, char& letter) = 0;
    // The folder holding the runtime's files; false when there is none.
    virtual bool SystemDirectory(std::string& folder) = 0;
    // A file's version a.b.c.d packed 16 bits each, most significant first.
    virtual bool ReadFileVersion(const std::string& path, std::uint64_t& version) = 0;
};

IRuntimeProbeSource& PlatformRuntimeProbeSource();
// nullptr restores the platform's source. The caller keeps ownership.
void SetRuntimeProbeSource(IRuntimeProbeSource* source);

// Packed version: major << 16 | minor << 8 | letter ('a' = 1 ... 'z' = 26,
// none = 0); text "8.1" or "8.1b" cut to the buffer. 0 on success.
std::int32_t ProbeDirectXVersion(std::uint32_t* packed, char* text, int textSize);

constexpr std::uint64_t MakeFileVersion(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d)
{
    return std::uint64_t(a) << 48 | std::uint64_t(b) << 32 | std::uint64_t(c) << 16 | d;
}
