/*
 * Tests loading and restoring textures on a recording graphics device. Textures come from the kept
 * texture archive, the level archive that reads entries on request, loose files under Textures, or
 * a path used as given. GetTexture enters them in textureMap. The fixture creates the device and
 * points the texture host at it, at the temporary folder, and at RecordError. RecordError logs
 * each reported code and message, so tests can tell reported failures from quiet ones. The later
 * cases release every texture and restore it, checking the order of sources and which fields
 * survive.
 */
#include "Pictures.h"
#include "ResourceTest.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "resources/Archives.h"
#include "resources/ResourceState.h"
#include "resources/TextureHost.h"
#include "resources/TextureSet.h"

#include <cstdint>
#include <vector>

namespace {

// Textures on a recording device, which gives them real memory without a
// GL context. Loose texture files go under the temporary folder.
class TextureTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        ResetGraphicsHooks();
        SetGraphicsBackend(GraphicsBackend::Recording);
        d3d = Direct3DCreate8(D3D_SDK_VERSION);
        ASSERT_NE(d3d, nullptr);
        D3DPRESENT_PARAMETERS parameters{};
        parameters.BackBufferWidth = 640;
        parameters.BackBufferHeight = 480;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.Windowed = TRUE;
        // CreateDevice returns an HRESULT where any negative value is a failure, hence the check
        // against zero.
        ASSERT_GE(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                    &parameters, &device),
                  0);
        // Kept as a member so the c_str pointer handed to the host outlives SetUp.
        startDirectory = dir.Path().string();
        SetTextureHost({&device, startDirectory.c_str(), &RecordError});
        // errors and failures are static, so each test starts by clearing them.
        errors.clear();
        failures.clear();
    }

    void TearDown() override
    {
        ResetResourceState(); // textures go while their device still exists
        if (device)
            device->Release();
        if (d3d)
            d3d->Release();
        ResetGraphicsHooks();
        ResourceTest::TearDown();
    }

    static void RecordError(std::uint32_t code, const char* what)
    {
        errors.push_back(code);
        failures.push_back(what);
    }

    void OpenArchive(CGFolderFile& archive, const char* path, int keepData, const std::string& bytes)
    {
        dir.Write(path, bytes);
        // keepData must be set before Open. With 1, entry bytes stay in memory after loading; with
        // 0, they are released once a texture is made, as the lazy-entry test checks.
        archive.keepData = keepData;
        archive.Open(path);
    }

    static inline std::vector<std::uint32_t> errors;
    static inline std::vector<std::string> failures;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    std::string startDirectory;
};

TEST_F(TextureTest, KeptArchiveTextureIsMadeFromMemoryBeforeTheDisk)
{
    // The archive holds a 4x2 picture and the loose file an 8x8 one, so a width of 4 proves the
    // archive was used first.
    OpenArchive(textureArchive, "Textures/TEXTURES.ff", 1, Archive({{"ICE.BMP", MakeBmp(4, 2)}}));
    dir.Write("Textures/ICE.BMP", MakeBmp(8, 8));
    CGTexture* texture = GetTexture("ICE.BMP");
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->texture, nullptr);
    EXPECT_EQ(texture->name, "ICE.BMP");
    EXPECT_EQ(texture->width, 4);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(textureMap.Find("ICE.BMP"), texture);
    // A second lookup returns the same object from textureMap instead of loading again.
    EXPECT_EQ(GetTexture("ICE.BMP"), texture);
    // With keepData 1, the entry's bytes are still there after the texture is made.
    EXPECT_NE(textureArchive.entries.Find("ICE.BMP")->data, nullptr);
}

TEST_F(TextureTest, LazyArchiveEntryIsReleasedAfterLoading)
{
    OpenArchive(levelTextureArchive, "Textures/LV.ff", 0, Archive({{"C1.BMP", MakeBmp(3, 5)}}));
    CGTexture texture;
    ASSERT_TRUE(texture.LoadFromArchive(levelTextureArchive, "C1.BMP"));
    EXPECT_EQ(texture.width, 3);
    EXPECT_EQ(texture.height, 5);
    // With keepData 0, the entry's bytes are dropped once the texture is made.
    EXPECT_EQ(levelTextureArchive.entries.Find("C1.BMP")->data, nullptr);
}

TEST_F(TextureTest, LooseFileIsTheFallback)
{
    dir.Write("Textures/DISK.BMP", MakeBmp(6, 2));
    CGTexture* texture = GetTexture("DISK.BMP");
    // No archive is open, so the only source is the loose file, and the name is the one asked for.
    EXPECT_EQ(texture->name, "DISK.BMP");
    EXPECT_EQ(texture->width, 6);
    EXPECT_EQ(textureMap.Find("DISK.BMP"), texture);
}

