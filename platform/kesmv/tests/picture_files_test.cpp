// Pictures beyond PNG and JPEG, their quarter turns and cuts as the 2D view draws and stores them, and the copies of
// pictures that the library writes for the 3D view into the user's private picture folder.
#include "platform/basilo/directories.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/picture_files.h"
#include "platform/kesmv/picture_reader.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"

#include "scene_fixture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <stb_image_write.h>

using namespace SceneFixture;

namespace
{
constexpr uint32_t kRedPixel = 0xFF0000;
constexpr uint32_t kGreenPixel = 0x00FF00;
constexpr uint32_t kBluePixel = 0x0000FF;
constexpr uint32_t kWhitePixel = 0xFFFFFF;

uint32_t PixelOf(cairo_surface_t* image, int x, int y)
{
    cairo_surface_flush(image);
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

// A 3 x 2 picture: red, green and white in the top row, blue and white below.
cairo_surface_t* Corners()
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 2);
    cairo_surface_flush(image);
    auto* rows = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const uint32_t colours[2][3] = {{kRedPixel, kWhitePixel, kGreenPixel}, {kBluePixel, kWhitePixel, kWhitePixel}};
    for (int y = 0; y < 2; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            reinterpret_cast<uint32_t*>(rows + y * stride)[x] = colours[y][x];
        }
    }
    cairo_surface_mark_dirty(image);
    return image;
}

// A GIF of 4 x 2 pixels from four palette colours (red, green, blue, white; the pixel at (x, y) is colour
// (x + 2y) % 4). Its LZW codes stay 3 bits wide: a clear code precedes every two pixels.
std::vector<unsigned char> TinyGif()
{
    std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 2, 0, 0xF1, 0, 0};
    const unsigned char palette[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    gif.insert(gif.end(), palette, palette + 12);
    const unsigned char descriptor[10] = {0x2C, 0, 0, 0, 0, 4, 0, 2, 0, 0};
    gif.insert(gif.end(), descriptor, descriptor + 10);
    gif.push_back(2); // minimum code size
    std::vector<unsigned char> data;
    uint32_t bits = 0;
    int count = 0;
    auto put = [&](uint32_t code)
    {
        bits |= code << count;
        count += 3;
        while (count >= 8)
        {
            data.push_back(static_cast<unsigned char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < 8; ++i)
    {
        if (i % 2 == 0)
        {
            put(4);
        }
        put(static_cast<uint32_t>((i % 4 + 2 * (i / 4)) % 4));
    }
    put(5);
    if (count > 0)
    {
        data.push_back(static_cast<unsigned char>(bits & 0xFF));
    }
    gif.push_back(static_cast<unsigned char>(data.size()));
    gif.insert(gif.end(), data.begin(), data.end());
    gif.push_back(0);
    gif.push_back(0x3B);
    return gif;
}

std::vector<unsigned char> Bmp(int w, int h, const std::vector<unsigned char>& rgb)
{
    std::vector<unsigned char> bytes;
    stbi_write_bmp_to_func(
        [](void* context, void* data, int size)
        {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        },
        &bytes, w, h, 3, rgb.data());
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(PictureReader, ReadsBmpAndGifPictures)
{
    const std::vector<unsigned char> bmp =
        Bmp(2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}); // rows top-down: red, green / blue, white
    cairo_surface_t* image = MvReadPictureMemory(bmp.data(), bmp.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image), 2);
    EXPECT_EQ(PixelOf(image, 0, 0), kRedPixel);
    EXPECT_EQ(PixelOf(image, 1, 0), kGreenPixel);
    EXPECT_EQ(PixelOf(image, 0, 1), kBluePixel);
    cairo_surface_destroy(image);

    const std::vector<unsigned char> gif = TinyGif();
    image = MvReadPictureMemory(gif.data(), gif.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image), 4);
    EXPECT_EQ(cairo_image_surface_get_height(image), 2);
    const uint32_t colours[4] = {kRedPixel, kGreenPixel, kBluePixel, kWhitePixel};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(PixelOf(image, i % 4, i / 4), colours[(i % 4 + 2 * (i / 4)) % 4]) << i;
    }
    cairo_surface_destroy(image);

    // Sizes are checked before any pixel is decoded; a file cut short gives nothing.
    std::vector<unsigned char> wide = gif;
    wide[6] = 0xFF;
    wide[7] = 0x7F; // 32767 pixels wide
    std::vector<unsigned char> cut(bmp.begin(), bmp.begin() + 30);
    for (const auto& bad : {wide, cut})
    {
        image = MvReadPictureMemory(bad.data(), bad.size());
        EXPECT_EQ(image, nullptr);
        if (image)
        {
            cairo_surface_destroy(image);
        }
    }
}

