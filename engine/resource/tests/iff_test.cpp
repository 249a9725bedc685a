#include "engine/resource/iff_chunk.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/memory_stream.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
std::vector<UInt8> Bytes(const Data& data)
{
    return std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize());
}

// A chunk file written by hand: header, then each chunk as tag, size and the given data bytes.
std::vector<UInt8> MakeFile(const char* type, std::vector<std::pair<const char*, std::vector<UInt8>>> chunks)
{
    std::vector<UInt8> bytes = {'V', 'E', 'S', 'K', 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(bytes.data() + 8, type, 4);
    for (auto& [tag, data] : chunks)
    {
        bytes.insert(bytes.end(), tag, tag + 4);
        UInt8 size[4];
        StoreLittleEndian32(size, static_cast<UInt32>(data.size()));
        bytes.insert(bytes.end(), size, size + 4);
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    StoreLittleEndian32(bytes.data() + 4, static_cast<UInt32>(bytes.size() - 8));
    return bytes;
}
} // namespace

TEST(IffData, WritesHeaderChunksAndCorrectsAlignment)
{
    IffData writer(IffTag("TEST"));
    UInt8* head = writer.CreateChunk(IffTag("HEAD"), 8 + 4, 2);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(LoadLittleEndian32(head + 4), 8u) << "6 data bytes are rounded to 8";
    std::memcpy(IffData::GetChunkData(head), "1.00", 4);
    EXPECT_EQ(writer.AddChunk(head), 1u);
    // A block laid out by hand with a data size of 5.
    UInt8* odd = static_cast<UInt8*>(std::calloc(16, 1));
    StoreBigEndian32(odd, IffTag("ODDS"));
    StoreLittleEndian32(odd + 4, 5);
    std::memset(odd + 8, 0xAA, 8); // bytes beyond the declared size must not leak into the file
    EXPECT_EQ(writer.AddChunk(odd), 2u);
    Data out;
    ASSERT_TRUE(writer.Create(out));
    const std::vector<UInt8> bytes = Bytes(out);
    ASSERT_EQ(bytes.size(), 12u + 16 + 16);
    EXPECT_EQ(LoadBigEndian32(bytes.data()), IffTag("VESK"));
    EXPECT_EQ(LoadLittleEndian32(bytes.data() + 4), bytes.size() - 8);
    EXPECT_EQ(LoadBigEndian32(bytes.data() + 8), IffTag("TEST"));
    EXPECT_EQ(LoadLittleEndian32(bytes.data() + 28 + 4), 8u);
    EXPECT_EQ(std::vector<UInt8>(bytes.end() - 3, bytes.end()), std::vector<UInt8>(3, 0));

    IffData bare;
    bare.AddChunk(bare.CreateChunk(IffTag("ABCD"), 8, 0));
    ASSERT_TRUE(bare.Create(out));
    EXPECT_EQ(out.GetByteSize(), 8u);
}

// Chunks that together pass the form's 32-bit length are refused instead of written with a wrapped length. The
// blocks only declare their sizes: a writer that did not check would read far beyond them.
TEST(IffData, AFormOfMoreThanFourGibibytesIsRefused)
{
    IffData writer(IffTag("TEST"));
    for (const UInt32 tag : {IffTag("BIG1"), IffTag("BIG2")})
    {
        UInt8* block = static_cast<UInt8*>(std::calloc(8, 1));
        StoreBigEndian32(block, tag);
        StoreLittleEndian32(block + 4, 0x7FFFFFFCu);
        writer.AddChunk(block);
    }
    Data out;
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(writer.Create(out)); });
    EXPECT_NE(printed.find("Error: The chunks are too large for one file (more than 4 GiB)."), std::string::npos);
    EXPECT_EQ(out.GetByteSize(), 0u);
}

