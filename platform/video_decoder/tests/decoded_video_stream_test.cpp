// Video clips made with the ffmpeg program (MP4 with MPEG-4 video, WMV with Windows Media Video 8), played as MP4
// and WMV video resources through the decoder device: frame count, size and pixels against ffmpeg's own decode.
#include "engine/importers/importer_classes.h"
#include "engine/importers/mp4_video.h"
#include "engine/importers/wmv_video.h"
#include "engine/resource/factory.h"
#include "engine/resource/tests/test_configuration.h"
#include "platform/video_decoder/decoded_video_stream.h"
#include "platform/video_decoder/video_decoder_device.h"
#include "testing/case_table.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Vesk::Platform
{
namespace
{
constexpr UInt32 kWidth = 64;
constexpr UInt32 kHeight = 48;
constexpr UInt32 kFrames = 12;
constexpr UInt32 kRate = 10;
// ffmpeg and the device decode and convert with the same libraries and scaler flags: the pixels are equal.
constexpr int kTolerance = 0;

struct Clip
{
    const char* what;
    const char* file;
    const char* codec;
    IEnums::FileType fileType;
};
const Clip kClips[] = {{"MP4", "clip.mp4", "mpeg4", IEnums::FileType::MP4},
                       {"WMV", "clip.wmv", "wmv2", IEnums::FileType::WMV}};

struct DeviceList : Output::IDeviceHandler
{
    Output::IVideoStreamDevice* GetVideoStreamDevice(UInt32 index) const override
    {
        return index == 0 ? const_cast<VideoDecoderDevice*>(&device) : nullptr;
    }
    VideoDecoderDevice device;
};

class DecodedVideoStreamTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sFolder = new TestSupport::TemporaryFolder("vesk-video");
        for (const Clip& clip : kClips)
        {
            const std::string path = sFolder->Path(clip.file);
            ASSERT_EQ(TestSupport::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                               "testsrc=size=" + std::to_string(kWidth) + "x" +
                                                   std::to_string(kHeight) + ":rate=" + std::to_string(kRate),
                                               "-frames:v", std::to_string(kFrames), "-c:v", clip.codec, "-pix_fmt",
                                               "yuv420p", path}),
                      0)
                << "the ffmpeg program makes " << clip.file;
            ASSERT_EQ(TestSupport::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "rawvideo",
                                               "-pix_fmt", "rgba", path + ".rgba"}),
                      0);
            ASSERT_EQ(
                TestSupport::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-frames:v", "1", "-vf",
                                         "scale=32:24", "-f", "rawvideo", "-pix_fmt", "bgra", path + ".small.bgra"}),
                0);
        }
    }
    static void TearDownTestSuite()
    {
        delete sFolder;
        sFolder = nullptr;
    }

    DecodedVideoStreamTest() : mFactory(Resource::Factory::Create(mConfiguration.Get(), &mDevices, nullptr))
    {
        Resource::BindImporterClasses();
        mFactory->Init();
    }
    ~DecodedVideoStreamTest() override
    {
        for (Resource::IObject* object : mObjects)
        {
            mFactory->GetNativeObjectFactory()->DestroyObject(object);
        }
        mFactory->DeInit();
        Resource::Factory::Destroy(mFactory);
    }

    // The clip's video resource, read by the native object factory from the file's bytes.
    Resource::Video* Load(const Clip& clip)
    {
        mBytes.push_back(std::make_unique<std::string>(TestSupport::ReadWholeFile(sFolder->Path(clip.file))));
        const std::string& bytes = *mBytes.back();
        Bool releasable = true;
        Result result;
        Resource::IObject* object = mFactory->GetNativeObjectFactory()->CreateObject(
            IEnums::ResourceType::VIDEO, nullptr, String("clip"), String(clip.file), IEnums::FileCategory::ROOT,
            ConstData(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size()), releasable, result);
        mObjects.push_back(object);
        return dynamic_cast<Resource::Video*>(object);
    }

    static std::string Reference(const Clip& clip, const char* suffix)
    {
        return TestSupport::ReadWholeFile(sFolder->Path(clip.file) + suffix);
    }

    // The largest difference between the level's pixels and the reference frame.
    static int MaxDifference(const IVideoStream& stream, const std::string& reference, size_t frame)
    {
        const ConstData& pixels = stream.GetPixels(0, 0);
        const size_t size = pixels.GetByteSize();
        if (reference.size() < (frame + 1) * size)
        {
            return 256;
        }
        int largest = 0;
        for (size_t i = 0; i < size; ++i)
        {
            const int difference = std::abs(static_cast<int>(pixels.GetData()[i]) -
                                            static_cast<int>(static_cast<UInt8>(reference[frame * size + i])));
            largest = std::max(largest, difference);
        }
        return largest;
    }

    static TestSupport::TemporaryFolder* sFolder;
    Resource::TestConfiguration mConfiguration;
    DeviceList mDevices;
    Resource::IFactory* mFactory;
    std::vector<std::unique_ptr<std::string>> mBytes;
    std::vector<Resource::IObject*> mObjects;
};

