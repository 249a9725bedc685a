#include "engine/base/utf8.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>

using namespace Vesk;

namespace
{
// glibc's iconv is the reference codec: it too accepts only well-formed UTF-8.
class Iconv
{
public:
    Iconv(const char* to, const char* from) : mHandle(iconv_open(to, from)) {}
    ~Iconv() { iconv_close(mHandle); }
    bool Valid() const { return mHandle != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input; false when iconv refuses any of it.
    bool Convert(const std::string& input, std::string& output)
    {
        iconv(mHandle, nullptr, nullptr, nullptr, nullptr);
        std::string in = input;
        output.assign(in.size() * 4 + 16, '\0');
        char* inPointer = in.data();
        char* outPointer = output.data();
        size_t inLeft = in.size();
        size_t outLeft = output.size();
        const size_t result = iconv(mHandle, &inPointer, &inLeft, &outPointer, &outLeft);
        output.resize(output.size() - outLeft);
        return result != static_cast<size_t>(-1) && inLeft == 0;
    }

private:
    iconv_t mHandle;
};

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int v : values)
    {
        bytes += static_cast<char>(v);
    }
    return bytes + std::string(4, '\0');
}
} // namespace

TEST(Utf8, DecodeReportsTheValueOrWhereTheSequenceBreaks)
{
    struct Case
    {
        std::string bytes;
        bool ok;
        UInt32 codePoint;
        UInt32 consumed;
    };
    const Case cases[] = {
        {Bytes({0x41}), true, 0x41, 1},
        {Bytes({0x00}), true, 0, 1},
        {Bytes({0xC3, 0xA4}), true, 0xE4, 2},
        {Bytes({0xE2, 0x82, 0xAC}), true, 0x20AC, 3},
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), true, 0x1F600, 4},
        {Bytes({0xF4, 0x8F, 0xBF, 0xBF}), true, 0x10FFFF, 4},
        {Bytes({0xEF, 0xBF, 0xBF}), true, 0xFFFF, 3},
        {Bytes({0xE4, 0x41}), false, 0, 1},
        {Bytes({0xE4, 0xB8, 0x41}), false, 0, 2},
        {Bytes({0xF0, 0x9F, 0x98, 0x41}), false, 0, 3},
        {Bytes({0x80}), false, 0, 1},
        {Bytes({0xBF}), false, 0, 1},
        {Bytes({0xF8, 0x80, 0x80, 0x80}), false, 0, 1},
        {Bytes({0xFF}), false, 0, 1},
        {Bytes({0xC3}), false, 0, 1}, // the terminator is not a continuation byte
        // Overlong forms, surrogates and values above 0x10FFFF are refused at their first byte, so an encoded
        // '/' or zero byte cannot slip past a check made on the bytes.
        {Bytes({0xC0, 0x80}), false, 0, 1},
        {Bytes({0xC0, 0xAF}), false, 0, 1},
        {Bytes({0xC1, 0xBF}), false, 0, 1},
        {Bytes({0xE0, 0x80, 0xAF}), false, 0, 1},
        {Bytes({0xE0, 0x9F, 0xBF}), false, 0, 1},
        {Bytes({0xF0, 0x80, 0x80, 0xAF}), false, 0, 1},
        {Bytes({0xF0, 0x8F, 0xBF, 0xBF}), false, 0, 1},
        {Bytes({0xED, 0xA0, 0x80}), false, 0, 1},
        {Bytes({0xED, 0xBF, 0xBF}), false, 0, 1},
        {Bytes({0xF4, 0x90, 0x80, 0x80}), false, 0, 1},
        {Bytes({0xF5, 0x80, 0x80, 0x80}), false, 0, 1},
    };
    for (const Case& c : cases)
    {
        UInt32 codePoint = 0;
        UInt32 consumed = 99;
        EXPECT_EQ(Util::DecodeUTF8(c.bytes.data(), codePoint, consumed), c.ok) << testing::PrintToString(c.bytes);
        EXPECT_EQ(consumed, c.consumed) << testing::PrintToString(c.bytes);
        if (c.ok)
        {
            EXPECT_EQ(codePoint, c.codePoint);
        }
    }
}

TEST(Utf8, EncodeNeedsRoomAndAValidRange)
{
    struct Case
    {
        UInt32 codePoint;
        UInt32 room;
        bool ok;
        std::string bytes;
    };
    const Case cases[] = {
        {0x20AC, 2, false, ""},
        {0x20AC, 3, true, "\xE2\x82\xAC"},
        {0x7F, 1, true, "\x7F"},
        {0x80, 1, false, ""},
        {0x80, 2, true, "\xC2\x80"},
        {0x7FF, 4, true, "\xDF\xBF"},
        {0x800, 4, true, "\xE0\xA0\x80"},
        {0xD800, 4, true, "\xED\xA0\x80"},
        {0x10000, 4, true, "\xF0\x90\x80\x80"},
        {0x10FFFF, 4, true, "\xF4\x8F\xBF\xBF"},
        {0x110000, 4, false, ""},
        {0xFFFFFFFF, 4, false, ""},
    };
    for (const Case& c : cases)
    {
        char output[4] = {};
        UInt32 count = c.room;
        EXPECT_EQ(Util::EncodeUTF8(c.codePoint, output, count), c.ok) << std::hex << c.codePoint;
        EXPECT_EQ(std::string(output, count), c.bytes) << std::hex << c.codePoint;
    }
}

