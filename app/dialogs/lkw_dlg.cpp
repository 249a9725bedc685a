#include "app/dialogs/lkw_dlg.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_data.h"

namespace
{
// An axle that is ticked on without a distance gets this one, metres.
constexpr double kAchsabstandVorgabe = 1.3;
} // namespace

CLKWDlg::CLKWDlg(CWnd* pParent, CKesData* pData, int n) : CFzgDialog(IDD_LKW, pParent, pData, n) {}

void CLKWDlg::BuildObjects()
{
    auto edit = [this](UINT id, double* value) { AddDoubleEdit(id, value, 0.0, 50.0, 3, UnitLength); };
    edit(IDC_LKW_VORDERACHS_ABSTAND, &mKfz.mAchsabstand4);
    edit(IDC_RADSTAND, &mKfz.mRadstand);
    edit(IDC_RADSTAND2, &mKfz.mAchsabstand2);
    edit(IDC_LKW_RADSTAND3, &mKfz.mAchsabstand3);
}

void CLKWDlg::SetupWindow()
{
    SetFzgFarben();
    mVorderachse2 = mKfz.mAchsabstand4 > 0.0;
    mGelenkt = mKfz.mHinterachseGelenkt != 0;
    mHinterachse2 = mKfz.mAchsabstand2 > 0.0;
    mHinterachse3 = mKfz.mAchsabstand3 > 0.0;
    OnUpdateDialog();
}

void CLKWDlg::OnUpdateDialog()
{
    SetCheck(IDC_LKW_VORDERACHSE2, mVorderachse2);
    SetCheck(IDC_LKW_GELENKT, mGelenkt);
    SetCheck(IDC_LKW_HINTERACHSE2, mHinterachse2);
    SetCheck(IDC_LKW_HINTERACHSE3, mHinterachse3);
    for (UINT axle = 0; axle < 3; ++axle)
    {
        SetCheck(IDC_LKW_ZWILLING1 + axle, mKfz.mZwillingHinten[axle]);
    }
    UpdateDialog();
}

void CLKWDlg::OnReadDialog(int /*id*/)
{
    mVorderachse2 = GetCheck(IDC_LKW_VORDERACHSE2) != 0;
    mGelenkt = GetCheck(IDC_LKW_GELENKT) != 0;
    mHinterachse2 = GetCheck(IDC_LKW_HINTERACHSE2) != 0;
    mHinterachse3 = GetCheck(IDC_LKW_HINTERACHSE3) != 0;
    for (UINT axle = 0; axle < 3; ++axle)
    {
        mKfz.mZwillingHinten[axle] = GetCheck(IDC_LKW_ZWILLING1 + axle);
    }
    // A single wide tyre of 0.55 m becomes two of half the width when the axle in front gets twin tyres.
    if (mKfz.mZwillingHinten[0] && mKfz.mRadBreiteHinten == 0.55)
    {
        mKfz.mRadBreiteHinten = 0.275;
    }
    if (mKfz.mZwillingHinten[1] && mKfz.mRadBreite3 == 0.55)
    {
        mKfz.mRadBreite3 = 0.275;
    }
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

BOOL CLKWDlg::OnDlgCommand(UINT id, UINT /*code*/)
{
    const bool box = (id >= IDC_LKW_VORDERACHSE2 && id <= IDC_LKW_HINTERACHSE3) ||
                     (id >= IDC_LKW_ZWILLING1 && id <= IDC_LKW_GELENKT);
    if (!box)
    {
        return FALSE;
    }
    OnReadDialog(static_cast<int>(id));
    auto axle = [](bool present, double& distance)
    {
        if (!present)
        {
            distance = 0.0;
        }
        else if (distance == 0.0)
        {
            distance = kAchsabstandVorgabe;
        }
    };
    switch (id)
    {
    case IDC_LKW_VORDERACHSE2:
        axle(mVorderachse2, mKfz.mAchsabstand4);
        break;
    case IDC_LKW_HINTERACHSE2:
        axle(mHinterachse2, mKfz.mAchsabstand2);
        break;
    case IDC_LKW_HINTERACHSE3:
        axle(mHinterachse3, mKfz.mAchsabstand3);
        break;
    case IDC_LKW_GELENKT:
        if (mGelenkt)
        {
            // The Ackermann point moves to the second rear axle: the pivot lies behind both wheelbases.
            mHinterachse2 = mHinterachse3 = true;
            mKfz.mDrehpunktAbstand = mKfz.mRadstand + mKfz.mAchsabstand2;
            axle(true, mKfz.mAchsabstand2);
            axle(true, mKfz.mAchsabstand3);
        }
        else
        {
            mKfz.mDrehpunktAbstand = mKfz.mRadstand;
        }
        mKfz.mHinterachseGelenkt = mGelenkt ? 1 : 0;
        break;
    default:
        break;
    }
    return FALSE; // every id goes on to the base
}
