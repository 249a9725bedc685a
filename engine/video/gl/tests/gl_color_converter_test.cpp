#include "engine/video/gl/gl_color_converter.h"

#include "engine/imaging/video_stream.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using PF = IEnums::PixelFormat;

// A stream that reports a given plane layout; the converter reads nothing else of it.
class PlanarStream final : public Util::VideoStream
{
public:
    explicit PlanarStream(std::vector<PF> planes)
        : Util::VideoStream(PF::R8, 2, 2, IEnums::MipMapGenerationMode::NONE), mPlanes(std::move(planes))
    {
    }
    UInt32 GetNumberOfPlanes() const override { return static_cast<UInt32>(mPlanes.size()); }
    PF GetPlanePixelFormat(UInt32 plane) const override
    {
        return plane < mPlanes.size() ? mPlanes[plane] : PF::UNDEFINED;
    }

private:
    std::vector<PF> mPlanes;
};

struct LayoutCase
{
    const char* what;
    std::vector<PF> planes;
    SInt32 index;
};

TEST(GlColorConverterLayout, ProgramIndexFollowsThePlaneLayout)
{
    const LayoutCase cases[] = {
        {"Y, U, V", {PF::Y8, PF::U8, PF::V8}, 0},
        {"Y, V, U", {PF::Y8, PF::V8, PF::U8}, 1},
        {"Y, interleaved U and V", {PF::Y8, PF::U8_V8}, 2},
        {"Y, interleaved V and U", {PF::Y8, PF::V8_U8}, 3},
        {"three planes with an interleaved second plane", {PF::Y8, PF::U8_V8, PF::V8}, -1},
        {"two single-channel chroma planes only", {PF::Y8, PF::U8}, -1},
        {"luma not first", {PF::U8, PF::Y8, PF::V8}, -1},
        {"a single RGBA plane", {PF::R8_G8_B8_A8}, -1},
    };
    GlEs20::ColorConverter converter;
    TestSupport::ForEachCase(cases,
                             [&](const LayoutCase& c)
                             {
                                 PlanarStream stream(c.planes);
                                 EXPECT_EQ(converter.GetProgramIndex(&stream), c.index);
                             });
    EXPECT_EQ(converter.GetProgramIndex(nullptr), -1);
}

// The expected bytes of the video-range conversion, as a closed form.
std::vector<int> Expected(int y, int u, int v)
{
    const double Y = y / 255.0, U = u / 255.0, V = v / 255.0;
    const double rgb[3] = {1.1640625 * Y + 1.595703125 * V - 0.87060546875,
                           1.1640625 * Y - 0.8134765625 * V - 0.390625 * U + 0.529296875,
                           1.1640625 * Y + 2.017578125 * U - 1.08154296875};
    std::vector<int> bytes;
    for (double c : rgb)
    {
        bytes.push_back(static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0)));
    }
    bytes.push_back(255);
    return bytes;
}

class GlColorConverterTest : public GlTest::GlContextTest
{
protected:
    void TearDown() override
    {
        if (!mTextures.empty())
        {
            GlPlatform::glDeleteTextures(static_cast<GLsizei>(mTextures.size()), mTextures.data());
        }
        GlTest::GlContextTest::TearDown();
    }

    // A 1x1 plane texture at the unit.
    void Plane(UInt32 unit, GLenum internalFormat, GLenum format, std::vector<UInt8> bytes)
    {
        GLuint name = 0;
        GlPlatform::glGenTextures(1, &name);
        mTextures.push_back(name);
        GlPlatform::glActiveTexture(GL_TEXTURE0 + unit);
        GlPlatform::glBindTexture(GL_TEXTURE_2D, name);
        GlPlatform::glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        GlPlatform::glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), 1, 1, 0, format,
                                 GL_UNSIGNED_BYTE, bytes.data());
        GlPlatform::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        GlPlatform::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    // Draws a full-target quad with the converter's program and reads the centre pixel.
    std::vector<int> Convert(const GlEs20::ColorConverter& converter, UInt32 index)
    {
        static constexpr Float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
        GlPlatform::glViewport(0, 0, kWidth, kHeight);
        GlPlatform::glUseProgram(converter.GetProgram(index));
        for (UInt32 sampler = 0; sampler < 3; ++sampler)
        {
            const GLint location = converter.GetUniformLocation(
                index, static_cast<IEnums::UniformItem>(static_cast<UInt32>(IEnums::UniformItem::SAMPLER_0) + sampler));
            if (location >= 0)
            {
                GlPlatform::glUniform1i(location, static_cast<GLint>(sampler));
            }
        }
        const GLint position = converter.GetAttributeLocation(index, IEnums::AttributeItem::COORD);
        const GLint texCoord = converter.GetAttributeLocation(index, IEnums::AttributeItem::TEXCOORD_0);
        EXPECT_GE(position, 0);
        EXPECT_GE(texCoord, 0);
        GlPlatform::glVertexAttribPointer(static_cast<GLuint>(position), 2, GL_FLOAT, GL_FALSE, 16, quad);
        GlPlatform::glVertexAttribPointer(static_cast<GLuint>(texCoord), 2, GL_FLOAT, GL_FALSE, 16, quad + 2);
        GlPlatform::glEnableVertexAttribArray(static_cast<GLuint>(position));
        GlPlatform::glEnableVertexAttribArray(static_cast<GLuint>(texCoord));
        GlPlatform::glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        GlPlatform::glDisableVertexAttribArray(static_cast<GLuint>(position));
        GlPlatform::glDisableVertexAttribArray(static_cast<GLuint>(texCoord));
        GlPlatform::glUseProgram(0);
        EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const UInt32 pixel = GlTest::ReadPixel(kWidth / 2, kHeight / 2);
        return {int(pixel >> 24), int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF)};
    }

    static void ExpectNear(const std::vector<int>& actual, const std::vector<int>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
        {
            EXPECT_NEAR(actual[i], expected[i], 2) << "channel " << i;
        }
    }

    std::vector<GLuint> mTextures;
};

