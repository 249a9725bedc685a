#include "engine/net/socket_data.h"
#include "engine/net/socket_packet.h"
#include "engine/net/system_socket_address.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Net::FrameLayout::kHeaderSize;
using Net::FrameLayout::kMaxPayloadSize;

std::vector<UInt8> Bytes(const ConstData& data)
{
    return std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize());
}

ConstData View(const std::vector<UInt8>& bytes, size_t from = 0, size_t count = ~size_t(0))
{
    count = std::min(count, bytes.size() - from);
    return ConstData(bytes.data() + from, count);
}

std::vector<UInt8> Header(const char* tag, UInt8 version, UInt32 length)
{
    std::vector<UInt8> header(tag, tag + 7);
    header.push_back(version);
    for (int i = 0; i < 4; ++i)
    {
        header.push_back(static_cast<UInt8>(length >> (8 * i)));
    }
    return header;
}

TEST(FrameTest, BuildFrameWritesTheHeaderBeforeThePayload)
{
    const char payload[] = "hello";
    const std::vector<UInt8> frame = Bytes(Net::BuildFrame(ConstData(payload, 5)));
    std::vector<UInt8> expected = Header("VeskNet", 1, 5);
    expected.insert(expected.end(), payload, payload + 5);
    EXPECT_EQ(frame, expected);
    // Payloads that no receiver would accept give no frame.
    EXPECT_EQ(Net::BuildFrame(ConstData()).GetByteSize(), 0u);
    Data tooLong;
    tooLong.Resize(kMaxPayloadSize + 1);
    EXPECT_EQ(Net::BuildFrame(tooLong).GetByteSize(), 0u);
    EXPECT_EQ(Net::BuildFrame(ConstData(tooLong.GetData(), kMaxPayloadSize)).GetByteSize(),
              kMaxPayloadSize + kHeaderSize);
}

TEST(FrameTest, AccumulatorRebuildsAFrameFromAnyChunking)
{
    std::vector<UInt8> payload(1000);
    for (size_t i = 0; i < payload.size(); ++i)
    {
        payload[i] = static_cast<UInt8>(i * 7);
    }
    const std::vector<UInt8> frame = Bytes(Net::BuildFrame(View(payload)));
    struct Case
    {
        const char* what;
        size_t chunk;
    };
    const Case cases[] = {{"single bytes", 1},
                          {"a header in three chunks of 4", 4},
                          {"header and part of the payload", 100},
                          {"the whole frame at once", frame.size()}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Net::SocketData data;
                                 for (size_t at = 0; at < frame.size(); at += c.chunk)
                                 {
                                     EXPECT_FALSE(data.IsComplete());
                                     EXPECT_TRUE(data.AddData(View(frame, at, c.chunk)));
                                     if (at + c.chunk < kHeaderSize)
                                     {
                                         EXPECT_EQ(data.GetExpectedSize(), 0u);
                                     }
                                 }
                                 ASSERT_TRUE(data.IsComplete());
                                 EXPECT_EQ(data.GetExpectedSize(), 1000u);
                                 EXPECT_EQ(data.GetPayloadSize(), 1000u);
                                 EXPECT_EQ(Bytes(data.GetPayload()), payload);
                             });
}

TEST(FrameTest, InvalidHeadersAreRejectedAndTheNextBytesStartAnew)
{
    struct Case
    {
        const char* what;
        std::vector<UInt8> header;
    };
    const Case cases[] = {
        {"version 2", Header("VeskNet", 2, 5)},
        {"another tag", Header("VeskNeT", 1, 5)},
        {"a payload length of 0, which could never complete", Header("VeskNet", 1, 0)},
        {"a payload longer than the limit", Header("VeskNet", 1, kMaxPayloadSize + 1)},
        {"the largest length a header can hold", Header("VeskNet", 1, 0xFFFFFFFFu)},
    };
    const std::vector<UInt8> good = Bytes(Net::BuildFrame(ConstData("abc", 3)));
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Net::SocketData data;
                                 std::vector<UInt8> chunk = c.header;
                                 chunk.insert(chunk.end(), {1, 2, 3});
                                 EXPECT_FALSE(data.AddData(View(chunk)));
                                 EXPECT_EQ(data.GetExpectedSize(), 0u);
                                 EXPECT_FALSE(data.IsInsideFrame());
                                 EXPECT_TRUE(data.AddData(View(good)));
                                 EXPECT_TRUE(data.IsComplete());
                             });
    // Version 0 is accepted, as is the limit itself.
    Net::SocketData old;
    EXPECT_TRUE(old.AddData(View(Header("VeskNet", 0, kMaxPayloadSize))));
    EXPECT_EQ(old.GetExpectedSize(), kMaxPayloadSize);
}

