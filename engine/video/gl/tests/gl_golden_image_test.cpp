// Pictures the GL back end draws on llvmpipe, compared with committed reference PNG files (tests/golden) within a
// small per-pixel tolerance. Each test writes what it drew into the test's temporary folder, and on a mismatch a
// picture of the differing pixels beside it. A missing reference is written by the test itself when the
// environment variable KES_WRITE_GOLDEN is set; it is then checked by eye before it is committed.
#include "engine/base/built_in_packages.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_clock.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_package.h"
#include "engine/host/engine.h"
#include "engine/host/headless_host.h"
#include "engine/host/loader.h"
#include "engine/host/screenshot_control.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/video_stream.h"
#include "engine/resource/i_image.h"
#include "engine/video/gl/gl_color_converter.h"
#include "engine/video/gl/gl_fixed_program.h"
#include "engine/video/gl/gl_frame_buffer.h"
#include "engine/video/gl/gl_helper_program.h"
#include "engine/video/gl/gl_material.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/gl_texture.h"
#include "engine/video/gl/gl_vertex_buffer.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_program.h"
#include "engine/video/i_vertices.h"
#include "engine/video/tests/gl_scene_context.h"
#include "platform/egl/egl_context.h"
#include "testing/case_table.h"
#include "testing/rgba_png.h"
#include "testing/vesk/plain_app.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using PF = IEnums::PixelFormat;
using Rgba = TestSupport::Rgba;
using Picture = TestSupport::RgbaPicture;
using TestSupport::ReadRgbaPng;
using TestSupport::WriteRgbaPng;

// The bound frame buffer's rectangle (0, 0, width, height), top row first.
Picture ReadFrameBuffer(UInt32 width, UInt32 height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    std::vector<Rgba> bottomUp(static_cast<size_t>(width) * height);
    GlPlatform::glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GlPlatform::glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                             bottomUp.data());
    for (UInt32 y = 0; y < height; ++y)
    {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * width), width,
                    std::back_inserter(picture.pixels));
    }
    return picture;
}

// Compares with golden/<name>; writes the drawn picture (and on failure the differences) into the temporary folder.
void ExpectMatchesReference(const std::string& name, const Picture& drawn, UInt32 tolerance)
{
    const std::string drawnPath = ::testing::TempDir() + name;
    ASSERT_TRUE(WriteRgbaPng(drawnPath, drawn));
    const std::string referencePath = "golden/" + name;
    Picture reference;
    if (!ReadRgbaPng(referencePath, reference))
    {
        if (std::getenv("KES_WRITE_GOLDEN") != nullptr)
        {
            ASSERT_TRUE(WriteRgbaPng(referencePath, drawn));
            return;
        }
        FAIL() << "no reference " << referencePath << " (drawn picture: " << drawnPath << ")";
    }
    ASSERT_EQ(reference.width, drawn.width);
    ASSERT_EQ(reference.height, drawn.height);
    Picture differences = drawn;
    UInt32 differing = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i)
    {
        UInt32 largest = 0;
        for (size_t c = 0; c < 4; ++c)
        {
            largest =
                std::max<UInt32>(largest, static_cast<UInt32>(std::abs(drawn.pixels[i][c] - reference.pixels[i][c])));
        }
        differences.pixels[i] = largest > tolerance ? Rgba{255, 0, 255, 255} : Rgba{0, 0, 0, 255};
        differing += largest > tolerance ? 1 : 0;
    }
    if (differing != 0)
    {
        WriteRgbaPng(::testing::TempDir() + "diff_" + name, differences);
    }
    EXPECT_EQ(differing, 0u) << name << ": pixels beyond the tolerance of " << tolerance << "; drawn " << drawnPath;
}

// A 16 x 16 YUV frame of one luma plane and chroma planes of half the size: Y rises left to right from 16 to 235,
// U and V are constant. Three planes (I420) or two with the chroma pair interleaved (NV12).
class YuvStream final : public Util::VideoStream
{
public:
    static constexpr UInt32 kSize = 16;

    YuvStream(Bool interleaved, UInt8 u, UInt8 v)
        : Util::VideoStream(PF::R8_G8_B8_A8, kSize, kSize, IEnums::MipMapGenerationMode::NONE),
          mInterleaved(interleaved)
    {
        mPlanes[0].resize(kSize * kSize);
        for (UInt32 y = 0; y < kSize; ++y)
        {
            for (UInt32 x = 0; x < kSize; ++x)
            {
                mPlanes[0][y * kSize + x] = static_cast<UInt8>(16 + (219 * x) / (kSize - 1));
            }
        }
        const UInt32 half = kSize / 2;
        if (interleaved)
        {
            for (UInt32 i = 0; i < half * half; ++i)
            {
                mPlanes[1].push_back(u);
                mPlanes[1].push_back(v);
            }
        }
        else
        {
            mPlanes[1].assign(half * half, u);
            mPlanes[2].assign(half * half, v);
        }
        for (UInt32 plane = 0; plane < 3; ++plane)
        {
            mViews[plane] = ConstData(mPlanes[plane].data(), mPlanes[plane].size());
        }
    }

    UInt32 GetNumberOfPlanes() const override { return mInterleaved ? 2 : 3; }
    PF GetPlanePixelFormat(UInt32 plane) const override
    {
        if (plane == 0)
        {
            return PF::Y8;
        }
        if (mInterleaved)
        {
            return plane == 1 ? PF::U8_V8 : PF::UNDEFINED;
        }
        return plane == 1 ? PF::U8 : (plane == 2 ? PF::V8 : PF::UNDEFINED);
    }
    UInt32 GetPlaneBytesPerPixel(UInt32 plane) const override { return plane == 1 && mInterleaved ? 2 : 1; }
    UInt32 GetPlaneMipSizeX(UInt32, UInt32 plane) const override { return plane == 0 ? kSize : kSize / 2; }
    UInt32 GetPlaneMipSizeY(UInt32, UInt32 plane) const override { return plane == 0 ? kSize : kSize / 2; }
    UInt32 GetPlaneMipRowSize(UInt32 level, UInt32 plane) const override
    {
        return GetPlaneMipSizeX(level, plane) * GetPlaneBytesPerPixel(plane);
    }
    const ConstData& GetPixels(UInt32 level, UInt32 plane) const override
    {
        return level == 0 && plane < GetNumberOfPlanes() ? mViews[plane] : mEmpty;
    }

private:
    Bool mInterleaved;
    std::vector<UInt8> mPlanes[3];
    ConstData mViews[3];
    ConstData mEmpty;
};

struct YuvCase
{
    const char* what;
    Bool interleaved;
    const char* reference;
};

