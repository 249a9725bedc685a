#include "app/shell/cfg_save_pages.h"

#include "app/dialogs/kes_pictures.h"
#include "app/shell/dialog_items.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"

namespace
{

constexpr UINT kFilterPrograms = IDS_FILTER_PROGRAMS;
constexpr UINT kFilterLines = IDS_FILTER_LINES;
constexpr const char* kUnitsNames[] = {"Metric", "British", "American"};

enum class Picker
{
    Folder,
    Program,
    LineFile,
};

struct DirRow
{
    UINT edit;
    UINT button;
    CString CCfgDirsPg::*member;
    Picker picker;
};

constexpr DirRow kDirRows[] = {
    {IDC_PFAD_BITMAP, IDC_BROWSE_BITMAP, &CCfgDirsPg::mPfadBitmap, Picker::Folder},
    {IDC_PFAD_DIR_AUSGABE, IDC_BROWSE_DIR_AUSGABE, &CCfgDirsPg::mPfadDirAusgabe, Picker::Folder},
    {IDC_PFAD_DXF, IDC_BROWSE_DXF, &CCfgDirsPg::mPfadDXF, Picker::Folder},
    {IDC_PFAD_DXF2, IDC_BROWSE_DXF2, &CCfgDirsPg::mPfadDXF2, Picker::Folder},
    {IDC_PFAD_EMF, IDC_BROWSE_EMF, &CCfgDirsPg::mPfadEMF, Picker::Folder},
    {IDC_PFAD_EDITOR, IDC_BROWSE_EDITOR, &CCfgDirsPg::mPfadEditor, Picker::Program},
    {IDC_PFAD_PLAYER, IDC_BROWSE_PLAYER, &CCfgDirsPg::mPfadPlayer, Picker::Program},
    {IDC_PFAD_D3D, IDC_BROWSE_D3D, &CCfgDirsPg::mPfadD3D, Picker::Folder},
    {IDC_PFAD_LINES, IDC_BROWSE_LINES, &CCfgDirsPg::mPfadLines, Picker::LineFile},
};
} // namespace

// Page "Speichern".

BEGIN_MESSAGE_MAP(CCfgSicherungenPg, CKesPropertyPg)
ON_BN_CLICKED(CCfgSicherungenPg::kIdLogHard, &CCfgSicherungenPg::OnBnClickedHardlogging)
END_MESSAGE_MAP()

CCfgSicherungenPg::CCfgSicherungenPg()
    : CKesPropertyPg(kIdTemplate), mBak(KesCfg.mBak), mLetztesGutachten(KesCfg.mLetztesGutachten),
      mSicherungszeit(KesCfg.mSicherungszeit), mRecover(KesCfg.mRecover), mUseProxy(KesCfg.mUseProxy),
      mProxyAddress(KesCfg.mProxyAddress), mProxyport(KesCfg.mProxyport), mUseProxyPassword(KesCfg.mUseProxyPassword),
      mProxyUser(KesCfg.mProxyUser), mProxyPassword(KesCfg.mProxyPassword), mLogHard(KesCfg.mLogHard)
{
}

void CCfgSicherungenPg::BuildObjects()
{
    new CEditInt(this, IDC_SICHERUNGSZEIT, &mSicherungszeit, 1, 1000, 0, &KesCfg.mEditFarben, nullptr);
}

void CCfgSicherungenPg::DoDataExchange(CDataExchange* pDX)
{
    CKesPropertyPg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BAK, mBak);
    DDX_Check(pDX, IDC_LETZTES_GUTACHTEN, mLetztesGutachten);
    DDX_Check(pDX, IDC_RECOVER, mRecover);
    DDX_Check(pDX, IDC_USE_PROXY, mUseProxy);
    DDX_Text(pDX, IDC_PROXY_ADDRESS, mProxyAddress);
    DDX_Text(pDX, IDC_PROXY_PORT, mProxyport);
    DDX_Check(pDX, IDC_USE_PROXY_PASSWORD, mUseProxyPassword);
    DDX_Text(pDX, IDC_PROXY_USER, mProxyUser);
    DDX_Text(pDX, IDC_PROXY_PASSWORD, mProxyPassword);
    DDX_Check(pDX, kIdLogHard, mLogHard);
}

BOOL CCfgSicherungenPg::OnInitDialog()
{
    CKesPropertyPg::OnInitDialog();
    UpdateDialog();
    return FALSE;
}

