// The coordinates readout: opened and closed per document, the values of the switched-on vehicles at the current
// time, following the time broadcasts, and its picture for printing.
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/mfc/gdi_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class KoordReadout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSeparator = KesCfg.mDezimalTrennzeichen;
        KesCfg.mDezimalTrennzeichen = ',';
        mData = std::make_unique<CKesData>();
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            mData->UPa(n).mEin = 0;
        }
        // Vehicle 1: 2 s braking from 36 km/h with 4 m/s^2 toward the past; vehicle 3 switched on without data.
        mData->WZDat(0).SetPhase(0, 1, 36.0, 4.0, 2.0);
        mData->WZDat(0).BerechneSummen();
        mData->UPa(0).mEin = 1;
        mData->UPa(2).mEin = 1;
    }
    void TearDown() override
    {
        mData.reset();
        KesCfg.mDezimalTrennzeichen = mSeparator;
    }
    std::string Shown(UINT id)
    {
        CString text;
        mData->m_pKoordDlg->GetDlgItemText(static_cast<int>(id), text);
        return std::string(text.GetString());
    }
    bool RowShown(int n)
    {
        return mData->m_pKoordDlg->GetDlgItem(static_cast<int>(IDC_KOORD_FZG_FIRST) + n)->IsWindowVisible() != FALSE;
    }

    std::unique_ptr<CKesData> mData;
    char mSeparator = ',';
};

TEST_F(KoordReadout, OpensWithTheValuesOfTheSwitchedOnVehiclesAndFollowsTheTime)
{
    EXPECT_TRUE(CanOpenKoordinatenDlg(mData.get()));
    EXPECT_FALSE(IsKoordinatenDlgVisible(mData.get()));
    SwitchKoordinatenDlg(mData.get());
    ASSERT_NE(mData->m_pKoordDlg, nullptr);
    EXPECT_TRUE(IsKoordinatenDlgVisible(mData.get()));
    EXPECT_EQ(Shown(IDC_KOORD_ZEIT), "t = 0,00 s");
    EXPECT_TRUE(RowShown(0));
    EXPECT_FALSE(RowShown(1)) << "switched off";
    EXPECT_FALSE(RowShown(2)) << "no path-time data";

    // One second into the braking phase: the time broadcast of the time coordinate refreshes the rows.
    double s = 0.0;
    double v = 0.0;
    double a = 0.0;
    int phase = 0;
    mData->WZDat(0).WegGeschwRechnen(1.0, s, v, a, phase, 0);
    mData->m_Koord.FillData(-1, 0.0, 1.0, HWND(nullptr));
    EXPECT_EQ(Shown(IDC_KOORD_ZEIT), "t = 1,00 s");
    char expected[128];
    std::snprintf(expected, sizeof expected, "Fzg  1\t%.2f\t%.2f\t%.2f", mData->m_dAktWeg[0], v, a);
    std::string row(expected);
    for (char& c : row)
    {
        c = c == '.' ? ',' : c;
    }
    EXPECT_EQ(std::string(mData->m_pKoordDlg->RowText(0).GetString()), row);
    EXPECT_EQ(Shown(IDC_KOORD_FZG_FIRST), "Fzg  1");
    EXPECT_EQ(Shown(IDC_KOORD_FZG_FIRST + 32), row.substr(row.rfind('\t', row.rfind('\t') - 1) + 1,
                                                          row.rfind('\t') - row.rfind('\t', row.rfind('\t') - 1) - 1))
        << "the speed column";
    EXPECT_NE(v, 36.0) << "the speed of the moment, not of the phase's start";

    SwitchKoordinatenDlg(mData.get());
    EXPECT_EQ(mData->m_pKoordDlg, nullptr) << "switched off again";
    EXPECT_FALSE(IsKoordinatenDlgVisible(mData.get()));
}

TEST_F(KoordReadout, CannotOpenWithoutDataAndClosesWithTheDocument)
{
    EXPECT_FALSE(CanOpenKoordinatenDlg(nullptr));
    SwitchKoordinatenDlg(nullptr);
    mData->UPa(0).mEin = 0;
    EXPECT_FALSE(CanOpenKoordinatenDlg(mData.get())) << "no switched-on vehicle with data";
    mData->UPa(0).mEin = 1;
    SwitchKoordinatenDlg(mData.get());
    ASSERT_NE(mData->m_pKoordDlg, nullptr);
    HWND window = mData->m_pKoordDlg->GetSafeHwnd();
    mData.reset();
    EXPECT_FALSE(::IsWindow(window)) << "the readout goes with its document";
}

TEST_F(KoordReadout, PictureForPrintingHasTheWindowsSize)
{
    SwitchKoordinatenDlg(mData.get());
    ASSERT_NE(mData->m_pKoordDlg, nullptr);
    CRect client;
    mData->m_pKoordDlg->GetClientRect(&client);
    CBitmap picture;
    ASSERT_TRUE(CloneDlgInBmp(mData->m_pKoordDlg, picture, false));
    EXPECT_EQ(picture.GetBitmapDimension(), CSize(client.Width(), client.Height()));
    CBitmap framed;
    ASSERT_TRUE(CloneDlgInBmp(mData->m_pKoordDlg, framed, true));
    EXPECT_GT(framed.GetBitmapDimension().cy, client.Height()) << "with its caption bar";
    EXPECT_FALSE(CloneDlgInBmp(nullptr, picture, false));
}
} // namespace
