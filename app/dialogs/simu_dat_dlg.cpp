#include "app/dialogs/simu_dat_dlg.h"

#include "app/dialogs/dialog_angles.h"
#include "app/dialogs/kursvf_dlg.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kFehlerLenkradMax = 1875;
constexpr int kFehlerLenkRate = 1876;
constexpr int kLetzteFzg = CKesData::kFahrzeuge - 1;

std::vector<CSimuDatDlg*>& Liste()
{
    static std::vector<CSimuDatDlg*> dialogs;
    return dialogs;
}

// The window size at the first size query of the newest dialog; the largest tracking size of every dialog.
CSize gGroesse;
bool gGroesseGesetzt = false;

// The three wheel tables: start row, wheel rows (in Rad order), same-value flag index.
struct RadTabelle
{
    UINT beginn;
    const UINT* raeder;
    int gleich;
};
constexpr RadTabelle kTabellen[3] = {{IDC_SIMU_REIFEN_BEGINN, IDC_SIMU_REIFEN, 0},
                                     {IDC_SIMU_BREMS_BEGINN, IDC_SIMU_BREMS, 1},
                                     {IDC_SIMU_REIB_BEGINN, IDC_SIMU_REIB, 2}};

int Offset(int id, UINT row, int count)
{
    const int k = id - static_cast<int>(row);
    return k >= 0 && k < count ? k : -1;
}
} // namespace

CSimuDatDlg::CSimuDatDlg(CKesData* pData, int n, bool klein, bool umgeschaltet)
    : CFzgDialog(klein ? IDD_SIMULATION_KLEIN : IDD_SIMULATION_GROSS, AfxGetMainWnd(), pData, n), mKlein(klein),
      mUmgeschaltet(umgeschaltet)
{
    mOption = 1;
}

CSimuDatDlg::~CSimuDatDlg()
{
    AusListe();
    delete mBild;
}

const std::vector<CSimuDatDlg*>& CSimuDatDlg::OpenDialogs()
{
    return Liste();
}