void CCfgSicherungenPg::OnBnClickedHardlogging()
{
    UpdateData(TRUE);
    KesCfg.mLogHard = mLogHard != 0;
    Log::SetSeverity(mLogHard ? plog::verbose : plog::info);
    PLOG_VERBOSE_("CCfgSicherungenPg::OnBnClickedHardlogging") << "Log verbosity changed to: " << (mLogHard ? 1 : 0);
}

void CCfgSicherungenPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Speichern";
    w.Put(s, "Bak", KesCfg.mBak = mBak != 0);
    w.Put(s, "LetztesGutachten", KesCfg.mLetztesGutachten = mLetztesGutachten != 0);
    w.Put(s, "Sicherungszeit", KesCfg.mSicherungszeit = static_cast<int>(mSicherungszeit));
    w.Put(s, "Recover", KesCfg.mRecover = mRecover != 0);
    w.Put(s, "UseProxy", KesCfg.mUseProxy = mUseProxy != 0);
    w.Put(s, "ProxyAddress", (KesCfg.mProxyAddress = mProxyAddress).GetString());
    w.Put(s, "Proxyport", (KesCfg.mProxyport = mProxyport).GetString());
    w.Put(s, "UseProxyPassword", KesCfg.mUseProxyPassword = mUseProxyPassword != 0);
    // The configuration keeps the two secrets in its credentials file, never in the settings file.
    w.Put(s, "ProxyUser", (KesCfg.mProxyUser = mProxyUser).GetString());
    w.Put(s, "ProxyPassword", (KesCfg.mProxyPassword = mProxyPassword).GetString());
    w.Put(s, "LogHard", KesCfg.mLogHard = mLogHard != 0);
    SetModified(FALSE);
}

// Page "Verzeichnisse".

BEGIN_MESSAGE_MAP(CCfgDirsPg, CKesPropertyPg)
ON_COMMAND_RANGE(IDC_BROWSE_DIR_AUSGABE, IDC_BROWSE_LINES, &CCfgDirsPg::OnBrowse)
ON_COMMAND_RANGE(IDC_BROWSE_DXF2, IDC_BROWSE_DXF2, &CCfgDirsPg::OnBrowse)
END_MESSAGE_MAP()

CCfgDirsPg::CCfgDirsPg()
    : CKesPropertyPg(kIdTemplate), mPfadBitmap(KesCfg.mPfadBitmap), mPfadDirAusgabe(KesCfg.mPfadDirAusgabe),
      mPfadDXF(KesCfg.mPfadDXF), mPfadDXF2(KesCfg.mPfadDXF2), mPfadEMF(KesCfg.mPfadEMF),
      mPfadEditor(KesCfg.mPfadEditor), mPfadPlayer(KesCfg.mPfadPlayer), mPfadD3D(KesCfg.mPfadD3D),
      mPfadLines(KesCfg.mPfadLines), mPfadVZZeichen(KesCfg.mPfadVZZeichen)
{
}

void CCfgDirsPg::DoDataExchange(CDataExchange* pDX)
{
    CKesPropertyPg::DoDataExchange(pDX);
    if (mBrowsePictures.empty())
    {
        RegisterKesPictures();
        for (const DirRow& row : kDirRows)
        {
            mBrowsePictures.push_back(std::make_unique<CScalBmp>(this, row.button, true));
            mBrowsePictures.back()->LoadBitmap(IDB_ORDNER);
        }
    }
    for (const DirRow& row : kDirRows)
    {
        DDX_Text(pDX, static_cast<int>(row.edit), this->*row.member);
    }
}

void BrowseForFolder(CString& text)
{
    CFolderPickerDialog picker(text, 0, AfxGetMainWnd());
    if (picker.DoModal() == IDOK && !picker.GetFolderPath().IsEmpty())
    {
        text = picker.GetFolderPath();
    }
}

void CCfgDirsPg::PickFile(CString& text, const char* extension, UINT filterId)
{
    CKesFileDialog dialog(TRUE, extension, text, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filterId, this);
    if (dialog.DoModal() == IDOK)
    {
        text = dialog.GetPathName();
        UpdateData(FALSE);
    }
}

void CCfgDirsPg::PickProgram(CString& text)
{
    PickFile(text, "exe", kFilterPrograms);
}

