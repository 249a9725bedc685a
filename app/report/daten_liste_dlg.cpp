#include "app/report/daten_liste_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/controls.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace
{
constexpr int kFzgComboStyle = 6;
// The longest increment text that is read.
constexpr int kInkrementText = 18;

void RegisterDatenListeTemplate()
{
    CDlgLayout d("Datenlisteoptionen", 420, 300);
    const char* columns[4] = {"Phase", "Weg", "Geschw.", "Beschl."};
    for (int slot = 0; slot < 2; ++slot)
    {
        const int x = 12 + slot * 200;
        d.Combo(x, 12, "Fzg:", slot == 0 ? IDC_DL_FZG_A : IDC_DL_FZG_B, 40, 120);
        for (int c = 0; c < 4; ++c)
        {
            d.Check((slot == 0 ? IDC_DL_SPALTEN_A : IDC_DL_SPALTEN_B) + static_cast<UINT>(c), x, 44 + 24 * c, 160,
                    columns[c]);
        }
    }
    d.Combo(12, 150, "Zeitinkrement:", IDC_DL_INKREMENT, 110, 90);
    d.Static(0, 220, 152, 20, 20, "s");
    d.Check(IDC_DL_KURVENSTART, 12, 180, 300,
            "Kurvenstartwerte ber\xC3\xBC"
            "cksichtigen");
    d.Group(12, 206, 200, 50, "Zeitablauf");
    d.Radio(IDC_DL_VORWAERTS, 24, 226, 90, "vorw\xC3\xA4rts", true);
    d.Radio(IDC_DL_RUECKWAERTS, 116, 226, 90,
            "r\xC3\xBC"
            "ckw\xC3\xA4rts");
    d.Check(IDC_DL_RUNDEN, 230, 226, 170, "Zeitpunkte runden");
    d.Button(IDOK, 12, 266, 100, "&OK");
    d.Button(IDCANCEL, 122, 266, 100, "&Abbrechen");
    d.Button(IDHELP, 232, 266, 100, "&Hilfe");
    d.Register(IDD_DATEN_LISTE);
}

// Number texts with two decimals and '.', as the increments are shown.
CString TwoDecimals(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    CString result(text);
    result.Replace(',', '.');
    return result;
}

// The increment typed: a number with '.'; anything else reads as 0 (and is refused).
double ReadNumber(const CString& text)
{
    std::string s = CString(text).Trim().GetString();
    double value = 0.0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}
} // namespace

CDatenListeDlg::CDatenListeDlg(CWnd* pParent, CKesData* pData)
    : CMDIDialog(IDD_DATEN_LISTE, pParent), mData(pData), mOpt(LastDatenListeOptionen)
{
    CDlgLayout::RegisterOnce(IDD_DATEN_LISTE, RegisterDatenListeTemplate);
    SetKesData(pData);
    mOpt.mFzgA = -1;
    mOpt.mFzgB = -1;
}

void CDatenListeDlg::BuildObjects()
{
    new CFzgCombo(this, IDC_DL_FZG_A, kFzgComboStyle, &mOpt.mFzgA, 0, nullptr, nullptr);
    new CFzgCombo(this, IDC_DL_FZG_B, kFzgComboStyle, &mOpt.mFzgB, 0, nullptr, nullptr);
}