CSimuDatDlg* CSimuDatDlg::Open(int n, CKesData* pData)
{
    auto* dialog = new CSimuDatDlg(pData, n, KesCfg.mKleineSimulationsmaske, false);
    if (!dialog->DoModeless(AfxGetMainWnd()))
    {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

void CSimuDatDlg::AusListe()
{
    auto& list = Liste();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

double CSimuDatDlg::CalcDeceleration(const CKfzDaten& k, bool pedal)
{
    double braking = 0.0;
    double friction = 0.0;
    for (int wheel = 0; wheel < 4; ++wheel)
    {
        braking += k.mReibwert[wheel][0] * k.mTeilbremsfaktor[wheel][0] * k.mReifenzustand[wheel][0];
        friction += k.mReibwert[wheel][0];
    }
    double f = braking * 0.25 * kG;
    if (pedal)
    {
        // The brake-force shares below the knee point of the front and the rear axle.
        const double front = k.mBremsUnten[CKfzDaten::VL];
        const double rear = k.mBremsUnten[CKfzDaten::HL];
        f += (front * (k.mReibwert[CKfzDaten::VL][0] + k.mReibwert[CKfzDaten::VR][0]) +
              rear * (k.mReibwert[CKfzDaten::HL][0] + k.mReibwert[CKfzDaten::HR][0])) *
             k.mBremspedal[0] * kG / 100.0;
    }
    return std::min(f, friction * 0.25 * kG);
}

bool CSimuDatDlg::MaxLenkradWinkel(const CKfzDaten& kfz, double& degrees)
{
    double wheel = 0.0;
    if (!MaxRadLenkWinkel(kfz, wheel))
    {
        return false;
    }
    degrees = wheel * kfz.mLenkuebersetzung;
    return true;
}

void CSimuDatDlg::BuildObjects()
{
    const CEditColors* colors = &KesCfg.mEditFarben;
    const CEditColors* startColors = &KesCfg.mEditFarben3;
    auto edit = [&](UINT id, double* value, double min, double max, int decimals, bool start = false)
    {
        new CEditDouble(this, id, value, min, max, static_cast<BYTE>(decimals), 0.0, start ? startColors : colors,
                        start ? nullptr : &mMapColors);
    };
    CKfzDaten& k = mKfz;
    new CFzgCombo(this, IDC_FZG_COMBO, 1, &mFzg, 0, colors, &mMapColors);
    for (int p = 0; p < RadPhasen(); ++p)
    {
        const UINT phase = static_cast<UINT>(p);
        edit(IDC_SIMU_REIFEN_BEGINN + phase, &k.mReifenzustandBeginn[p], 0, 100, 3, true);
        edit(IDC_SIMU_REIB_BEGINN + phase, &k.mReibwertBeginn[p], 0, 100, 3, true);
        edit(IDC_SIMU_BREMS_BEGINN + phase, &k.mTeilbremsBeginn[p], 0, 100, 3, true);
        for (int wheel = 0; wheel < 4; ++wheel)
        {
            edit(IDC_SIMU_REIFEN[wheel] + phase, &k.mReifenzustand[wheel][p], 0, 1, 2);
            edit(IDC_SIMU_REIB[wheel] + phase, &k.mReibwert[wheel][p], 0, 10, 2);
            edit(IDC_SIMU_BREMS[wheel] + phase, &k.mTeilbremsfaktor[wheel][p], -1, 1, 2);
        }
    }
    for (int p = 0; p < LenkPhasen(); ++p)
    {
        const UINT phase = static_cast<UINT>(p);
        edit(IDC_SIMU_LENK_BEGINN + phase, &k.mLenkBeginn[p], 0, 100, 3, true);
        edit(IDC_SIMU_LENKRAD + phase, &k.mLenkradWinkel[p], -900, 900, 0);
        edit(IDC_SIMU_ANSTIEG + phase, &k.mAnstiegsdauer[p], 0, 100, 2);
        edit(IDC_SIMU_PEDAL_BEGINN + phase, &k.mPedalBeginn[p], 0, 100, 3, true);
        edit(IDC_SIMU_BREMSPEDAL + phase, &k.mBremspedal[p], 0, 100, 0);
        edit(IDC_SIMU_GASPEDAL + phase, &k.mGaspedal[p], -100, 100, 0);
        edit(IDC_SIMU_PHASENWERT + phase, &k.mPhasenWert[p], 0, 100, 2);
    }
    if (mKlein)
    {
        return;
    }
    new CEditInt(this, IDC_SIMU_PHASE, &mPhaseWert, 1, CKfzDaten::kLenkPhasen, 0, colors, &mMapColors);
    for (UINT wheel = 0; wheel < 4; ++wheel)
    {
        edit(IDC_SIMU_RADWINKEL + wheel, &mRadWinkel[wheel], -1000, 1000, 1);
    }
    new CEditDouble(this, IDC_SIMU_BESCHL, &mBeschleunigung, -100, 100, 2, 0.0, colors, nullptr);
    new CEditInt(this, IDC_SIMU_ZAHL, &k.mSimuZahl[0], 0, 90, 0, colors, &mMapColors);
    new CEditInt(this, IDC_SIMU_ZAHL + 1, &k.mSimuZahl[1], 0, 100, 0, colors, &mMapColors);
}

BOOL CSimuDatDlg::OnInitDialog()
{
    mScroller.Init(*this);
    CMaskScroller::MakeResizable(*this);
    return CFzgDialog::OnInitDialog();
}

void CSimuDatDlg::Widerstaende()
{
    const CKfzDaten& k = mKfz;
    const double v = kV50;
    mLuftwiderstand = 0.5 * k.mCw * k.mQuerschnitt * mData->mLuftdichte * v * v;
    const double mass = k.GesMasse();
    mRollwiderstand = mass * (k.mRollWid10 + (k.mRollWid200 - k.mRollWid10) / 190.0 * 40.0) * kG;
    mAntriebProProzent = k.mAntriebsleistung * 10.0 / v;
    const double throttle = k.mGaspedal[0];
    mVerzoegerung = CalcDeceleration(k, throttle > 0.0);
    // A vehicle without mass (a fixed obstacle's data) has no acceleration of its own.
    mBeschleunigung =
        mass > 0.0 ? (mAntriebProProzent * throttle - mLuftwiderstand - mRollwiderstand) / mass - mVerzoegerung : 0.0;
}

void CSimuDatDlg::SetupWindow()
{
    auto& list = Liste();
    list.erase(std::remove_if(list.begin(), list.end(), [](CSimuDatDlg* d) { return !d->IsWindow(); }), list.end());
    if (!mUmgeschaltet)
    {
        // A vehicle already shown moves this window on to the next one that is not, never beyond the last.
        LONGLONG i = mFzg;
        for (size_t j = 0; j < list.size(); ++j)
        {
            if (list[j] != this && list[j]->mFzg == i && i < kLetzteFzg)
            {
                ++i;
                j = static_cast<size_t>(-1);
            }
        }
        mFzg = i;
    }
    list.push_back(this);
    if (!mKlein)
    {
        mBild = new CScalBmp(this, IDC_SIMU_BILD, true);
        mBild->LoadBitmap(IDC_SIMU_BILD);
    }
    if (mFzg < 0 || mFzg > kLetzteFzg)
    {
        mFzg = 0;
    }
    mKfz = mData->KfzDat(static_cast<int>(mFzg));
    mGeladen = static_cast<int>(mFzg);
    SetFzgFarben();
    Widerstaende();
    mGleich[0] = mGleich[1] = false;
    const double* friction[4] = {mKfz.mReibwert[0], mKfz.mReibwert[1], mKfz.mReibwert[2], mKfz.mReibwert[3]};
    mGleich[2] =
        friction[1][0] == friction[0][0] && friction[2][0] == friction[0][0] && friction[3][0] == friction[0][0];
    mPhase = 1;
    mZaehler = 0;
    RadWinkelLaden();
    if (!mKlein)
    {
        Enable(IDC_SIMU_BESCHL, FALSE);
    }
    for (UINT id : {IDC_SIMU_REIFEN_BEGINN, IDC_SIMU_REIB_BEGINN, IDC_SIMU_BREMS_BEGINN, IDC_SIMU_LENK_BEGINN,
                    IDC_SIMU_PEDAL_BEGINN})
    {
        Enable(static_cast<int>(id), FALSE);
    }
    // A geometry without a turning circle keeps the stored limit instead of an undefined one.
    double largest = 0.0;
    if (MaxLenkradWinkel(mKfz, largest))
    {
        mKfz.mLenkradMax = largest;
    }
    mData->RegisterBroadcastWnd(this);

    mVScroll = mScroller.FitToWorkArea(*this, !mKlein);
    if (mVScroll)
    {
        mScroller.SetRanges(*this);
    }
    OnUpdateDialog();
}

void CSimuDatDlg::ShutDownWindow()
{
    mData->UnregisterBroadcastWnd(this);
    CFzgDialog::ShutDownWindow();
    AusListe();
    delete mBild;
    mBild = nullptr;
}

void CSimuDatDlg::RadWinkelLaden()
{
    const int k = std::clamp(mPhase, 1, CKfzDaten::kLenkPhasen) - 1;
    for (int wheel = 0; wheel < 4; ++wheel)
    {
        mRadWinkel[wheel] = mKfz.mRadLenkWinkel[wheel][k];
    }
    mPhaseWert = mPhase;
}

void CSimuDatDlg::OnUpdateDialog()
{
    SetCheck(IDC_FZG_UEBERTRAGEN, KesCfg.mUebertragenBeiAenderung);
    SetCheck(IDC_SIMU_GLEICH_REIFEN, mGleich[0]);
    SetCheck(IDC_SIMU_GLEICH_BREMS, mGleich[1]);
    SetCheck(IDC_SIMU_GLEICH_REIB, mGleich[2]);
    SetCheck(IDC_SIMU_KURS, mKfz.mKursverfolgung);
    SetCheck(IDC_SIMU_OPTION, mKfz.mSimuOption);
    SetFzgCaption(LoadText(13108, "Simulationsdaten"));
    UpdateNachbarButtons();
    const BOOL steering = mKfz.mKursverfolgung == 0 ? TRUE : FALSE;
    for (int k = 0; k < LenkPhasen(); ++k)
    {
        const auto phase = static_cast<UINT>(k);
        Enable(static_cast<int>(IDC_SIMU_LENK_BEGINN + phase), k > 0 ? steering : FALSE);
        Enable(static_cast<int>(IDC_SIMU_LENKRAD + phase), steering);
        Enable(static_cast<int>(IDC_SIMU_ANSTIEG + phase), steering);
    }
    RadWinkelLaden();
    SetCheck(IDC_SIMU_KLEIN, mKlein ? 1 : 0);
    UpdateDialog();
}

void CSimuDatDlg::GleicheRaeder(int id)
{
    for (const RadTabelle& table : kTabellen)
    {
        if (!mGleich[table.gleich])
        {
            continue;
        }
        for (int wheel = 0; wheel < 4; ++wheel)
        {
            const int k = Offset(id, table.raeder[wheel], CKfzDaten::kRadPhasen);
            if (k < 0)
            {
                continue;
            }
            double(*values)[CKfzDaten::kRadPhasen] = table.gleich == 0   ? mKfz.mReifenzustand
                                                     : table.gleich == 1 ? mKfz.mTeilbremsfaktor
                                                                         : mKfz.mReibwert;
            for (int other = 0; other < 4; ++other)
            {
                values[other][k] = values[wheel][k];
            }
            return;
        }
    }
}

void CSimuDatDlg::PhaseSchieben(int k)
{
    if (k < 0 || k >= CKfzDaten::kLenkPhasen - 1)
    {
        return;
    }
    CKfzDaten& w = mKfz;
    const double end = w.mLenkBeginn[k] + w.mAnstiegsdauer[k];
    if (w.mAnstiegsdauer[k] > 0.0 && w.mLenkBeginn[k + 1] < end)
    {
        w.mLenkBeginn[k + 1] = end;
        w.mLenkradWinkel[k + 1] = w.mLenkradWinkel[k];
    }
}

void CSimuDatDlg::CheckSteeringMax(int k)
{
    if (k < 0 || k >= CKfzDaten::kLenkPhasen)
    {
        return;
    }
    CKfzDaten& w = mKfz;
    double& angle = w.mLenkradWinkel[k];
    if (std::fabs(angle) <= w.mLenkradMax)
    {
        return;
    }
    if (FehlerMeldung(this, kFehlerLenkradMax) == IDYES)
    {
        angle = angle < 0.0 ? -w.mLenkradMax : w.mLenkradMax;
    }
    else
    {
        w.mLenkradMax = std::fabs(angle);
    }
    // The turning circle that the resulting largest angle gives; a steering ratio of 0 or a wheel angle of 90
    // degrees or more gives none, and the stored one stays.
    const double wheel = w.mLenkuebersetzung > 0.0 ? w.mLenkradMax / w.mLenkuebersetzung : 0.0;
    if (wheel <= 0.0 || wheel >= 90.0)
    {
        return;
    }
    const double l = w.mRadstand;
    const double inner = w.mBreite / 2.0 + l / std::tan(wheel / kGradProRad);
    w.mWendekreis =
        2.0 * (std::sqrt(inner * inner + (l + w.mUeberhangVorn) * (l + w.mUeberhangVorn)) - w.mEckKorrektur);
}

void CSimuDatDlg::CheckSteeringRate(int k)
{
    if (k < 1 || k >= CKfzDaten::kLenkPhasen)
    {
        return;
    }
    CKfzDaten& w = mKfz;
    const double delta = std::fabs(w.mLenkradWinkel[k] - w.mLenkradWinkel[k - 1]);
    double& rise = w.mAnstiegsdauer[k];
    if (rise != 0.0)
    {
        if (delta / rise <= w.mLenkradRateMax)
        {
            return;
        }
        if (FehlerMeldung(this, kFehlerLenkRate) == IDYES && w.mLenkradRateMax > 0.0)
        {
            rise = delta / w.mLenkradRateMax;
        }
        else
        {
            w.mLenkradRateMax = delta / rise;
        }
    }
    else if (delta >= 1e-9)
    {
        w.mLenkradWinkel[k] = w.mLenkradWinkel[k - 1];
    }
}

void CSimuDatDlg::UebertragenWennGewuenscht()
{
    if (KesCfg.mUebertragenBeiAenderung)
    {
        InsDokument();
    }
}

void CSimuDatDlg::InsDokument()
{
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 1, this);
}

void CSimuDatDlg::OnValueChanged(int id, LPARAM /*flag*/)
{
    // The edits report a value only once it is taken (Enter, leaving the field, a step): every change here is a
    // committed one.
    mKfz.mGeaendert = 1;
    const auto uid = static_cast<UINT>(id);
    if (uid == IDC_FZG_COMBO)
    {
        mKfz.Uebertragen(*mData, mGeladen, nullptr, 1);
        mKfz = mData->KfzDat(static_cast<int>(mFzg));
        mGeladen = static_cast<int>(mFzg);
        mKfz.mHerstellerBekannt = mKfz.mHersteller.IsEmpty() ? 0 : 1;
        SetFzgFarben();
        Widerstaende();
    }
    else if (uid >= IDC_SIMU_RADWINKEL && uid < IDC_SIMU_RADWINKEL + 4 && !mKlein)
    {
        mKfz.mRadLenkWinkel[uid - IDC_SIMU_RADWINKEL][mPhase - 1] = mRadWinkel[uid - IDC_SIMU_RADWINKEL];
    }
    else if (uid == IDC_SIMU_PHASE && !mKlein)
    {
        mPhase = static_cast<int>(mPhaseWert);
    }
    else if (const int k = Offset(id, IDC_SIMU_LENKRAD, CKfzDaten::kLenkPhasen); k >= 0)
    {
        CheckSteeringMax(k);
        PhaseSchieben(k);
    }
    else if (const int j = Offset(id, IDC_SIMU_ANSTIEG, CKfzDaten::kLenkPhasen); j >= 0)
    {
        CheckSteeringRate(j);
        PhaseSchieben(j);
    }
    else if (Offset(id, IDC_SIMU_BREMSPEDAL, CKfzDaten::kLenkPhasen) >= 0)
    {
        const double mass = mKfz.GesMasse();
        mVerzoegerung = CalcDeceleration(mKfz, true);
        mBeschleunigung = mass > 0.0 ? (-mLuftwiderstand - mRollwiderstand) / mass - mVerzoegerung : 0.0;
    }
    else if (const int g = Offset(id, IDC_SIMU_GASPEDAL, CKfzDaten::kLenkPhasen); g >= 0)
    {
        const double mass = mKfz.GesMasse();
        mVerzoegerung = CalcDeceleration(mKfz, false);
        mBeschleunigung =
            mass > 0.0
                ? (mAntriebProProzent * mKfz.mGaspedal[g] - mLuftwiderstand - mRollwiderstand) / mass - mVerzoegerung
                : 0.0;
    }
    else
    {
        GleicheRaeder(id);
    }
    OnUpdateDialog();
    UebertragenWennGewuenscht();
}

void CSimuDatDlg::SelectPhase(int k)
{
    if (k == CKfzDaten::kLenkPhasen - 1)
    {
        // The tenth phase: a second notification in a row goes back to the first phase.
        if (++mZaehler >= 2)
        {
            k = 0;
            mZaehler = 0;
        }
    }
    else
    {
        mZaehler = 0;
    }
    mPhase = k + 1;
    RadWinkelLaden();
    if (!mKlein)
    {
        Update(IDC_SIMU_PHASE);
        for (UINT wheel = 0; wheel < 4; ++wheel)
        {
            Update(static_cast<int>(IDC_SIMU_RADWINKEL + wheel));
        }
    }
}

void CSimuDatDlg::Loeschen()
{
    std::fill(mRadWinkel, mRadWinkel + 4, 0.0);
    mKfz.DefaultSimulationsDat();
    OnUpdateDialog();
}

void CSimuDatDlg::KursverfolgungsDialog()
{
    // With transfer on every change the course dialog's broadcasts reload this working copy while it runs; a
    // cancel returns to the copy from before.
    const CKfzDaten before = mKfz;
    CKURSVFDlg course(this, mData, static_cast<int>(mFzg));
    course.SetArbeitskopie(mKfz);
    if (course.DoModal() == IDOK)
    {
        // The parameters entered are kept also when they did not go to the document on every change.
        mKfz = course.GetArbeitskopie();
        UebertragenWennGewuenscht();
    }
    else
    {
        mKfz = before;
        InsDokument();
    }
    OnUpdateDialog();
}

BOOL CSimuDatDlg::OnDlgCommand(UINT id, UINT code)
{
    if (id >= IDC_SIMU_LENK_BEGINN && id <= IDC_SIMU_LENK_ENDE)
    {
        // Only a field taking the focus chooses the phase: the other notifications come with every refresh.
        if (code == EN_SETFOCUS)
        {
            SelectPhase(static_cast<int>((id - IDC_SIMU_LENK_BEGINN) % 10));
        }
        return FALSE;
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
        OnUpdateDialog();
        UebertragenWennGewuenscht();
        return FALSE;
    case IDC_SIMU_GLEICH_REIFEN:
    case IDC_SIMU_GLEICH_BREMS:
    case IDC_SIMU_GLEICH_REIB:
        mGleich[id - IDC_SIMU_GLEICH_REIFEN] = checked;
        OnUpdateDialog();
        return FALSE;
    case IDC_SIMU_OPTION:
        mKfz.mSimuOption = checked ? 1 : 0;
        UebertragenWennGewuenscht();
        return FALSE;
    case IDC_SIMU_KURS:
        mKfz.mKursverfolgung = checked ? 1 : 0;
        OnUpdateDialog();
        UebertragenWennGewuenscht();
        return FALSE;
    case IDC_SIMU_KLEIN:
        KesCfg.ChangeVariablen("Rechenmaske", "KleineSimulationsmaske", checked);
        if (checked != mKlein)
        {
            mKlein = checked;
            SwitchMask();
        }
        return TRUE;
    case IDC_FZG_LOESCHEN:
        Loeschen();
        return TRUE;
    case IDC_SIMU_KURS_DLG:
        KursverfolgungsDialog();
        return TRUE;
    default:
        return FALSE;
    }
}

CSimuDatDlg* CSimuDatDlg::SwitchMask()
{
    SendMessage(UM_READ_DIALOG, 0, 0);
    InsDokument();
    CWnd* parent = GetParent() != nullptr ? GetParent() : AfxGetMainWnd();
    auto* other = new CSimuDatDlg(mData, static_cast<int>(mFzg), mKlein, true);
    if (!other->DoModeless(parent))
    {
        delete other;
        return nullptr;
    }
    other->mScroller.Reset(*other);
    other->mScroller.SetRanges(*other);
    AusListe();
    OnOK();
    return other;
}

void CSimuDatDlg::OnOK()
{
    SendMessage(UM_READ_DIALOG, 0, 0);
    // Windows that hold the vehicle (the geometry dialog) take what OK writes, so that they do not write it back
    // with their older copy.
    InsDokument();
    AusListe();
    CFzgDialog::OnOK();
}

void CSimuDatDlg::OnCancel()
{
    AusListe();
    CFzgDialog::OnCancel();
}

void CSimuDatDlg::SchalteZu(int m, bool select)
{
    SendMessage(UM_READ_DIALOG, 0, 0);
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
    mFzg = m;
    mKfz = mData->KfzDat(m);
    mGeladen = m;
    if (!select)
    {
        mKfz.mHerstellerBekannt = mKfz.mHersteller.IsEmpty() ? 0 : 1;
        SetFzgFarben();
    }
    Widerstaende();
    OnUpdateDialog();
}

void CSimuDatDlg::OnGeoDatChanged(int n)
{
    if (n != mFzg)
    {
        return;
    }
    mKfz = mData->KfzDat(n);
    mGeladen = n;
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

BOOL CSimuDatDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYUP && pMsg->wParam == kVkF4)
    {
        if (CWnd* focus = CWnd::GetFocus())
        {
            if (CKesEdit* edit = FindControl(focus->GetDlgCtrlID()); edit != nullptr && edit == focus)
            {
                edit->ReadControl();
            }
        }
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
        mKlein = !mKlein;
        SwitchMask();
        return TRUE;
    }
    return CFzgDialog::PreTranslateMessage(pMsg);
}

BOOL CSimuDatDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_GETMINMAXINFO:
    {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (!mGroesseAbgefragt)
        {
            mGroesseAbgefragt = true;
            gGroesseGesetzt = false;
        }
        if (!gGroesseGesetzt)
        {
            CRect window;
            GetWindowRect(&window);
            gGroesse = CSize(window.Width(), window.Height());
            gGroesseGesetzt = true;
        }
        if (info != nullptr)
        {
            info->ptMaxTrackSize = POINT{gGroesse.cx + 10, gGroesse.cy + 10};
        }
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        GetScrollInfo(SB_VERT, &info, SIF_PAGE);
        mScroller.Scroll(*this, message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam),
                         static_cast<short>(HIWORD(wParam)), static_cast<int>(info.nPage));
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    case WM_SIZE:
        if (mScroller.IsInitialised())
        {
            mScroller.Reset(*this);
            mScroller.SetRanges(*this);
        }
        break;
    case WM_PAINT:
    {
        const BOOL handled = CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
        if (mBild != nullptr)
        {
            PaintScalBmps(this, {mBild});
        }
        return handled;
    }
    default:
        break;
    }
    return CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
}