TEST_F(TextureTest, MissingTextureKeepsAnEmptyNameIsFoundAgainByItsNameAndIsSkippedOnRestore)
{
    // A texture that is found nowhere is still returned, with an empty name and no device texture.
    CGTexture* texture = GetTexture("NONE.DDS");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "");
    EXPECT_EQ(texture->texture, nullptr);
    // Kept under the name asked for: later lookups neither search again
    // nor leave another empty texture behind.
    EXPECT_EQ(textureMap.Find("NONE.DDS"), texture);
    EXPECT_EQ(GetTexture("NONE.DDS"), texture);
    EXPECT_EQ(textureMap.Size(), 1u);
    ReleaseAllTextures();
    // Restoring reports success and no error, and it leaves the missing texture without a device
    // texture.
    EXPECT_TRUE(RestoreAllTextures());
    EXPECT_EQ(texture->texture, nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextureTest, CompressedFilesAreInflatedWhateverTheCaseOfDdx)
{
    for (const char* name : {"PIC.ddx", "PIC.DDX", "Pic.dDx"}) {
        // Each spelling holds a deflated BMP, and the .ddx suffix in any letter case makes the
        // loader inflate it before decoding.
        dir.Write(std::string("Textures/") + name, Deflate(MakeBmp(5, 7)));
        CGTexture texture;
        ASSERT_TRUE(texture.LoadFromDisk(name)) << name;
        EXPECT_EQ(texture.width, 5);
        EXPECT_EQ(texture.height, 7);
        EXPECT_EQ(texture.name, name);
    }
    dir.Write("raw/plain.ddx", Deflate(MakeBmp(2, 2)));
    CGTexture texture;
    // LoadFromPath inflates a .ddx file outside Textures as well.
    EXPECT_TRUE(texture.LoadFromPath(dir / "raw/plain.ddx"));
}