TEST(PictureFiles, QuarterTurnsGoClockwise)
{
    cairo_surface_t* corners = Corners();
    const struct
    {
        int turns;
        int width;
        int height;
        uint32_t topLeft;
        uint32_t topRight;
    } rows[] = {
        {0, 3, 2, kRedPixel, kGreenPixel},  {1, 2, 3, kBluePixel, kRedPixel}, // the left column becomes the top row
        {2, 3, 2, kWhitePixel, kBluePixel}, {3, 2, 3, kGreenPixel, kWhitePixel}, {-1, 2, 3, kGreenPixel, kWhitePixel},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.turns);
        cairo_surface_t* turned = MvTurnPicture(corners, row.turns);
        ASSERT_NE(turned, nullptr);
        EXPECT_EQ(cairo_image_surface_get_width(turned), row.width);
        EXPECT_EQ(cairo_image_surface_get_height(turned), row.height);
        EXPECT_EQ(PixelOf(turned, 0, 0), row.topLeft);
        EXPECT_EQ(PixelOf(turned, row.width - 1, 0), row.topRight);
        cairo_surface_destroy(turned);
    }
    cairo_surface_destroy(corners);
}

// A view of 400 x 300 pixels at 0.5 pixels per centimetre showing one picture of 64 x 32 pixels, red on its left
// half and blue on its right, spread over 400 x 400 cm around the origin after its turn.
class PictureView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cairo_surface_t* halves = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 32);
        cairo_t* cr = cairo_create(halves);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, 0, 0, 32, 32);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_rectangle(cr, 32, 0, 32, 32);
        cairo_fill(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(halves, mFolder.Path("halves.png").c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(halves);
        mPicture = new CMvBitmap(nullptr, "Foto");
        ASSERT_TRUE(mPicture->Open(mFolder.Path("halves.png").c_str()));
        mList.Add(mPicture);
        mView.SetMvList(&mList);
        mView.SetClientSize(400, 300);
        mView.SetViewScale(0.5);
        mView.InitialUpdate();
    }

    // The colour at a scene point of the view's picture (kept as the named PNG in the test's folder).
    uint32_t At(const char* png, double x, double y)
    {
        const std::string file = mFolder.Path(png);
        EXPECT_TRUE(mView.SaveRenderTargetAsPng(file.c_str()));
        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        const uint32_t pixel = PixelOf(image, static_cast<int>(200 + x / 2), static_cast<int>(150 - y / 2));
        cairo_surface_destroy(image);
        return pixel;
    }

    TestSupport::TemporaryFolder mFolder{"kesmv-picture-view"};
    CMvList mList{1};
    CMvView mView;
    CMvBitmap* mPicture = nullptr;
};

