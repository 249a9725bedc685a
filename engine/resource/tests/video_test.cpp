// Native videos read from hand-made VDEO files, their stream name, and how a video resource offers its bytes to the
// output devices that play them (recording devices stand in for the platform's decoders).
#include "engine/imaging/video_stream.h"
#include "engine/input/i_device_objects.h"
#include "engine/resource/factory.h"
#include "engine/resource/hex_conversion.h"
#include "engine/resource/tests/kind_reader.h"
#include "engine/resource/video.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using Words = std::vector<UInt32>;

// A device that records what it was asked and makes a stream only when told to.
struct RecordingDevice : Output::IVideoStreamDevice
{
    IVideoStream* CreateVideoStream(const String& name, const ConstData& bytes, UInt32 flags,
                                    IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY) override
    {
        asked.push_back(
            {std::string(name.Begin()), bytes.GetData(), bytes.GetByteSize(), flags, true, format, sizeX, sizeY});
        return Make();
    }
    IVideoStream* CreateVideoStream(const String& name, const ConstData& bytes, UInt32 flags) override
    {
        asked.push_back({std::string(name.Begin()), bytes.GetData(), bytes.GetByteSize(), flags, false,
                         IEnums::PixelFormat::UNDEFINED, 0, 0});
        return Make();
    }
    IVideoStream* Make() const
    {
        return plays ? new Util::VideoStream(IEnums::PixelFormat::R8_G8_B8_A8, 2, 2, IEnums::MipMapGenerationMode::NONE)
                     : nullptr;
    }

    struct Request
    {
        std::string name;
        const UInt8* bytes;
        UInt64 size;
        UInt32 flags;
        Bool withFormat;
        IEnums::PixelFormat format;
        UInt32 sizeX;
        UInt32 sizeY;
    };
    Bool plays = false;
    std::vector<Request> asked;
};

struct DeviceList : Output::IDeviceHandler
{
    Output::IVideoStreamDevice* GetVideoStreamDevice(UInt32 index) const override
    {
        return index < devices.size() ? devices[index] : nullptr;
    }
    std::vector<Output::IVideoStreamDevice*> devices;
};

// A VDEO file whose DATA chunk holds the payload bytes 0, 1, 2, ... with the given digest byte repeated.
Data VideoFile(UInt32 payloadSize, UInt8 digestByte, const char* version = "1.00", UInt32 dataChunks = 1)
{
    Words data = {payloadSize, 24};
    for (UInt32 i = 0; i < 4; ++i)
    {
        data.push_back(digestByte * 0x01010101u);
    }
    std::vector<UInt8> payload((payloadSize + 3) / 4 * 4, 0);
    for (UInt32 i = 0; i < payloadSize; ++i)
    {
        payload[i] = static_cast<UInt8>(i);
    }
    for (size_t i = 0; i < payload.size(); i += 4)
    {
        data.push_back(Util::LoadLittleEndian32(payload.data() + i));
    }
    std::vector<WordChunk> chunks = {{"HEAD", Head(version, {})}};
    for (UInt32 i = 0; i < dataChunks; ++i)
    {
        chunks.push_back({"DATA", data});
    }
    return WordFile("VDEO", chunks);
}

class VideoTest : public testing::Test
{
protected:
    VideoTest() : mFactory(Factory::Create(mConfiguration.Get(), &mDevices, nullptr))
    {
        mFactory->Init();
        mDevices.devices = {&mFirst, &mSecond};
    }
    ~VideoTest() override
    {
        if (mObject != nullptr)
        {
            mFactory->GetNativeObjectFactory()->DestroyObject(mObject);
        }
        mFactory->DeInit();
        Factory::Destroy(mFactory);
    }
    NativeVideo* Read(const Data& file)
    {
        mFile = file;
        Bool releasable = true;
        mObject = mFactory->GetNativeObjectFactory()->CreateObject(IEnums::ResourceType::VIDEO, nullptr, String("clip"),
                                                                   String("clip.vdeo"), IEnums::FileCategory::ROOT,
                                                                   mFile, releasable, mResult);
        return dynamic_cast<NativeVideo*>(mObject);
    }

    TestConfiguration mConfiguration;
    DeviceList mDevices;
    RecordingDevice mFirst;
    RecordingDevice mSecond;
    IFactory* mFactory;
    Data mFile;
    IObject* mObject = nullptr;
    Result mResult;
};

TEST_F(VideoTest, APayloadOf1000BytesIsNamedByItsDigestAndSize)
{
    NativeVideo* video = Read(VideoFile(1000, 0xAB));
    ASSERT_NE(video, nullptr) << testing::PrintToString(ErrorTexts(mResult));
    EXPECT_EQ(video->GetType(), IEnums::ResourceType::VIDEO);
    EXPECT_EQ(video->GetFileType(), IEnums::FileType::VESK);
    EXPECT_EQ(std::string(video->GetStreamName().Begin()), "abababababababababababababababab000003e8");
    ASSERT_EQ(video->GetPayload().GetByteSize(), 1000u);
    EXPECT_EQ(video->GetPayload().GetData()[999], static_cast<UInt8>(999));
    EXPECT_EQ(video->GetNumberOfStreams(), 1u);
    Data written;
    ASSERT_TRUE(video->CreateBinary(written));
    EXPECT_EQ(Bytes(written), Bytes(mFile));
    // The importers' writer makes the same file from the payload and digest.
    const std::vector<UInt8> digest(16, 0xAB);
    Data native;
    ASSERT_TRUE(Video::WriteNativeVideo(video->GetPayload(), digest.data(), native));
    EXPECT_EQ(Bytes(native), Bytes(mFile));
    // Zero digests give 32 zeros.
    const UInt8 zeros[16] = {};
    EXPECT_EQ(std::string(Video::MakeStreamName(zeros, 1000).Begin()), std::string(32, '0') + "000003e8");
}

