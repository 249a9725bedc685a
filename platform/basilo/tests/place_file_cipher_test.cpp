#include "platform/basilo/place_file_cipher.h"

#include "platform/basilo/blow_fish.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace PlaceFileCipherTest
{
// Deciphers whole blocks under the first eight bytes of the default key, without the reader's framing.
std::vector<std::uint8_t> RawDecipher(std::vector<std::uint8_t> bytes)
{
    CBlowFish cipher(reinterpret_cast<const std::uint8_t*>(kPlaceFileDefaultKey), kPlaceFileKeyBytes);
    EXPECT_TRUE(cipher.Decrypt(bytes.data(), bytes.data(), bytes.size()));
    return bytes;
}

std::vector<std::uint8_t> RawEncipher(const std::string& plain)
{
    std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    CBlowFish cipher(reinterpret_cast<const std::uint8_t*>(kPlaceFileDefaultKey), kPlaceFileKeyBytes);
    EXPECT_TRUE(cipher.Encrypt(bytes.data(), bytes.data(), bytes.size()));
    return bytes;
}
} // namespace PlaceFileCipherTest

using namespace PlaceFileCipherTest;

TEST(PlaceFileCipher, DefaultKeyIsElevenLettersAndOneDigit)
{
    const std::string key = kPlaceFileDefaultKey;
    ASSERT_EQ(key.size(), 11u);
    EXPECT_EQ(std::count_if(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }), 1);
    EXPECT_TRUE(
        std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
}

// Texts around the block edges: the writer's NUL fill is 1 to 8 bytes and the reader's padding block 8 bytes.
TEST(PlaceFileCipher, WrittenTextsReadBackWhateverTheirLength)
{
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"shorter than the trailer", "Linz"},
        {"seven characters, one NUL fills the block", "Wien;48"},
        {"eight characters, a whole block of NULs", "Graz;47."},
        {"two records", "Wien;48.2082;16.3738;1\nGraz;47.0707;15.4395;1"},
        {"umlauts in UTF-8", "P\xC3\xB6"
                             "chlarn;48.2114;15.2111;1"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const auto file = EncipherPlaceText(c.text, kPlaceFileDefaultKey);
                                 ASSERT_TRUE(file.has_value());
                                 EXPECT_EQ(file->size() % 8, 0u);
                                 EXPECT_GT(file->size(), c.text.size() + 8) << "text, trailer and a NUL";
                                 EXPECT_EQ(DecipherPlaceText(*file, kPlaceFileDefaultKey), c.text);
                                 // Only the first eight characters of the key count.
                                 EXPECT_EQ(DecipherPlaceText(*file, "Kestro7Oxxxx"), c.text);
                             });
}

TEST(PlaceFileCipher, FileHoldsTextTrailerAndNulsInTheChainedCipher)
{
    const auto file = EncipherPlaceText("Wien;48.2082;16.3738;1", kPlaceFileDefaultKey);
    ASSERT_TRUE(file.has_value());
    const std::vector<std::uint8_t> plain = RawDecipher(*file);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), std::string("Wien;48.2082;16.3738;1########\0\0", 32));
}

TEST(PlaceFileCipher, ReaderTakesTheTextUpToTheFirstNulAndDropsEightCharacters)
{
    struct Case
    {
        const char* what;
        std::string plain; // whole blocks, enciphered as they are
        std::string text;
    };
    const Case cases[] = {
        {"shorter than eight stays whole", std::string("abc\0\0\0\0\0", 8), "abc"},
        {"exactly eight leaves nothing", std::string("abcdefgh\0\0\0\0\0\0\0\0", 16), ""},
        {"the first NUL ends the text", std::string("Wien;48.2\0Graz;47", 17) + std::string(7, '\0'), std::string("W")},
    };
    TestSupport::ForEachCase(cases, [](const Case& c)
                             { EXPECT_EQ(DecipherPlaceText(RawEncipher(c.plain), kPlaceFileDefaultKey), c.text); });
}

TEST(PlaceFileCipher, BrokenFilesAndKeysNeitherOverReadNorPassAsText)
{
    const auto file = EncipherPlaceText("Wien;48.2082;16.3738;1", kPlaceFileDefaultKey);
    ASSERT_TRUE(file.has_value());
    EXPECT_FALSE(DecipherPlaceText(*file, "").has_value()) << "no key: the cipher refuses";
    EXPECT_FALSE(EncipherPlaceText("Wien", "").has_value());
    EXPECT_FALSE(EncipherPlaceText(std::string("Wi\0en", 5), kPlaceFileDefaultKey).has_value());
    EXPECT_NE(DecipherPlaceText(*file, "Andere1Orte"), "Wien;48.2082;16.3738;1") << "another key";
    // A file cut inside a block: the reader pads it to a whole block and reads no further.
    const std::vector<std::uint8_t> cut(file->begin(), file->begin() + 13);
    const auto text = DecipherPlaceText(cut, kPlaceFileDefaultKey);
    ASSERT_TRUE(text.has_value());
    EXPECT_LE(text->size(), 8u) << "two blocks at most, less the trailer";
    EXPECT_EQ(std::string("Wien;48.").substr(0, text->size()), *text) << "the first block still reads";
    EXPECT_TRUE(DecipherPlaceText({}, kPlaceFileDefaultKey).has_value()) << "an empty file is one padding block";
}