class GlGoldenImageTest : public GlTest::GlRendererTest
{
protected:
    // Deinitialises and destroys the fixed-program branches the test's draws made.
    void DestroyBranches()
    {
        for (GlEs20::FixedProgramBranch*& branch : mRenderer.mBranches)
        {
            if (branch != nullptr)
            {
                branch->DeInit();
                branch->Destroy();
                branch = nullptr;
            }
        }
    }
};

// A YUV frame converted into an RGBA texture by the colour converter's render pass. The darkest column (Y = 16) is
// black and the brightest (Y = 235) white, whatever the matrix, since U and V are neutral.
TEST_F(GlGoldenImageTest, YuvFramesConvertToRgb)
{
    const YuvCase cases[] = {
        {"I420: three planes", false, "yuv_i420_to_rgb.png"},
        {"NV12: interleaved chroma", true, "yuv_nv12_to_rgb.png"},
    };
    GlEs20::ColorConverter converter;
    ASSERT_TRUE(converter.Init());
    mRenderer.mColorConverter = &converter;
    TestSupport::ForEachCase(cases,
                             [&](const YuvCase& c)
                             {
                                 YuvStream stream(c.interleaved, 128, 128);
                                 GlEs20::Texture texture(&mRenderer);
                                 texture.SetMipMapsEnabled(false);
                                 ASSERT_TRUE(texture.SetVideoStream(0, &stream));
                                 ASSERT_TRUE(texture.Init());
                                 ASSERT_TRUE(texture.IsCreated());
                                 GLuint frameBuffer = 0;
                                 GlPlatform::glGenFramebuffers(1, &frameBuffer);
                                 GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
                                 GlPlatform::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                                                    texture.GetGlTexture(), 0);
                                 const Picture picture = ReadFrameBuffer(YuvStream::kSize, YuvStream::kSize);
                                 GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
                                 GlPlatform::glDeleteFramebuffers(1, &frameBuffer);
                                 texture.DeInit();

                                 const Rgba& dark = picture.At(0, 8);
                                 const Rgba& bright = picture.At(YuvStream::kSize - 1, 8);
                                 for (size_t channel = 0; channel < 3; ++channel)
                                 {
                                     EXPECT_LE(dark[channel], 3) << "channel " << channel;
                                     EXPECT_GE(bright[channel], 252) << "channel " << channel;
                                 }
                                 EXPECT_LT(picture.At(4, 8)[1], picture.At(12, 8)[1])
                                     << "brightness rises to the right";
                                 ExpectMatchesReference(c.reference, picture, 2);
                             });
    mRenderer.mColorConverter = nullptr;
}

struct TintCase
{
    const char* what;
    Bool es30;
    Bool interleaved;
    const char* reference;
};

