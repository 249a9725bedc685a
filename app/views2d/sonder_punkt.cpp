#include "app/views2d/sonder_punkt.h"

#include "app/dialogs/dialog_layout.h"
#include "app/ids/kes_ids.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/controls.h"

#include <algorithm>
#include <cstdlib>

namespace
{
CSonderPunkt* s_pSonderPunkt = nullptr;

CString ComboText(const CWnd& dialog, UINT id)
{
    CString text;
    dialog.GetDlgItemText(static_cast<int>(id), text);
    return text;
}

// The number at the start of an item: the phase items read it from their first two characters.
int LeadingNumber(const CString& text, int chars)
{
    return std::atoi(static_cast<const char*>(text.Left(chars)));
}
} // namespace

void RegisterSonderPunktTemplate()
{
    CDlgLayout d("Markanten Punkt definieren", 420, 200);
    d.Radio(IDC_SP_MODUS_PHASE, 12, 14, 20, "", true);
    d.Combo(36, 12, "Fahrzeug", IDC_SP_FZG, 110, 70);
    d.Combo(36, 44, "ab Beginn Phase:", IDC_SP_PHASE, 110, 250);
    d.Radio(IDC_SP_MODUS_ZEIT, 12, 86, 20, "");
    d.Row(36, 84, "oder fixer Zeitpunkt:", IDC_SP_ZEIT, "s", 150, 80);
    d.Button(IDC_SP_OK, 12, 150, 90, "OK");
    d.Button(IDC_SP_ABBRECHEN, 112, 150, 90, "Abbrechen");
    d.Button(IDC_SP_ANSEHEN, 212, 150, 90, "Ansehen");
    d.Button(IDC_DLG_HILFE, 312, 150, 90, "Hilfe");
    d.Register(IDD_SONDER_PUNKT);
}

CSonderPunkt* CSonderPunkt::GetInstance()
{
    return s_pSonderPunkt;
}

void CSonderPunkt::CloseFor(const CKesData* pData)
{
    if (pData && s_pSonderPunkt && s_pSonderPunkt->GetKesData() == pData && s_pSonderPunkt->GetSafeHwnd())
    {
        s_pSonderPunkt->DestroyWindow();
    }
}

CSonderPunkt* CSonderPunkt::Open(CKesData* pData)
{
    if (s_pSonderPunkt && s_pSonderPunkt->GetSafeHwnd())
    {
        // The dialog now works on the document it is opened for.
        s_pSonderPunkt->SetKesData(pData);
        s_pSonderPunkt->LoadFromDocument();
        s_pSonderPunkt->SetupWindow();
        s_pSonderPunkt->UpdateDialog();
        s_pSonderPunkt->ShowWindow(SW_SHOW);
        return s_pSonderPunkt;
    }
    auto* dialog = new CSonderPunkt(pData);
    if (!dialog->DoModeless(AfxGetMainWnd()))
    {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

CSonderPunkt::CSonderPunkt(CKesData* pData) : CMDIDialog(IDD_SONDER_PUNKT, AfxGetMainWnd())
{
    CDlgLayout::RegisterOnce(IDD_SONDER_PUNKT, RegisterSonderPunktTemplate);
    SetKesData(pData);
    LoadFromDocument();
    s_pSonderPunkt = this;
}

CSonderPunkt::~CSonderPunkt()
{
    if (s_pSonderPunkt == this)
    {
        s_pSonderPunkt = nullptr;
    }
    SetKesData(nullptr);
}

void CSonderPunkt::LoadFromDocument()
{
    if (const CKesData* data = GetKesData())
    {
        const CKesData::SonderPunkt& p = data->mSonderPunkt;
        mZeit = p.mZeit;
        mFahrzeug = p.mFahrzeug;
        mModus = p.mModus;
        mPhase = p.mPhase;
        mDefiniert = p.mDefiniert;
        mDatenEnde = p.mDatenEnde;
    }
}

void CSonderPunkt::StoreToDocument() const
{
    if (CKesData* data = GetKesData())
    {
        CKesData::SonderPunkt& p = data->mSonderPunkt;
        p.mFahrzeug = mFahrzeug;
        p.mPhase = mPhase;
        p.mZeit = mZeit;
        p.mDefiniert = mDefiniert;
        p.mDatenEnde = mDatenEnde;
        p.mModus = mModus;
    }
}

void CSonderPunkt::BuildObjects()
{
    new CEditDouble(this, IDC_SP_ZEIT, &mZeit, -kZeitGrenze, kZeitGrenze, 3, 0.0, nullptr, nullptr);
}

void CSonderPunkt::SetupWindow()
{
    if (mModus != kModusPhase && mModus != kModusZeit)
    {
        mModus = kModusZeit;
    }
    const bool phase = mModus == kModusPhase;
    Enable(static_cast<int>(IDC_SP_FZG), phase);
    Enable(static_cast<int>(IDC_SP_PHASE), phase);
    Enable(static_cast<int>(IDC_SP_ZEIT), !phase);
    CheckRadioButton(static_cast<int>(IDC_SP_MODUS_PHASE), static_cast<int>(IDC_SP_MODUS_ZEIT), mModus);
    if (FillVehicleList() == 0)
    {
        Enable(static_cast<int>(IDC_SP_MODUS_PHASE), FALSE);
        Enable(static_cast<int>(IDC_SP_FZG), FALSE);
        Enable(static_cast<int>(IDC_SP_PHASE), FALSE);
        Enable(static_cast<int>(IDC_SP_ZEIT), TRUE);
        CheckRadioButton(static_cast<int>(IDC_SP_MODUS_PHASE), static_cast<int>(IDC_SP_MODUS_ZEIT),
                         static_cast<int>(IDC_SP_MODUS_ZEIT));
    }
    CMDIDialog::SetupWindow();
}

int CSonderPunkt::FillVehicleList()
{
    CWnd* combo = GetDlgItem(static_cast<int>(IDC_SP_FZG));
    const CKesData* data = GetKesData();
    if (!combo || !data)
    {
        return 0;
    }
    combo->SendMessage(CB_RESETCONTENT);
    int listed = 0;
    int selected = -1;
    bool ownListed = false;
    for (int n = 0; n < kFzg; ++n)
    {
        bool hasPhase = false;
        for (int kind = 1; kind <= 15 && !hasPhase; ++kind)
        {
            hasPhase = data->WZDat(n).HasPhase(kind) == 1;
        }
        if (!hasPhase)
        {
            continue;
        }
        CString item;
        item.Format("%d", n + 1);
        const int index =
            static_cast<int>(combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetString())));
        ++listed;
        if (n + 1 == mFahrzeug)
        {
            ownListed = true;
            selected = index;
        }
        else if (!ownListed)
        {
            selected = index;
        }
    }
    if (selected >= 0)
    {
        combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selected));
        const int n = LeadingNumber(ComboText(*this, IDC_SP_FZG), 2) - 1;
        mFahrzeug = n + 1;
        FillPhaseList(n, 1);
    }
    return listed;
}

