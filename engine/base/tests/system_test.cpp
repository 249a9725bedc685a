#include "engine/base/string.h"
#include "engine/base/system.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::System;

TEST(System, InitBuildsTheVersionTextOnceAndDeInitForgetsIt)
{
    EXPECT_EQ(GetVersionText().GetLength(), 0);
    ASSERT_TRUE(Init());
    EXPECT_EQ(GetVersionText(), "2019.2 Build 6945");
    EXPECT_EQ(GetRevisionNumber(), 6945);
    EXPECT_EQ(GetBuildTag().GetLength(), 0);
    ASSERT_TRUE(Init());
    EXPECT_EQ(GetVersionText(), "2019.2 Build 6945");

    EXPECT_TRUE(DeInit());
    EXPECT_TRUE(DeInit());
    EXPECT_EQ(GetVersionText().GetLength(), 0);
    EXPECT_EQ(GetRevisionNumber(), 6945) << "the revision survives DeInit";
    ASSERT_TRUE(Init());
    EXPECT_EQ(GetVersionText(), "2019.2 Build 6945");
    EXPECT_TRUE(DeInit());
}

TEST(System, RevisionKeywordReading)
{
    struct Case
    {
        const char* keyword;
        SInt32 revision;
        bool isPrivate;
    };
    const Case cases[] = {
        {"$Revision: 6945 $", 6945, false},
        {"$Revision: $", 0, false},
        {"", 0, false},
        {"$Revision: 12PRIV $", 12, true},
        {"$Revision: 12 PRIV $", 12, false},
        {"$Revision: 12PRI", 12, false},
        {"$Revision: 7$ 8", 7, false},
        {"$Revision: 99999999999999 $", 2147483647, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keyword);
        const RevisionInfo info = ReadRevisionKeyword(c.keyword);
        EXPECT_EQ(info.mRevision, c.revision);
        EXPECT_EQ(info.mPrivate, c.isPrivate);
    }
    EXPECT_EQ(MakeVersionText(0, String()), "2019.2 Build 0");
    EXPECT_EQ(MakeVersionText(12, String("private")), "2019.2 Build 12 private");
}