TEST_F(VideoTest, StreamsComeFromTheFirstDeviceThatPlaysTheBytes)
{
    NativeVideo* video = Read(VideoFile(16, 1));
    ASSERT_NE(video, nullptr);
    mSecond.plays = true;
    std::unique_ptr<IVideoStream> stream(video->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE));
    EXPECT_NE(stream, nullptr);
    ASSERT_EQ(mFirst.asked.size(), 1u);
    ASSERT_EQ(mSecond.asked.size(), 1u);
    EXPECT_EQ(mFirst.asked[0].name, std::string(video->GetStreamName().Begin()));
    EXPECT_EQ(mFirst.asked[0].bytes, video->GetPayload().GetData());
    EXPECT_EQ(mFirst.asked[0].size, 16u);
    EXPECT_EQ(mFirst.asked[0].flags, 0u);
    EXPECT_FALSE(mFirst.asked[0].withFormat);

    struct Case
    {
        const char* what;
        UInt32 stream;
        UInt32 sizeX;
        UInt32 sizeY;
        IEnums::MipMapGenerationMode mode;
        Bool made;
        Bool withFormat; // of the request the device saw
    };
    const Case cases[] = {
        {"both sizes ask with format and size", 0, 64, 32, IEnums::MipMapGenerationMode::NONE, true, true},
        {"one size asks without them", 0, 64, 0, IEnums::MipMapGenerationMode::NONE, true, false},
        {"a mode other than NONE asks nobody", 0, 64, 32, IEnums::MipMapGenerationMode::DEFAULT, false, false},
        {"stream 1 asks nobody", 1, 64, 32, IEnums::MipMapGenerationMode::NONE, false, false},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mSecond.asked.clear();
                                 std::unique_ptr<IVideoStream> made(video->CreateVideoStream(
                                     c.stream, IEnums::PixelFormat::B8_G8_R8_A8, c.sizeX, c.sizeY, 3, c.mode));
                                 EXPECT_EQ(made != nullptr, c.made);
                                 ASSERT_EQ(mSecond.asked.size(), c.made ? 1u : 0u);
                                 if (c.made)
                                 {
                                     EXPECT_EQ(mSecond.asked[0].withFormat, c.withFormat);
                                     EXPECT_EQ(mSecond.asked[0].sizeX, c.withFormat ? c.sizeX : 0u);
                                 }
                             });
    // No device plays the bytes: no stream.
    mSecond.plays = false;
    EXPECT_EQ(video->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE), nullptr);
}

TEST_F(VideoTest, AVideoWithoutAnOutputDeviceHandlerMakesNoStream)
{
    Bool releasable = true;
    Result result;
    const Data file = VideoFile(8, 0);
    std::unique_ptr<IObject> object(NativeVideo::Create(nullptr, nullptr, IEnums::ResourceType::VIDEO, nullptr,
                                                        String("v"), String(), IEnums::FileCategory::ROOT, file,
                                                        releasable, result));
    auto* video = dynamic_cast<NativeVideo*>(object.get());
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetOutputDeviceHandler(), nullptr);
    EXPECT_EQ(video->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE), nullptr);
}

TEST_F(VideoTest, DamagedFilesAreRefused)
{
    struct Case
    {
        const char* what;
        Data file;
        std::string message; // empty: the bytes are accepted
    };
    Data beyond = VideoFile(8, 0);
    // The payload size field of the DATA chunk (file header 12, HEAD chunk 12, DATA header 8).
    Util::IffData::WriteUInt32(beyond.GetData() + 24, 0, 9000);
    const Case cases[] = {
        {"two data chunks", VideoFile(8, 0, "1.00", 2), "File cannot contain more than one data chunk"},
        {"version 1.01", VideoFile(8, 0, "1.01"), "Version mismatch for resource file 'clip.vdeo'"},
        {"a payload beyond its chunk", beyond, "Corrupt data chunk in file 'clip.vdeo'"},
        {"no data chunk", VideoFile(0, 0, "1.00", 0), ""},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mResult = Result();
                                 NativeVideo* video = Read(c.file);
                                 EXPECT_EQ(video != nullptr, c.message.empty());
                                 if (!c.message.empty())
                                 {
                                     ASSERT_EQ(mResult.GetNumberOfErrors(), 1u);
                                     EXPECT_EQ(mResult.GetErrorCode(0), kParsingError);
                                     EXPECT_EQ(ErrorTexts(mResult)[0], c.message);
                                 }
                                 if (mObject != nullptr)
                                 {
                                     mFactory->GetNativeObjectFactory()->DestroyObject(mObject);
                                     mObject = nullptr;
                                 }
                             });
    IEnums::ResourceType kind = IEnums::ResourceType::DEFAULT;
    Bool headerFound = false;
    Bool versionSupported = false;
    EXPECT_TRUE(NativeVideo::GetObjectInfo(VideoFile(8, 0), IEnums::ResourceType::VIDEO, String(), &kind, nullptr,
                                           &headerFound, &versionSupported));
    EXPECT_EQ(kind, IEnums::ResourceType::VIDEO);
    EXPECT_FALSE(NativeVideo::GetObjectInfo(VideoFile(8, 0), IEnums::ResourceType::IMAGE, String(), nullptr, nullptr,
                                            nullptr, nullptr));
    versionSupported = false;
    EXPECT_FALSE(NativeVideo::GetObjectInfo(VideoFile(8, 0, "1.01"), IEnums::ResourceType::VIDEO, String(), nullptr,
                                            nullptr, &headerFound, &versionSupported));
    EXPECT_FALSE(versionSupported);
}
} // namespace