// A coloured YUV frame: U below and V above neutral give a red that outweighs blue, on both back ends and in both
// chroma layouts (a swapped chroma pair would give blue instead). Closed form at the middle pixel (Y = 132, U = 90,
// V = 200): red 250, green 91, blue 59.
TEST_F(GlGoldenImageTest, ChromaTintsTheConvertedFrame)
{
    const TintCase cases[] = {
        {"ES 2.0, I420", false, false, "yuv_i420_tinted_to_rgb.png"},
        {"ES 2.0, NV12", false, true, nullptr},
        {"ES 3.0, I420", true, false, nullptr},
        {"ES 3.0, NV12", true, true, nullptr},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const TintCase& c)
        {
            std::unique_ptr<GlEs20::ColorConverter> converter =
                c.es30 ? std::make_unique<GlEs30::ColorConverter>() : std::make_unique<GlEs20::ColorConverter>();
            ASSERT_TRUE(converter->Init());
            mRenderer.mColorConverter = converter.get();
            YuvStream stream(c.interleaved, 90, 200);
            std::unique_ptr<GlEs20::Texture> texture =
                c.es30 ? std::make_unique<GlEs30::Texture>(&mRenderer) : std::make_unique<GlEs20::Texture>(&mRenderer);
            texture->SetMipMapsEnabled(false);
            texture->SetVideoStream(0, &stream);
            ASSERT_TRUE(texture->Init());
            GLuint frameBuffer = 0;
            GlPlatform::glGenFramebuffers(1, &frameBuffer);
            GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
            GlPlatform::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                               texture->GetGlTexture(), 0);
            const Picture picture = ReadFrameBuffer(YuvStream::kSize, YuvStream::kSize);
            GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
            GlPlatform::glDeleteFramebuffers(1, &frameBuffer);
            texture->DeInit();
            mRenderer.mColorConverter = nullptr;
            const Rgba& middle = picture.At(8, 8);
            const int expected[3] = {250, 91, 59};
            for (size_t channel = 0; channel < 3; ++channel)
            {
                EXPECT_NEAR(middle[channel], expected[channel], 4) << "channel " << channel;
            }
            if (c.reference != nullptr)
            {
                ExpectMatchesReference(c.reference, picture, 2);
            }
        });
}
// The fixed-function replacement: a quad textured from unit 0 (a 2 x 2 texture of red, green, blue and white, taken
// nearest) and multiplied by its vertex colours, white below and half grey at the top, through the generated branch
// of texture unit 0 and vertex colours.
TEST_F(GlGoldenImageTest, FixedProgramTexturesAndColoursAQuad)
{
    GlEs20::Texture texture(&mRenderer);
    texture.SetMipMapsEnabled(false);
    texture.SetTargetFormat(0, 2, 2, PF::R8_G8_B8_A8, true);
    const UInt8 texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::memcpy(texture.GetStagingPixels(0), texels, sizeof(texels));
    texture.SetMagFilter(IEnums::TextureFilter::NEAREST);
    texture.SetMinFilter(IEnums::TextureFilter::NEAREST, IEnums::TextureFilter::NONE);
    texture.SetWrapModeX(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    texture.SetWrapModeY(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    ASSERT_TRUE(texture.Init());

    // x, y, u, v, r, g, b, a of the strip's four corners.
    const Float corners[4][8] = {{-1, -1, 0, 0, 1, 1, 1, 1},
                                 {1, -1, 1, 0, 1, 1, 1, 1},
                                 {-1, 1, 0, 1, 0.5f, 0.5f, 0.5f, 1},
                                 {1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 1}};
    GlEs20::VertexBuffer buffer(&mRenderer);
    UInt32 offset = 0;
    buffer.AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_2, offset);
    buffer.AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2, offset);
    buffer.AddPredefinedAttribute(IEnums::AttributeItem::COLOR, IEnums::AttributeType::FLOAT_VECTOR_4, offset);
    buffer.SetData(corners, 4, offset);
    buffer.SetNumberOfVertices(4);
    ASSERT_TRUE(buffer.Init());
    GlEs20::Vertices vertices(&mRenderer);
    vertices.SetPrimitiveType(IEnums::PrimitiveType::TRIANGLE_STRIP);
    vertices.AddVertexBuffer(&buffer);
    ASSERT_TRUE(vertices.Init());

    GlEs20::FixedProgram fixed(&mRenderer);
    fixed.SetTextureEnabled(0, true);
    fixed.SetVertexColorEnabled(true);
    IProgram* branch = fixed.GetProgramInterface(nullptr);
    ASSERT_NE(branch, nullptr);

    GlEs20::State& state = mRenderer.mState;
    state.Reset();
    GlPlatform::glViewport(0, 0, kWidth, kHeight);
    GlPlatform::glDisable(GL_SCISSOR_TEST);
    GlPlatform::glDisable(GL_CULL_FACE);
    state.SetColorMask(15);
    GlPlatform::glClearColor(0, 0, 0, 1);
    GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
    const Math::Matrix<Float> identity;
    state.mCurrentModelTransform = &identity;
    ASSERT_TRUE(texture.Enable(0));
    vertices.Enable();
    ASSERT_TRUE(branch->Enable());
    ASSERT_TRUE(branch->SetPredefinedFloatMatrix4Uniform(
        IEnums::ShaderType::VERTEX, IEnums::UniformItem::CAMERA_VIEW_PROJECTION_MATRIX, 0, identity.GetValues()));
    ASSERT_TRUE(vertices.Draw());
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture picture = ReadFrameBuffer(kWidth, kHeight);

    // Bottom left is the red texel at full colour, top right the white texel at about half.
    const Rgba& bottomLeft = picture.At(1, kHeight - 2);
    EXPECT_GE(bottomLeft[0], 240);
    EXPECT_LE(bottomLeft[1], 10);
    const Rgba& topRight = picture.At(kWidth - 2, 1);
    EXPECT_NEAR(topRight[0], 137, 12);
    EXPECT_NEAR(topRight[2], 137, 12);
    ExpectMatchesReference("fixed_program_textured_quad.png", picture, 2);

    texture.Disable(0);
    texture.DeInit();
    vertices.DeInit();
    buffer.DeInit();
    DestroyBranches();
}
// Render to texture, sampled in a second pass: a frame buffer's colour texture receives a quad of vertex colours
// (red, green, blue and white corners) over a dark clear; the window then shows that texture through the textured
// branch on a quad that covers its right three quarters.
TEST_F(GlGoldenImageTest, RenderedTextureIsSampledInASecondPass)
{
    GlEs20::Texture target(&mRenderer);
    target.SetMipMapsEnabled(false);
    target.SetRenderTarget(true);
    target.SetTargetFormat(0, 8, 8, PF::R8_G8_B8_A8, false);
    target.SetMagFilter(IEnums::TextureFilter::NEAREST);
    target.SetMinFilter(IEnums::TextureFilter::NEAREST, IEnums::TextureFilter::NONE);
    ASSERT_TRUE(target.Init());
    GlEs20::FrameBuffer frameBuffer(&mRenderer);
    frameBuffer.SetColorTexture(&target, 0);
    frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::NONE);
    ASSERT_TRUE(frameBuffer.Init());

    // x, y, u, v, r, g, b, a: the first pass's half-size quad and the second pass's quad.
    const Float firstCorners[4][8] = {{-0.5f, -0.5f, 0, 0, 1, 0, 0, 1},
                                      {0.5f, -0.5f, 1, 0, 0, 1, 0, 1},
                                      {-0.5f, 0.5f, 0, 1, 0, 0, 1, 1},
                                      {0.5f, 0.5f, 1, 1, 1, 1, 1, 1}};
    const Float secondCorners[4][8] = {{-0.5f, -1, 0, 0, 1, 1, 1, 1},
                                       {1, -1, 1, 0, 1, 1, 1, 1},
                                       {-0.5f, 1, 0, 1, 1, 1, 1, 1},
                                       {1, 1, 1, 1, 1, 1, 1, 1}};
    std::unique_ptr<GlEs20::VertexBuffer> buffers[2];
    std::unique_ptr<GlEs20::Vertices> vertices[2];
    for (UInt32 pass = 0; pass < 2; ++pass)
    {
        buffers[pass] = std::make_unique<GlEs20::VertexBuffer>(&mRenderer);
        UInt32 offset = 0;
        buffers[pass]->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_2,
                                              offset);
        buffers[pass]->AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2,
                                              offset);
        buffers[pass]->AddPredefinedAttribute(IEnums::AttributeItem::COLOR, IEnums::AttributeType::FLOAT_VECTOR_4,
                                              offset);
        buffers[pass]->SetData(pass == 0 ? firstCorners : secondCorners, 4, offset);
        buffers[pass]->SetNumberOfVertices(4);
        ASSERT_TRUE(buffers[pass]->Init());
        vertices[pass] = std::make_unique<GlEs20::Vertices>(&mRenderer);
        vertices[pass]->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLE_STRIP);
        vertices[pass]->AddVertexBuffer(buffers[pass].get());
        ASSERT_TRUE(vertices[pass]->Init());
    }
    GlEs20::FixedProgram coloured(&mRenderer);
    coloured.SetVertexColorEnabled(true);
    GlEs20::FixedProgram textured(&mRenderer);
    textured.SetTextureEnabled(0, true);
    IProgram* programs[2] = {coloured.GetProgramInterface(nullptr), textured.GetProgramInterface(nullptr)};
    ASSERT_NE(programs[0], nullptr);
    ASSERT_NE(programs[1], nullptr);

    GlEs20::State& state = mRenderer.mState;
    const Math::Matrix<Float> identity;
    auto drawPass = [&](UInt32 pass, UInt32 width, UInt32 height)
    {
        state.Reset();
        GlPlatform::glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
        GlPlatform::glDisable(GL_SCISSOR_TEST);
        GlPlatform::glDisable(GL_CULL_FACE);
        state.SetColorMask(15);
        GlPlatform::glClearColor(0.1f, 0.1f, 0.1f, 1);
        GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
        state.mCurrentModelTransform = &identity;
        if (pass == 1)
        {
            ASSERT_TRUE(target.Enable(0));
        }
        vertices[pass]->Enable();
        ASSERT_TRUE(programs[pass]->Enable());
        programs[pass]->SetPredefinedFloatMatrix4Uniform(
            IEnums::ShaderType::VERTEX, IEnums::UniformItem::CAMERA_VIEW_PROJECTION_MATRIX, 0, identity.GetValues());
        ASSERT_TRUE(vertices[pass]->Draw());
    };
    ASSERT_TRUE(frameBuffer.Enable(0));
    drawPass(0, 8, 8);
    ASSERT_TRUE(frameBuffer.Disable(0));
    drawPass(1, kWidth, kHeight);
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture picture = ReadFrameBuffer(kWidth, kHeight);

    // Left of the second quad the window's clear; at its centre the first pass's quad, around it that pass's clear.
    EXPECT_NEAR(picture.At(0, 8)[0], 26, 2);
    EXPECT_NEAR(picture.At(kWidth - 1, 0)[1], 26, 2) << "the first pass's clear shows at the texture's corner";
    const Rgba& centre = picture.At(10, 8);
    EXPECT_GT(static_cast<UInt32>(centre[0]) + centre[1] + centre[2], 200u) << "the first pass's quad";
    ExpectMatchesReference("render_to_texture_second_pass.png", picture, 2);

    target.Disable(0);
    frameBuffer.DeInit();
    target.DeInit();
    for (UInt32 pass = 0; pass < 2; ++pass)
    {
        vertices[pass]->DeInit();
        buffers[pass]->DeInit();
    }
    DestroyBranches();
}
// A lit, textured cube through the generated branch of lighting and texture unit 0: a 2 x 2 checker of white and
// grey on every face, a directional light from the viewer, back faces culled. The cube is turned so that three faces
// show, each at its own brightness.
TEST_F(GlGoldenImageTest, LitTexturedCube)
{
    GlEs20::Texture texture(&mRenderer);
    texture.SetMipMapsEnabled(false);
    texture.SetTargetFormat(0, 2, 2, PF::R8_G8_B8_A8, true);
    const UInt8 texels[16] = {255, 255, 255, 255, 128, 128, 128, 255, 128, 128, 128, 255, 255, 255, 255, 255};
    std::memcpy(texture.GetStagingPixels(0), texels, sizeof(texels));
    texture.SetMagFilter(IEnums::TextureFilter::NEAREST);
    texture.SetMinFilter(IEnums::TextureFilter::NEAREST, IEnums::TextureFilter::NONE);
    ASSERT_TRUE(texture.Init());

    // Six faces of two counter-clockwise triangles seen from outside: x, y, z, normal, u, v per vertex.
    std::vector<Float> data;
    const Float axes[6][3][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    const Float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& face : axes)
    {
        for (const auto& corner : corners)
        {
            for (UInt32 k = 0; k < 3; ++k)
            {
                data.push_back(face[0][k] + corner[0] * face[1][k] + corner[1] * face[2][k]);
            }
            data.insert(data.end(), {face[0][0], face[0][1], face[0][2], (corner[0] + 1) / 2, (corner[1] + 1) / 2});
        }
    }
    GlEs20::VertexBuffer buffer(&mRenderer);
    UInt32 offset = 0;
    buffer.AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
    buffer.AddPredefinedAttribute(IEnums::AttributeItem::NORMAL, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
    buffer.AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2, offset);
    buffer.SetData(data.data(), 36, offset);
    buffer.SetNumberOfVertices(36);
    ASSERT_TRUE(buffer.Init());
    GlEs20::Vertices vertices(&mRenderer);
    vertices.SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
    vertices.AddVertexBuffer(&buffer);
    ASSERT_TRUE(vertices.Init());

    GlEs20::FixedProgram fixed(&mRenderer);
    fixed.SetTextureEnabled(0, true);
    fixed.SetLightingEnabled(true);
    IProgram* branch = fixed.GetProgramInterface(nullptr);
    ASSERT_NE(branch, nullptr);

    GlEs20::State& state = mRenderer.mState;
    state.Reset();
    GlPlatform::glViewport(0, 0, kWidth, kHeight);
    GlPlatform::glDisable(GL_SCISSOR_TEST);
    GlPlatform::glEnable(GL_CULL_FACE);
    GlPlatform::glCullFace(GL_BACK);
    state.SetColorMask(15);
    GlPlatform::glClearColor(0, 0, 0, 1);
    GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
    Math::Matrix<Float> model;
    model.SetRotation(0.5f, 0.7f, 0.0f, Math::Matrix<Float>::kOrderXYZ);
    Math::Matrix<Float> viewProjection;
    viewProjection.SetScaleComponent(0.5f, 0.5f, 0.5f);
    const Math::Matrix<Float> identity;
    state.mCurrentModelTransform = &model;
    ASSERT_TRUE(texture.Enable(0));
    vertices.Enable();
    ASSERT_TRUE(branch->Enable());
    using UI = IEnums::UniformItem;
    const auto vertexStage = IEnums::ShaderType::VERTEX;
    const Float lightPosition[4] = {0, 0, 1, 0};
    const Float lightDirection[4] = {0, 0, -1, 0};
    const Float attenuation[4] = {1, 0, 0, 0};
    const Float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    const Float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    const Float specular[4] = {0, 0, 0, 1};
    const Float shininess = 8.0f;
    branch->SetPredefinedFloatMatrix4Uniform(vertexStage, UI::MODEL_MATRIX, 0, model.GetValues());
    branch->SetPredefinedFloatMatrix4Uniform(vertexStage, UI::CAMERA_VIEW_PROJECTION_MATRIX, 0,
                                             viewProjection.GetValues());
    branch->SetPredefinedFloatMatrix4Uniform(vertexStage, UI::CAMERA_VIEW_MATRIX, 0, identity.GetValues());
    branch->SetPredefinedFloatVector4Uniform(vertexStage, UI::LIGHT_POSITION_0, 0, lightPosition);
    branch->SetPredefinedFloatVector4Uniform(vertexStage, UI::LIGHT_DIRECTION_0, 0, lightDirection);
    branch->SetPredefinedFloatVector4Uniform(vertexStage, UI::LIGHT_ATTENUATION_0, 0, attenuation);
    branch->SetPredefinedFloatVector4Uniform(vertexStage, UI::LIGHT_COLOR_AMBIENT_0, 0, ambient);
    branch->SetPredefinedFloatVector4Uniform(vertexStage, UI::LIGHT_COLOR_DIFFUSE_0, 0, diffuse);
    branch->SetPredefinedFloatVector4Uniform(vertexStage, UI::LIGHT_COLOR_SPECULAR_0, 0, specular);
    branch->SetPredefinedFloatUniform(vertexStage, UI::MATERIAL_SHININESS, 0, &shininess);
    ASSERT_TRUE(vertices.Draw());
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture picture = ReadFrameBuffer(kWidth, kHeight);

    EXPECT_EQ(picture.At(0, 0), (Rgba{0, 0, 0, 255})) << "the corner stays clear";
    const Rgba& centre = picture.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre[0], 60) << "the lit cube covers the centre";
    EXPECT_EQ(centre[0], centre[2]) << "white light on grey texels stays grey";
    ExpectMatchesReference("lit_textured_cube.png", picture, 2);

    texture.Disable(0);
    texture.DeInit();
    vertices.DeInit();
    buffer.DeInit();
    DestroyBranches();
}
// Blending and depth modes through materials, drawn into a frame buffer with a depth buffer: a near red quad on the
// left, a far green quad on the right drawn after it (hidden where the red one is in front), and a half-transparent
// blue quad over the top half blended onto both.
TEST_F(GlGoldenImageTest, MaterialsBlendAndTestDepth)
{
    GlEs20::Texture target(&mRenderer);
    target.SetMipMapsEnabled(false);
    target.SetRenderTarget(true);
    target.SetTargetFormat(0, kWidth, kHeight, PF::R8_G8_B8_A8, false);
    ASSERT_TRUE(target.Init());
    GlEs20::FrameBuffer frameBuffer(&mRenderer);
    frameBuffer.SetColorTexture(&target, 0);
    frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::D16);
    ASSERT_TRUE(frameBuffer.Init());

    // x, y, z, r, g, b, a of each quad's strip.
    const Float quads[3][4][7] = {{{-1, -1, -0.5f, 1, 0, 0, 1},
                                   {0.5f, -1, -0.5f, 1, 0, 0, 1},
                                   {-1, 1, -0.5f, 1, 0, 0, 1},
                                   {0.5f, 1, -0.5f, 1, 0, 0, 1}},
                                  {{-0.5f, -1, 0.5f, 0, 1, 0, 1},
                                   {1, -1, 0.5f, 0, 1, 0, 1},
                                   {-0.5f, 1, 0.5f, 0, 1, 0, 1},
                                   {1, 1, 0.5f, 0, 1, 0, 1}},
                                  {{-1, 0, -0.9f, 0, 0, 1, 0.5f},
                                   {1, 0, -0.9f, 0, 0, 1, 0.5f},
                                   {-1, 1, -0.9f, 0, 0, 1, 0.5f},
                                   {1, 1, -0.9f, 0, 0, 1, 0.5f}}};
    std::unique_ptr<GlEs20::VertexBuffer> buffers[3];
    std::unique_ptr<GlEs20::Vertices> vertices[3];
    for (UInt32 q = 0; q < 3; ++q)
    {
        buffers[q] = std::make_unique<GlEs20::VertexBuffer>(&mRenderer);
        UInt32 offset = 0;
        buffers[q]->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
        buffers[q]->AddPredefinedAttribute(IEnums::AttributeItem::COLOR, IEnums::AttributeType::FLOAT_VECTOR_4, offset);
        buffers[q]->SetData(quads[q], 4, offset);
        buffers[q]->SetNumberOfVertices(4);
        ASSERT_TRUE(buffers[q]->Init());
        vertices[q] = std::make_unique<GlEs20::Vertices>(&mRenderer);
        vertices[q]->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLE_STRIP);
        vertices[q]->AddVertexBuffer(buffers[q].get());
        ASSERT_TRUE(vertices[q]->Init());
    }
    GlEs20::Material opaque(&mRenderer);
    GlEs20::Material blended(&mRenderer);
    for (GlEs20::Material* material : {&opaque, &blended})
    {
        material->SetVisibleFaces(IEnums::PolygonFaces::FRONT_AND_BACK);
        material->SetColorBufferMode(IEnums::ColorBufferMode::WRITE_ONLY);
        material->SetColorBufferMask(IEnums::ColorBufferMask::ALL);
        material->SetDepthBufferMode(IEnums::DepthBufferMode::READ_AND_WRITE);
        material->SetDepthTestFunction(IEnums::DepthTestFunction::LESS);
    }
    using BF = IEnums::BlendFunction;
    blended.SetBlendMode(IEnums::BlendMode::ALPHA);
    blended.SetBlendFunction(BF::SRC_ALPHA, BF::SRC_ALPHA, BF::ONE_MINUS_SRC_ALPHA, BF::ONE_MINUS_SRC_ALPHA);
    ASSERT_TRUE(opaque.Init() && blended.Init());

    GlEs20::FixedProgram fixed(&mRenderer);
    fixed.SetVertexColorEnabled(true);
    IProgram* branch = fixed.GetProgramInterface(nullptr);
    ASSERT_NE(branch, nullptr);

    GlEs20::State& state = mRenderer.mState;
    state.Reset();
    ASSERT_TRUE(frameBuffer.Enable(0));
    GlPlatform::glViewport(0, 0, kWidth, kHeight);
    GlPlatform::glScissor(0, 0, kWidth, kHeight);
    const Math::Matrix<Float> identity;
    state.mCurrentModelTransform = &identity;
    for (UInt32 q = 0; q < 3; ++q)
    {
        ASSERT_TRUE((q == 2 ? blended : opaque).Enable());
        vertices[q]->Enable();
        ASSERT_TRUE(branch->Enable());
        branch->SetPredefinedFloatMatrix4Uniform(
            IEnums::ShaderType::VERTEX, IEnums::UniformItem::CAMERA_VIEW_PROJECTION_MATRIX, 0, identity.GetValues());
        ASSERT_TRUE(vertices[q]->Draw());
    }
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture picture = ReadFrameBuffer(kWidth, kHeight);
    ASSERT_TRUE(frameBuffer.Disable(0));

    EXPECT_EQ(picture.At(1, 14), (Rgba{255, 0, 0, 255})) << "the near quad";
    EXPECT_EQ(picture.At(8, 14), (Rgba{255, 0, 0, 255})) << "the far quad is hidden behind the near one";
    EXPECT_EQ(picture.At(14, 14), (Rgba{0, 255, 0, 255})) << "the far quad where nothing is in front";
    const Rgba& blendedRed = picture.At(1, 2);
    EXPECT_NEAR(blendedRed[0], 128, 2);
    EXPECT_NEAR(blendedRed[2], 128, 2);
    const Rgba& blendedGreen = picture.At(14, 2);
    EXPECT_NEAR(blendedGreen[1], 128, 2);
    EXPECT_NEAR(blendedGreen[2], 128, 2);
    ExpectMatchesReference("materials_blend_and_depth.png", picture, 2);

    frameBuffer.DeInit();
    target.DeInit();
    opaque.DeInit();
    blended.DeInit();
    for (UInt32 q = 0; q < 3; ++q)
    {
        vertices[q]->DeInit();
        buffers[q]->DeInit();
    }
    DestroyBranches();
}

