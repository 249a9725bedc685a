#include "engine/base/attributes.h"
#include "engine/base/enum.h"
#include "engine/imaging/video_scaler.h"
#include "engine/reflection/property_info.h"
#include "engine/resource/image.h"
#include "engine/resource/tests/fake_image.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
void Read(Image& image, std::vector<const char*> pairs)
{
    pairs.push_back(nullptr);
    Util::Attributes attributes(pairs.data());
    Bool rejected = false;
    EXPECT_TRUE(image.ReadParameters(&attributes, rejected));
    EXPECT_FALSE(rejected);
}

std::vector<std::pair<std::string, std::string>> Parameters(const Image& image)
{
    Util::Attributes attributes;
    EXPECT_TRUE(image.GetParameters(&attributes));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (UInt32 i = 0; i < attributes.GetNumberOfAttributes(); ++i)
    {
        pairs.emplace_back(attributes.GetFullAttributeName(i).Begin(), attributes.GetFullAttributeValue(i));
    }
    return pairs;
}

const char* PixelFormatName(UInt32 value)
{
    return IEnums::GetEnum<IEnums::PixelFormat>().GetName(static_cast<IEnums::PixelFormat>(value)).Begin();
}
} // namespace

TEST(Image, FreshImageWritesEveryParameterWithThresholdBeforeColour)
{
    const FakeImage image(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, 1);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mipMapGenerationMode", "DEFAULT"},
        {"outputStreamFormat", "DEFAULT"},
        {"outputPixelFormat", "UNDEFINED"},
        {"outputCompressionType", "DEFAULT"},
        {"outputCompressionQuality", "90.000000"},
        {"outputSizeX", "0"},
        {"outputSizeY", "0"},
        {"matteThreshold", "8"},
        {"matteColor", "0.000000f,0.000000f,0.000000f,0.000000f"},
        {"flipX", "false"},
        {"flipY", "false"},
        {"baseFilterType", "DEFAULT"},
        {"baseFilterWidth", "0.000000"},
        {"baseFilterSigma", "0.000000"},
        {"mipFilterType", "DEFAULT"},
        {"mipFilterWidth", "0.000000"},
        {"mipFilterSigma", "0.000000"},
        {"forceRecoding", "false"},
    };
    EXPECT_EQ(Parameters(image), expected);
}

