// Releasing and restoring the device buffers of every shared model around a
// device reset.
#include "gfx/RenderDevice.h"
#include "scene/SceneMaps.h"

void ReleaseAllModels()
{
    for (const auto& [name, model] : modelMap)
        if (model)
            model->ReleaseBuffers();
}

bool RestoreAllModels()
{
    for (const auto& [name, model] : modelMap) {
        if (model && !model->Rebuild()) {
            ReportRenderError(1, ("restoring the model \"" + name + "\"").c_str());
            return false;
        }
    }
    return true;
}