TEST_F(PictureView, TurnedCutAndMirroredPicturesDrawAsSeen)
{
    EXPECT_EQ(mPicture->GetPixelWidth(), 64);
    mPicture->ClearPictureChanged();
    mPicture->SetQuarterTurns(1);
    EXPECT_TRUE(mPicture->IsPictureChanged());
    EXPECT_EQ(mPicture->GetPixelWidth(), 32);
    EXPECT_EQ(mPicture->GetPixelHeight(), 64);
    EXPECT_EQ(mPicture->GetOriginalPixelSize().cx, 64);
    EXPECT_DOUBLE_EQ(mPicture->GetRect().Width(), 32.0) << "the rectangle turns about its middle";
    EXPECT_DOUBLE_EQ(mPicture->GetRect().Height(), 64.0);
    mPicture->SetRect(MvRect::Make(-200, 200, 200, -200));
    // Turned clockwise: the red half on top.
    EXPECT_EQ(At("turned.png", 0, 100), kRedPixel);
    EXPECT_EQ(At("turned.png", 0, -100), kBluePixel);

    mPicture->SetCrop(25, 0, 0, 50);
    EXPECT_TRUE(mPicture->HasCrop());
    const struct
    {
        const char* what;
        double sx;
        double sy;
        double x;
        double y;
        uint32_t colour;
    } rows[] = {
        {"the left quarter is cut", 1, 1, -150, 100, kWhitePixel},
        {"the rest of the top half", 1, 1, -50, 100, kRedPixel},
        {"the bottom half is cut", 1, 1, 50, -100, kWhitePixel},
        {"mirrored across x: the left as seen is still cut", -1, 1, -150, 100, kWhitePixel},
        {"mirrored across x: the right quarter stays", -1, 1, 150, 100, kRedPixel},
        {"mirrored across y: the blue half on top, the bottom as seen cut", 1, -1, 50, 100, kBluePixel},
        {"mirrored across y: the red half cut at the bottom", 1, -1, 50, -100, kWhitePixel},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mPicture->SetScale(row.sx, row.sy);
        EXPECT_EQ(At("cut.png", row.x, row.y), row.colour);
    }
    mPicture->SetCrop(50, 0, 50, 0);
    mPicture->SetScale(1, 1);
    EXPECT_EQ(At("all_cut.png", 0, 100), kWhitePixel) << "cuts that meet leave nothing";
}

TEST(PictureFiles, TurnAndCutsAreStoredAndOlderPicturesHaveNone)
{
    CMvBitmap picture(nullptr, "Foto");
    picture.SetRect(MvRect::Make(-10, 5, 10, -5));
    picture.SetQuarterTurns(3);
    picture.SetCrop(10, 20, 30, 40);
    std::vector<BYTE> bytes = Store(picture);
    CMvBitmap loaded;
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_EQ(loaded.GetQuarterTurns(), 3);
    EXPECT_EQ(loaded.GetCrop(CMvBitmap::CropTop), 20.0);
    EXPECT_EQ(loaded.GetCrop(CMvBitmap::CropBottom), 40.0);
    EXPECT_TRUE(loaded.IsPictureChanged());

    // A picture of an older file: version 1 and nothing after the rectangle.
    std::vector<BYTE> older = bytes;
    older[0] = 1;
    older[1] = 0;
    older.resize(older.size() - sizeof(LONG) - 4 * sizeof(double));
    CMvBitmap old;
    old.SetQuarterTurns(2);
    ASSERT_TRUE(Load(old, older));
    EXPECT_EQ(old.GetQuarterTurns(), 0);
    EXPECT_FALSE(old.HasCrop());
    EXPECT_EQ(old.GetRect().right, picture.GetRect().right);

    // A turn or cut out of range fails the reading: a turn of 127, a bottom cut far above 100.
    std::vector<BYTE> badTurn = bytes;
    badTurn[bytes.size() - sizeof(LONG) - 4 * sizeof(double)] = 0x7F;
    std::vector<BYTE> badCut = bytes;
    badCut.back() = 0x7F;
    for (const auto& bad : {badTurn, badCut})
    {
        CMvBitmap refused;
        EXPECT_FALSE(Load(refused, bad));
    }
}

class PictureCopies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFolder = GetJpgTempDirectory();
        ASSERT_FALSE(mFolder.IsEmpty());
    }

    TestSupport::TemporaryFolder mTemporary{"kesmv-picture-copies"};
    TestSupport::ScopedEnvironment mRuntime{"XDG_RUNTIME_DIR", mTemporary.MakeFolder("run")};
    CString mFolder;
};

TEST_F(PictureCopies, ThePictureFolderIsTheUsersOwn)
{
    const std::string folder = mFolder.GetString();
    EXPECT_EQ(folder, mTemporary.Path("run") + "/kestrova/KesJpgTemp");
    struct stat info
    {
    };
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u) << "closed to everybody else";
    EXPECT_EQ(info.st_uid, getuid());

    // A link put in its place is not used.
    std::filesystem::remove(folder);
    std::filesystem::create_directory_symlink(mTemporary.Path(), folder);
    EXPECT_TRUE(GetJpgTempDirectory().IsEmpty());
    EXPECT_TRUE(MvPictureCopyName(GetJpgTempDirectory(), "site.bmp", "", "jpg").IsEmpty());
}