void CCfgDirsPg::OnBrowse(UINT nID)
{
    for (const DirRow& row : kDirRows)
    {
        if (row.button != nID)
        {
            continue;
        }
        UpdateData(TRUE);
        CString& text = this->*row.member;
        switch (row.picker)
        {
        case Picker::Program:
            PickProgram(text);
            return;
        case Picker::LineFile:
            BrowseForFolder(text);
            // A folder chosen here stays when the file dialog is cancelled: the field shows it before the next save
            // of the page reads the field back.
            UpdateData(FALSE);
            PickFile(text, "ini", kFilterLines);
            return;
        case Picker::Folder:
            BrowseForFolder(text);
            UpdateData(FALSE);
            if (row.button == IDC_BROWSE_DIR_AUSGABE)
            {
                UpdateDialog();
            }
            return;
        }
    }
}

void CCfgDirsPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Verzeichnisse";
    w.Put(s, "PfadBitmap", (KesCfg.mPfadBitmap = mPfadBitmap).GetString());
    w.Put(s, "PfadDirAusgabe", (KesCfg.mPfadDirAusgabe = mPfadDirAusgabe).GetString());
    w.Put(s, "PfadAusgabe", KesCfg.mPfadAusgabe.GetString());
    w.Put(s, "PfadDXF", (KesCfg.mPfadDXF = mPfadDXF).GetString());
    w.Put(s, "PfadDXF2", (KesCfg.mPfadDXF2 = mPfadDXF2).GetString());
    w.Put(s, "PfadEMF", (KesCfg.mPfadEMF = mPfadEMF).GetString());
    w.Put(s, "PfadEditor", (KesCfg.mPfadEditor = mPfadEditor).GetString());
    w.Put(s, "PfadAvi", KesCfg.mPfadAvi.GetString());
    w.Put(s, "PfadPlayer", (KesCfg.mPfadPlayer = mPfadPlayer).GetString());
    w.Put(s, "PfadD3D", (KesCfg.mPfadD3D = mPfadD3D).GetString());
    w.Put(s, "PfadLines", (KesCfg.mPfadLines = mPfadLines).GetString());
    w.Put(s, "PfadVZZeichen", (KesCfg.mPfadVZZeichen = mPfadVZZeichen).GetString());
    SetModified(FALSE);
}

// Page "Rechenmaske".

CCfgMaskPg::CCfgMaskPg()
    : CKesPropertyPg(kIdTemplate), mFarbanpassung(KesCfg.mFarbanpassung), mErgebnisseFett(KesCfg.mErgebnisseFett),
      mPhasengrenzen(KesCfg.mPhasengrenzen), mFixpunkt(KesCfg.mFixpunkt), mEinheit(KesCfg.mEinheit),
      mSeparator(KesCfg.mDezimalTrennzeichen == ',' ? "," : ".")
{
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(mEinheit);
}

void CCfgMaskPg::DoDataExchange(CDataExchange* pDX)
{
    CKesPropertyPg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FARBANPASSUNG, mFarbanpassung);
    DDX_Check(pDX, IDC_ERGEBNISSE_FETT, mErgebnisseFett);
    DDX_Check(pDX, IDC_PHASENGRENZEN, mPhasengrenzen);
    DDX_Check(pDX, IDC_FIXPUNKT, mFixpunkt);
    DDX_CBIndex(pDX, kIdUnits, mEinheit);
    DDX_CBString(pDX, kIdSeparator, mSeparator);
    DDV_MaxChars(pDX, mSeparator, 1);
}

BOOL CCfgMaskPg::OnInitDialog()
{
    CKesPropertyPg::OnInitDialog();
    FillComboBox(this, kIdUnits, {kUnitsNames[0], kUnitsNames[1], kUnitsNames[2]}, mEinheit);
    // The separator list holds the two characters the masks understand.
    FillComboBox(this, kIdSeparator, {",", "."}, -1);
    SetDlgItemText(kIdSeparator, mSeparator);
    return TRUE;
}

void CCfgMaskPg::Apply(CCfgKeyWriter& w)
{
    KesCfg.mEinheit = mEinheit;
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(mEinheit);
    KesCfg.mDezimalTrennzeichen = mSeparator == "," ? ',' : '.';
    const char* s = "Rechenmaske";
    w.Put(s, "Farbanpassung", KesCfg.mFarbanpassung = mFarbanpassung != 0);
    w.Put(s, "ErgebnisseFett", KesCfg.mErgebnisseFett = mErgebnisseFett != 0);
    w.Put(s, "Phasengrenzen", KesCfg.mPhasengrenzen = mPhasengrenzen != 0);
    w.Put(s, "Fixpunkt", KesCfg.mFixpunkt = mFixpunkt != 0);
    w.Put(s, "Einheit", KesCfg.mEinheit);
    SetModified(FALSE);
}
