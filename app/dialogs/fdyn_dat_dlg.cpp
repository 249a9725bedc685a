#include "app/dialogs/fdyn_dat_dlg.h"

#include "app/dialogs/bremskraft_dlg.h"
#include "app/dialogs/reifen_tragfaehigkeit.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/mfc/dc.h"

#include <algorithm>
#include <cmath>

namespace
{
// Wheels in the order the per-wheel controls run: rear left, rear right, front left, front right.
constexpr int kReihe[4] = {CKfzDaten::HL, CKfzDaten::HR, CKfzDaten::VL, CKfzDaten::VR};
constexpr UINT kBilder[5] = {210, 211, 212, 213, 214};

// The largest size a driving-dynamics dialog may be dragged to: the size of the first one to have a size, plus 10
// pixels each way, the same for every later one.
CSize gGroesste;

bool AllEqual(const double values[4])
{
    return std::all_of(values, values + 4, [&](double v) { return v == values[0]; });
}
} // namespace

CFDynDatDlg::CFDynDatDlg(CWnd* pParent, CKesData* pData, int n) : CFzgDialog(IDD_FAHRDYNAMIK, pParent, pData, n)
{
    mOption = 1;
}

CFDynDatDlg::~CFDynDatDlg()
{
    for (CScalBmp* picture : mBilder)
    {
        delete picture;
    }
}

void CFDynDatDlg::BuildObjects()
{
    CKfzDaten& k = mKfz;
    AddDoubleEdit(IDC_FDYN_FEDER_HL, &k.mFeder[CKfzDaten::HL], 0, 999999999, 0, 9);
    AddDoubleEdit(IDC_FDYN_FEDER_VR, &k.mFeder[CKfzDaten::VR], 0, 999999999, 0, 9);
    AddDoubleEdit(IDC_FDYN_FEDER_VL, &k.mFeder[CKfzDaten::VL], 0, 999999999, 0, 9);
    AddDoubleEdit(IDC_FDYN_FEDER_HR, &k.mFeder[CKfzDaten::HR], 0, 999999999, 0, 9);
    AddDoubleEdit(IDC_FDYN_DAEMPF_HL, &k.mDaempfung[CKfzDaten::HL], 0, 999999999, 0, 16);
    AddDoubleEdit(IDC_FDYN_DAEMPF_VL, &k.mDaempfung[CKfzDaten::VL], 0, 999999999, 0, 16);
    AddDoubleEdit(IDC_FDYN_DAEMPF_VR, &k.mDaempfung[CKfzDaten::VR], 0, 999999999, 0, 16);
    AddDoubleEdit(IDC_FDYN_DAEMPF_HR, &k.mDaempfung[CKfzDaten::HR], 0, 999999999, 0, 16);
    AddDoubleEdit(IDC_FDYN_FEDERLAENGE, &k.mFederLaenge, 0, 99, 2, 6);
    AddDoubleEdit(IDC_FDYN_REIFENWERT, &k.mReifenWert, 1, 99, 1, 0);
    AddDoubleEdit(IDC_FDYN_GLEIT_HAFT, &k.mGleitHaft, 0, 10, 3, 0);
    for (UINT i = 0; i < 4; ++i)
    {
        const int wheel = kReihe[i];
        AddDoubleEdit(IDC_FDYN_VERSATZ + 2 * i, &k.mRadVersatz[wheel][0], -10, 10, 3, 6);
        AddDoubleEdit(IDC_FDYN_VERSATZ + 2 * i + 1, &k.mRadVersatz[wheel][1], -10, 10, 3, 6);
        AddDoubleEdit(IDC_FDYN_TRAGF_HL + i, &k.mTragfaehigkeit[wheel], 0, 999999999, 0, 12);
        AddDoubleEdit(IDC_FDYN_SCHRAEG_HL + i, &k.mSchraeglaufMax[wheel], 0, 100, 0, 0);
        AddDoubleEdit(IDC_BKV_UNTEN + i, &k.mBremsUnten[i], 0, 100, 3, 0);
        AddDoubleEdit(IDC_BKV_OBEN + i, &k.mBremsOben[i], 0, 100, 3, 0);
    }
    AddDoubleEdit(IDC_FDYN_LOADINDEX, &k.mLoadIndex, 0, 9999999, 0, 12);
    AddDoubleEdit(IDC_FDYN_LEISTUNG, &k.mAntriebsleistung, 0, 1000, 0, 0);
    AddDoubleEdit(IDC_FDYN_MOTORBREMSE, &k.mMotorBremse, 0, 100, 3, 0);
    AddDoubleEdit(IDC_BKV_KNICK, &k.mKnickZ, 0, 100, 3, 0);
    AddDoubleEdit(IDC_FDYN_CW, &k.mCw, 0, 100, 3, 0);
    AddDoubleEdit(IDC_FDYN_QUERSCHNITT, &k.mQuerschnitt, 0, 200, 2, 14);
    AddDoubleEdit(IDC_FDYN_GEGENWIND, &k.mGegenwind, -200, 200, 0, 3);
    AddDoubleEdit(IDC_FDYN_ROLL10, &k.mRollWid10, 0, 100, 3, 0);
    AddDoubleEdit(IDC_FDYN_ROLL200, &k.mRollWid200, 0, 100, 3, 0);
    AddDoubleEdit(IDC_FDYN_VMAX, &k.mHoechstGeschw, 0, 500, 0, 3);
    AddDoubleEdit(IDC_FDYN_SPUR_SCHLUPF, &k.mSpurSchlupf, 0, 100, 0, 0);
    AddDoubleEdit(IDC_FDYN_SPUR_FAKTOR, &k.mSpurFaktor, 0, 1, 1, 0);
    AddDoubleEdit(IDC_FDYN_SPUR_VERH, &k.mSpurVerhaeltnis, 0, 1, 1, 0);
    for (UINT axis = 0; axis < 3; ++axis)
    {
        AddDoubleEdit(IDC_FDYN_SENSOR + axis, &mSensorAbstand[axis], -100, 100, 2, 6);
    }
    AddDoubleEdit(IDC_FDYN_STRUKTUR, &k.mStruktursteifigkeit, 0, 9999999, 0, 10);
}