TestSupport::TemporaryFolder* DecodedVideoStreamTest::sFolder = nullptr;

TEST_F(DecodedVideoStreamTest, ClipsPlayFrameByFrameAsFfmpegDecodesThem)
{
    TestSupport::ForEachCase(
        kClips,
        [&](const Clip& clip)
        {
            Resource::Video* video = Load(clip);
            ASSERT_NE(video, nullptr);
            EXPECT_EQ(video->GetFileType(), clip.fileType);
            std::unique_ptr<IVideoStream> stream(video->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE));
            ASSERT_NE(stream, nullptr);
            const std::string reference = Reference(clip, ".rgba");
            const size_t frameSize = kWidth * kHeight * 4;
            ASSERT_EQ(reference.size() % frameSize, 0u);
            EXPECT_EQ(stream->GetAuxNumber(), reference.size() / frameSize) << "the frames ffmpeg decodes";
            EXPECT_EQ(stream->GetAuxNumber(), kFrames);
            EXPECT_EQ(stream->GetPixelFormat(), IEnums::PixelFormat::R8_G8_B8_A8);
            EXPECT_EQ(stream->GetMipSizeX(0), kWidth);
            EXPECT_EQ(stream->GetMipSizeY(0), kHeight);
            EXPECT_EQ(stream->GetNumberOfMipLevels(), 1u);
            EXPECT_TRUE(stream->IsAuxValid());
            EXPECT_LE(MaxDifference(*stream, reference, 0), kTolerance) << "the first frame";

            // Moving the time shows the frame of that time; moving back starts again from the first frame.
            const struct
            {
                Double seconds;
                Bool changed;
                UInt32 frame;
            } moves[] = {{0.55, true, 5}, {0.59, false, 5}, {0.1, true, 1}, {100.0, true, kFrames - 1}, {0.0, true, 0}};
            for (const auto& move : moves)
            {
                SCOPED_TRACE(move.seconds);
                EXPECT_EQ(stream->SetAuxValue(move.seconds), move.changed);
                EXPECT_NEAR(stream->GetAuxT(), move.frame / static_cast<Double>(kRate), 1e-9);
                EXPECT_LE(MaxDifference(*stream, reference, move.frame), kTolerance);
            }
        });
}

TEST_F(DecodedVideoStreamTest, AStreamCanBeAskedForAnotherFormatAndSize)
{
    for (const Clip& clip : kClips)
    {
        SCOPED_TRACE(clip.what);
        Resource::Video* video = Load(clip);
        ASSERT_NE(video, nullptr);
        std::unique_ptr<IVideoStream> stream(video->CreateVideoStream(0, IEnums::PixelFormat::B8_G8_R8_A8, 32, 24, 1,
                                                                      IEnums::MipMapGenerationMode::NONE));
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->GetPixelFormat(), IEnums::PixelFormat::B8_G8_R8_A8);
        EXPECT_EQ(stream->GetMipSizeX(0), 32u);
        EXPECT_EQ(stream->GetMipSizeY(0), 24u);
        EXPECT_LE(MaxDifference(*stream, Reference(clip, ".small.bgra"), 0), kTolerance);
    }
}

TEST_F(DecodedVideoStreamTest, WhatTheDeviceCannotPlayGivesNoStream)
{
    const std::string clip = TestSupport::ReadWholeFile(sFolder->Path("clip.mp4"));
    const ConstData bytes(reinterpret_cast<const UInt8*>(clip.data()), clip.size());
    const std::string noise(4096, '\x5a');
    struct Case
    {
        const char* what;
        ConstData bytes;
        IEnums::PixelFormat format;
        UInt32 sizeX;
        UInt32 sizeY;
    };
    const Case cases[] = {
        {"bytes that are no video", ConstData(reinterpret_cast<const UInt8*>(noise.data()), noise.size()),
         IEnums::PixelFormat::UNDEFINED, 0, 0},
        {"a clip cut short", ConstData(bytes.GetData(), 200), IEnums::PixelFormat::UNDEFINED, 0, 0},
        {"no bytes", ConstData(), IEnums::PixelFormat::UNDEFINED, 0, 0},
        {"a format the device does not make", bytes, IEnums::PixelFormat::L8, 0, 0},
        {"one size only", bytes, IEnums::PixelFormat::R8_G8_B8_A8, 32, 0},
        {"a size beyond the limit", bytes, IEnums::PixelFormat::R8_G8_B8_A8, DecodedVideoStream::kMaxSize + 1, 8},
    };
    TestSupport::ForEachCase(cases, [](const Case& c)
                             { EXPECT_EQ(DecodedVideoStream::Open(c.bytes, c.format, c.sizeX, c.sizeY), nullptr); });
}
} // namespace
} // namespace Vesk::Platform
