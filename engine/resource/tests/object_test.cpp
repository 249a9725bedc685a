// What every resource object shares: the type rule of the creators, the parameters protocol, the reference list
// and taking over the bytes it was made from.
#include "engine/base/attributes.h"
#include "engine/resource/archive.h"
#include "engine/resource/binary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Vesk;
using namespace Vesk::Resource;

TEST(Object, TypeCompatibility)
{
    using T = IEnums::ResourceType;
    const struct
    {
        T requested;
        T actual;
        Bool compatible;
    } cases[] = {{T::DEFAULT, T::IMAGE, true},
                 {T::IMAGE, T::DEFAULT, true},
                 {T::IMAGE, T::IMAGE, true},
                 {T::IMAGE, T::FONT, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Object::IsTypeCompatible(c.requested, c.actual), c.compatible);
    }
}

TEST(Object, ParametersProtocol)
{
    FileArchive archive(nullptr, String("a"), ConstData(), IEnums::FileType::UNKNOWN, IEnums::FileCategory::ROOT,
                        String("a.bin"));
    // No attribute set: nothing is read and the result stays as it was.
    Result result;
    result.Add(static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_WARNING), "earlier");
    EXPECT_TRUE(archive.ProcessParameters(nullptr, result));
    EXPECT_EQ(result.GetNumberOfWarnings(), 1u);

    // A refused value replaces whatever the result held by one error, and the protocol goes on.
    const Char* pairs[] = {"enableEncryption", "maybe", nullptr};
    Util::Attributes attributes(pairs);
    EXPECT_TRUE(archive.ProcessParameters(&attributes, result));
    EXPECT_EQ(result.GetNumberOfWarnings(), 0u);
    ASSERT_EQ(result.GetNumberOfErrors(), 1u);
    EXPECT_EQ(result.GetErrorText(0), "Failed to process parameters");
    EXPECT_EQ(result.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR));
    EXPECT_FALSE(archive.IsScrambled());
}

TEST(Object, ReferencesAndOwnedBytes)
{
    UInt8* block = static_cast<UInt8*>(std::malloc(4));
    std::memcpy(block, "abcd", 4);
    Binary binary(nullptr, String("b"), ConstData(block, 4), IEnums::FileType::UNKNOWN, IEnums::FileCategory::ROOT,
                  String());
    Array<String> names;
    names.Add(String("kept"));
    EXPECT_TRUE(binary.GetReferences(names));
    EXPECT_EQ(names.GetCount(), 1) << "an empty list appends nothing";

    Array<String> set;
    set.Add(String("x"));
    set.Add(String("y"));
    EXPECT_TRUE(binary.SetReferences(set));
    EXPECT_TRUE(binary.GetReferences(names));
    ASSERT_EQ(names.GetCount(), 3);
    EXPECT_EQ(names[1], "x");
    EXPECT_EQ(names[2], "y");

    // After taking the block over the object frees it, once (the leak checker sees a block never freed, and a
    // second free aborts the test run).
    EXPECT_TRUE(binary.TakeDataOwnership());
}
