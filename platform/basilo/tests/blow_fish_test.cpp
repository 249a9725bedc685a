#include "platform/basilo/blow_fish.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Named, not anonymous: the tests are built as one unity source with the module's others.
namespace BlowFishTest
{
std::vector<std::uint8_t> Hex(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

CBlowFish::Block BlockOf(const std::string& hex)
{
    CBlowFish::Block block{};
    const std::vector<std::uint8_t> bytes = Hex(hex);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}
} // namespace BlowFishTest

using namespace BlowFishTest;

// Eric Young's published known answers (key, plain block, cipher block) of the cipher on single blocks. With a zero
// chaining block the first block of the chained mode is the bare cipher, so the vectors hold for mode 0 as they are.
TEST(BlowFish, EnciphersAndDeciphersThePublishedSingleBlockVectors)
{
    struct Case
    {
        const char* what;
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"all zero", "0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"all ones", "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"single bits", "3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"repeated nibbles", "1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        {"counting key", "0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"counting plain text", "1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
        {"reversed key", "FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"mixed bytes", "7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
        {"mixed bytes 2", "0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
        {"one-byte key (the schedule repeats it)", "F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
        {"nine-byte key: the ninth byte counts", "F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"},
        {"eight bytes of the same key", "F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const std::vector<std::uint8_t> key = Hex(c.key);
                                 const std::vector<std::uint8_t> plain = Hex(c.plain), cipher = Hex(c.cipher);
                                 std::vector<std::uint8_t> out(8);
                                 CBlowFish encipher(key.data(), key.size());
                                 ASSERT_TRUE(encipher.Encrypt(plain.data(), out.data(), out.size()));
                                 EXPECT_EQ(out, cipher);
                                 CBlowFish decipher(key.data(), key.size());
                                 ASSERT_TRUE(decipher.Decrypt(cipher.data(), out.data(), out.size()));
                                 EXPECT_EQ(out, plain);
                             });
}

// The published chained-mode answer: 29 bytes of text ending in its NUL, filled up with zeros to four blocks.
TEST(BlowFish, ChainsBlocksAsThePublishedChainedVectorAndCarriesTheChainAcrossCalls)
{
    const std::vector<std::uint8_t> key = Hex("0123456789ABCDEFF0E1D2C3B4A59687");
    const CBlowFish::Block chain = BlockOf("FEDCBA9876543210");
    std::vector<std::uint8_t> plain = Bytes("7654321 Now is the time for ");
    plain.resize(32, 0);
    const std::vector<std::uint8_t> want = Hex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC");

    CBlowFish cipher(key.data(), key.size(), chain);
    std::vector<std::uint8_t> out(32);
    ASSERT_TRUE(cipher.Encrypt(plain.data(), out.data(), out.size()));
    EXPECT_EQ(out, want);

    // Deciphered in two pieces, in place: the second piece chains on the first.
    cipher.ResetChain();
    std::vector<std::uint8_t> back = want;
    ASSERT_TRUE(cipher.Decrypt(back.data(), back.data(), 16));
    ASSERT_TRUE(cipher.Decrypt(back.data() + 16, back.data() + 16, 16));
    EXPECT_EQ(back, plain);
}

TEST(BlowFish, ZeroChainRoundTripHidesRepeatedBlocks)
{
    const std::vector<std::uint8_t> key = Bytes("Kestro7Orte");
    const std::vector<std::uint8_t> plain = Bytes("same 8 bsame 8 bsame 8 b");
    std::vector<std::uint8_t> cipherText(plain.size());
    CBlowFish cipher(key.data(), 8);
    ASSERT_TRUE(cipher.Encrypt(plain.data(), cipherText.data(), plain.size()));
    EXPECT_NE(std::vector<std::uint8_t>(cipherText.begin(), cipherText.begin() + 8),
              std::vector<std::uint8_t>(cipherText.begin() + 8, cipherText.begin() + 16))
        << "chained: equal plain blocks give different cipher blocks";
    CBlowFish decipher(key.data(), 8);
    std::vector<std::uint8_t> back(plain.size());
    ASSERT_TRUE(decipher.Decrypt(cipherText.data(), back.data(), back.size()));
    EXPECT_EQ(back, plain);
}

TEST(BlowFish, RefusesWhatItCannotDoAndLeavesTheOutputAlone)
{
    struct Case
    {
        const char* what;
        std::size_t keyLength;
        std::size_t length;
        int mode;
    };
    const std::vector<std::uint8_t> key(57, 0x5A);
    const Case cases[] = {
        {"no key", 0, 8, CBlowFish::CBC},
        {"a key beyond 56 bytes", 57, 8, CBlowFish::CBC},
        {"a part of a block", 8, 12, CBlowFish::CBC},
        {"a mode the library does not have", 8, 8, 1},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CBlowFish cipher(key.data(), c.keyLength);
                                 const std::vector<std::uint8_t> in(16, 1);
                                 std::vector<std::uint8_t> out(16, 7);
                                 EXPECT_FALSE(cipher.Encrypt(in.data(), out.data(), c.length, c.mode));
                                 EXPECT_FALSE(cipher.Decrypt(in.data(), out.data(), c.length, c.mode));
                                 EXPECT_EQ(out, std::vector<std::uint8_t>(16, 7));
                             });
    EXPECT_TRUE(CBlowFish(key.data(), 56).IsValid());
    EXPECT_FALSE(CBlowFish(key.data(), 57).IsValid());
}
