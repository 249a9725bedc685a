#include "engine/base/enum_sizes.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/resource/factory.h"
#include "engine/resource/raw_image.h"
#include "engine/resource/raw_video_stream.h"
#include "engine/resource/tests/fake_image.h"
#include "engine/resource/tests/test_configuration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using Mode = IEnums::MipMapGenerationMode;
constexpr IEnums::PixelFormat kRgba = IEnums::PixelFormat::R8_G8_B8_A8;
constexpr IEnums::PixelFormat kRgb = IEnums::PixelFormat::R8_G8_B8;

std::vector<UInt8> Bytes(const ConstData& data)
{
    return std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize());
}
} // namespace

TEST(RawImage, AnswersForStreamZeroOnly)
{
    const RawImage image(kRgb, 5, 3);
    // R8_G8_B8 takes three bytes a pixel.
    EXPECT_EQ(IEnums::GetPixelFormatByteSize(kRgb), 3u);
    EXPECT_EQ(image.GetBytesPerRow(), 15u);
    EXPECT_EQ(image.GetNumberOfStreams(), 1u);
    EXPECT_EQ(image.GetRawPixelFormat(), kRgb);
    struct Case
    {
        UInt32 stream;
        UInt32 sizeX;
        UInt32 sizeY;
        UInt32 levels;
    };
    for (const Case& c : {Case{0, 5, 3, 1}, Case{1, 0, 0, 0}, Case{7, 0, 0, 0}})
    {
        EXPECT_EQ(image.GetPixelSizeX(c.stream), c.sizeX) << c.stream;
        EXPECT_EQ(image.GetPixelSizeY(c.stream), c.sizeY) << c.stream;
        EXPECT_EQ(image.GetNumberOfMipLevels(c.stream), c.levels) << c.stream;
        EXPECT_EQ(image.GetPixelFormat(c.stream), kRgb) << c.stream;
        EXPECT_EQ(image.GetTargetPixelFormat(c.stream), kRgb) << c.stream;
        EXPECT_EQ(image.GetStreamFormat(c.stream), IEnums::VideoStreamFormat::RAW) << c.stream;
    }
    EXPECT_EQ(image.GetType(), IEnums::ResourceType::IMAGE);
    EXPECT_EQ(image.GetFactory(), nullptr);
    EXPECT_EQ(image.GetId(), "");
    EXPECT_EQ(image.GetFileName(), "");
    EXPECT_EQ(image.GetFileType(), IEnums::FileType::UNKNOWN);
    EXPECT_EQ(image.GetFileCategory(), IEnums::FileCategory::DEFAULT);
    EXPECT_TRUE(image.GetObjectData().IsEmpty());
    // The native form needs level surfaces, which a raw stream has not; the object falls back to its (empty) data.
    Data out(const_cast<char*>("old"), 3);
    EXPECT_FALSE(image.CreateBinary(out, IEnums::VideoStreamFormat::RAW, kRgb, 0, 0));
    EXPECT_EQ(out.GetByteSize(), 3u);
    EXPECT_TRUE(image.CreateBinary(out));
    EXPECT_TRUE(out.IsEmpty());
}

