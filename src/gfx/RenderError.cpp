/*
 * Turns Direct3D result codes into readable names and records fatal rendering failures in the
 * shared display state. ReportRenderError stores the code and raises RS_FATAL. The two-argument
 * form also keeps and logs what was being done, but only for the first failure. ShowRenderErrorBox
 * later builds a message box from whatever was stored.
 */
#include "platform/MessageBox.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"

#include "platform/Log.h"

#include <string>

namespace {

struct ErrorName {
    std::uint32_t code;
    const char* name;
};

const ErrorName kErrorNames[] = {
    {0x8007000E, "E_OUTOFMEMORY"},
    {0x8876017C, "D3DERR_OUTOFVIDEOMEMORY"},
    {0x88760818, "D3DERR_WRONGTEXTUREFORMAT"},
    {0x88760819, "D3DERR_UNSUPPORTEDCOLOROPERATION"},
    {0x8876081A, "D3DERR_UNSUPPORTEDCOLORARG"},
    {0x8876081B, "D3DERR_UNSUPPORTEDALPHAOPERATION"},
    {0x8876081C, "D3DERR_UNSUPPORTEDALPHAARG"},
    {0x8876081D, "D3DERR_TOOMANYOPERATIONS"},
    {0x8876081E, "D3DERR_CONFLICTINGTEXTUREFILTER"},
    {0x8876081F, "D3DERR_UNSUPPORTEDFACTORVALUE"},
    {0x88760821, "D3DERR_CONFLICTINGRENDERSTATE"},
    {0x88760822, "D3DERR_UNSUPPORTEDTEXTUREFILTER"},
    {0x88760826, "D3DERR_CONFLICTINGTEXTUREPALETTE"},
    {0x88760827, "D3DERR_DRIVERINTERNALERROR"},
    {0x88760866, "D3DERR_NOTFOUND"},
    {0x88760867, "D3DERR_MOREDATA"},
    {0x88760868, "D3DERR_DEVICELOST"},
    {0x88760869, "D3DERR_DEVICENOTRESET"},
    {0x8876086A, "D3DERR_NOTAVAILABLE"},
    {0x8876086B, "D3DERR_INVALIDDEVICE"},
    {0x8876086C, "D3DERR_INVALIDCALL"},
    {0x8876086D, "D3DERR_DRIVERINVALIDCALL"},
};

} // namespace

// Linear search over the table. A code not listed, including 0 when nothing was ever reported,
// gives "Unknown Error".
const char* RenderErrorName(std::uint32_t code)
{
    for (const ErrorName& entry : kErrorNames)
        if (entry.code == code)
            return entry.name;
    return "Unknown Error";
}

void ReportRenderError(std::uint32_t code)
{
    // Overwritten on every call, so after several failures the code is the latest one, while
    // renderErrorWhat still describes the first.
    renderDisplay.renderErrorCode = code;
    renderDisplay.renderStatus |= RS_FATAL;
}

void ReportRenderError(std::uint32_t code, const char* what)
{
    // The first failure is the one to report; later ones follow from it.
    if (!(renderDisplay.renderStatus & RS_FATAL)) {
        // A null description is stored as empty, which makes ShowRenderErrorBox leave out its
        // "Failed:" line.
        renderDisplay.renderErrorWhat = what ? what : "";
        Log(LogLevel::Error, "graphics", "%s failed (%s, code 0x%08X)", renderDisplay.renderErrorWhat.c_str(),
            RenderErrorName(code), code);
    }
    ReportRenderError(code);
}

void ShowRenderErrorBox()
{
    // Reads only the stored fields, so it shows the last reported code even if called long after
    // the failure.
    std::string text = std::string("Direct3D Error ") + RenderErrorName(renderDisplay.renderErrorCode) + "\n";
    if (!renderDisplay.renderErrorWhat.empty())
        text += "Failed: " + renderDisplay.renderErrorWhat + "\n";
    MessageBox(nullptr, text.c_str(), "Error!", MB_OK);
}
