// The logic device handler's text edit and key codes over a scripted list of typed characters, and the facade
// without devices.
#include "engine/logic/device_handler.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
// The characters of one input step, as a keyboard would hand them over; counts how often output control 1 hid.
class TypedCharacters final : public Logic::DeviceHandler
{
public:
    explicit TypedCharacters(std::vector<std::string> typed) : Logic::DeviceHandler(nullptr, nullptr)
    {
        for (const std::string& character : typed)
        {
            mTyped.Add(String(character.c_str()));
        }
    }
    UInt32 GetNumberOfTypedCharacters() const override { return static_cast<UInt32>(mTyped.GetCount()); }
    String GetTypedCharacter(UInt32 index) const override
    {
        return index < GetNumberOfTypedCharacters() ? mTyped[static_cast<SInt32>(index)] : String();
    }
    Array<String> GetTypedCharacters() const override { return mTyped; }
    void HideOutputControl1() override { ++mHidden; }

    Array<String> mTyped;
    int mHidden = 0;
};

// Accepts digits only.
class DigitsOnly final : public Logic::ITextFilter
{
public:
    Bool Accepts(const String& character) const override
    {
        return character.GetLength() == 1 && character.Begin()[0] >= '0' && character.Begin()[0] <= '9';
    }
};

TEST(DeviceHandlerTest, EditTextTable)
{
    const DigitsOnly digits;
    struct Case
    {
        const char* what;
        const char* text;
        std::vector<std::string> typed;
        UInt32 maximumLength;
        Bool closeOnEnter;
        const Logic::ITextFilter* filter;
        const char* replacement;
        const char* expectedText;
        Bool expectedResult;
        int expectedHidden;
    };
    const Case cases[] = {
        {"plain characters are appended", "ab", {"c", "d"}, 0, false, nullptr, "", "abcd", true, 0},
        {"nothing typed: unchanged", "ab", {}, 0, false, nullptr, "", "ab", false, 0},
        {"a two-byte character counts once against the maximum",
         "ab",
         {"\xC3\xA4", "c", "d"},
         3,
         false,
         nullptr,
         "",
         "ab\xC3\xA4",
         true,
         0},
        {"at the maximum, characters are ignored but Backspace works",
         "abc",
         {"d", "\b", "e", "f"},
         3,
         false,
         nullptr,
         "",
         "abe",
         true,
         0},
        {"Backspace removes both bytes of the last character",
         "a\xC3\xA4",
         {"\b"},
         0,
         false,
         nullptr,
         "",
         "a",
         true,
         0},
        {"Backspace on an empty text changes nothing", "", {"\b"}, 0, false, nullptr, "", "", false, 0},
        {"Enter ends the edit: later characters are not looked at",
         "a",
         {"b", "\r", "c"},
         0,
         false,
         nullptr,
         "",
         "ab",
         true,
         0},
        {"Enter alone still answers true", "a", {"\r"}, 0, false, nullptr, "", "a", true, 0},
        {"Enter with close-on-enter hides output control 1", "a", {"\r"}, 0, true, nullptr, "", "a", true, 1},
        {"other control characters are ignored", "a", {"\t", "\x1B"}, 0, false, nullptr, "", "a", false, 0},
        {"the filter refuses: the replacement stands in",
         "1",
         {"2", "x", "3"},
         0,
         false,
         &digits,
         "*",
         "12*3",
         true,
         0},
        {"the filter refuses without a replacement: dropped", "", {"x"}, 0, false, &digits, "", "", false, 0},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            TypedCharacters handler(c.typed);
            String text(c.text);
            EXPECT_EQ(handler.EditText(text, c.maximumLength, c.closeOnEnter, c.filter, String(c.replacement)),
                      c.expectedResult);
            EXPECT_EQ(std::string(text.Begin(), static_cast<size_t>(text.GetLength())), c.expectedText);
            EXPECT_EQ(handler.mHidden, c.expectedHidden);
        });
}

TEST(DeviceHandlerTest, KeyCodesOfTypedCharacters)
{
    TypedCharacters handler({"\b", "\r", "a", "\xC3\xA4", " ", "\t", "\x1B"});
    const UInt32 expected[] = {8, 13, 0, 0, 32, 9, 27, 0};
    for (UInt32 i = 0; i < 8; ++i)
    {
        EXPECT_EQ(handler.GetTypedKeyCode(i), expected[i]) << i;
    }
}

TEST(DeviceHandlerTest, WithoutDevicesEveryFamilyIsNeutral)
{
    Logic::DeviceHandler handler(nullptr, nullptr);
    EXPECT_FALSE(handler.Init());
    EXPECT_TRUE(handler.DeInit());
    EXPECT_FALSE(handler.IsKeyboardAvailable());
    EXPECT_EQ(handler.GetNumberOfTypedCharacters(), 0u);
    EXPECT_EQ(handler.GetTypedCharacter(0).GetLength(), 0);
    EXPECT_EQ(handler.GetTypedKeyCode(0), 0u);
    String text("x");
    EXPECT_FALSE(handler.EditText(text, 0, true, nullptr, String()));
    EXPECT_FALSE(handler.IsOutputControl1Available());
    EXPECT_EQ(handler.GetInputDeviceHandler(), nullptr);
}
} // namespace
} // namespace Vesk::Testing