TEST(RawImage, CreatesStreamsOnlyInItsOwnForm)
{
    const RawImage image(kRgba, 4, 2);
    struct Case
    {
        UInt32 stream;
        IEnums::PixelFormat format;
        UInt32 sizeX;
        UInt32 sizeY;
        UInt32 divisor;
        Bool created;
    };
    const Case cases[] = {
        {0, kRgba, 4, 2, 1, true},  {0, kRgba, 0, 0, 1, true},
        {0, kRgba, 0, 2, 1, true},  {1, kRgba, 4, 2, 1, false},
        {0, kRgb, 4, 2, 1, false},  {0, kRgba, 4, 2, 2, false},
        {0, kRgba, 4, 2, 0, false}, {0, kRgba, 2, 1, 1, false},
        {0, kRgba, 4, 3, 1, false}, {0, IEnums::PixelFormat::UNDEFINED, 0, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<IVideoStream> stream(
            image.CreateVideoStream(c.stream, c.format, c.sizeX, c.sizeY, c.divisor, Mode::FAST));
        EXPECT_EQ(stream != nullptr, c.created) << c.stream << " " << c.sizeX << "x" << c.sizeY << " /" << c.divisor;
    }
    EXPECT_EQ(std::unique_ptr<IVideoStream>(image.CreateVideoStream(1, Mode::NONE)), nullptr);
}

TEST(RawImage, StreamSharesTheImagePixels)
{
    const RawImage image(kRgba, 3, 2);
    std::unique_ptr<IVideoStream> writer(image.CreateVideoStream(0, Mode::DEFAULT));
    ASSERT_NE(writer, nullptr);
    // One level whatever the mode; the recoding parameters play no part.
    EXPECT_EQ(writer->GetNumberOfMipLevels(), 1u);
    EXPECT_EQ(writer->GetNumberOfPlanes(), 1u);
    EXPECT_EQ(writer->GetPixelFormat(), kRgba);
    EXPECT_EQ(writer->GetBytesPerPixel(), 4u);
    EXPECT_EQ(writer->GetMipSizeX(0), 3u);
    EXPECT_EQ(writer->GetMipSizeY(0), 2u);
    EXPECT_EQ(writer->GetMipRowSize(0), 12u);
    EXPECT_EQ(writer->GetMipDataSize(0), 24u);
    EXPECT_TRUE(writer->IsValidMipLevel(0, 0));

    ASSERT_TRUE(writer->CreateDecodedData());
    const MutableData& level = writer->GetMutablePixels(0, 0);
    ASSERT_EQ(level.GetByteSize(), 24u);
    // A fresh buffer is zero-filled.
    EXPECT_EQ(Bytes(level), std::vector<UInt8>(24, 0));
    for (UInt32 i = 0; i < 24; ++i)
    {
        level.GetData()[i] = static_cast<UInt8>(i * 7);
    }
    EXPECT_TRUE(writer->DestroyDecodedData());

    std::unique_ptr<IVideoStream> reader(image.CreateVideoStream(0, kRgba, 0, 0, 1, Mode::NONE));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetPixels(0, 0).GetData(), level.GetData());
    EXPECT_EQ(Bytes(reader->GetPixels(0, 0)), Bytes(level));
    EXPECT_EQ(reader->GetPixels(0, 0).GetData()[23], 161);
}