// A cube map seen from its centre, unrolled: the picture's columns are the longitude around the vertical axis (the
// middle column looks along +Z, a quarter to the right along +X) and its rows the latitude (the top row looks up).
// Each face is 2 x 2 texels of its own colour, taken nearest, with the texel of its first row and column at half
// brightness to show how the face lies: +X red, -X cyan, +Y green, -Y magenta, +Z blue, -Z yellow.
TEST_F(GlGoldenImageTest, CubeMapFacesSurroundTheViewer)
{
    static constexpr UInt32 kPanoramaWidth = 64;
    static constexpr UInt32 kPanoramaHeight = 32;
    GlEs20::Texture cube(&mRenderer);
    cube.SetType(IEnums::TextureType::CUBE);
    cube.SetNumberOfTargets(6);
    cube.SetMipMapsEnabled(false);
    const Rgba faceColours[6] = {{255, 0, 0, 255},   {0, 255, 255, 255}, {0, 255, 0, 255},
                                 {255, 0, 255, 255}, {0, 0, 255, 255},   {255, 255, 0, 255}};
    for (UInt32 face = 0; face < 6; ++face)
    {
        ASSERT_TRUE(cube.SetTargetFormat(face, 2, 2, PF::R8_G8_B8_A8, true));
        auto* texels = static_cast<UInt8*>(cube.GetStagingPixels(face));
        for (UInt32 texel = 0; texel < 4; ++texel)
        {
            for (UInt32 channel = 0; channel < 4; ++channel)
            {
                const UInt8 value = faceColours[face][channel];
                texels[texel * 4 + channel] = texel == 0 && channel < 3 ? static_cast<UInt8>(value / 2) : value;
            }
        }
    }
    cube.SetMagFilter(IEnums::TextureFilter::NEAREST);
    cube.SetMinFilter(IEnums::TextureFilter::NEAREST, IEnums::TextureFilter::NONE);
    cube.SetWrapModeX(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    cube.SetWrapModeY(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    ASSERT_TRUE(cube.Init());
    ASSERT_EQ(cube.GetGlTarget(), static_cast<GLenum>(GL_TEXTURE_CUBE_MAP));

    GlEs20::Texture target(&mRenderer);
    target.SetMipMapsEnabled(false);
    target.SetRenderTarget(true);
    target.SetTargetFormat(0, kPanoramaWidth, kPanoramaHeight, PF::R8_G8_B8_A8, false);
    ASSERT_TRUE(target.Init());
    GlEs20::FrameBuffer frameBuffer(&mRenderer);
    frameBuffer.SetColorTexture(&target, 0);
    frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::NONE);
    ASSERT_TRUE(frameBuffer.Init());

    // The back end's own small programs are made the same way: a version-less GLSL ES 1.00 source each.
    const Char* vertexSource = "attribute vec2 aPosition;\n"
                               "varying vec2 vAngles;\n"
                               "void main()\n"
                               "{\n"
                               "    vAngles = aPosition * vec2(3.14159265, 1.57079633);\n"
                               "    gl_Position = vec4(aPosition, 0.0, 1.0);\n"
                               "}\n";
    const Char* fragmentSource = "precision mediump float;\n"
                                 "uniform samplerCube uCube;\n"
                                 "varying vec2 vAngles;\n"
                                 "void main()\n"
                                 "{\n"
                                 "    float across = cos(vAngles.y);\n"
                                 "    vec3 direction = vec3(across * sin(vAngles.x), sin(vAngles.y),\n"
                                 "                          across * cos(vAngles.x));\n"
                                 "    gl_FragColor = textureCube(uCube, direction);\n"
                                 "}\n";
    GlEs20::HelperProgram helper;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    GLuint program = 0;
    ASSERT_TRUE(helper.CreateShader(vertexSource, GL_VERTEX_SHADER, vertexShader));
    ASSERT_TRUE(helper.CreateShader(fragmentSource, GL_FRAGMENT_SHADER, fragmentShader));
    ASSERT_TRUE(helper.CreateProgram(vertexShader, fragmentShader, program));
    GLint positionLocation = -1;
    GLint cubeLocation = -1;
    helper.GetGlAttribLocation("aPosition", program, positionLocation);
    helper.GetGlUniformLocation("uCube", program, cubeLocation);
    ASSERT_GE(positionLocation, 0);
    ASSERT_GE(cubeLocation, 0);
    const Float strip[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    GLuint buffer = 0;
    GlPlatform::glGenBuffers(1, &buffer);

    GlEs20::State& state = mRenderer.mState;
    state.Reset();
    ASSERT_TRUE(frameBuffer.Enable(0));
    GlPlatform::glViewport(0, 0, kPanoramaWidth, kPanoramaHeight);
    GlPlatform::glDisable(GL_SCISSOR_TEST);
    GlPlatform::glDisable(GL_CULL_FACE);
    GlPlatform::glDisable(GL_DEPTH_TEST);
    GlPlatform::glDisable(GL_BLEND);
    state.SetColorMask(15);
    ASSERT_TRUE(cube.Enable(0));
    GlPlatform::glUseProgram(program);
    GlPlatform::glUniform1i(cubeLocation, 0);
    GlPlatform::glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GlPlatform::glBufferData(GL_ARRAY_BUFFER, sizeof(strip), strip, GL_STATIC_DRAW);
    GlPlatform::glVertexAttribPointer(static_cast<GLuint>(positionLocation), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    GlPlatform::glEnableVertexAttribArray(static_cast<GLuint>(positionLocation));
    GlPlatform::glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Picture picture = ReadFrameBuffer(kPanoramaWidth, kPanoramaHeight);
    GlPlatform::glDisableVertexAttribArray(static_cast<GLuint>(positionLocation));
    GlPlatform::glBindBuffer(GL_ARRAY_BUFFER, 0);
    GlPlatform::glUseProgram(0);
    ASSERT_TRUE(frameBuffer.Disable(0));

    // Straight ahead, a quarter turn to either side, behind, straight up and straight down: one face each, at full
    // or at half brightness.
    struct Look
    {
        const char* what;
        UInt32 x;
        UInt32 y;
        UInt32 face;
    };
    const Look looks[] = {
        {"ahead: +Z", 33, 16, 4}, {"right: +X", 49, 16, 0}, {"left: -X", 17, 16, 1},
        {"behind: -Z", 1, 16, 5}, {"up: +Y", 32, 0, 2},     {"down: -Y", 32, 31, 3},
    };
    for (const Look& look : looks)
    {
        SCOPED_TRACE(look.what);
        const Rgba& seen = picture.At(look.x, look.y);
        for (UInt32 channel = 0; channel < 3; ++channel)
        {
            const UInt8 full = faceColours[look.face][channel];
            EXPECT_TRUE(seen[channel] == full || seen[channel] == full / 2)
                << "channel " << channel << " is " << UInt32(seen[channel]);
        }
    }
    ExpectMatchesReference("cube_map_panorama.png", picture, 2);

    cube.Disable(0);
    GlPlatform::glDeleteBuffers(1, &buffer);
    GlPlatform::glDeleteProgram(program);
    GlPlatform::glDeleteShader(vertexShader);
    GlPlatform::glDeleteShader(fragmentShader);
    frameBuffer.DeInit();
    target.DeInit();
    cube.DeInit();
}

// A whole engine on the ES 2.0 renderer, as a host runs it: the built-in start-up package, its graph drawn by the
// engine's frame loop into the off-screen window, 1.5 s into its three-second timeline (the picture fully faded
// in, grown half way from 90 % to its full size), read back through the engine's screenshot control. The logic
// runs on the render thread and the clock is virtual, so every run draws the same frame.
TEST(GlEngineGoldenImageTest, TheBuiltInStartUpGraphAtOneAndAHalfSeconds)
{
    if (!Platform::EglContext::HasFormat(Platform::EglFrameBufferFormat()))
    {
        GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    constexpr UInt32 kWidth = 320;
    constexpr UInt32 kHeight = 200;
    constexpr UInt32 kFramesPerSecond = 60;
    Vesk::Testing::VirtualClock clock;
    Vesk::Testing::PlainApp app;
    Core::HeadlessHost host(IEnums::VideoApi::GLES20);
    host.GetEngineConfiguration()->SetLogicThreadMode(IEnums::RunLoopMode::SEQUENTIAL);
    host.GetAppConfiguration()->SetDisplaySize(kWidth, kHeight);
    // Every frame moves the logic on by exactly its measured time.
    host.GetAppConfiguration()->SetSmoothingFactor(1.0);
    ASSERT_TRUE(host.Init(&app));
    Core::Engine* engine = host.GetEngine();
    // The start-up package only: the debug overlay would show the frame rate, which differs from run to run.
    const IPackage* package = engine->GetLoader()->AddPackage(Core::BuiltInPackages::GetName(0), IPackage::STARTUP);
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(engine->Start());
    ASSERT_TRUE(package->IsLoaded());

    // Frames of 1/60 s until the logic time is 1.5 s; the screenshot is taken of the frame that reaches it.
    const Double step = 1.0 / kFramesPerSecond;
    const Core::IClock* engineClock = engine->GetClock();
    for (UInt32 frame = 0; frame < 4 * kFramesPerSecond && engineClock->GetLogicTotalSeconds() < 1.5 - step / 2;
         ++frame)
    {
        clock.AdvanceSeconds(step);
        if (engineClock->GetLogicTotalSeconds() + step > 1.5 - step / 2)
        {
            ASSERT_TRUE(engine->GetScreenshotControl()->RequestScreenshot());
        }
        ASSERT_TRUE(engine->BeginFrame());
        ASSERT_TRUE(engine->EndFrame());
    }
    EXPECT_NEAR(engine->GetClock()->GetLogicTotalSeconds(), 1.5, 1e-6);
    const Resource::IImage* image = engine->GetScreenshotControl()->GetScreenshot();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->GetPixelSizeX(0), kWidth);
    ASSERT_EQ(image->GetPixelSizeY(0), kHeight);
    IVideoStream* stream = image->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE);
    ASSERT_NE(stream, nullptr);
    const ConstData& pixels = stream->GetPixels(0, 0);
    ASSERT_EQ(pixels.GetByteSize(), size_t(kWidth) * kHeight * 4);
    Picture picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.pixels.resize(size_t(kWidth) * kHeight);
    std::memcpy(picture.pixels.data(), pixels.GetData(), pixels.GetByteSize());
    delete stream;
    // The window's alpha is whatever blending left there; a screen shows none.
    for (Rgba& pixel : picture.pixels)
    {
        pixel[3] = 255;
    }
    EXPECT_EQ(picture.At(0, 0), (Rgba{0, 0, 0, 255})) << "the camera clears to black around the picture";
    EXPECT_EQ(picture.At(kWidth - 1, kHeight - 1), (Rgba{0, 0, 0, 255}));
    const Rgba& middle = picture.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 0) << "the picture in the middle of the view";
    // The 256 x 128 picture has grown from 90 % on its way to its full size: its width lies between the two.
    UInt32 pictureWidth = 0;
    for (UInt32 x = 0; x < kWidth; ++x)
    {
        const Rgba& pixel = picture.At(x, kHeight / 2);
        pictureWidth += pixel[0] + pixel[1] + pixel[2] > 0 ? 1 : 0;
    }
    EXPECT_GT(pictureWidth, 231u);
    EXPECT_LT(pictureWidth, 256u);
    ExpectMatchesReference("startup_graph_1500ms.png", picture, 2);
}

// A night street seen from above through the whole renderer, so that the lights are those the frame hands over: a
// dark ground (a grid of 24 x 18 cells, lit per vertex) under two street lamps, a warm one on the left and a cold
// one on the right, and over the middle a sign that faces the viewer while both lamps lie behind it. The camera
// looks down -z with an orthographic projection that maps the ground (-1..1 x -0.75..0.75) onto the picture.
template <class RendererClass> Picture DrawNightStreet(UInt32 width, UInt32 height)
{
    Video::Testing::GlSceneContext<RendererClass> gl(width, height);
    if (!gl.mStarted)
    {
        ADD_FAILURE() << "no GL renderer: " << gl.GetError();
        return {};
    }
    auto* view = gl.template Create<IView>("View");
    view->SetScreenRect(0, static_cast<SInt32>(width), 0, static_cast<SInt32>(height));
    auto* camera = gl.template Create<ICamera>("Camera");
    camera->SetView(view);
    camera->SetScreenRect(0, static_cast<SInt32>(width), 0, static_cast<SInt32>(height));
    camera->SetClearColorBuffer(true);
    camera->SetColorClearValue(Color(0, 0, 0, 1));
    Math::Matrix<Float> projection;
    projection.SetScaleComponent(1.0f, 1.0f / 0.75f, 1.0f);
    camera->SetProjection(projection, -1.0f, 1.0f, true);
    EXPECT_TRUE(view->GetObjectInterface()->Init() && camera->GetObjectInterface()->Init());

    const auto makeLamp = [&](Float x, const Color& colour)
    {
        auto* lamp = gl.template Create<ILight>("Light");
        lamp->SetType(IEnums::LightType::POINT);
        lamp->SetColor(IEnums::LightingComponent::AMBIENT, Color(0, 0, 0, 1));
        lamp->SetColor(IEnums::LightingComponent::DIFFUSE, colour);
        lamp->SetColor(IEnums::LightingComponent::SPECULAR, colour);
        lamp->SetAttenuation(0.2f, 0.0f, 12.0f, 10.0f);
        Math::Matrix<Float> place;
        place.SetTranslationComponent(x, 0.0f, 0.3f);
        lamp->SetTransform(place);
        EXPECT_TRUE(lamp->GetObjectInterface()->Init());
        return lamp;
    };
    ILight* lamps[2] = {makeLamp(-0.5f, Color(1.0f, 0.75f, 0.35f, 1)), makeLamp(0.5f, Color(0.45f, 0.7f, 1.0f, 1))};

    auto* program = gl.template Create<IProgram>("FixedProgram");
    auto* technique = dynamic_cast<IFixedTechnique*>(program);
    technique->SetMaterialColorEnabled(true);
    technique->SetLightingEnabled(true);
    EXPECT_TRUE(program->GetObjectInterface()->Init());
    const auto makeMaterial = [&](SInt32 sortOrder)
    {
        auto* material = gl.template Create<IMaterial>("Material");
        material->SetProgram(program);
        material->SetDepthBufferMode(IEnums::DepthBufferMode::NONE);
        material->SetSortOrder(sortOrder);
        EXPECT_TRUE(material->GetObjectInterface()->Init());
        return material;
    };
    IMaterial* groundMaterial = makeMaterial(0);
    IMaterial* signMaterial = makeMaterial(1);
    // Ambient, diffuse, specular, emissive and the shininess: a grey asphalt and a pale sign that shines.
    const auto makeConstants = [&](Float* store)
    {
        auto* buffer = gl.template Create<IConstantBuffer>("ConstantBuffer");
        UInt32 offset = 0;
        for (IEnums::UniformItem item :
             {IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE,
              IEnums::UniformItem::MATERIAL_COLOR_SPECULAR, IEnums::UniformItem::MATERIAL_COLOR_EMISSIVE})
        {
            buffer->AddPredefinedItem(item, IEnums::UniformType::FLOAT_VECTOR_4, offset);
        }
        buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_SHININESS, IEnums::UniformType::FLOAT, offset);
        buffer->SetMutableData(store, offset);
        buffer->SetSize(offset);
        EXPECT_TRUE(buffer->GetObjectInterface()->Init());
        auto* constants = gl.template Create<IConstants>("Constants");
        constants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, buffer);
        EXPECT_TRUE(constants->GetObjectInterface()->Init());
        return constants;
    };
    static Float ground[17] = {0.3f, 0.3f, 0.3f, 1, 0.6f, 0.6f, 0.6f, 1, 0.3f, 0.3f, 0.3f, 1, 0, 0, 0, 1, 8.0f};
    static Float sign[17] = {0.3f, 0.3f, 0.3f, 1, 0.9f, 0.9f, 0.9f, 1, 1, 1, 1, 1, 0, 0, 0, 1, 2.0f};
    IConstants* groundConstants = makeConstants(ground);
    IConstants* signConstants = makeConstants(sign);

    // Position and normal per vertex of a grid of cells over x0..x1, y0..y1 at height z, facing +z.
    const auto makeGrid = [&](Float x0, Float x1, Float y0, Float y1, Float z, UInt32 columns, UInt32 rows)
    {
        std::vector<Float> data;
        const auto corner = [&](UInt32 column, UInt32 row)
        {
            data.insert(data.end(), {x0 + (x1 - x0) * static_cast<Float>(column) / static_cast<Float>(columns),
                                     y0 + (y1 - y0) * static_cast<Float>(row) / static_cast<Float>(rows), z, 0, 0, 1});
        };
        for (UInt32 row = 0; row < rows; ++row)
        {
            for (UInt32 column = 0; column < columns; ++column)
            {
                corner(column, row);
                corner(column + 1, row);
                corner(column + 1, row + 1);
                corner(column, row);
                corner(column + 1, row + 1);
                corner(column, row + 1);
            }
        }
        auto* buffer = gl.template Create<IVertexBuffer>("VertexBuffer");
        UInt32 stride = 0;
        buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, stride);
        buffer->AddPredefinedAttribute(IEnums::AttributeItem::NORMAL, IEnums::AttributeType::FLOAT_VECTOR_3, stride);
        const UInt32 count = static_cast<UInt32>(data.size() / 6);
        buffer->SetData(data.data(), count, stride);
        buffer->SetNumberOfVertices(count);
        EXPECT_TRUE(buffer->GetObjectInterface()->Init());
        auto* vertices = gl.template Create<IVertices>("Vertices");
        vertices->AddVertexBuffer(buffer);
        vertices->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
        EXPECT_TRUE(vertices->GetObjectInterface()->Init());
        return vertices;
    };
    IVertices* groundGrid = makeGrid(-1, 1, -0.75f, 0.75f, 0, 24, 18);
    IVertices* signGrid = makeGrid(-0.2f, 0.2f, 0.35f, 0.55f, 0.5f, 4, 2);

    const Math::Matrix<Float> identity;
    IRenderer& renderer = gl.mRenderer;
    renderer.BeginSubmission();
    renderer.SetCamera(camera);
    renderer.SetTransform(&identity, 0);
    renderer.SetLights(lamps, 2);
    renderer.SetMaterial(groundMaterial);
    renderer.SetConstants(groundConstants);
    renderer.PushVertices(groundGrid, nullptr);
    renderer.SetMaterial(signMaterial);
    renderer.SetConstants(signConstants);
    renderer.PushVertices(signGrid, nullptr);
    renderer.EndSubmission();
    EXPECT_TRUE(renderer.BeginRendering(false));
    renderer.EndRendering();
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    Picture picture = ReadFrameBuffer(width, height);
    for (Rgba& pixel : picture.pixels)
    {
        pixel[3] = 255;
    }
    return picture;
}

