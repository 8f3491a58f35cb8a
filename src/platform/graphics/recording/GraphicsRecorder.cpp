// Queries over what the recording backend kept.
#include "platform/graphics/recording/GraphicsRecorder.h"

#include <algorithm>

// Matching calls come back in recorded order. The result is empty for calls made while keeping was
// off.
std::vector<RecordedCall> GraphicsRecorder::CallsOf(GraphicsCall call) const
{
    std::vector<RecordedCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [call](const RecordedCall& c) { return c.call == call; });
    return found;
}

std::size_t GraphicsRecorder::Count(GraphicsCall call) const
{
    // Only kept calls are counted, so this gives 0 for calls made while keeping was off.
    return std::size_t(
        std::count_if(calls_.begin(), calls_.end(), [call](const RecordedCall& c) { return c.call == call; }));
}

std::vector<RecordedCall> GraphicsRecorder::RenderStateCalls(D3DRENDERSTATETYPE state) const
{
    std::vector<RecordedCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found), [state](const RecordedCall& c) {
        // SetRenderState keeps its state in args[0].
        return c.call == GraphicsCall::SetRenderState && c.args[0] == DWORD(state);
    });
    return found;
}

void GraphicsRecorder::Clear()
{
    calls_.clear();
    draws_.clear();
    // Every part's applied count goes back to 0. The keeping flag is left as it was.
    std::fill(std::begin(applied_), std::end(applied_), 0);
    state_ = DeviceState{};
}

GraphicsRecorder& GetGraphicsRecorder()
{
    // One recorder for the whole process, made on first use.
    static GraphicsRecorder recorder;
    return recorder;
}
