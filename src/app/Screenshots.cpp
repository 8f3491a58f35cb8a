/*
 * Takes a screenshot at the end of a frame. RequestScreenshot only sets a flag.
 * FinishScreenshotFrame uses up the flag, writes the back buffer as a PNG into a screenshots
 * folder under the save folder, and then draws the notice over the frame. The flag is cleared
 * before writing, so a failed save is not tried again on the next frame.
 */
#include "app/Screenshots.h"
#include "state/SaveFile.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/graphics/Screenshot.h"
#include "gfx/RenderGlobals.h"

#include <ctime>
#include <filesystem>

CGScreenshotNotice screenshotNotice;

namespace {

bool requested = false;

// "screenshots/floebound-20261214-120501.png", with "-2", "-3" ... for more
// than one in a second.
std::string NextPath(const std::string& folder)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string path = folder + "floebound-" + stamp + ".png";
    // The first name that is taken moves on to "-2", then "-3". For example, a third shot in the
    // same second is saved with "-3".
    for (int n = 2; FileExists(path); ++n)
        path = folder + "floebound-" + stamp + "-" + std::to_string(n) + ".png";
    return path;
}

} // namespace

void RequestScreenshot() { requested = true; }

void ForgetScreenshotRequest() { requested = false; }

namespace {

std::string TakeRequestedScreenshot()
{
    if (!requested)
        return {};
    requested = false;
    const std::string folder = SaveFolder() + "screenshots/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = NextPath(folder);
    // When the folder could not be made, no save is tried, and the log adds the system's message
    // to the path.
    if (error || !SaveBackBufferPng(device, path)) {
        Log(LogLevel::Error, "app", "cannot save the screenshot \"%s\"%s%s", path.c_str(), error ? ": " : "",
            error ? error.message().c_str() : "");
        return {};
    }
    Log(LogLevel::Info, "app", "screenshot saved: \"%s\"", path.c_str());
    // The notice's two seconds are counted from this frame's tick.
    screenshotNotice.Show(frameClock.lastFrameTick);
    return path;
}

} // namespace

std::string FinishScreenshotFrame()
{
    const std::string path = TakeRequestedScreenshot();
    screenshotNotice.Draw(frameClock.lastFrameTick);
    return path;
}
