// Resetting the form of a path line: an L-shaped line of 20 m that reaches its end (1000, 1000) heading up.
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/mfc/questions.h"

#include <gtest/gtest.h>

namespace
{
class FormReset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CPath path;
        path.MoveTo(0, 0);
        path.LineTo(1000, 0);
        path.LineTo(1000, 1000);
        mLine.SetPath(path);
    }
    void TearDown() override { CAfxQuestions::Get().Clear(); }
    CKesData mData;
    CFahrlinie mLine{&mData, 0, "Fahrlinie"};
};

TEST_F(FormReset, TheLineTurnsStraightEndingWhereAndHowItEnded)
{
    const struct
    {
        const char* what;
        double dataPath; // m the vehicle's path-time data cover (0: none)
        double startY;   // the straight line runs up the x = 1000 line from here to the end
    } rows[] = {
        {"as long as it was", 0.0, -1000.0},
        {"data shorter than the line: its length stays", 12.0, -1000.0},
        {"data longer than the line: long enough for them", 35.0, -2500.0},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.what);
        SetUp();
        mData.WZDat(0).Loeschen();
        if (r.dataPath > 0.0)
        {
            mData.WZDat(0).SetPhase(0, 1, r.dataPath * 3.6, 0.0, 1.0); // r.dataPath m in one second
        }
        CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
        ASSERT_TRUE(mLine.ExecuteFormResetDlg());
        const CPath& path = mLine.GetPath();
        ASSERT_EQ(path.GetNodeCount(), 2);
        EXPECT_NEAR(path.GetNode(0).x, 1000.0, 1e-9);
        EXPECT_NEAR(path.GetNode(0).y, r.startY, 1e-9);
        EXPECT_NEAR(path.GetNode(1).x, 1000.0, 1e-9);
        EXPECT_NEAR(path.GetNode(1).y, 1000.0, 1e-9);
    }
}

TEST_F(FormReset, NoChangeWithoutTheUsersYesOrWithoutALine)
{
    const CPath before = mLine.GetPath();
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    EXPECT_FALSE(mLine.ExecuteFormResetDlg());
    EXPECT_EQ(mLine.GetPath(), before);
    EXPECT_FALSE(mLine.ExecuteFormResetDlg()) << "no answer given: the box is cancelled";
    EXPECT_EQ(mLine.GetPath(), before);
    mLine.SetPath(CPath());
    CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
    EXPECT_FALSE(mLine.ExecuteFormResetDlg()) << "an empty line is not asked about";
}
} // namespace
