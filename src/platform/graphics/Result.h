/*
 * Defines HRESULT as a signed 32-bit value whose sign alone decides success. The failure codes are
 * written as unsigned hex and turned into negative HRESULTs by MakeFailure, so that SUCCEEDED and
 * FAILED work on them without any table lookup.
 */
#pragma once
// Result codes of the graphics layer: zero or positive is success, negative
// is failure. The values are the ones the game's error box names.
#include <cstdint>

using HRESULT = std::int32_t;

// Positive values also count as success, so results are tested with SUCCEEDED or FAILED rather
// than compared with D3D_OK.
constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

// Values with the top bit set become negative with the same bit pattern; C++20 defines this
// conversion as modular.
constexpr HRESULT MakeFailure(std::uint32_t code) { return static_cast<HRESULT>(code); }

// S_OK and D3D_OK are both zero, so either one matches a plain success.
constexpr HRESULT S_OK = 0;
constexpr HRESULT D3D_OK = 0;
constexpr HRESULT E_FAIL = MakeFailure(0x80004005);
constexpr HRESULT E_NOTIMPL = MakeFailure(0x80004001);
constexpr HRESULT E_OUTOFMEMORY = MakeFailure(0x8007000E);
constexpr HRESULT E_INVALIDARG = MakeFailure(0x80070057);

constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = MakeFailure(0x8876017C);
constexpr HRESULT D3DERR_WRONGTEXTUREFORMAT = MakeFailure(0x88760818);
constexpr HRESULT D3DERR_UNSUPPORTEDCOLOROPERATION = MakeFailure(0x88760819);
constexpr HRESULT D3DERR_UNSUPPORTEDCOLORARG = MakeFailure(0x8876081A);
constexpr HRESULT D3DERR_UNSUPPORTEDALPHAOPERATION = MakeFailure(0x8876081B);
constexpr HRESULT D3DERR_UNSUPPORTEDALPHAARG = MakeFailure(0x8876081C);
constexpr HRESULT D3DERR_TOOMANYOPERATIONS = MakeFailure(0x8876081D);
constexpr HRESULT D3DERR_CONFLICTINGTEXTUREFILTER = MakeFailure(0x8876081E);
constexpr HRESULT D3DERR_UNSUPPORTEDFACTORVALUE = MakeFailure(0x8876081F);
constexpr HRESULT D3DERR_CONFLICTINGRENDERSTATE = MakeFailure(0x88760821);
constexpr HRESULT D3DERR_UNSUPPORTEDTEXTUREFILTER = MakeFailure(0x88760822);
constexpr HRESULT D3DERR_CONFLICTINGTEXTUREPALETTE = MakeFailure(0x88760826);
constexpr HRESULT D3DERR_DRIVERINTERNALERROR = MakeFailure(0x88760827);
constexpr HRESULT D3DERR_NOTFOUND = MakeFailure(0x88760866);
constexpr HRESULT D3DERR_MOREDATA = MakeFailure(0x88760867);
constexpr HRESULT D3DERR_DEVICELOST = MakeFailure(0x88760868);
constexpr HRESULT D3DERR_DEVICENOTRESET = MakeFailure(0x88760869);
constexpr HRESULT D3DERR_NOTAVAILABLE = MakeFailure(0x8876086A);
constexpr HRESULT D3DERR_INVALIDDEVICE = MakeFailure(0x8876086B);
constexpr HRESULT D3DERR_INVALIDCALL = MakeFailure(0x8876086C);
constexpr HRESULT D3DERR_DRIVERINVALIDCALL = MakeFailure(0x8876086D);

// Picture bytes that are no image the texture loader understands.
constexpr HRESULT D3DXERR_INVALIDDATA = MakeFailure(0x88760B59);
