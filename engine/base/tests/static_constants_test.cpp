#include "engine/base/built_in_packages.h"
#include "engine/base/image_codec_names.h"
#include "engine/base/static_constants.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Vesk::String;

using Vesk::Testing::Std;

TEST(StaticConstants, LineSeparators)
{
    EXPECT_EQ(Std(Vesk::LineSeparators::GetCarriageReturn()), "\r");
    EXPECT_EQ(Std(Vesk::LineSeparators::GetLineFeed()), "\n");
    EXPECT_EQ(Std(Vesk::LineSeparators::GetCarriageReturnLineFeed()), "\r\n");
}

TEST(StaticConstants, ZeroMatrices)
{
    const auto& f = Vesk::Math::GetZeroMatrixFloat();
    const auto& d = Vesk::Math::GetZeroMatrixDouble();
    EXPECT_EQ(f.GetFlags(), 0x100);
    EXPECT_EQ(d.GetFlags(), 0x100);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(f.GetValues()[i], 0.0f);
        EXPECT_EQ(d.GetValues()[i], 0.0);
    }
}

TEST(StaticConstants, ExpressionRandomStartsFromSeedZero)
{
    Vesk::Util::TT800 reference(0);
    Vesk::Util::TT800& shared = Vesk::Util::GetExpressionRandom();
    EXPECT_EQ(&shared, &Vesk::Util::GetExpressionRandom());
    for (int i = 0; i < 30; ++i) // past one full turn of the 25 state words
    {
        EXPECT_EQ(shared.Rand(), reference.Rand());
    }
}

TEST(StaticConstants, ImageCodecClassNames)
{
    using Vesk::ImageCodecNames::Format;
    struct Case
    {
        Format format;
        const char* decoder;
        const char* encoder;
    };
    const Case cases[] = {
        {Format::JPG, "ImageDecoderJpg", "ImageEncoderJpg"},    {Format::PNG, "ImageDecoderPng", "ImageEncoderPng"},
        {Format::WEBP, "ImageDecoderWebp", "ImageEncoderWebp"}, {Format::DDS, "ImageDecoderDds", "ImageEncoderDds"},
        {Format::KTX, "ImageDecoderKtx", "ImageEncoderKtx"},    {Format::PVR, "ImageDecoderPvr", "ImageEncoderPvr"},
        {Format::PKM, "ImageDecoderPkm", "ImageEncoderPkm"},    {Format::ASTC, "ImageDecoderAstc", "ImageEncoderAstc"},
        {Format::TGA, "ImageDecoderTga", "ImageEncoderTga"},    {Format::HDR, "ImageDecoderHdr", "ImageEncoderHdr"},
        {Format::PFM, "ImageDecoderPfm", "ImageEncoderPfm"},    {Format::COUNT, "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(Vesk::ImageCodecNames::GetDecoderClassName(c.format)), c.decoder);
        EXPECT_EQ(Std(Vesk::ImageCodecNames::GetEncoderClassName(c.format)), c.encoder);
    }
}

TEST(StaticConstants, ImageFormatSignatures)
{
    using namespace Vesk::ImageCodecNames;
    EXPECT_EQ(Std(GetRadianceSignature()), "#?RADIANCE");
    EXPECT_EQ(Std(GetRgbeSignature()), "#?RGBE");
    EXPECT_EQ(Std(GetRgbeFormat()), "32-bit_rle_rgbe");
    EXPECT_EQ(Std(GetXyzeFormat()), "32-bit_rle_xyze");
    EXPECT_EQ(Std(GetPfmColorMagic()), "PF");
    EXPECT_EQ(Std(GetPfmGreyscaleMagic()), "Pf");
}

TEST(StaticConstants, BuiltInPackageRows)
{
    using Vesk::Core::BuiltInPackages;
    EXPECT_EQ(BuiltInPackages::GetCount(), 2);
    EXPECT_EQ(Std(BuiltInPackages::GetName(0)), "2.f");
    EXPECT_EQ(Std(BuiltInPackages::GetName(1)), "debug");
    EXPECT_EQ(Std(BuiltInPackages::GetName(2)), "");
    EXPECT_EQ(Std(BuiltInPackages::GetName(-1)), "");
    EXPECT_EQ(&BuiltInPackages::GetData(7), &Vesk::ConstData::GetEmpty());
}
} // namespace
