// MP4 and WMV files as video resources: which first bytes each class claims, the stream name from the file's MD5,
// and the native form they write, read back by the native video class.
#include "engine/importers/mp4_video.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/wmv_video.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/md5.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vesk::Resource
{
namespace
{
using Testing::ImporterEngine;

// An MP4 start: an "ftyp" box of the given size and major brand, then zeros up to total bytes.
std::string Mp4Start(UInt32 boxSize, const char* brand, size_t total)
{
    std::string bytes(total, '\0');
    const char size[4] = {static_cast<char>(boxSize >> 24), static_cast<char>(boxSize >> 16),
                          static_cast<char>(boxSize >> 8), static_cast<char>(boxSize)};
    bytes.replace(0, 4, size, 4);
    bytes.replace(4, 4, "ftyp");
    bytes.replace(8, 4, brand);
    return bytes;
}

const char kAsfGuid[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";

std::string AsfStart(size_t total)
{
    std::string bytes(total, '\x55');
    bytes.replace(0, total < 16 ? total : 16, kAsfGuid, total < 16 ? total : 16);
    return bytes;
}

TEST(VideoFiles, EachClassClaimsOnlyItsContainer)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        IEnums::FileType fileType; // UNKNOWN: no class claims the bytes
    };
    const Case cases[] = {
        {"an ftyp box of 24 bytes with brand mp42", Mp4Start(24, "mp42", 40), IEnums::FileType::MP4},
        {"brand isom", Mp4Start(16, "isom", 16), IEnums::FileType::MP4},
        {"brand 3gp4", Mp4Start(12, "3gp4", 12), IEnums::FileType::MP4},
        {"an unknown brand", Mp4Start(24, "qt  ", 40), IEnums::FileType::UNKNOWN},
        {"a box larger than the data", Mp4Start(44, "mp42", 40), IEnums::FileType::UNKNOWN},
        {"a box size that is no multiple of 4", Mp4Start(22, "mp42", 40), IEnums::FileType::UNKNOWN},
        {"11 bytes", Mp4Start(8, "mp42", 12).substr(0, 11), IEnums::FileType::UNKNOWN},
        {"an ASF header", AsfStart(30), IEnums::FileType::WMV},
        {"exactly the ASF GUID", AsfStart(16), IEnums::FileType::WMV},
        {"15 bytes of the ASF GUID", AsfStart(15), IEnums::FileType::UNKNOWN},
    };
    ImporterEngine engine;
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            const ConstData data = Testing::Bytes(c.bytes);
            for (IEnums::ResourceType type : {IEnums::ResourceType::VIDEO, IEnums::ResourceType::DEFAULT})
            {
                Bool releasable = true;
                Result result;
                IObject* object = engine.factory->GetNativeObjectFactory()->CreateObject(
                    type, nullptr, String("v"), String("v.bin"), IEnums::FileCategory::ROOT, data, releasable, result);
                const auto* video = dynamic_cast<const Video*>(object);
                EXPECT_EQ(video != nullptr, c.fileType != IEnums::FileType::UNKNOWN);
                EXPECT_TRUE(result.IsClean());
                if (video != nullptr)
                {
                    EXPECT_EQ(video->GetFileType(), c.fileType);
                    EXPECT_FALSE(releasable) << "the video keeps the mapped bytes";
                }
                engine.factory->GetNativeObjectFactory()->DestroyObject(object);
            }
            // Identify agrees; another kind is never claimed.
            IEnums::ResourceType kind = IEnums::ResourceType::DEFAULT;
            IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
            Bool valid = false;
            Bool supported = false;
            const Bool identified =
                Mp4Video::Identify(data, IEnums::ResourceType::VIDEO, String(), &kind, &fileType, &valid, &supported) ||
                WmvVideo::Identify(data, IEnums::ResourceType::VIDEO, String(), &kind, &fileType, &valid, &supported);
            EXPECT_EQ(identified, c.fileType != IEnums::FileType::UNKNOWN);
            EXPECT_EQ(fileType, c.fileType);
            EXPECT_EQ(valid && supported, identified);
            EXPECT_FALSE(
                Mp4Video::Identify(data, IEnums::ResourceType::IMAGE, String(), nullptr, nullptr, nullptr, nullptr));
            EXPECT_FALSE(
                WmvVideo::Identify(data, IEnums::ResourceType::AUDIO, String(), nullptr, nullptr, nullptr, nullptr));
        });
}

TEST(VideoFiles, TheNativeFormCarriesTheFileAndItsDigest)
{
    ImporterEngine engine;
    // A 1000-byte file: the stream name is the MD5 in hex and 000003e8.
    const std::string file = Mp4Start(24, "mp42", 1000);
    Bool releasable = true;
    Result result;
    std::unique_ptr<IObject> object(Mp4Video::Create(nullptr, nullptr, IEnums::ResourceType::VIDEO, nullptr,
                                                     String("v"), String(), IEnums::FileCategory::ROOT,
                                                     Testing::Bytes(file), releasable, result));
    const auto* mp4 = dynamic_cast<const Mp4Video*>(object.get());
    ASSERT_NE(mp4, nullptr);
    Util::Md5 md5;
    const std::string digest(md5.CalculateHexString(Testing::Bytes(file)).Begin());
    EXPECT_EQ(std::string(mp4->GetStreamName().Begin()), digest + "000003e8");
    EXPECT_EQ(const_cast<Mp4Video*>(mp4)->CreateVideoStream(1, IEnums::MipMapGenerationMode::NONE), nullptr);

    // Written to VDEO and read back, it plays under the same name.
    Data native;
    ASSERT_TRUE(mp4->CreateBinary(native));
    IObject* read = engine.factory->GetNativeObjectFactory()->CreateObject(
        IEnums::ResourceType::VIDEO, nullptr, String("n"), String("n.vdeo"), IEnums::FileCategory::ROOT, native,
        releasable, result);
    const auto* back = dynamic_cast<const NativeVideo*>(read);
    ASSERT_NE(back, nullptr) << result.GetNumberOfErrors();
    EXPECT_EQ(back->GetStreamName(), mp4->GetStreamName());
    ASSERT_EQ(back->GetPayload().GetByteSize(), file.size());
    EXPECT_EQ(std::memcmp(back->GetPayload().GetData(), file.data(), file.size()), 0);
    engine.factory->GetNativeObjectFactory()->DestroyObject(read);

    // A 10-byte video: a DATA chunk of 36 bytes, the video padded with two zeros.
    const std::string small = AsfStart(16).substr(0, 10);
    const UInt8 digestBytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Data tiny;
    ASSERT_TRUE(Video::WriteNativeVideo(Testing::Bytes(small), digestBytes, tiny));
    ASSERT_EQ(tiny.GetByteSize(), 12u + 12u + 8u + 36u);
    const UInt8* data = tiny.GetData() + 12 + 12;
    EXPECT_EQ(std::memcmp(data, "DATA", 4), 0);
    EXPECT_EQ(Util::LoadLittleEndian32(data + 4), 36u);
    EXPECT_EQ(Util::LoadLittleEndian32(data + 8), 10u);
    EXPECT_EQ(Util::LoadLittleEndian32(data + 12), 24u);
    EXPECT_EQ(std::memcmp(data + 16, digestBytes, 16), 0);
    EXPECT_EQ(std::memcmp(data + 32, small.data(), 10), 0);
    EXPECT_EQ(data[42], 0);
    EXPECT_EQ(data[43], 0);
}
} // namespace
} // namespace Vesk::Resource
