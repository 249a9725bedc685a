#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/num_pad_dlg.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/basilo/weg_zeit_daten_dlg.h"
#include "platform/mfc/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class PathTimeMask : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KesCfg.mAnzahlOffeneWZMasken = 0;
        KesCfg.mDezimalTrennzeichen = ',';
    }
    void TearDown() override
    {
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            if (CWegZeitDatenDlg* mask = CWegZeitDatenDlg::Find(&mData, n))
            {
                mask->DestroyWindow();
            }
        }
        KesCfg.mAnzahlOffeneWZMasken = 0;
    }
    std::vector<int> OpenNumbers() const
    {
        return {KesCfg.mOffeneWZMasken, KesCfg.mOffeneWZMasken + KesCfg.mAnzahlOffeneWZMasken};
    }
    static CString Shown(CWnd* dialog, UINT id)
    {
        CString text;
        dialog->GetDlgItemText(static_cast<int>(id), text);
        return text;
    }
    static void Type(CWnd* dialog, UINT id, const char* text)
    {
        HWND edit = ::GetDlgItem(dialog->GetSafeHwnd(), static_cast<int>(id));
        ::SetWindowTextA(edit, text);
        ::SendMessageA(edit, WM_KILLFOCUS, 0, 0);
    }

    CKesData mData;
};
} // namespace

TEST_F(PathTimeMask, OneMaskPerVehicleStoresItsPhasesOnOk)
{
    mData.WZDat(3).SetPhase(0, 1, 36.0, 5.0, 1.0);
    ExecuteWegZeitDatenDlg(3, &mData);
    ExecuteWegZeitDatenDlg(3, &mData);
    CWegZeitDatenDlg* mask = CWegZeitDatenDlg::Find(&mData, 3);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(OpenNumbers(), std::vector<int>{4}) << "opening again shows the open mask";
    EXPECT_EQ(Shown(mask, IDC_WZ_V0), "36,0");
    EXPECT_EQ(Shown(mask, IDC_WZ_ART + 1), "0");

    Type(mask, IDC_WZ_ART + 1, "2");
    Type(mask, IDC_WZ_V0 + 1, "54");
    Type(mask, IDC_WZ_DAUER + 1, "1");
    EXPECT_EQ(mData.WZDat(3).DatenVorhanden(1), 0) << "the document waits for OK";
    mask->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ProcessEvents();
    CWegZeitDat expected;
    expected.SetPhase(0, 1, 36.0, 5.0, 1.0);
    expected.SetPhase(1, 2, 54.0, 0.0, 1.0);
    EXPECT_TRUE(mData.WZDat(3) == expected);
    EXPECT_NEAR(mData.WZDat(3).ZeitMaxPos(), 2.0, 1e-12);
    EXPECT_TRUE(mData.IsModified());
    EXPECT_EQ(CWegZeitDatenDlg::Find(&mData, 3), nullptr);
    EXPECT_TRUE(OpenNumbers().empty());
}

TEST_F(PathTimeMask, ReversingTurnsThePhasesEndForEnd)
{
    mData.WZDat(0).SetPhase(0, 1, 36.0, 5.0, 1.0);
    mData.WZDat(0).SetPhase(1, 3, 54.0, 0.0, 2.0);
    ExecuteWegZeitDatenDlg(0, &mData);
    CWegZeitDatenDlg* mask = CWegZeitDatenDlg::Find(&mData, 0);
    ASSERT_NE(mask, nullptr);
    mask->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WZ_UMKEHREN, BN_CLICKED), 0);
    CWegZeitDat expected = mData.WZDat(0);
    expected.Invertieren();
    EXPECT_TRUE(mask->GetDaten() == expected);
    EXPECT_EQ(Shown(mask, IDC_WZ_ART), "3");
    EXPECT_EQ(Shown(mask, IDC_WZ_V0), "54,0");
}

TEST_F(PathTimeMask, ANinthMaskIsRefusedAndClosingOneMakesRoom)
{
    for (int n = 0; n < CKesCfg::kOffenePfadZeitMasken; ++n)
    {
        ExecuteWegZeitDatenDlg(2 * n, &mData);
    }
    EXPECT_EQ(OpenNumbers(), (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15}));
    const unsigned beeps = KesWin32::GetBeepCount();
    ExecuteWegZeitDatenDlg(1, &mData);
    EXPECT_EQ(KesWin32::GetBeepCount() - beeps, 1u);
    EXPECT_EQ(CWegZeitDatenDlg::Find(&mData, 1), nullptr);
    CWegZeitDatenDlg::Find(&mData, 4)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ProcessEvents();
    EXPECT_EQ(OpenNumbers(), (std::vector<int>{1, 3, 7, 9, 11, 13, 15}));
    ExecuteWegZeitDatenDlg(1, &mData);
    EXPECT_NE(CWegZeitDatenDlg::Find(&mData, 1), nullptr);
    EXPECT_EQ(OpenNumbers().back(), 2);
}

TEST(NumPad, KeysTypeIntoTheFieldThatHadTheFocus)
{
    KesCfg.mDezimalTrennzeichen = ',';
    AfxRegisterControlClasses();
    CWnd host;
    host.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0);
    HWND edit = ::CreateWindowExA(0, "Edit", "0,000", WS_CHILD, 0, 0, 100, 20, host.GetSafeHwnd(),
                                  reinterpret_cast<HMENU>(7), nullptr, nullptr);
    ::SetFocus(edit);
    ExecuteNumPadDlg();
    CNumPadDlg* pad = CNumPadDlg::GetInstance();
    ASSERT_NE(pad, nullptr);
    ExecuteNumPadDlg();
    EXPECT_EQ(CNumPadDlg::GetInstance(), pad) << "one pad";
    for (UINT key : {IDC_NUMPAD_ZIFFER + 4, IDC_NUMPAD_ZIFFER + 2, IDC_NUMPAD_KOMMA, IDC_NUMPAD_ZIFFER + 5,
                     IDC_NUMPAD_ZIFFER + 7, IDC_NUMPAD_ZURUECK})
    {
        AfxUserClick(pad->GetDlgItem(static_cast<int>(key)));
    }
    char text[32] = {};
    ::GetWindowTextA(edit, text, sizeof(text));
    EXPECT_STREQ(text, "42,5") << "the first key replaced the field, the last one took a character back";
    pad->DestroyWindow();
    EXPECT_EQ(CNumPadDlg::GetInstance(), nullptr);
}