void CDatenListeDlg::SetupWindow()
{
    // The first two vehicles with path-time data, unless a vehicle is chosen already.
    int running = -1;
    for (int64_t* slot : {&mOpt.mFzgA, &mOpt.mFzgB})
    {
        if (*slot != -1 || mData == nullptr)
        {
            continue;
        }
        for (int n = running + 1; n < CKesData::kFahrzeuge; ++n)
        {
            if (mData->WZDat(n).DatenVorhanden(-1))
            {
                *slot = n;
                running = n;
                break;
            }
        }
    }
    CMDIDialog::SetupWindow();
    const int32_t columnsA[4] = {mOpt.mPhaseA, mOpt.mWegA, mOpt.mGeschwA, mOpt.mBeschlA};
    const int32_t columnsB[4] = {mOpt.mPhaseB, mOpt.mWegB, mOpt.mGeschwB, mOpt.mBeschlB};
    for (int c = 0; c < 4; ++c)
    {
        CheckDlgButton(static_cast<int>(IDC_DL_SPALTEN_A) + c, columnsA[c] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(static_cast<int>(IDC_DL_SPALTEN_B) + c, columnsB[c] ? BST_CHECKED : BST_UNCHECKED);
    }
    if (CWnd* combo = GetDlgItem(static_cast<int>(IDC_DL_INKREMENT)))
    {
        combo->SendMessage(CB_RESETCONTENT);
        for (double increment : kInkremente)
        {
            const CString text = TwoDecimals(increment);
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
        }
        combo->SetWindowText(TwoDecimals(mOpt.mZeitInkrement));
    }
    CheckDlgButton(static_cast<int>(IDC_DL_KURVENSTART), mOpt.mKurvenstart ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(mOpt.mVorwaerts ? IDC_DL_VORWAERTS : IDC_DL_RUECKWAERTS), BST_CHECKED);
    CheckDlgButton(static_cast<int>(IDC_DL_RUNDEN), mOpt.mRunden ? BST_CHECKED : BST_UNCHECKED);
    SendMessage(UM_VALUE_CHANGED, 0, 0);
}

LRESULT CDatenListeDlg::OnValueChanged()
{
    for (int c = 0; c < 4; ++c)
    {
        Enable(static_cast<int>(IDC_DL_SPALTEN_A) + c, mOpt.mFzgA != -1);
        Enable(static_cast<int>(IDC_DL_SPALTEN_B) + c, mOpt.mFzgB != -1);
    }
    Enable(IDOK, mOpt.mFzgA != -1 || mOpt.mFzgB != -1);
    return 0;
}

BOOL CDatenListeDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_VALUE_CHANGED || message == UM_GET_KESDATA)
    {
        const LRESULT result = message == UM_VALUE_CHANGED ? OnValueChanged() : reinterpret_cast<LRESULT>(mData);
        if (pResult != nullptr)
        {
            *pResult = result;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CDatenListeDlg::OnOK()
{
    auto checked = [this](UINT id) { return IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0; };
    int32_t* columnsA[4] = {&mOpt.mPhaseA, &mOpt.mWegA, &mOpt.mGeschwA, &mOpt.mBeschlA};
    int32_t* columnsB[4] = {&mOpt.mPhaseB, &mOpt.mWegB, &mOpt.mGeschwB, &mOpt.mBeschlB};
    for (int c = 0; c < 4; ++c)
    {
        *columnsA[c] = checked(IDC_DL_SPALTEN_A + static_cast<UINT>(c));
        *columnsB[c] = checked(IDC_DL_SPALTEN_B + static_cast<UINT>(c));
    }
    mOpt.mKurvenstart = checked(IDC_DL_KURVENSTART);
    mOpt.mVorwaerts = checked(IDC_DL_VORWAERTS);
    mOpt.mRunden = checked(IDC_DL_RUNDEN);
    CString text;
    GetText(static_cast<int>(IDC_DL_INKREMENT), text);
    mOpt.mZeitInkrement = ReadNumber(text.Left(kInkrementText));
    if (!(mOpt.mZeitInkrement > 0.0))
    {
        FehlerMeldung(this, 1006, TwoDecimals(kInkremente[0]), TwoDecimals(kInkremente[6]));
        if (CWnd* edit = GetDlgItem(static_cast<int>(IDC_DL_INKREMENT)))
        {
            edit->SetFocus();
        }
        return;
    }
    LastDatenListeOptionen = mOpt;
    CMDIDialog::OnOK();
}