TEST(FrameTest, ReadSizeAsksForTheRestOfTheHeaderOrPayload)
{
    Net::SocketData data;
    EXPECT_EQ(data.GetReadSize(Net::FrameLayout::kMaxReadSize), kHeaderSize);
    EXPECT_TRUE(data.AddData(View(Header("VeskNet", 1, 1000000), 0, 5)));
    EXPECT_EQ(data.GetReadSize(Net::FrameLayout::kMaxReadSize), kHeaderSize - 5);
    EXPECT_TRUE(data.IsInsideFrame());
    EXPECT_TRUE(data.AddData(View(Header("VeskNet", 1, 1000000), 5)));
    std::vector<UInt8> part(200000);
    EXPECT_TRUE(data.AddData(View(part)));
    EXPECT_EQ(data.GetReadSize(Net::FrameLayout::kMaxReadSize), 800000u);
    EXPECT_EQ(data.GetReadSize(1000), 1000u);

    // Reads in place never ask for more than that, and fill the frame exactly.
    UInt32 size = 0;
    UInt32 total = 0;
    while (!data.IsComplete())
    {
        UInt8* space = data.GetReadSpace(Net::FrameLayout::kMaxReadSize, size);
        ASSERT_NE(space, nullptr);
        ASSERT_GT(size, 0u);
        ASSERT_LE(size, data.GetReadSize(Net::FrameLayout::kMaxReadSize));
        std::memset(space, 0x5A, size);
        EXPECT_TRUE(data.CommitRead(size));
        total += size;
    }
    EXPECT_EQ(total, 800000u);
    EXPECT_FALSE(data.IsInsideFrame());
    EXPECT_EQ(data.GetPayload().GetByteSize(), 1000000u);
    EXPECT_EQ(data.GetPayload().GetData()[999999], 0x5A);
    EXPECT_EQ(data.GetReadSpace(100, size), nullptr);
    data.Reset();
    EXPECT_EQ(data.GetReadSize(Net::FrameLayout::kMaxReadSize), kHeaderSize);
}

TEST(FrameTest, IdentificationRoundTrip)
{
    System::SocketAddress address;
    address.SetIpAddress(0x0A000001u);
    address.SetPort(4711);
    struct Case
    {
        const char* what;
        std::string name;
        std::string id;
        std::string expectedName;
        std::string expectedId;
        UInt64 payloadSize;
    };
    const std::string longName(300, 'n');
    const std::string longId(40, 'i');
    const Case cases[] = {
        {"plain", "Server", "abc", "Server", "abc", 48 + 6},
        {"an empty name gives a payload of exactly 48 bytes", "", "abc", "", "abc", 48},
        {"an id of 40 characters is sent as its first 32", "x", longId, "x", longId.substr(0, 32), 49},
        {"a name of 300 characters is sent as its first 256", longName, "", longName.substr(0, 256), "", 48 + 256},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const Data frame =
                                     Net::BuildIdentifyFrame(address, String(c.name.c_str()), String(c.id.c_str()));
                                 EXPECT_EQ(frame.GetByteSize(), c.payloadSize + kHeaderSize);
                                 Net::SocketData data;
                                 ASSERT_TRUE(data.AddData(frame));
                                 ASSERT_TRUE(data.IsComplete());
                                 Net::SocketPacket* packet = data.GetIdentifyPacket();
                                 ASSERT_NE(packet, nullptr);
                                 EXPECT_EQ(std::string(packet->GetName().Begin()), c.expectedName);
                                 EXPECT_EQ(std::string(packet->GetId().Begin()), c.expectedId);
                                 EXPECT_EQ(packet->GetAddress()->GetIpAddress(), 0x0A000001u);
                                 EXPECT_EQ(packet->GetAddress()->GetPort(), 4711);
                                 EXPECT_EQ(packet->GetData().GetByteSize(), 0u);
                                 delete packet;
                             });
}

TEST(FrameTest, PayloadsThatAreNotIdentificationsGiveNoPacket)
{
    const Data frame = Net::BuildIdentifyFrame(System::SocketAddress(), String("n"), String("i"));
    const std::vector<UInt8> good = Bytes(frame);
    for (size_t i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        std::vector<UInt8> bad = good;
        bad[kHeaderSize + i] ^= 0x20;
        Net::SocketData data;
        ASSERT_TRUE(data.AddData(View(bad)));
        EXPECT_EQ(data.GetIdentifyPacket(), nullptr);
    }
    // Short identification payloads read their missing fields as zero.
    Net::SocketData shortOne;
    ASSERT_TRUE(shortOne.AddData(Net::BuildFrame(ConstData("Identify\x01\x02", 10))));
    Net::SocketPacket* packet = shortOne.GetIdentifyPacket();
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->GetAddress()->GetIpAddress(), 0x0201u);
    EXPECT_EQ(packet->GetAddress()->GetPort(), 0);
    EXPECT_EQ(packet->GetId().GetLength(), 0);
    delete packet;
}
} // namespace
} // namespace Vesk::Testing