TEST(Image, ReadsGivenParametersAndKeepsTheRest)
{
    FakeImage image(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, 1);
    Read(image, {"mipMapGenerationMode",
                 "GAMMA_CORRECT",
                 "outputStreamFormat",
                 "WEBP",
                 "outputCompressionType",
                 "LOSSY",
                 "outputCompressionQuality",
                 "75.5",
                 "outputSizeX",
                 "8",
                 "matteThreshold",
                 "200",
                 "matteColor",
                 "1f,0f,0f,0f",
                 "flipY",
                 "true",
                 "mipFilterType",
                 "GAUSSIAN",
                 "mipFilterSigma",
                 "1.5",
                 "forceRecoding",
                 "yes"});
    EXPECT_EQ(image.GetMipMapGenerationMode(), IEnums::MipMapGenerationMode::GAMMA_CORRECT);
    EXPECT_EQ(image.GetOutputStreamFormat(), IEnums::VideoStreamFormat::WEBP);
    EXPECT_EQ(image.GetOutputPixelFormat(), IEnums::PixelFormat::UNDEFINED);
    EXPECT_EQ(image.GetOutputCompressionType(), IEnums::CompressionType::LOSSY);
    EXPECT_FLOAT_EQ(image.GetOutputCompressionQuality(), 75.5f);
    EXPECT_EQ(image.GetOutputSizeX(), 8u);
    EXPECT_EQ(image.GetOutputSizeY(), 0u);
    EXPECT_EQ(image.GetMatteThreshold(), 200u);
    // A given matte colour always takes effect: its alpha becomes 1.
    const Color matte = image.GetMatteColor();
    EXPECT_EQ(std::vector<Float>({matte.red, matte.green, matte.blue, matte.alpha}),
              std::vector<Float>({1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(image.GetFlipX());
    EXPECT_TRUE(image.GetFlipY());
    EXPECT_TRUE(image.GetForceRecoding());
    const auto pairs = Parameters(image);
    EXPECT_EQ(pairs[14], std::make_pair(std::string("mipFilterType"), std::string("GAUSSIAN")));
    EXPECT_EQ(pairs[16], std::make_pair(std::string("mipFilterSigma"), std::string("1.500000")));

    // A second read leaves what it does not mention; ResetToDefaults brings back a fresh image's parameters.
    Read(image, {"outputSizeY", "2"});
    EXPECT_EQ(image.GetOutputSizeX(), 8u);
    EXPECT_EQ(image.GetOutputSizeY(), 2u);
    image.ResetToDefaults();
    EXPECT_EQ(Parameters(image), Parameters(FakeImage(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, 1)));
}

TEST(Image, UnknownNamesTakeTheEnumDefaultAndBadValuesAreIgnored)
{
    FakeImage image(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, 1);
    Read(image, {"outputSizeX", "12", "matteThreshold", "3"});
    TestSupport::PrintedToStderr(
        [&]
        {
            // Not the image's error: the attribute list reports each bad value and the image keeps its field.
            Read(image, {"outputPixelFormat", "RGB_PLEASE", "mipMapGenerationMode", "fast", "baseFilterType", "",
                         "outputSizeX", "wide", "matteColor", "reddish", "matteThreshold", "-"});
        });
    EXPECT_EQ(static_cast<UInt32>(image.GetOutputPixelFormat()), 125u);
    EXPECT_EQ(static_cast<UInt32>(image.GetMipMapGenerationMode()), 8u);
    EXPECT_EQ(image.GetOutputSizeX(), 12u);
    EXPECT_EQ(image.GetMatteThreshold(), 3u);
    EXPECT_EQ(image.GetMatteColor().alpha, 0.0f);
    // 125 has no name, so it is left out of the written parameters.
    for (const auto& pair : Parameters(image))
    {
        EXPECT_NE(pair.first, "outputPixelFormat");
    }
    // The unknown format differs from every stream's, so the image asks to be recoded.
    EXPECT_TRUE(image.NeedsRecoding());
}

TEST(Image, NeedsRecodingFollowsModeFlipsSizeAndFormat)
{
    struct Case
    {
        std::vector<const char*> pairs;
        UInt32 levels;
        UInt32 streams;
        Bool expected;
    };
    const Case cases[] = {
        {{}, 1, 1, false},
        {{"mipMapGenerationMode", "FAST"}, 1, 1, true},
        {{"mipMapGenerationMode", "FAST"}, 5, 1, false},
        {{"mipMapGenerationMode", "GAMMA_CORRECT"}, 1, 1, true},
        {{"mipMapGenerationMode", "PRESERVE_FAST"}, 1, 1, true},
        {{"mipMapGenerationMode", "PRESERVE_GAMMA_CORRECT"}, 1, 1, false},
        {{"mipMapGenerationMode", "NONE"}, 5, 1, true},
        {{"mipMapGenerationMode", "NONE"}, 1, 1, false},
        {{"mipMapGenerationMode", "REPLACE_FAST"}, 5, 1, true},
        {{"mipMapGenerationMode", "REPLACE_GAMMA_CORRECT"}, 5, 0, true},
        {{"flipX", "true"}, 1, 0, true},
        {{"flipY", "true"}, 1, 1, true},
        {{"outputSizeX", "16", "outputSizeY", "4"}, 1, 1, false},
        {{"outputSizeX", "8"}, 1, 1, true},
        {{"outputSizeY", "8"}, 1, 1, true},
        {{"outputPixelFormat", "R8_G8_B8_A8"}, 1, 1, false},
        {{"outputPixelFormat", "R8_G8_B8"}, 1, 1, true},
        // Without streams only the mode and the flips can ask.
        {{"mipMapGenerationMode", "FAST", "outputSizeX", "8"}, 1, 0, false},
        {{"forceRecoding", "true"}, 1, 1, false},
    };
    for (const Case& c : cases)
    {
        FakeImage image(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, c.levels, c.streams);
        Read(image, c.pairs);
        EXPECT_EQ(image.NeedsRecoding(), c.expected)
            << (c.pairs.empty() ? "fresh" : c.pairs[0]) << " with " << c.levels << " levels";
    }
}

TEST(Image, CheckParametersReportsWhatCannotTakeEffect)
{
    const std::string noAlpha = "Matte has no effect for output pixel formats without alpha.";
    const std::string compressedMatte = "Matte cannot be applied to images with compressed output pixel format.";
    const std::string compressedFlip = "Flipping cannot be applied to images with compressed output pixel format.";
    const std::string recompress = "Cannot recompress image.";
    struct Case
    {
        IEnums::PixelFormat source;
        std::vector<const char*> pairs;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    const IEnums::PixelFormat rgba = IEnums::PixelFormat::R8_G8_B8_A8;
    const IEnums::PixelFormat rgb = IEnums::PixelFormat::R8_G8_B8;
    const IEnums::PixelFormat bc3 = IEnums::PixelFormat::BC3_RGBA_8BPP;
    const IEnums::PixelFormat bc1 = IEnums::PixelFormat::BC1_RGB_4BPP;
    const Case cases[] = {
        {rgba, {}, {}, {}},
        {rgba, {"matteColor", "0f,0f,0f,0f", "flipX", "true"}, {}, {}},
        {rgb, {"matteColor", "0f,0f,0f,0f"}, {}, {noAlpha}},
        {rgba, {"outputPixelFormat", "R8_G8_B8", "matteColor", "1f,1f,1f,1f"}, {}, {noAlpha}},
        // A colour that packs to zero counts as no matte.
        {rgb, {"matteColor", "0.001f,0f,0f,0f"}, {}, {noAlpha}},
        {rgba, {"outputPixelFormat", "BC3_RGBA_8BPP"}, {recompress}, {}},
        {bc3, {}, {}, {}},
        {bc3, {"outputSizeX", "8"}, {recompress}, {}},
        {bc3, {"outputSizeX", "16", "flipY", "true"}, {}, {compressedFlip}},
        {bc3, {"matteColor", "1f,0f,0f,1f"}, {}, {compressedMatte}},
        {rgba,
         {"outputPixelFormat", "BC1_RGB_4BPP", "matteColor", "1f,0f,0f,1f", "flipX", "true"},
         {recompress},
         {noAlpha, compressedMatte, compressedFlip}},
        {bc1, {"flipX", "true"}, {}, {compressedFlip}},
    };
    for (const Case& c : cases)
    {
        FakeImage image(c.source, 16, 4, 1);
        Read(image, c.pairs);
        Array<Result*> results;
        EXPECT_TRUE(image.CheckParameters(results));
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        for (Result* result : results)
        {
            for (UInt32 i = 0; i < result->GetNumberOfErrors(); ++i)
            {
                EXPECT_EQ(result->GetErrorCode(i), static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_ERROR));
                errors.emplace_back(result->GetErrorText(i).Begin());
            }
            for (UInt32 i = 0; i < result->GetNumberOfWarnings(); ++i)
            {
                EXPECT_EQ(result->GetWarningCode(i), static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_WARNING));
                warnings.emplace_back(result->GetWarningText(i).Begin());
            }
            delete result;
        }
        const std::string label = c.pairs.empty() ? "fresh" : std::string(c.pairs[0]) + "=" + c.pairs[1];
        EXPECT_EQ(errors, c.errors) << label;
        EXPECT_EQ(warnings, c.warnings) << label;
    }
}

TEST(Image, MipChainLengthAndStreamGrid)
{
    const FakeImage image(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, 1);
    // 1 + floor(log2(max(x, y))) for non-zero sizes.
    const std::vector<std::vector<UInt32>> cases = {{16, 4, 5},   {0, 5, 0},    {5, 0, 0},     {1, 1, 1},
                                                    {100, 60, 7}, {256, 64, 9}, {1, 1024, 11}, {3, 2, 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(image.CalculateNumberOfMipLevels(c[0], c[1]), c[2]) << c[0] << "x" << c[1];
    }
    EXPECT_EQ(image.GetStreamIndex(0, 0), 0u);
    EXPECT_EQ(image.GetStreamIndex(1, 0), UInt32(-1));
    EXPECT_EQ(image.GetStreamIndex(0, 1), UInt32(-1));
    EXPECT_EQ(image.GetNumberOfMipLevels(0), 1u);
    EXPECT_EQ(image.GetNumberOfMipLevels(1), 0u);
    EXPECT_EQ(image.GetTextureType(), IEnums::TextureType::FLAT);
}

TEST(Image, PvrtcOutputFormatsChooseThePvrStreamFormat)
{
    for (UInt32 format : {45u, 46u, 50u, 53u, 54u})
    {
        FakeImage image(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, 1);
        Read(image, {"outputPixelFormat", PixelFormatName(format)});
        EXPECT_TRUE(image.AdjustOutputFormat());
        const Bool pvrtc = format >= 46 && format <= 53;
        EXPECT_EQ(image.GetOutputStreamFormat(),
                  pvrtc ? IEnums::VideoStreamFormat::PVR : IEnums::VideoStreamFormat::DEFAULT)
            << PixelFormatName(format);
    }
}

TEST(Image, WritesItsSourceBytesUnlessTheNativeFormIsWritten)
{
    struct Case
    {
        std::vector<const char*> pairs;
        Bool nativeSucceeds;
        const char* expected;
        int nativeRequests;
    };
    const Case cases[] = {
        {{}, true, kSource, 0},
        // The streams are PNG already, so nothing asks for the native form.
        {{"outputStreamFormat", "PNG"}, true, kSource, 0},
        {{"outputStreamFormat", "RAW"}, true, "native", 1},
        {{"flipX", "true"}, true, "native", 1},
        {{"flipX", "true"}, false, kSource, 1},
        {{"forceRecoding", "true"}, true, kSource, 0},
    };
    for (const Case& c : cases)
    {
        FakeImage image(IEnums::PixelFormat::R8_G8_B8_A8, 16, 4, 1);
        image.nativeSucceeds = c.nativeSucceeds;
        Read(image, c.pairs);
        Data out;
        EXPECT_TRUE(image.CreateBinary(out));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.GetData()), out.GetByteSize()),
                  std::string(c.expected, c.expected == kSource ? sizeof(kSource) : std::strlen(c.expected)));
        EXPECT_EQ(image.nativeRequests, c.nativeRequests);
    }
}

