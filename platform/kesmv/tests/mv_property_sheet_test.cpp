#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/mfc/questions.h"

#include <gtest/gtest.h>

namespace
{
// Colour objects as the mask-colour settings build them: a parent and two children in one list.
class ColorSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAfxQuestions::Get().Clear();
        mParent.ClearWorkMode(CMvObject::WorkModeNotInLists);
        mInput.SetParent(&mParent);
        mResult.SetParent(&mParent);
        mInput.GetPaintAttr().SetFgRGBColor(RGB(0, 0, 0));
        mInput.GetPaintAttr().SetBgRGBColor(RGB(255, 255, 255));
        mResult.GetPaintAttr().SetFgRGBColor(RGB(0, 0, 128));
        mResult.GetPaintAttr().SetBgRGBColor(RGB(200, 200, 200));
        mHidden.SetWorkMode(CMvObject::WorkModeNotInLists);
        for (CMvObject* o : {static_cast<CMvObject*>(&mParent), static_cast<CMvObject*>(&mInput),
                             static_cast<CMvObject*>(&mHidden), static_cast<CMvObject*>(&mResult)})
        {
            mList.Add(o);
        }
    }
    void TearDown() override { CAfxQuestions::Get().Clear(); }

    CMvDummy mParent{nullptr, "Maskenfelder"};
    CMvDummy mInput{nullptr, "Eingabefeld"};
    CMvDummy mResult{nullptr, "Ergebnisfeld"};
    CMvDummy mHidden{nullptr, "intern"};
    CMvList mList{0};
};

TEST_F(ColorSheet, ChosenColoursReachTheObjectsOnOk)
{
    CMvPropertySheet sheet("Rechnungsmasken", nullptr, nullptr, &mList, &mInput);
    CMvColorPage& page = sheet.GetColorPage();
    ASSERT_EQ(page.GetObjects().size(), 3u); // the object marked as not listed is left out
    EXPECT_EQ(page.GetCurrent(), 1);
    CAfxQuestions::Get().PushDialogScript(0,
                                          [&](CDialog& active)
                                          {
                                              EXPECT_EQ(&active, &page);
                                              // The result field: new outline and fill colours.
                                              AfxUserSelect(active.GetDlgItem(CMvColorPage::IDC_OBJECT), 2);
                                              EXPECT_EQ(page.GetCurrent(), 2);
                                              CAfxQuestions::Get().PushColorAnswer(RGB(10, 20, 30));
                                              AfxUserClick(active.GetDlgItem(CMvColorPage::IDC_FG_COLOR));
                                              CAfxQuestions::Get().PushColorAnswer(RGB(40, 50, 60));
                                              AfxUserClick(active.GetDlgItem(CMvColorPage::IDC_BG_COLOR));
                                              // A cancelled colour choice changes nothing.
                                              AfxUserSelect(active.GetDlgItem(CMvColorPage::IDC_OBJECT), 1);
                                              CAfxQuestions::Get().PushColorCancel();
                                              AfxUserClick(active.GetDlgItem(CMvColorPage::IDC_FG_COLOR));
                                              sheet.PressButton(PSBTN_OK);
                                          });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(mResult.GetPaintAttr().GetFgRGBColor(), RGB(10, 20, 30));
    EXPECT_EQ(mResult.GetPaintAttr().GetBgRGBColor(), RGB(40, 50, 60));
    EXPECT_EQ(mInput.GetPaintAttr().GetFgRGBColor(), RGB(0, 0, 0));
    EXPECT_EQ(mInput.GetPaintAttr().GetBgRGBColor(), RGB(255, 255, 255));
}

TEST_F(ColorSheet, CancelLeavesTheObjectsAlone)
{
    CMvPropertySheet sheet("Rechnungsmasken", nullptr, nullptr, &mList, &mInput);
    CAfxQuestions::Get().PushDialogScript(0,
                                          [&](CDialog& active)
                                          {
                                              CAfxQuestions::Get().PushColorAnswer(RGB(1, 2, 3));
                                              AfxUserClick(active.GetDlgItem(CMvColorPage::IDC_BG_COLOR));
                                              sheet.PressButton(PSBTN_CANCEL);
                                          });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(mInput.GetPaintAttr().GetBgRGBColor(), RGB(255, 255, 255));
}
} // namespace