// Every scalar value encodes as iconv encodes it and decodes back to itself.
TEST(Utf8, AllScalarValuesMatchIconvAndRoundTrip)
{
    Iconv fromUtf32("UTF-8", "UTF-32LE");
    ASSERT_TRUE(fromUtf32.Valid());
    std::string utf32;
    std::string ours;
    for (UInt32 c = 1; c <= 0x10FFFF; ++c)
    {
        if (c >= 0xD800 && c <= 0xDFFF)
        {
            continue;
        }
        utf32.append(reinterpret_cast<const char*>(&c), 4);
        char bytes[5] = {};
        UInt32 count = 4;
        ASSERT_TRUE(Util::EncodeUTF8(c, bytes, count));
        UInt32 decoded = 0;
        UInt32 consumed = 0;
        ASSERT_TRUE(Util::DecodeUTF8(bytes, decoded, consumed)) << std::hex << c;
        ASSERT_EQ(decoded, c);
        ASSERT_EQ(consumed, count);
        ours.append(bytes, count);
    }
    std::string reference;
    ASSERT_TRUE(fromUtf32.Convert(utf32, reference));
    EXPECT_TRUE(ours == reference);
}

// For every pair of first bytes (with continuation bytes after them), the decoder accepts exactly what iconv
// accepts, with the same value.
TEST(Utf8, DecoderAcceptsExactlyWhatIconvAccepts)
{
    Iconv toUtf32("UTF-32LE", "UTF-8");
    ASSERT_TRUE(toUtf32.Valid());
    for (int lead = 0; lead < 256; ++lead)
    {
        for (int second = 0; second < 256; ++second)
        {
            for (const int tail : {0x80, 0xBF})
            {
                const std::string input = Bytes({lead, second, tail, tail});
                UInt32 codePoint = 0;
                UInt32 consumed = 0;
                const bool ok = Util::DecodeUTF8(input.data(), codePoint, consumed);
                std::string prefix = input.substr(0, ok ? consumed : 4);
                std::string output;
                const bool referenceOk = toUtf32.Convert(prefix, output);
                if (ok)
                {
                    ASSERT_TRUE(referenceOk) << lead << " " << second;
                    UInt32 referencePoint;
                    std::memcpy(&referencePoint, output.data(), 4);
                    ASSERT_EQ(codePoint, referencePoint) << lead << " " << second;
                }
                else
                {
                    // iconv must refuse the first character: it produced nothing for it.
                    ASSERT_TRUE(!referenceOk && output.empty()) << lead << " " << second;
                }
            }
        }
    }
}

TEST(Utf8, Utf16CharactersToUtf8)
{
    struct Case
    {
        std::vector<UInt16> units;
        bool ok;
        UInt32 consumed;
        std::string bytes;
    };
    const Case cases[] = {
        {{0xD83D, 0xDE00}, true, 2, "\xF0\x9F\x98\x80"},
        {{0xD83D, 0x0041}, false, 1, ""},
        {{0xD83D, 0x0000}, false, 1, ""},
        {{0xDC00, 0x0000}, true, 1, "\xED\xB0\x80"},
        {{0x00E4, 0x0000}, true, 1, "\xC3\xA4"},
        {{0x0041, 0x0000}, true, 1, "A"},
        {{0xDBFF, 0xDFFF}, true, 2, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases)
    {
        char output[4] = {};
        UInt32 count = 4;
        UInt32 consumed = 0;
        EXPECT_EQ(Util::UTF16ToUTF8Char(c.units.data(), consumed, output, count), c.ok);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(std::string(output, count), c.bytes);

        std::vector<WideChar> wide(c.units.begin(), c.units.end());
        count = 4;
        EXPECT_EQ(Util::UTF16ToUTF8Char(wide.data(), consumed, output, count), c.ok);
        EXPECT_EQ(std::string(output, count), c.bytes);
    }
    char small[4];
    UInt32 count = 3;
    UInt32 consumed = 0;
    const UInt16 pair[] = {0xD83D, 0xDE00};
    EXPECT_FALSE(Util::UTF16ToUTF8Char(pair, consumed, small, count));
    EXPECT_EQ(count, 0u);
}

TEST(Utf8, Utf8CharactersToUtf16)
{
    struct Case
    {
        std::string bytes;
        UInt32 room;
        bool ok;
        UInt32 consumed;
        std::vector<UInt16> units;
    };
    const Case cases[] = {
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), 2, true, 4, {0xD83D, 0xDE00}},
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), 1, false, 4, {}},
        {Bytes({0xE2, 0x82, 0xAC}), 1, true, 3, {0x20AC}},
        {Bytes({0x41}), 1, true, 1, {0x41}},
        {Bytes({0xF4, 0x90, 0x80, 0x80}), 2, false, 1, {}},
        {Bytes({0xE4, 0x41}), 2, false, 1, {}},
    };
    for (const Case& c : cases)
    {
        UInt16 output[2] = {};
        UInt32 count = c.room;
        UInt32 consumed = 0;
        EXPECT_EQ(Util::UTF8ToUTF16Char(c.bytes.data(), consumed, output, count), c.ok);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(std::vector<UInt16>(output, output + count), c.units);
    }
}

TEST(Utf8, WideCharactersHoldWhatThePlatformExpects)
{
    WideChar output[2] = {};
    UInt32 count = 2;
    UInt32 consumed = 0;
    ASSERT_TRUE(Util::UTF8ToUTF16Char("\xF0\x9F\x98\x80", consumed, output, count));
    // Compare with the compiler's own wide literal of the same character.
    const std::wstring reference = L"\U0001F600";
    EXPECT_EQ(std::wstring(output, count), reference);
    EXPECT_EQ(consumed, 4u);
}