void CSonderPunkt::FillPhaseList(int n, int rule)
{
    CWnd* combo = GetDlgItem(static_cast<int>(IDC_SP_PHASE));
    const CKesData* data = GetKesData();
    if (!combo || !data || n < 0 || n >= kFzg)
    {
        return;
    }
    combo->SendMessage(CB_RESETCONTENT);
    const CWegZeitDat& wz = data->WZDat(n);
    CString endItem;
    CString selectedText;
    for (int j = 1; j <= kPhasen; ++j)
    {
        const int kind = wz.m_nArt[j - 1];
        if (kind == 0)
        {
            continue;
        }
        const CString name =
            kind >= 1 && kind <= 15 ? MovieString(IDS_PHASEN_ART + static_cast<UINT>(kind)) : CString();
        CString item;
        item.Format("%d '%s'", j, static_cast<const char*>(name));
        if (endItem.IsEmpty())
        {
            endItem = item.Left(2);
            endItem.Trim();
            endItem += " ";
            endItem += MovieString(IDS_PHASEN_ENDE);
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(endItem.GetString()));
        }
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetString()));
        if (rule == 1 && (mPhase == 0 || mPhase == j))
        {
            selectedText = item;
        }
    }
    if (rule == 0 || (rule == 1 && mDatenEnde))
    {
        selectedText = endItem;
    }
    if (!selectedText.IsEmpty())
    {
        combo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(selectedText.GetString()));
    }
}