TEST(Image, RecordNamesTheParametersAndTheTypeIsImage)
{
    const ObjectClassInfo& info = Image::GetStaticClassInfo();
    EXPECT_EQ(info.GetClassName(), "Vesk::Resource::Image");
    EXPECT_EQ(info.GetBaseClassInfo(), &Object::GetStaticClassInfo());
    EXPECT_EQ(info.GetCreateFunction(), nullptr);
    const AttributeInfoTable* attributes = info.GetAttributeInfoTable();
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->GetAttributeId(String("matteColor")), 7);
    EXPECT_EQ(attributes->GetAttributeId(String("forceRecoding")), 17);
    const PropertyInfo* matte = info.GetPropertyInfoTable()->FindByIndex(Image::MatteColorIndex);
    ASSERT_NE(matte, nullptr);
    ASSERT_EQ(matte->defaults.GetCount(), 1);
    ASSERT_EQ(matte->defaults[0].GetCount(), 1);
    EXPECT_EQ(matte->defaults[0][0], "0i, 0i, 0i, 0i");
    EXPECT_EQ(Image::GetMatteColorPropertyDefinition().index, 7);
    EXPECT_EQ(Image::GetOutputCompressionQualityPropertyDefinition().defaultValue, 90.0f);

    EXPECT_TRUE(Image::IsTypeCompatible(IEnums::ResourceType::IMAGE));
    EXPECT_TRUE(Image::IsTypeCompatible(IEnums::ResourceType::DEFAULT));
    EXPECT_FALSE(Image::IsTypeCompatible(IEnums::ResourceType::FONT));
    EXPECT_EQ(FakeImage(IEnums::PixelFormat::L8, 1, 1, 1).GetType(), IEnums::ResourceType::IMAGE);
}

