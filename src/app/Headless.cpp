#include "app/Headless.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "platform/sound/NullSoundOutput.h"
#include "gfx/RuntimeProbe.h"

namespace {

// The recording backend stands in for a runtime of the level the game needs.
class PresentRuntime final : public IRuntimeProbeSource {
public:
    // Always reports version 8.1, so the runtime check passes without looking at the system.
    bool ReadDiagnostics(std::uint32_t& major, std::uint32_t& minor, char& letter) override
    {
        major = 8;
        minor = 1;
        letter = ' ';
        return true;
    }
    // The system folder and file version lookups always report failure.
    bool SystemDirectory(std::string&) override { return false; }
    bool ReadFileVersion(const std::string&, std::uint64_t&) override { return false; }
};

} // namespace

struct HeadlessPlatform::Parts {
    NullSoundOutput sound;
    PresentRuntime runtime;
};

// parts_ owns the sound output and probe the setters point to, so both live exactly as long as
// this object.
HeadlessPlatform::HeadlessPlatform(IWindowSystem* windows) : parts_(std::make_unique<Parts>())
{
    // With no window system given the null one is used.
    SetWindowSystem(windows ? windows : &NullWindowSystem());
    SetGraphicsBackend(GraphicsBackend::Recording);
    SetSoundOutput(&parts_->sound);
    SetRuntimeProbeSource(&parts_->runtime);
}

HeadlessPlatform::~HeadlessPlatform()
{
    SetRuntimeProbeSource(nullptr);
    SetSoundOutput(nullptr);
    // OpenGL is set back whatever backend was in use before construction.
    SetGraphicsBackend(GraphicsBackend::OpenGL);
    SetWindowSystem(nullptr);
}

void ForgetRecordedFrames() { GetGraphicsRecorder().Clear(); }