BOOL CSonderPunkt::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
    {
        switch (id)
        {
        case IDC_SP_MODUS_PHASE:
            OnPhaseMode();
            return TRUE;
        case IDC_SP_MODUS_ZEIT:
            OnFixedTimeMode();
            return TRUE;
        case IDC_SP_ANSEHEN:
            OnAnsehen();
            return TRUE;
        case IDC_SP_OK:
            OnOKButton();
            return TRUE;
        case IDC_SP_ABBRECHEN:
            CMDIDialog::OnCancel();
            return TRUE;
        default:
            break;
        }
    }
    if (id == IDC_SP_FZG)
    {
        const CString text = ComboText(*this, IDC_SP_FZG);
        const int number = std::atoi(static_cast<const char*>(text));
        if (!text.IsEmpty() && number != mFahrzeug)
        {
            FillPhaseList(number - 1, 0);
            mFahrzeug = number;
        }
        CMDIDialog::UpdateDialog();
        PostMessage(UM_UPDATE_DIALOG);
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

BOOL CSonderPunkt::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_VALUE_CHANGED)
    {
        if (pResult)
        {
            *pResult = 1;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CSonderPunkt::OnPhaseMode()
{
    Enable(static_cast<int>(IDC_SP_FZG), TRUE);
    Enable(static_cast<int>(IDC_SP_PHASE), TRUE);
    Enable(static_cast<int>(IDC_SP_ZEIT), FALSE);
    mModus = kModusPhase;
    CMDIDialog::UpdateDialog();
}

void CSonderPunkt::OnFixedTimeMode()
{
    Enable(static_cast<int>(IDC_SP_FZG), FALSE);
    Enable(static_cast<int>(IDC_SP_PHASE), FALSE);
    Enable(static_cast<int>(IDC_SP_ZEIT), TRUE);
    mModus = kModusZeit;
    CMDIDialog::UpdateDialog();
}

void CSonderPunkt::TimeBounds(double& lo, double& hi) const
{
    lo = 0.0;
    hi = 0.0;
    if (const CKesData* data = GetKesData())
    {
        for (int n = 0; n < kFzg; ++n)
        {
            hi = std::max(hi, data->WZDat(n).ZeitMaxPos());
            lo = std::min(lo, data->WZDat(n).ZeitMinPos());
        }
    }
}

void CSonderPunkt::IncValue(int id)
{
    if (id == static_cast<int>(IDC_SP_ZEIT))
    {
        double lo = 0.0;
        double hi = 0.0;
        TimeBounds(lo, hi);
        mZeit = std::clamp(mZeit, lo, hi);
    }
    CMDIDialog::UpdateDialog();
}

void CSonderPunkt::ReadCombos()
{
    mFahrzeug = std::atoi(static_cast<const char*>(ComboText(*this, IDC_SP_FZG)));
    mPhase = LeadingNumber(ComboText(*this, IDC_SP_PHASE), 2);
    mDefiniert = 1;
}

void CSonderPunkt::OnAnsehen()
{
    if (IsDlgButtonChecked(static_cast<int>(IDC_SP_MODUS_PHASE)))
    {
        ReadCombos();
        mModus = kModusPhase;
    }
    else if (IsDlgButtonChecked(static_cast<int>(IDC_SP_MODUS_ZEIT)))
    {
        mModus = kModusZeit;
    }
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    auto* frame = main ? dynamic_cast<CMovieFrame*>(main->MDIGetActive()) : nullptr;
    CMovieView* view = frame ? frame->GetMovieView() : nullptr;
    const CKesData* data = GetKesData();
    if (!view || !data)
    {
        return;
    }
    if (mModus == kModusZeit)
    {
        // The fixed time, held within the shown vehicles' data on the document's time axis (their offsets
        // included), is where the movie goes.
        double hi = 0.0;
        double lo = 0.0;
        for (int n = 0; n < kFzg; ++n)
        {
            const CMvFzg* fzg = view->GetFzg(n);
            if (fzg && fzg->IsVisible())
            {
                const double offset = data->UPa(n).mZeitOffset;
                hi = std::max(hi, data->WZDat(n).ZeitMaxPos() + offset);
                lo = std::min(lo, data->WZDat(n).ZeitMinPos() + offset);
            }
        }
        frame->GotoSliderPos(2000, frame->TimeToSliderPos(std::max(lo, std::min(hi, mZeit))), 0);
        return;
    }
    const int n = mFahrzeug - 1;
    if (n < 0 || n >= kFzg)
    {
        return;
    }
    const CWegZeitDat wz = data->WZDat(n);
    const CUBEParameter upa = data->UPa(n);
    double t = 0.0;
    if (ComboText(*this, IDC_SP_PHASE).Find(MovieString(IDS_PHASEN_ENDE)) >= 0)
    {
        mDatenEnde = 1;
        t = wz.ZeitMinPos() + upa.mZeitOffset;
    }
    else
    {
        mDatenEnde = 0;
        // The running sum of the durations up to and including the phase: the moment it begins as the movie plays.
        const int slot = std::clamp(mPhase, 1, kPhasen);
        t = wz.m_dZeitEnde[slot - 1] + upa.mZeitOffset;
    }
    frame->GotoSliderPos(2000, frame->TimeToSliderPos(t), 0);
}

void CSonderPunkt::StorePoint()
{
    if (IsDlgButtonChecked(static_cast<int>(IDC_SP_MODUS_PHASE)))
    {
        mModus = kModusPhase;
        ReadCombos();
    }
    else if (IsDlgButtonChecked(static_cast<int>(IDC_SP_MODUS_ZEIT)))
    {
        mModus = kModusZeit;
        // The bounded edit reads its text as it shows it; a text that is no number keeps the previous time.
        CMDIDialog::ReadData();
        mDefiniert = 1;
    }
    StoreToDocument();
}

void CSonderPunkt::OnOKButton()
{
    CKesData* data = GetKesData();
    const CKesData::SonderPunkt before = data ? data->mSonderPunkt : CKesData::SonderPunkt{};
    StorePoint();
    OnAnsehen();
    StoreToDocument();
    // The marked point is saved with the document: a changed one is a change of the document.
    if (data)
    {
        const CKesData::SonderPunkt& p = data->mSonderPunkt;
        if (p.mDefiniert != before.mDefiniert || p.mModus != before.mModus || p.mFahrzeug != before.mFahrzeug ||
            p.mPhase != before.mPhase || p.mDatenEnde != before.mDatenEnde || p.mZeit != before.mZeit)
        {
            data->SetModifiedFlag(TRUE);
        }
    }
    CMDIDialog::OnOK();
}