TEST(Image, CreateScalerByFilterType)
{
    const FakeImage image(IEnums::PixelFormat::L8, 1, 1, 1);
    struct Case
    {
        const char* what;
        IEnums::FilterType type;
        Bool (*isKind)(const IVideoScaler*);
    };
    const Case cases[] = {
        {"nearest", IEnums::FilterType::NEAREST,
         [](const IVideoScaler* s) { return dynamic_cast<const Util::NearestVideoScaler*>(s) != nullptr; }},
        {"box", IEnums::FilterType::BOX,
         [](const IVideoScaler* s) { return dynamic_cast<const Util::BoxVideoScaler*>(s) != nullptr; }},
        {"bilinear", IEnums::FilterType::BILINEAR,
         [](const IVideoScaler* s) { return dynamic_cast<const Util::BilinearVideoScaler*>(s) != nullptr; }},
        {"gaussian", IEnums::FilterType::GAUSSIAN,
         [](const IVideoScaler* s) { return dynamic_cast<const Util::GaussianVideoScaler*>(s) != nullptr; }},
        {"default is a box", IEnums::FilterType::DEFAULT,
         [](const IVideoScaler* s) { return dynamic_cast<const Util::BoxVideoScaler*>(s) != nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<IVideoScaler> scaler(image.CreateScaler(c.type, 1.5f, 0.7f));
        ASSERT_NE(scaler, nullptr);
        EXPECT_TRUE(c.isKind(scaler.get()));
    }
}