TEST(IffStream, OpenChecksHeaderExactly)
{
    std::vector<UInt8> file = MakeFile("TEST", {{"HEAD", {'1', '.', '0', '0'}}});
    EXPECT_TRUE(IffStream(ConstData(file.data(), file.size()), IffTag("TEST")).Open());
    EXPECT_FALSE(IffStream(ConstData(file.data(), file.size()), IffTag("OTHR")).Open());
    EXPECT_FALSE(IffStream(ConstData(file.data(), file.size()), IffTag("RIFF"), IffTag("TEST")).Open());
    for (int delta : {-1, 1, 100})
    {
        std::vector<UInt8> changed = file;
        StoreLittleEndian32(changed.data() + 4, static_cast<UInt32>(file.size() - 8 + delta));
        EXPECT_FALSE(IffStream(ConstData(changed.data(), changed.size()), IffTag("TEST")).Open()) << delta;
    }
    EXPECT_FALSE(IffStream(ConstData(file.data(), 11), IffTag("TEST")).Open());
    EXPECT_FALSE(IffStream(ConstData()).Open());
    std::vector<UInt8> headerOnly = MakeFile("TEST", {});
    IffStream empty(ConstData(headerOnly.data(), headerOnly.size()), IffTag("TEST"));
    EXPECT_FALSE(empty.IsAtEnd()) << "not opened yet";
    ASSERT_TRUE(empty.Open());
    EXPECT_TRUE(empty.IsAtEnd());
}

TEST(IffStream, WalksChunksIncludingFinalEmptyOne)
{
    std::vector<UInt8> file =
        MakeFile("TEST", {{"HEAD", {'1', '.', '0', '0'}}, {"DATA", {1, 2, 3, 4, 5, 6, 7, 8}}, {"LAST", {}}});
    IffStream stream(ConstData(file.data(), file.size()), IffTag("TEST"));
    EXPECT_EQ(stream.GetChunk(0), nullptr) << "not opened";
    ASSERT_TRUE(stream.Open());
    EXPECT_NE(stream.GetChunk(IffTag("HEAD")), nullptr);
    EXPECT_EQ(stream.GetChunk(IffTag("DATA")), nullptr) << "look-ups never search forward";
    EXPECT_EQ(stream.GetChunkSize(IffTag("HEAD")), 12u);
    EXPECT_TRUE(stream.CheckChunkSize(IffTag("HEAD"), 8, 4));
    std::vector<UInt32> tags;
    while (!stream.IsAtEnd())
    {
        ASSERT_NE(stream.GetChunk(0), nullptr);
        tags.push_back(stream.GetChunkTag());
        ASSERT_TRUE(stream.NextChunk());
    }
    EXPECT_EQ(tags, (std::vector<UInt32>{IffTag("HEAD"), IffTag("DATA"), IffTag("LAST")}));
    EXPECT_FALSE(stream.NextChunk());
    ASSERT_TRUE(stream.Rewind());
    EXPECT_NE(stream.GetChunk(IffTag("HEAD")), nullptr);
    EXPECT_TRUE(stream.Close());
}

TEST(IffStream, DamagedSizesNeverReadOutsideOrLoop)
{
    struct Case
    {
        UInt32 size;
        const char* what;
    };
    const Case cases[] = {{0xFFFFFFF8u, "would wrap a 32-bit position"}, {0xFFFFFFFFu, "largest"}, {100, "past end"}};
    for (const Case& c : cases)
    {
        std::vector<UInt8> file = MakeFile("TEST", {{"HEAD", {'1', '.', '0', '0'}}, {"BIGS", {0, 0, 0, 0}}});
        StoreLittleEndian32(file.data() + 12 + 12 + 4, c.size);
        IffStream stream(ConstData(file.data(), file.size()), IffTag("TEST"));
        ASSERT_TRUE(stream.Open());
        int steps = 0;
        while (!stream.IsAtEnd() && steps < 10)
        {
            if (stream.GetChunkTag() == IffTag("BIGS"))
            {
                EXPECT_EQ(stream.GetChunk(0), nullptr) << c.what;
                EXPECT_FALSE(stream.GetChunkView(0).IsValid());
            }
            stream.NextChunk();
            ++steps;
        }
        EXPECT_EQ(steps, 2) << c.what;
    }
}

