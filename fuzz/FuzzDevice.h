#pragma once
// The tests' recording device as the renderer's `device`, for the targets
// whose readers hand their results to the device (meshes become buffers,
// pictures textures): it draws nothing, quickly. Header only, for targets
// that link the render device library.
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "tests/support/RecordingDevice.h"

#include <cstdlib>

// Makes the device once, for the whole run; aborts when it cannot be made.
inline void OpenFuzzDevice()
{
    static RecordingRenderDevice recording;
    if (!recording.Open())
        std::abort();
}

// The recorder keeps every call; a long run must not keep them all.
inline void ForgetRecordedCalls() { GetGraphicsRecorder().Clear(); }
