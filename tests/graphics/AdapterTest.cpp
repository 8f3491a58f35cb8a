// The adapter: its entry point, the display modes it offers and device
// creation, with the hooks tests use to make creation fail.
#include "GraphicsTestSupport.h"

namespace {

// The hooks are reset both before and after each test, so a failing creation hook or a mode list
// set in one test never reaches the next; the recording backend is chosen before any adapter is
// made.
class AdapterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGraphicsHooks();
        SetGraphicsBackend(GraphicsBackend::Recording);
    }
    void TearDown() override { ResetGraphicsHooks(); }

    std::vector<D3DDISPLAYMODE> Modes(IDirect3D8* d3d)
    {
        // The vector is sized from the reported count and filled by index; a failed enumeration is
        // reported but leaves that entry zeroed.
        std::vector<D3DDISPLAYMODE> modes(d3d->GetAdapterModeCount(D3DADAPTER_DEFAULT));
        for (UINT i = 0; i < modes.size(); ++i)
            EXPECT_EQ(d3d->EnumAdapterModes(D3DADAPTER_DEFAULT, i, &modes[i]), D3D_OK);
        return modes;
    }
};

bool SameMode(const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b)
{
    // D3DDISPLAYMODE has only these four fields, so this is full equality.
    return a.Width == b.Width && a.Height == b.Height && a.RefreshRate == b.RefreshRate && a.Format == b.Format;
}

} // namespace

TEST_F(AdapterTest, OnlyVersion220MakesAnAdapter)
{
    // Only 220 is accepted; 219 gets no adapter at all.
    EXPECT_EQ(Direct3DCreate8(219), nullptr);
    Held<IDirect3D8> d3d;
    d3d.object = Direct3DCreate8(220);
    EXPECT_NE(d3d.object, nullptr);
    // With the creation hook set, even the accepted value returns null.
    SetDirect3DCreateFails(true);
    EXPECT_EQ(Direct3DCreate8(220), nullptr);
}

TEST_F(AdapterTest, OffersTheGameSizesThatFitOnTheDesktop)
{
    const D3DDISPLAYMODE desktop{1024, 768, 75, D3DFMT_X8R8G8B8};
    // With no mode list but a 1024 by 768 desktop, the adapter offers 640 by 480, 800 by 600 and
    // 1024 by 768, each at the desktop's refresh rate and format, and nothing larger.
    SetAdapterModes(nullptr, &desktop);
    Held<IDirect3D8> d3d;
    d3d.object = Direct3DCreate8(220);
    const std::vector<D3DDISPLAYMODE> modes = Modes(d3d);
    ASSERT_EQ(modes.size(), 3u);
    const D3DDISPLAYMODE expected[] = {{640, 480, 75, D3DFMT_X8R8G8B8},
                                       {800, 600, 75, D3DFMT_X8R8G8B8},
                                       {1024, 768, 75, D3DFMT_X8R8G8B8}};
    for (UINT i = 0; i < 3; ++i)
        EXPECT_TRUE(SameMode(modes[i], expected[i])) << "mode " << i;
    D3DDISPLAYMODE current{};
    ASSERT_EQ(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &current), D3D_OK);
    EXPECT_TRUE(SameMode(current, desktop));
    // Index 3 is one past the three modes, and adapter 1 does not exist, so it reports no modes.
    EXPECT_EQ(d3d->EnumAdapterModes(D3DADAPTER_DEFAULT, 3, &current), D3DERR_INVALIDCALL);
    EXPECT_EQ(d3d->GetAdapterModeCount(1), 0u);
}

TEST_F(AdapterTest, ReportsAnInstalledModeListAsGiven)
{
    // The list comes back in the order given, unsorted and unfiltered, even with a refresh rate of
    // 0 and mixed formats.
    const std::vector<D3DDISPLAYMODE> list = {{1280, 960, 60, D3DFMT_X8R8G8B8},
                                              {640, 480, 56, D3DFMT_A8R8G8B8},
                                              {640, 480, 0, D3DFMT_R5G6B5}};
    SetAdapterModes(&list);
    Held<IDirect3D8> d3d;
    d3d.object = Direct3DCreate8(220);
    const std::vector<D3DDISPLAYMODE> modes = Modes(d3d);
    ASSERT_EQ(modes.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_TRUE(SameMode(modes[i], list[i]));
}

TEST_F(AdapterTest, CreationHookDecidesEachAttemptInTurn)
{
    // Only software vertex processing with a 16-bit depth buffer works.
    std::vector<std::pair<DWORD, D3DFORMAT>> attempts;
    // The hook records every attempt and passes only software vertex processing with a 16-bit
    // depth buffer.
    SetCreateDeviceHook([&](DWORD flags, const D3DPRESENT_PARAMETERS& p) {
        attempts.emplace_back(flags, p.AutoDepthStencilFormat);
        const bool works = (flags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) && p.AutoDepthStencilFormat == D3DFMT_D16;
        return works ? D3D_OK : D3DERR_NOTAVAILABLE;
    });
    Held<IDirect3D8> d3d;
    d3d.object = Direct3DCreate8(220);
    D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 640, 480, true);
    Held<IDirect3DDevice8> device;
    // The hardware flag alone fails this attempt, whatever the depth format, and the device
    // pointer stays null.
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device),
              D3DERR_NOTAVAILABLE);
    EXPECT_EQ(device.object, nullptr);
    p.AutoDepthStencilFormat = D3DFMT_D16;
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &device), D3D_OK);
    ASSERT_NE(device.object, nullptr);
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].first, D3DCREATE_HARDWARE_VERTEXPROCESSING);
    EXPECT_EQ(attempts[1].second, D3DFMT_D16);
    // Only the attempt that worked is recorded as a device creation: args[1] is the width, 640,
    // and args[3] the depth format.
    const auto created = GetGraphicsRecorder().CallsOf(GraphicsCall::CreateDevice);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].args[1], 640u);
    EXPECT_EQ(created[0].args[3], DWORD(D3DFMT_D16));
}

TEST_F(AdapterTest, RejectsParametersNoDeviceCanHave)
{
    Held<IDirect3D8> d3d;
    d3d.object = Direct3DCreate8(220);
    struct Case {
        const char* name;
        void (*spoil)(D3DPRESENT_PARAMETERS&);
        DWORD flags;
        HRESULT expected;
    };
    // Each case either spoils one field of the game parameters or passes invalid flags: none, or
    // both kinds of vertex processing.
    const Case cases[] = {
        {"no vertex processing", [](D3DPRESENT_PARAMETERS&) {}, 0, D3DERR_INVALIDCALL},
        {"two kinds of vertex processing", [](D3DPRESENT_PARAMETERS&) {},
         D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"no size and no window", [](D3DPRESENT_PARAMETERS& p) { p.BackBufferWidth = 0; },
         D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"depth format that is no depth format",
         [](D3DPRESENT_PARAMETERS& p) { p.AutoDepthStencilFormat = D3DFMT_A8R8G8B8; },
         D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"compressed back buffer", [](D3DPRESENT_PARAMETERS& p) { p.BackBufferFormat = D3DFMT_DXT1; },
         D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 640, 480, true);
        c.spoil(p);
        IDirect3DDevice8* device = nullptr;
        EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, c.flags, &p, &device), c.expected);
        // A refused creation must leave the out pointer null.
        EXPECT_EQ(device, nullptr);
    }
    D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 640, 480, true);
    IDirect3DDevice8* device = nullptr;
    // Valid parameters and flags, but the reference device type is not offered at all.
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_REF, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device),
              D3DERR_NOTAVAILABLE);
}