TEST(RawImage, StreamAnswersOutOfRangeAndFixedOperations)
{
    const RawImage image(kRgba, 3, 2);
    std::unique_ptr<IVideoStream> stream(image.CreateVideoStream(0, Mode::NONE));
    ASSERT_NE(stream, nullptr);
    for (const std::vector<UInt32>& pair : std::vector<std::vector<UInt32>>{{1, 0}, {0, 1}, {5, 5}})
    {
        const UInt32 level = pair[0];
        const UInt32 plane = pair[1];
        EXPECT_TRUE(stream->GetPixels(level, plane).IsEmpty());
        EXPECT_TRUE(stream->GetMutablePixels(level, plane).IsEmpty());
        EXPECT_FALSE(stream->IsValidMipLevel(level, plane));
        EXPECT_EQ(stream->GetPlaneMipSizeX(level, plane), 0u);
        EXPECT_EQ(stream->GetPlaneMipSizeY(level, plane), 0u);
        EXPECT_EQ(stream->GetPlaneMipRowSize(level, plane), 0u);
        EXPECT_EQ(stream->GetPlaneMipDataSize(level, plane), 0u);
    }
    EXPECT_EQ(stream->GetPlanePixelFormat(0), kRgba);
    EXPECT_EQ(stream->GetPlanePixelFormat(1), IEnums::PixelFormat::UNDEFINED);
    EXPECT_EQ(stream->GetPlaneBytesPerPixel(0), 4u);
    EXPECT_EQ(stream->GetPlaneBytesPerPixel(1), 0u);
    EXPECT_EQ(stream->GetPlaneMipRowSize(0, 0), 12u);
    EXPECT_EQ(stream->GetPlaneMipDataSize(0, 0), 24u);
    EXPECT_EQ(stream->GetSurface(0, 0), nullptr);
    EXPECT_EQ(stream->GetMutableSurface(0, 0), nullptr);
    EXPECT_FALSE(stream->IsValidMipLevelData(0, 0));

    EXPECT_EQ(stream->GetAuxNumber(), 1u);
    EXPECT_EQ(stream->GetAuxOffset(), 0u);
    EXPECT_EQ(std::vector<Double>(
                  {stream->GetAuxX(), stream->GetAuxY(), stream->GetAuxZ(), stream->GetAuxW(), stream->GetAuxT()}),
              std::vector<Double>(5, 0.0));
    EXPECT_TRUE(stream->IsAuxEnabled());
    EXPECT_FALSE(stream->UpdateAux());
    EXPECT_FALSE(stream->IsAuxValid());
    EXPECT_EQ(stream->GetAuxData(), nullptr);
    EXPECT_EQ(stream->GetAuxHandle(), nullptr);
    EXPECT_TRUE(stream->Evict());
    EXPECT_EQ(stream->GetAuxCount(), 1u);
    EXPECT_EQ(stream->GetAuxValue(), 0.0);
    EXPECT_TRUE(stream->SetAuxCount(4));
    EXPECT_TRUE(stream->SetAuxValue(2.5));
    EXPECT_EQ(stream->GetAuxCount(), 4u);
    EXPECT_EQ(stream->GetAuxValue(), 2.5);
    // Nothing is built or freed, so release needs no earlier acquire and may repeat.
    EXPECT_TRUE(stream->DestroyDecodedData());
    EXPECT_TRUE(stream->CreateDecodedData());
    EXPECT_TRUE(stream->CreateDecodedData());
    EXPECT_TRUE(stream->DestroyDecodedData());
    EXPECT_TRUE(stream->DestroyDecodedData());
    EXPECT_FALSE(stream->GetPixels(0, 0).IsEmpty());
}

TEST(RawVideoStream, LevelChainAndLevelData)
{
    RawVideoStream chain(nullptr, 0, kRgba, 5, 2, Mode::DEFAULT);
    std::vector<std::vector<UInt32>> sizes;
    for (UInt32 level = 0; level < chain.GetNumberOfMipLevels(); ++level)
    {
        sizes.push_back({chain.GetMipSizeX(level), chain.GetMipSizeY(level)});
        EXPECT_TRUE(chain.GetPixels(level, 0).IsEmpty());
        EXPECT_FALSE(chain.IsValidMipLevel(level, 0));
    }
    EXPECT_EQ(sizes, (std::vector<std::vector<UInt32>>{{5, 2}, {2, 1}, {1, 1}}));
    Data bytes("abcd", 4);
    EXPECT_FALSE(chain.SetMipLevelData(3, bytes));
    EXPECT_TRUE(chain.SetMipLevelData(2, bytes));
    EXPECT_EQ(chain.GetPixels(2, 0).GetData(), bytes.GetData());
    EXPECT_EQ(chain.GetMipDataSize(2), 4u);
    EXPECT_TRUE(chain.IsValidMipLevel(2, 0));
    EXPECT_EQ(RawVideoStream(nullptr, 0, kRgba, 0, 4, Mode::DEFAULT).GetNumberOfMipLevels(), 0u);
    EXPECT_EQ(RawVideoStream(nullptr, 0, kRgba, 5, 0, Mode::NONE).GetNumberOfMipLevels(), 0u);
}