void CFDynDatDlg::TyreFactorFromHardness()
{
    const LRESULT hardness = Item(IDC_FDYN_HAERTE, CB_GETCURSEL);
    constexpr double kFaktoren[3] = {10.0, 20.0 / 3.0, 5.0};
    if (hardness >= 0 && hardness < 3)
    {
        mKfz.mReifenFaktor = kFaktoren[hardness];
    }
}

void CFDynDatDlg::LoadIndexFromCapacity()
{
    mKfz.mLoadIndex = ::LoadIndexFromCapacity(mKfz.mTragfaehigkeit[CKfzDaten::HL]);
}

BOOL CFDynDatDlg::OnInitDialog()
{
    mScroller.Init(*this);
    mScroller.CreateGrip(*this);
    CMaskScroller::MakeResizable(*this);
    return CFzgDialog::OnInitDialog();
}

void CFDynDatDlg::SetupWindow()
{
    mKfz = mData->KfzDat(static_cast<int>(mFzg));
    for (int i = 0; i < 5; ++i)
    {
        mBilder[i] = new CScalBmp(this, kBilder[i], true);
        mBilder[i]->LoadBitmap(kBilder[i]);
    }
    mScroller.FitToWorkArea(*this);
    mScroller.SetRanges(*this);
    mScroller.PlaceGrip(*this);
    SetFzgFarben();
    mUntereVerteilung = true;
    mGleichSchraeglauf = AllEqual(mKfz.mSchraeglaufMax);
    mGleichTragfaehigkeit = AllEqual(mKfz.mTragfaehigkeit);
    mPaarVorn = mKfz.mFeder[CKfzDaten::VL] == mKfz.mFeder[CKfzDaten::VR];
    mPaarHinten = mKfz.mFeder[CKfzDaten::HL] == mKfz.mFeder[CKfzDaten::HR];
    Show(IDC_FDYN_LOADINDEX, mGleichTragfaehigkeit);
    Show(IDC_FDYN_LOADINDEX_LABEL, mGleichTragfaehigkeit);
    for (int axis = 0; axis < 3; ++axis)
    {
        mSensorAbstand[axis] = mKfz.mSensor[axis] - mKfz.mSchwerpunktBeladen[axis];
    }
    static const char* const kHaerte[3] = {"Hart", "Mittel", "Weich"};
    Item(IDC_FDYN_HAERTE, CB_RESETCONTENT);
    for (UINT i = 0; i < 3; ++i)
    {
        const CString name = LoadText(13149 + i, kHaerte[i]);
        Item(IDC_FDYN_HAERTE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
    }
    OnUpdateDialog();
}

void CFDynDatDlg::OnUpdateDialog()
{
    SetCheck(IDC_FZG_UEBERTRAGEN, KesCfg.mUebertragenBeiAenderung);
    SetCheck(IDC_FDYN_GLEICH_SCHRAEG, mGleichSchraeglauf);
    SetCheck(IDC_FDYN_GLEICH_TRAGF, mGleichTragfaehigkeit);
    SetCheck(IDC_FDYN_PAAR_VORN, mPaarVorn);
    SetCheck(IDC_FDYN_PAAR_HINTEN, mPaarHinten);
    for (UINT i = 0; i < 5; ++i)
    {
        SetCheck(IDC_FDYN_SPUR_OPTION + i, mKfz.mSpurOptionen[i]);
    }
    const int* options = mKfz.mSpurOptionen;
    mKfz.mSpurAnzeige = options[0] == 1 || options[2] == 1 || options[3] == 1 || options[4] == 1 ? 1 : 0;
    SetFzgCaption(LoadText(13107, "Fahrdynamikdaten"));
    UpdateNachbarButtons();
    for (UINT i = 0; i < 3; ++i)
    {
        SetCheck(IDC_FDYN_ANTRIEB_VORN + i, mKfz.mAntrieb == static_cast<int>(i + 1));
    }
    SetCheck(IDC_FDYN_OHNE_ABS, mKfz.mAbs == 1);
    SetCheck(IDC_FDYN_MIT_ABS, mKfz.mAbs == 2);
    SetCheck(IDC_FDYN_UNTERE, mUntereVerteilung);
    SetCheck(IDC_FDYN_OBERE, !mUntereVerteilung);
    Item(IDC_FDYN_HAERTE, CB_SETCURSEL, static_cast<WPARAM>(mKfz.mReifenHaerte));
    for (UINT i = 0; i < 4; ++i)
    {
        Show(IDC_BKV_UNTEN + i, mUntereVerteilung);
        Show(IDC_BKV_OBEN + i, !mUntereVerteilung);
    }
    UpdateDialog();
}

void CFDynDatDlg::OnReadDialog(int /*id*/)
{
    const LRESULT hardness = Item(IDC_FDYN_HAERTE, CB_GETCURSEL);
    if (hardness >= 0)
    {
        mKfz.mReifenHaerte = static_cast<int>(hardness);
    }
    TyreFactorFromHardness();
}

void CFDynDatDlg::Pairs(int changed)
{
    const UINT id = static_cast<UINT>(changed);
    CKfzDaten& k = mKfz;
    auto pair = [](double* values, int from, int to) { values[to] = values[from]; };
    if (mPaarVorn)
    {
        if (id == IDC_FDYN_FEDER_VR || id == IDC_FDYN_FEDER_VL)
        {
            pair(k.mFeder, id == IDC_FDYN_FEDER_VR ? CKfzDaten::VR : CKfzDaten::VL,
                 id == IDC_FDYN_FEDER_VR ? CKfzDaten::VL : CKfzDaten::VR);
        }
        if (id == IDC_FDYN_DAEMPF_VL || id == IDC_FDYN_DAEMPF_VR)
        {
            pair(k.mDaempfung, id == IDC_FDYN_DAEMPF_VL ? CKfzDaten::VL : CKfzDaten::VR,
                 id == IDC_FDYN_DAEMPF_VL ? CKfzDaten::VR : CKfzDaten::VL);
        }
    }
    if (mPaarHinten)
    {
        if (id == IDC_FDYN_FEDER_HL || id == IDC_FDYN_FEDER_HR)
        {
            pair(k.mFeder, id == IDC_FDYN_FEDER_HL ? CKfzDaten::HL : CKfzDaten::HR,
                 id == IDC_FDYN_FEDER_HL ? CKfzDaten::HR : CKfzDaten::HL);
        }
        if (id == IDC_FDYN_DAEMPF_HL || id == IDC_FDYN_DAEMPF_HR)
        {
            pair(k.mDaempfung, id == IDC_FDYN_DAEMPF_HL ? CKfzDaten::HL : CKfzDaten::HR,
                 id == IDC_FDYN_DAEMPF_HL ? CKfzDaten::HR : CKfzDaten::HL);
        }
    }
    const int capacity = changed - static_cast<int>(IDC_FDYN_TRAGF_HL);
    if (mGleichTragfaehigkeit && capacity >= 0 && capacity < 4)
    {
        std::fill(k.mTragfaehigkeit, k.mTragfaehigkeit + 4, k.mTragfaehigkeit[kReihe[capacity]]);
        LoadIndexFromCapacity();
    }
    if (mGleichTragfaehigkeit && id == IDC_FDYN_LOADINDEX)
    {
        std::fill(k.mTragfaehigkeit, k.mTragfaehigkeit + 4,
                  static_cast<double>(RoundToInt(std::pow(10.0, k.mLoadIndex / 80.0) * 45.0 * 9.81)));
    }
    const int slip = changed - static_cast<int>(IDC_FDYN_SCHRAEG_HL);
    if (mGleichSchraeglauf && slip >= 0 && slip < 4)
    {
        std::fill(k.mSchraeglaufMax, k.mSchraeglaufMax + 4, k.mSchraeglaufMax[kReihe[slip]]);
    }
    if (id >= IDC_BKV_UNTEN && id < IDC_BKV_UNTEN + 4)
    {
        CBremskraftDlg::PairShares(k.mBremsUnten, static_cast<int>(id - IDC_BKV_UNTEN));
    }
    if (id >= IDC_BKV_OBEN && id < IDC_BKV_OBEN + 4)
    {
        CBremskraftDlg::PairShares(k.mBremsOben, static_cast<int>(id - IDC_BKV_OBEN));
    }
    const int axis = changed - static_cast<int>(IDC_FDYN_SENSOR);
    if (axis >= 0 && axis < 3)
    {
        k.mSensor[axis] = mSensorAbstand[axis] + k.mSchwerpunktBeladen[axis];
    }
}

void CFDynDatDlg::OnValueChanged(int id, LPARAM flag)
{
    mKfz.mGeaendert = flag != 0 ? 1 : 0;
    Pairs(id);
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
    if (KesCfg.mUebertragenBeiAenderung)
    {
        Zurueckschreiben();
    }
}

void CFDynDatDlg::BrakeDialog()
{
    CBremskraftDlg brakes(mData, static_cast<int>(mFzg));
    brakes.SetArbeitskopie(mKfz);
    if (brakes.DoModal() == IDOK)
    {
        mKfz = mData->KfzDat(static_cast<int>(mFzg));
    }
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

BOOL CFDynDatDlg::OnDlgCommand(UINT id, UINT code)
{
    if (id == IDC_FDYN_HAERTE)
    {
        if (code == CBN_SELCHANGE)
        {
            SendMessage(UM_READ_DIALOG, 0, 0);
            mKfz.Reifen_RollRate_Init();
            PostMessage(UM_UPDATE_DIALOG, 0, 0);
        }
        return TRUE;
    }
    if (code != BN_CLICKED)
    {
        return FALSE;
    }
    const bool checked = GetCheck(id) != 0;
    switch (id)
    {
    case IDC_FZG_UEBERTRAGEN:
        KesCfg.mUebertragenBeiAenderung = checked;
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
        if (CWnd* parent = GetParent())
        {
            parent->PostMessage(UM_GRAPHIC_OPENED, static_cast<WPARAM>(-1), 0);
        }
        return TRUE;
    case IDC_FDYN_GLEICH_TRAGF:
        mGleichTragfaehigkeit = checked;
        Show(IDC_FDYN_LOADINDEX, checked);
        Show(IDC_FDYN_LOADINDEX_LABEL, checked);
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
        return TRUE;
    case IDC_FDYN_GLEICH_SCHRAEG:
    case IDC_FDYN_PAAR_VORN:
    case IDC_FDYN_PAAR_HINTEN:
        (id == IDC_FDYN_GLEICH_SCHRAEG ? mGleichSchraeglauf
         : id == IDC_FDYN_PAAR_VORN    ? mPaarVorn
                                       : mPaarHinten) = checked;
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
        return TRUE;
    case IDC_FDYN_ANTRIEB_VORN:
    case IDC_FDYN_ANTRIEB_VORN + 1:
    case IDC_FDYN_ANTRIEB_VORN + 2:
        mKfz.mAntrieb = static_cast<int>(id - IDC_FDYN_ANTRIEB_VORN) + 1;
        OnUpdateDialog();
        return TRUE;
    case IDC_FDYN_OHNE_ABS:
    case IDC_FDYN_MIT_ABS:
        mKfz.mAbs = id == IDC_FDYN_OHNE_ABS ? 1 : 2;
        OnUpdateDialog();
        return TRUE;
    case IDC_FDYN_UNTERE:
    case IDC_FDYN_OBERE:
        mUntereVerteilung = id == IDC_FDYN_UNTERE;
        OnUpdateDialog();
        return TRUE;
    case IDC_FDYN_BREMSKRAFT:
        BrakeDialog();
        return TRUE;
    default:
        break;
    }
    if (id >= IDC_FDYN_SPUR_OPTION && id < IDC_FDYN_SPUR_OPTION + 5)
    {
        mKfz.mSpurOptionen[id - IDC_FDYN_SPUR_OPTION] = checked ? 1 : 0;
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
        return TRUE;
    }
    return FALSE;
}

void CFDynDatDlg::OnOkCommand()
{
    SendMessage(UM_READ_DIALOG, 0, 0);
    Zurueckschreiben();
    OnOK();
}

void CFDynDatDlg::SchalteZu(int m, bool select)
{
    CFzgDialog::SchalteZu(m, select);
    mKfz.mHerstellerBekannt = mKfz.mHersteller.IsEmpty() ? 0 : 1;
}

BOOL CFDynDatDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_GETMINMAXINFO)
    {
        if (gGroesste.cx == 0)
        {
            CRect window;
            GetWindowRect(&window);
            if (window.Width() > 0 && window.Height() > 0)
            {
                gGroesste = CSize(window.Width() + 10, window.Height() + 10);
            }
        }
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (info != nullptr && gGroesste.cx != 0)
        {
            info->ptMaxTrackSize = POINT{gGroesste.cx, gGroesste.cy};
        }
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && mScroller.IsInitialised())
    {
        const int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
        mScroller.Scroll(*this, bar, LOWORD(wParam), static_cast<short>(HIWORD(wParam)), mScroller.GetRange(SB_VERT));
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    if (message == WM_SIZE)
    {
        const BOOL handled = CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
        if (mScroller.IsInitialised())
        {
            mScroller.Reset(*this);
            mScroller.SetRanges(*this);
            mScroller.PlaceGrip(*this);
        }
        return handled;
    }
    const BOOL handled = CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
    if (message == WM_PAINT)
    {
        PaintScalBmps(this, mBilder);
    }
    return handled;
}
