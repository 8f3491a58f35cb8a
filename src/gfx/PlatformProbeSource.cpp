// On this platform the "diagnostics" are the graphics layer itself: it
// gives the game everything it needs on OpenGL 2.1, so 2.1 or newer counts
// as runtime 8.1 and anything older as 8.0. There are no runtime files.
#include "platform/GraphicsProbe.h"
#include "gfx/RuntimeProbe.h"

namespace {

class PlatformSource final : public IRuntimeProbeSource {
public:
    bool ReadDiagnostics(std::uint32_t& major, std::uint32_t& minor, char& letter) override
    {
        int glMajor = 0;
        int glMinor = 0;
        if (!QueryOpenGLVersion(&glMajor, &glMinor))
            return false;
        const bool complete = glMajor > 2 || (glMajor == 2 && glMinor >= 1);
        major = 8;
        minor = complete ? 1 : 0;
        letter = ' ';
        return true;
    }
    bool SystemDirectory(std::string&) override { return false; }
    bool ReadFileVersion(const std::string&, std::uint64_t&) override { return false; }
};

} // namespace

IRuntimeProbeSource& PlatformRuntimeProbeSource()
{
    static PlatformSource source;
    return source;
}
