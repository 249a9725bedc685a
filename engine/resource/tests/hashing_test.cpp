#include "engine/resource/byte_order.h"
#include "engine/resource/crc32.h"
#include "engine/resource/hex_conversion.h"
#include "engine/resource/md5.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
std::vector<UInt8> RandomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<UInt8> bytes(n);
    for (auto& b : bytes)
    {
        b = static_cast<UInt8>(rng());
    }
    return bytes;
}

// The MD5 text that the coreutils md5sum program prints for the bytes (run with an argument vector, no shell).
std::string Md5sumOf(const std::vector<UInt8>& bytes)
{
    const TestSupport::TemporaryFolder folder("vesk-md5");
    const std::string input = folder.Path("in.bin");
    const std::string output = folder.Path("out.txt");
    TestSupport::WriteWholeBytes(input, bytes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = "md5sum";
    std::string inputArgument = input;
    char* argv[] = {program.data(), inputArgument.data(), nullptr};
    pid_t pid = 0;
    std::string text;
    if (posix_spawnp(&pid, "md5sum", &actions, nullptr, argv, environ) == 0)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        text = TestSupport::ReadWholeFile(output).substr(0, 32);
    }
    posix_spawn_file_actions_destroy(&actions);
    return text;
}

struct HashInput
{
    const char* name;
    std::vector<UInt8> bytes;
};

std::vector<HashInput> HashInputs()
{
    std::vector<HashInput> inputs = {{"empty", {}}, {"one byte", {0x61}}, {"digits", {}}};
    const char* digits = "123456789";
    inputs[2].bytes.assign(digits, digits + 9);
    for (size_t n : {55u, 56u, 63u, 64u, 65u, 1000u, 3u << 20})
    {
        inputs.push_back({"random", RandomBytes(n, static_cast<unsigned>(n))});
    }
    return inputs;
}
} // namespace

TEST(Crc32, EqualsZlibOnTableOfInputs)
{
    for (const HashInput& input : HashInputs())
    {
        const uLong expected = crc32(crc32(0L, Z_NULL, 0), input.bytes.data(), static_cast<uInt>(input.bytes.size()));
        Crc32 crc;
        EXPECT_EQ(crc.Calculate(input.bytes.data(), input.bytes.size()), expected) << input.name << input.bytes.size();
        EXPECT_EQ(crc.Calculate(ConstData(input.bytes.data(), input.bytes.size())), expected);
        EXPECT_EQ(crc.GetValue(), expected);
    }
}

TEST(Crc32, EqualsZlibAtEveryLengthAndAlignmentAroundTheBlockSizes)
{
    // Long inputs are folded 64 and 16 bytes at a time where the processor can, the rest byte by byte.
    const std::vector<UInt8> bytes = RandomBytes(600, 7);
    for (size_t offset = 0; offset < 16; ++offset)
    {
        for (size_t length = 0; length + offset <= bytes.size(); length += length < 200 ? 1 : 97)
        {
            const UInt8* start = bytes.data() + offset;
            const uLong expected = crc32(crc32(0L, Z_NULL, 0), start, static_cast<uInt>(length));
            ASSERT_EQ(Crc32().Calculate(start, length), expected) << "offset " << offset << ", length " << length;
        }
    }
}

TEST(Crc32, CheckValueTextFormAndFreshStart)
{
    Crc32 crc;
    EXPECT_EQ(crc.ToString(), "00000000");
    // 0xCBF43926 is the published check value; the text lists the least significant byte first.
    EXPECT_EQ(crc.CalculateHexString(String("123456789")), "2639f4cb");
    EXPECT_EQ(crc.GetValue(), 0xCBF43926u);
    EXPECT_EQ(crc.Calculate("", 0), 0u);
    crc.Calculate("abc", 3);
    EXPECT_EQ(crc.Calculate("def", 3), Crc32().Calculate("def", 3)) << "a second block does not continue the first";
}

TEST(Md5, EqualsMd5sumOnTableOfInputs)
{
    for (const HashInput& input : HashInputs())
    {
        const std::string expected = Md5sumOf(input.bytes);
        ASSERT_EQ(expected.size(), 32u) << "md5sum did not run";
        Md5 md5;
        EXPECT_EQ(std::string(md5.CalculateHexString(ConstData(input.bytes.data(), input.bytes.size())).Begin()),
                  expected)
            << input.name << " " << input.bytes.size();
    }
}

TEST(Md5, RfcVectorsUnalignedInputAndZeroStart)
{
    Md5 md5;
    EXPECT_EQ(md5.ToString(), "00000000000000000000000000000000");
    EXPECT_EQ(md5.GetValue().GetByteSize(), 16u);
    EXPECT_EQ(md5.CalculateHexString(String("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5.CalculateHexString(String("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5.CalculateHexString(String("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
    std::vector<UInt8> bytes = RandomBytes(300, 7);
    std::vector<UInt8> shifted(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), shifted.begin() + 1);
    const String aligned = Md5().CalculateHexString(ConstData(bytes.data(), bytes.size()));
    EXPECT_EQ(Md5().CalculateHexString(ConstData(shifted.data() + 1, bytes.size())), aligned);
}

TEST(HexConversion, DecodingCases)
{
    struct Case
    {
        const char* hex;
        std::vector<UInt8> expected;
    };
    const Case cases[] = {
        {"", {}}, {"abc", {}}, {"0aFf", {0x0A, 0xFF}}, {"12x456", {0x12}}, {"DEADbeef", {0xDE, 0xAD, 0xBE, 0xEF}}};
    for (const Case& c : cases)
    {
        const Data data = HexStringToData(String(c.hex));
        ASSERT_EQ(data.GetByteSize(), c.expected.size()) << c.hex;
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            EXPECT_EQ(data.GetData()[i], c.expected[i]) << c.hex;
        }
    }
    UInt8 out[2] = {0, 0};
    EXPECT_EQ(HexToBytes("a1b2c3", 6, out, 2), 2u);
    EXPECT_EQ(out[1], 0xB2);
    EXPECT_EQ(HexToBytes(nullptr, 2, out, 2), 0u);
}

TEST(HexConversion, EncodingAndTypeNames)
{
    const UInt8 bytes[3] = {0x01, 0xAB, 0xFF};
    char out[8] = {};
    EXPECT_EQ(BytesToHex(bytes, 3, out, 5), 4u);
    EXPECT_EQ(std::string(out, 4), "01ab");
    EXPECT_EQ(BytesToHex(bytes, 3, out, 1), 0u);
    EXPECT_EQ(DataToHexString(bytes, 3), "01abff");
    EXPECT_EQ(DataToHexString(Data()), "");
    EXPECT_EQ(TypeNameToClassName(nullptr), "");
    EXPECT_EQ(TypeNameToClassName("class "), "");
    EXPECT_EQ(TypeNameToClassName("class Vesk::Foo"), "Vesk::Foo");
    EXPECT_EQ(TypeNameToClassName("Class X"), "Class X");
}

TEST(ByteOrder, SwapsOnLittleEndianHost)
{
    EXPECT_TRUE(IsLittleEndianHost());
    EXPECT_EQ(ByteSwap(static_cast<UInt16>(0x1234)), 0x3412);
    EXPECT_EQ(BigEndianToHost(static_cast<UInt32>(0x01020304)), 0x04030201u);
    EXPECT_EQ(HostToBigEndian(static_cast<UInt64>(0x0102030405060708ull)), 0x0807060504030201ull);
    EXPECT_EQ(LittleEndianToHost(static_cast<UInt32>(0x01020304)), 0x01020304u);
}