TEST(IffStream, BareListAndRiffWithOddSize)
{
    const UInt8 bare[] = {'A', 'B', 'C', 'D', 0, 0, 0, 0};
    IffStream list{ConstData(bare, sizeof bare)};
    ASSERT_TRUE(list.Open());
    EXPECT_FALSE(list.IsAtEnd());
    EXPECT_EQ(list.GetChunkTag(), IffTag("ABCD"));
    // RIFF keeps a pad byte after an odd chunk; this stream steps by the stored size only.
    std::vector<UInt8> riff = {'R', 'I', 'F', 'F', 0, 0, 0, 0,   'W', 'A', 'V', 'E', 'o', 'd', 'd', ' ',
                               3,   0,   0,   0,   1, 2, 3, 'd', 'a', 't', 'a', 0,   0,   0,   0};
    StoreLittleEndian32(riff.data() + 4, static_cast<UInt32>(riff.size() - 8));
    IffStream stream(ConstData(riff.data(), riff.size()), IffTag("RIFF"), IffTag("WAVE"));
    ASSERT_TRUE(stream.Open());
    ASSERT_TRUE(stream.NextChunk());
    EXPECT_EQ(stream.GetChunkTag(), IffTag("data"));
}

TEST(IffChunk, FieldsStringsAndArraysAreChecked)
{
    const UInt8 data[] = {0, 0, 0, 0, 1, 0, 0, 0, 'a', 'b', 0, 'c'};
    UInt8 chunk[8 + sizeof data] = {};
    std::memcpy(chunk + 8, data, sizeof data);
    IffChunk view(chunk, sizeof data);
    UInt32 value = 7;
    EXPECT_TRUE(view.ReadUInt32(4, value));
    EXPECT_EQ(value, 1u);
    EXPECT_FALSE(view.ReadUInt32(9, value));
    EXPECT_FALSE(view.ReadUInt32(0xFFFFFFFEu, value));
    EXPECT_EQ(view.GetUInt32(12, 99), 99u);
    String text;
    EXPECT_TRUE(view.GetString(8, 3, text));
    EXPECT_EQ(text, "ab");
    EXPECT_FALSE(view.GetString(8, 4, text)) << "last byte is not the terminator";
    EXPECT_FALSE(view.GetString(11, 2, text)) << "runs past the data";
    EXPECT_TRUE(view.GetString(100, 0, text));
    EXPECT_EQ(text, "");
    ConstData bytes;
    EXPECT_TRUE(view.GetBytes(12, 0, bytes));
    EXPECT_FALSE(view.GetBytes(4, 0xFFFFFFFFu, bytes));
    EXPECT_NE(view.GetUInt32Array(0, 3), nullptr);
    EXPECT_EQ(view.GetUInt32Array(4, 0x40000001u), nullptr) << "count times 4 overflows 32 bits";
}

TEST(MemoryStream, ReadsSeeksAndReopens)
{
    const char bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MemoryStream stream;
    EXPECT_FALSE(stream.Open(bytes, 0));
    EXPECT_TRUE(stream.IsAtEnd());
    EXPECT_EQ(stream.GetSize(), 0u);
    ASSERT_TRUE(stream.Open(bytes, 10));
    EXPECT_FALSE(stream.Open(bytes, 10));
    char out[4];
    EXPECT_EQ(stream.Read(out, 4), 4u);
    EXPECT_EQ(stream.Read(out, 4), 4u);
    EXPECT_EQ(stream.Read(out, 4), 2u);
    EXPECT_EQ(out[1], 9);
    EXPECT_TRUE(stream.IsAtEnd());
    EXPECT_EQ(stream.Read(out, 4), 0u);
    stream.SetPosition(100);
    EXPECT_EQ(stream.GetPosition(), 10u);
    EXPECT_TRUE(stream.Close());
    EXPECT_FALSE(stream.Close());
    ASSERT_TRUE(stream.Open(ConstData(bytes, 10)));
    EXPECT_EQ(stream.GetPosition(), 0u);
}