TEST_F(PictureCopies, EverySourceHasCopiesOfItsOwnInsideTheFolder)
{
    const std::string prefix = std::string(mFolder.GetString()) + "/";
    const struct
    {
        const char* source;
        const char* stem;
    } rows[] = {
        {"C:\\Bilder\\site.bmp", "site_"},
        {"/srv/other/site.bmp", "site_"},
        {"..\\..\\..\\etc\\passwd", "passwd_"},
        {"../../../home/someone/.bashrc", "TempImg_"},
        {"\\plan.v2.gif", "plan_"},
        {"Luft bild.gif", "Luft%20bild_"},
        {"", "TempImg_"},
    };
    std::vector<std::string> names;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.source);
        const std::string name = MvPictureCopyName(mFolder, row.source, "", "jpg").GetString();
        ASSERT_EQ(name.compare(0, prefix.size(), prefix), 0);
        const std::string file = name.substr(prefix.size());
        EXPECT_EQ(file.find('/'), std::string::npos) << "directly inside the folder";
        EXPECT_EQ(file.compare(0, std::string(row.stem).size(), row.stem), 0) << file;
        EXPECT_EQ(file.size(), std::string(row.stem).size() + 16 + 4) << file;
        names.push_back(name);
    }
    EXPECT_NE(names[0], names[1]) << "the same file name in another folder";
    EXPECT_NE(MvPictureCopyName(mFolder, "site.bmp", "", "jpg"), MvPictureCopyName(mFolder, "site.bmp", "_x", "jpg"));

    // A source that changes gets a new copy.
    const std::string source = mTemporary.Path("site.bmp");
    WriteBytes(source, Bmp(1, 1, {1, 2, 3}));
    const CString before = MvPictureCopyName(mFolder, source.c_str(), "", "jpg");
    EXPECT_EQ(before, MvPictureCopyName(mFolder, source.c_str(), "", "jpg")) << "found again";
    WriteBytes(source, Bmp(2, 1, {1, 2, 3, 4, 5, 6}));
    EXPECT_NE(before, MvPictureCopyName(mFolder, source.c_str(), "", "jpg"));
}

TEST_F(PictureCopies, AReducedCopyKeepsTheSidesRatioAndTheSourcesKind)
{
    cairo_surface_t* corners = Corners();
    cairo_surface_t* large = MvScalePicture(corners, 250, 125);
    const std::string png = mTemporary.Path("plan.png");
    const std::string jpg = mTemporary.Path("foto.JPG");
    ASSERT_TRUE(MvWritePictureFile(large, png.c_str()));
    ASSERT_TRUE(MvWritePictureFile(large, jpg.c_str()));
    cairo_surface_destroy(large);
    cairo_surface_destroy(corners);

    const struct
    {
        const std::string& source;
        const char* extension;
        unsigned char firstByte;
    } rows[] = {{png, "png", 0x89}, {jpg, "jpg", 0xFF}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.source);
        const CString copy = CreateDownSizedBitmap(row.source.c_str(), 100, mFolder);
        EXPECT_EQ(copy, MvDecimatedCopyName(mFolder, row.source.c_str()));
        EXPECT_EQ(MvPictureExtension(copy), row.extension);
        std::ifstream in(copy.GetString(), std::ios::binary);
        EXPECT_EQ(in.get(), row.firstByte);
        cairo_surface_t* reduced = MvReadPictureFile(copy);
        ASSERT_NE(reduced, nullptr);
        EXPECT_EQ(cairo_image_surface_get_width(reduced), 100);
        EXPECT_EQ(cairo_image_surface_get_height(reduced), 50);
        cairo_surface_destroy(reduced);
    }
    // Written whole: nothing is left beside the copies.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(mFolder.GetString()))
    {
        ++files;
    }
    EXPECT_EQ(files, 2);
    EXPECT_TRUE(CreateDownSizedBitmap(mTemporary.Path("missing.png").c_str(), 100, mFolder).IsEmpty());
}
} // namespace
