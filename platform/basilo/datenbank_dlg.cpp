#include "platform/basilo/datenbank_dlg.h"

#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_data.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"

namespace
{
// The choosers' layouts, registered the first time one is made.
AfxDlgTemplate ChooserTemplate(const char* caption, bool copy)
{
    AfxDlgTemplate t;
    t.strCaption = caption;
    t.rect = CRect(0, 0, 420, copy ? 150 : 110);
    if (copy)
    {
        t.items = {{0, "Static", 0, "von:", CRect(16, 18, 120, 38)},
                   {IDC_KOPIE_QUELLE, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST, "", CRect(120, 16, 260, 216)},
                   {0, "Static", 0, "nach:", CRect(16, 54, 120, 74)},
                   {IDC_KOPIE_ZIEL, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST, "", CRect(120, 52, 260, 252)}};
    }
    else
    {
        t.items = {{IDC_DB_AUSWAHL, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST, "", CRect(16, 18, 404, 318)}};
    }
    const int y = copy ? 106 : 66;
    t.items.push_back({IDOK, "Button", WS_TABSTOP | BS_DEFPUSHBUTTON, "&OK", CRect(222, y, 308, y + 26)});
    t.items.push_back({IDCANCEL, "Button", WS_TABSTOP | BS_PUSHBUTTON, "&Abbrechen", CRect(316, y, 404, y + 26)});
    return t;
}

UINT Registered(UINT id, const char* caption, bool copy)
{
    return AfxRegisterDialogTemplateOnce(id, [&] { return ChooserTemplate(caption, copy); });
}

int Selection(const CDialog& dialog, UINT id)
{
    HWND combo = ::GetDlgItem(dialog.GetSafeHwnd(), static_cast<int>(id));
    return combo != nullptr ? static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)) : -1;
}

void Fill(const CDialog& dialog, UINT id, const std::vector<CString>& texts, int selected)
{
    HWND combo = ::GetDlgItem(dialog.GetSafeHwnd(), static_cast<int>(id));
    for (const CString& text : texts)
    {
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}
} // namespace

CHerstDlg::CHerstDlg(CWnd* pParent, CKfzDaten& kfz, CKesData* /*pData*/)
    : CDialog(Registered(IDD_HERSTELLER, "Fahrzeugdatenbank", false), pParent), mKfz(kfz)
{
}

BOOL CHerstDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mDb.Laden(CFzgDatenbank::GetFahrzeugOrdner());
    std::vector<CString> texts;
    for (const CFzgDatenbank::Eintrag& entry : mDb.GetEintraege())
    {
        texts.push_back(CFzgDatenbank::Bezeichnung(entry));
    }
    Fill(*this, IDC_DB_AUSWAHL, texts, texts.empty() ? -1 : 0);
    return TRUE;
}

void CHerstDlg::OnOK()
{
    if (!mDb.Uebernehmen(Selection(*this, IDC_DB_AUSWAHL), mKfz))
    {
        return; // nothing chosen: stay
    }
    CDialog::OnOK();
}

CHaengerDB::CHaengerDB(CWnd* pParent, CKfzDaten& kfz, int record, int kind)
    : CDialog(Registered(IDD_HAENGER_DB, "Anhängerdatenbank", false), pParent), mKfz(kfz), mRecord(record), mKind(kind)
{
}

BOOL CHaengerDB::OnInitDialog()
{
    CDialog::OnInitDialog();
    mDb.Laden(CFzgDatenbank::GetAnhaengerOrdner());
    std::vector<CString> texts;
    const std::vector<CFzgDatenbank::Eintrag>& entries = mDb.GetEintraege();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const CKfzDaten& k = entries[i].mDaten;
        const int kind = k.mAnhaengerFlag ? 0 : (k.mSattelFlag ? 1 : (k.mTandemFlag ? 2 : -1));
        if (kind != mKind)
        {
            continue;
        }
        mIndizes.push_back(static_cast<int>(i));
        texts.push_back(CFzgDatenbank::Bezeichnung(entries[i]));
    }
    Fill(*this, IDC_DB_AUSWAHL, texts, texts.empty() ? -1 : 0);
    return TRUE;
}

void CHaengerDB::OnOK()
{
    const int selected = Selection(*this, IDC_DB_AUSWAHL);
    if (selected < 0 || selected >= static_cast<int>(mIndizes.size()) ||
        !mDb.UebernehmeAnhaenger(mIndizes[static_cast<size_t>(selected)], mKfz, mRecord))
    {
        return;
    }
    CDialog::OnOK();
}

CKopierDlg::CKopierDlg(CWnd* pParent, LONGLONG* pSource, LONGLONG* pTarget)
    : CDialog(Registered(IDD_KOPIEREN, "Daten kopieren", true), pParent), mSource(pSource), mTarget(pTarget)
{
}

BOOL CKopierDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    std::vector<CString> texts;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        texts.push_back(CFzgCombo::Text(n));
    }
    Fill(*this, IDC_KOPIE_QUELLE, texts, static_cast<int>(*mSource));
    Fill(*this, IDC_KOPIE_ZIEL, texts, static_cast<int>(*mTarget));
    return TRUE;
}

void CKopierDlg::OnOK()
{
    *mSource = Selection(*this, IDC_KOPIE_QUELLE);
    *mTarget = Selection(*this, IDC_KOPIE_ZIEL);
    CDialog::OnOK();
}