TEST(RawVideoStream, ClonesOnlyToItsOwnFormWithoutData)
{
    const RawImage image(kRgba, 4, 4);
    std::unique_ptr<IVideoStream> single(image.CreateVideoStream(0, Mode::NONE));
    RawVideoStream chain(&image, 0, kRgba, 4, 4, Mode::FAST);
    ASSERT_NE(single, nullptr);
    struct Case
    {
        const IVideoStream* stream;
        int form; // arguments given: 4 (format, size, mode), 3 (format, size), 1 (format), 0
        IEnums::PixelFormat format;
        UInt32 sizeX;
        UInt32 sizeY;
        Mode mode;
        Bool cloned;
        UInt32 levels;
    };
    const Case cases[] = {
        {single.get(), 4, kRgba, 4, 4, Mode::NONE, true, 1}, {single.get(), 4, kRgba, 4, 4, Mode::DEFAULT, false, 0},
        {single.get(), 4, kRgb, 4, 4, Mode::NONE, false, 0}, {single.get(), 4, kRgba, 4, 2, Mode::NONE, false, 0},
        {single.get(), 3, kRgba, 4, 4, Mode::NONE, true, 1}, {single.get(), 3, kRgba, 2, 4, Mode::NONE, false, 0},
        {single.get(), 1, kRgba, 0, 0, Mode::NONE, true, 1}, {single.get(), 1, kRgb, 0, 0, Mode::NONE, false, 0},
        {single.get(), 0, kRgba, 0, 0, Mode::NONE, true, 1}, {&chain, 4, kRgba, 4, 4, Mode::GAMMA_CORRECT, true, 3},
        {&chain, 4, kRgba, 4, 4, Mode::NONE, false, 0},      {&chain, 0, kRgba, 0, 0, Mode::NONE, true, 3},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<IVideoStream> clone(c.form == 4   ? c.stream->Clone(c.format, c.sizeX, c.sizeY, c.mode)
                                            : c.form == 3 ? c.stream->Clone(c.format, c.sizeX, c.sizeY)
                                            : c.form == 1 ? c.stream->Clone(c.format)
                                                          : c.stream->Clone());
        const int row = static_cast<int>(&c - cases);
        ASSERT_EQ(clone != nullptr, c.cloned) << row;
        if (clone == nullptr)
        {
            continue;
        }
        EXPECT_EQ(clone->GetNumberOfMipLevels(), c.levels) << row;
        EXPECT_EQ(clone->GetPixelFormat(), kRgba) << row;
        EXPECT_EQ(clone->GetMipSizeX(0), 4u) << row;
        EXPECT_EQ(clone->GetMipSizeY(0), 4u) << row;
        // The clone has no level data: nothing to read and nothing writable.
        EXPECT_TRUE(clone->GetPixels(0, 0).IsEmpty()) << row;
        EXPECT_TRUE(clone->GetMutablePixels(0, 0).IsEmpty()) << row;
        EXPECT_FALSE(clone->IsValidMipLevel(0, 0)) << row;
        EXPECT_EQ(static_cast<const RawVideoStream*>(clone.get())->GetOwner(), &image) << row;
    }
}

TEST(ResourceFactory, CreatesAndDestroysOnlyRawImages)
{
    TestConfiguration configuration;
    IFactory* factory = Factory::Create(configuration.Get(), nullptr);
    ASSERT_NE(factory, nullptr);
    IImage* image = factory->CreateRawImage(kRgb, 2, 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetPixelSizeX(0), 2u);
    EXPECT_EQ(image->GetPixelFormat(0), kRgb);
    EXPECT_EQ(image->GetObjectInterface()->GetType(), IEnums::ResourceType::IMAGE);

    // Another image kind is not the factory's to delete.
    FakeImage other(kRgb, 1, 1, 1);
    IImage* otherPointer = &other;
    EXPECT_FALSE(factory->DestroyRawImage(otherPointer));
    EXPECT_EQ(otherPointer, &other);

    IImage* none = nullptr;
    EXPECT_FALSE(factory->DestroyRawImage(none));
    EXPECT_TRUE(factory->DestroyRawImage(image));
    EXPECT_EQ(image, nullptr);
    EXPECT_TRUE(Factory::Destroy(factory));
}