TEST_F(GlColorConverterTest, InitBuildsFourProgramsWithTheirLocations)
{
    GlEs20::ColorConverter converter;
    ASSERT_TRUE(converter.Init());
    for (UInt32 index = 0; index < 4; ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_NE(converter.GetProgram(index), 0u);
        EXPECT_GE(converter.GetUniformLocation(index, IEnums::UniformItem::SAMPLER_0), 0);
        EXPECT_GE(converter.GetUniformLocation(index, IEnums::UniformItem::SAMPLER_1), 0);
        EXPECT_EQ(converter.GetAttributeLocation(index, IEnums::AttributeItem::NORMAL), -1);
        EXPECT_EQ(converter.GetUniformLocation(index, IEnums::UniformItem::MODEL_MATRIX), -1);
    }
    EXPECT_GE(converter.GetUniformLocation(0, IEnums::UniformItem::SAMPLER_2), 0);
    // The interleaved programs declare no third sampler.
    EXPECT_EQ(converter.GetUniformLocation(2, IEnums::UniformItem::SAMPLER_2), -1);
    EXPECT_EQ(converter.GetProgram(4), 0u);
    EXPECT_EQ(converter.GetAttributeLocation(4, IEnums::AttributeItem::COORD), -1);
    EXPECT_EQ(converter.GetUniformLocation(4, IEnums::UniformItem::SAMPLER_0), -1);
    EXPECT_TRUE(converter.DeInit());
    EXPECT_EQ(GlPlatform::glIsProgram(converter.GetProgram(0)), GL_TRUE);
}

// Three planes, U before V, as luminance textures (the ES 2.0 upload form).
TEST_F(GlColorConverterTest, ThreePlaneFrameConvertsToVideoRangeRgb)
{
    GlEs20::ColorConverter converter;
    ASSERT_TRUE(converter.Init());
    Plane(0, GL_LUMINANCE, GL_LUMINANCE, {180});
    Plane(1, GL_LUMINANCE, GL_LUMINANCE, {90});
    Plane(2, GL_LUMINANCE, GL_LUMINANCE, {200});
    ExpectNear(Convert(converter, 0), Expected(180, 90, 200));
    // The same planes read as V before U.
    ExpectNear(Convert(converter, 1), Expected(180, 200, 90));
}

// Interleaved chroma as a luminance-alpha texture: the first byte of the pair in .z, the second in .w.
TEST_F(GlColorConverterTest, InterleavedChromaConvertsInBothOrders)
{
    GlEs20::ColorConverter converter;
    ASSERT_TRUE(converter.Init());
    Plane(0, GL_LUMINANCE, GL_LUMINANCE, {100});
    Plane(1, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, {60, 210});
    ExpectNear(Convert(converter, 2), Expected(100, 60, 210));
    ExpectNear(Convert(converter, 3), Expected(100, 210, 60));
}

// The ES 3.0 programs read red-green chroma planes, in both orders.
TEST_F(GlColorConverterTest, Es30ProgramsReadRedGreenChroma)
{
    GlEs30::ColorConverter converter;
    ASSERT_TRUE(converter.Init());
    Plane(0, GL_R8, GL_RED, {100});
    Plane(1, GL_RG8, GL_RG, {60, 210});
    Plane(2, GL_R8, GL_RED, {30});
    ExpectNear(Convert(converter, 2), Expected(100, 60, 210));
    ExpectNear(Convert(converter, 3), Expected(100, 210, 60));
    Plane(1, GL_R8, GL_RED, {60});
    ExpectNear(Convert(converter, 0), Expected(100, 60, 30));
}
} // namespace