TEST_F(TextureTest, CompressedFileThatIsNoStreamOrInflatesTooFarFailsQuietly)
{
    // A plain BMP named .DDX is not a zlib stream, so inflating it fails.
    dir.Write("Textures/NOTZLIB.DDX", MakeBmp(2, 2));
    // 1 MiB of zeros deflates to about 1 KiB: far beyond 200 times.
    dir.Write("Textures/BOMB.DDX", Deflate(MakeBmp(2, 2) + std::string(1 << 20, '\0')));
    for (const char* name : {"NOTZLIB.DDX", "BOMB.DDX"}) {
        CGTexture texture;
        EXPECT_FALSE(texture.LoadFromDisk(name)) << name;
        EXPECT_EQ(texture.texture, nullptr);
        // A failed load leaves the name empty and no device texture, and the host receives no
        // error.
        EXPECT_EQ(texture.name, "");
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextureTest, PictureThatCannotBeMadeIsFatalExceptFromAPath)
{
    OpenArchive(textureArchive, "Textures/TEXTURES.ff", 1, Archive({{"BAD.BMP", "no picture"}}));
    dir.Write("Textures/WORSE.BMP", "no picture either");

    CGTexture fromArchive;
    EXPECT_FALSE(fromArchive.LoadFromArchive(textureArchive, "BAD.BMP"));
    // No loose BAD.BMP exists, so the archive entry's decode failure is reported once with code
    // D3DXERR_INVALIDDATA.
    EXPECT_EQ(errors, std::vector<std::uint32_t>{static_cast<std::uint32_t>(D3DXERR_INVALIDDATA)});

    errors.clear();
    CGTexture fromDisk;
    EXPECT_FALSE(fromDisk.LoadFromDisk("WORSE.BMP"));
    // A loose file that cannot be decoded is reported with code 0.
    EXPECT_EQ(errors, std::vector<std::uint32_t>{0});

    errors.clear();
    CGTexture fromPath;
    EXPECT_FALSE(fromPath.LoadFromPath("Textures/WORSE.BMP"));
    // The same bad file loaded by path fails without anything reaching the host.
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextureTest, BadArchivePictureWithAGoodLooseFileLoads)
{
    OpenArchive(textureArchive, "Textures/TEXTURES.ff", 1, Archive({{"BAD.BMP", "no picture"}}));
    dir.Write("Textures/BAD.BMP", MakeBmp(2, 3));
    CGTexture texture;
    // The archive entry fails to decode, and loading falls back to the 2x3 loose file of the same
    // name, so the height is 3.
    EXPECT_TRUE(texture.LoadFromArchive(textureArchive, "BAD.BMP"));
    EXPECT_EQ(texture.height, 3);
    EXPECT_EQ(texture.name, "BAD.BMP");
}

TEST_F(TextureTest, PathIsUsedAsGivenAndBecomesTheName)
{
    dir.Write("Textures/Water.bmp", MakeBmp(4, 4));
    CGTexture texture;
    ASSERT_TRUE(texture.LoadFromPath(".\\Textures\\Water.bmp"));
    EXPECT_EQ(texture.name, ".\\Textures\\Water.bmp");
    EXPECT_EQ(texture.width, 4);
    // ReleaseTexture reports success and clears the device texture pointer.
    EXPECT_TRUE(texture.ReleaseTexture());
    EXPECT_EQ(texture.texture, nullptr);
}

// One restore scenario: the width T.BMP has in each source, and the width the texture must have
// after the restore.
struct ReloadCase {
    const char* what;
    int inTextureArchive; // picture width there, 0 for none
    int onDisk;
    int inLevelArchive;
    // Width the restored texture must end with; the first source holding T.BMP decides it.
    int expectedWidth;
};

// A texture first loaded from the level archive is found on restore after
// textureArchive and the loose file were tried.
TEST_F(TextureTest, RestoreTriesTextureArchiveThenDiskThenLevelArchive)
{
    const ReloadCase cases[] = {
        {"texture archive first", 2, 3, 4, 2},
        {"then the loose file", 0, 3, 4, 3},
        {"then the level archive", 0, 0, 4, 4},
    };
    for (const ReloadCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts from scratch: tables reset, the host registered again, and the Textures
        // folder deleted, so no file from an earlier case can be found.
        ResetResourceState();
        SetTextureHost({&device, startDirectory.c_str(), &RecordError});
        std::filesystem::remove_all(dir.Path() / "Textures");
        auto archiveOf = [](int width) {
            // A width of 0 still makes a valid archive, holding only OTHER.BMP, so T.BMP is absent
            // from it.
            return width ? Archive({{"T.BMP", MakeBmp(width, 1)}}) : Archive({{"OTHER.BMP", MakeBmp(1, 1)}});
        };
        OpenArchive(textureArchive, "Textures/TEXTURES.ff", 1, archiveOf(test.inTextureArchive));
        OpenArchive(levelTextureArchive, "Textures/LV.ff", 0, archiveOf(test.inLevelArchive));
        auto* texture = new CGTexture;
        // The first load always reads the level archive directly, and the loose file is written
        // only afterwards, so only the restore can find it.
        ASSERT_TRUE(texture->LoadFromArchive(levelTextureArchive, "T.BMP"));
        // Entered by hand under its loaded name so that ReleaseAllTextures and RestoreAllTextures
        // reach it.
        textureMap.Set(texture->name, texture);
        if (test.onDisk)
            dir.Write("Textures/T.BMP", MakeBmp(test.onDisk, 1));

        ReleaseAllTextures();
        EXPECT_EQ(texture->texture, nullptr);
        EXPECT_TRUE(RestoreAllTextures());
        EXPECT_NE(texture->texture, nullptr);
        // Case one: texture archive width 2 beats disk 3 and level 4. Case two: with no T.BMP in
        // that archive, the loose file's 3 wins. Case three: with both of those missing, the level
        // archive's 4 is used.
        EXPECT_EQ(texture->width, test.expectedWidth);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextureTest, NameOf129CharactersLoadsButDoesNotRestore)
{
    const std::string restorable(128, 'R');
    const std::string tooLong(129, 'L');
    OpenArchive(textureArchive, "Textures/TEXTURES.ff", 1,
                Archive({{restorable, MakeBmp(1, 1)}, {tooLong, MakeBmp(1, 1)}}));
    CGTexture* first = GetTexture(restorable);
    ASSERT_NE(first->texture, nullptr);
    // The 128-character name reloads on its own.
    EXPECT_TRUE(first->Reload());

    CGTexture* second = GetTexture(tooLong);
    EXPECT_NE(second->texture, nullptr);
    EXPECT_EQ(second->name, tooLong);
    ReleaseAllTextures();
    // Restoring fails on the 129-character name and reports code 1 once.
    EXPECT_FALSE(RestoreAllTextures());
    EXPECT_EQ(errors, std::vector<std::uint32_t>{1});
    // The error names the texture that could not be made again.
    EXPECT_EQ(failures, std::vector<std::string>{"restoring the texture \"" + tooLong + "\""});
    // Restoring stops at the first failure: "LLL..." sorts before "RRR...".
    EXPECT_EQ(first->texture, nullptr);
}

TEST_F(TextureTest, TransparentFlagSurvivesARestore)
{
    OpenArchive(textureArchive, "Textures/TEXTURES.ff", 1, Archive({{"GLASS.BMP", MakeBmp(1, 1)}}));
    CGTexture* texture = GetTexture("GLASS.BMP");
    // The flag is set after loading, so keeping it shows the restore does not rebuild the object's
    // other fields.
    texture->transparent = 1;
    ReleaseAllTextures();
    ASSERT_TRUE(RestoreAllTextures());
    EXPECT_EQ(texture->transparent, 1);
}

} // namespace