struct NightCase
{
    const char* what;
    Picture (*draw)(UInt32, UInt32);
};

TEST(GlNightSceneGoldenImageTest, BothStreetLampsLightTheGroundAndNothingShinesFromBehind)
{
    if (!Platform::EglContext::HasFormat(Platform::EglFrameBufferFormat()))
    {
        GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    constexpr UInt32 kWidth = 160;
    constexpr UInt32 kHeight = 120;
    const NightCase cases[] = {{"OpenGL ES 2.0", &DrawNightStreet<GlEs20::Renderer>},
                               {"OpenGL ES 3.0", &DrawNightStreet<GlEs30::Renderer>}};
    TestSupport::ForEachCase(cases,
                             [&](const NightCase& c)
                             {
                                 const Picture picture = c.draw(kWidth, kHeight);
                                 ASSERT_EQ(picture.pixels.size(), size_t(kWidth) * kHeight);
                                 // The ground under each lamp (x = -0.5 and 0.5 at y = 0) in that lamp's colour.
                                 const Rgba& warm = picture.At(kWidth / 4, kHeight / 2);
                                 const Rgba& cold = picture.At(3 * kWidth / 4, kHeight / 2);
                                 EXPECT_GT(warm[0], 150) << "the left lamp lights the ground";
                                 EXPECT_GT(warm[0], warm[2] + 60) << "in its warm colour";
                                 EXPECT_GT(cold[2], 150) << "the right lamp lights the ground";
                                 EXPECT_GT(cold[2], cold[0] + 60) << "in its cold colour";
                                 // Far from both lamps the street is dark but for the lamps' faint reach.
                                 const Rgba& corner = picture.At(2, kHeight - 3);
                                 EXPECT_LT(corner[0] + corner[1] + corner[2], 60);
                                 // The sign faces away from both lamps: no highlight, no diffuse light, only black
                                 // ambient.
                                 const Rgba& sign = picture.At(kWidth / 2, kHeight / 2 - kHeight * 45 / 150);
                                 EXPECT_EQ(sign, (Rgba{0, 0, 0, 255})) << "the sign in front of the lamps";
                                 ExpectMatchesReference("night_street_two_lamps.png", picture, 2);
                             });
}
} // namespace
