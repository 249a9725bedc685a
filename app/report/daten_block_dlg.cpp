#include "app/report/daten_block_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/ids/kes_ids.h"
#include "app/report/block_strings.h"
#include "app/report/checked_format.h"
#include "app/report/data_blocks.h"
#include "app/report/daten_liste_dlg.h"
#include "app/report/report_strings.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/win_app.h"
#include "platform/plog/log.h"
#include "platform/win32/win_clipboard.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace
{
constexpr int kMeldungZwischenablage = 617;

void RegisterDatenBlockTemplate()
{
    CDlgLayout d("Daten einf\xC3\xBCgen", 560, 340);
    d.Group(8, 8, 544, 70, " Fahrzeug Daten");
    d.Group(8, 84, 544, 70, " Weg-Zeit Daten");
    for (int n = 0; n < 16; ++n)
    {
        const std::string number = std::to_string(n + 1);
        const int x = 16 + (n % 8) * 66;
        const int y = (n < 8 ? 0 : 26);
        d.Button(IDC_DB_FAHRZEUG_1 + static_cast<UINT>(n), x, 26 + y, 60, number.c_str(), 22);
        d.Button(IDC_DB_WEG_ZEIT_1 + static_cast<UINT>(n), x, 102 + y, 60, number.c_str(), 22);
    }
    d.Button(IDC_DB_DATENLISTE, 8, 162, 130, "- Datenliste -");
    d.Button(IDC_DB_KOLLISION, 146, 162, 130, "Kollision");
    d.Button(IDC_DB_SERIE, 284, 162, 130, "Serienkollision");
    d.Button(IDC_DB_SPURVERFOLGUNG, 8, 192, 130, "Spurverfolgung");
    d.Button(IDC_DB_FAHRDYNAMIK, 146, 192, 130, "Fahrdynamikdaten");
    d.Button(IDC_DB_SIMULATION, 284, 192, 130, "Simulationsdaten");
    d.Static(0, 8, 226, 60, 20, " Ausgabe:");
    d.Radio(IDC_DB_ZWISCHENABLAGE, 70, 226, 130, "Zwischenablage", true);
    d.Radio(IDC_DB_TEXTDATEI, 206, 226, 120, "Textdatei");
    d.Group(8, 250, 544, 50, "Dateiname");
    d.Control(IDC_DB_DATEINAME, "Edit", 0, "", 16, 270, 300, 22);
    d.Button(IDC_DB_DURCHSUCHEN, 322, 269, 110, "&Durchsuchen");
    d.Button(IDC_DB_OEFFNEN, 436, 269, 110,
             "&\xC3\x96"
             "ffnen");
    d.Static(0, 8, 308, 50, 20, " Modus:");
    d.Radio(IDC_DB_ANHAENGEN, 60, 308, 100, "Anh\xC3\xA4ngen", true);
    d.Radio(IDC_DB_UEBERSCHREIBEN, 160, 308, 120,
            "\xC3\x9C"
            "berschreiben");
    d.Button(IDOK, 290, 306, 80, "&OK");
    d.Button(IDCANCEL, 376, 306, 80, "&Abbrechen");
    d.Button(IDHELP, 462, 306, 80, "&Hilfe");
    d.Register(IDD_DATEN_BLOCK);
}

// A relative file name counts from the program folder.
std::string Resolve(const CString& name)
{
    const std::string path = CString(name).Trim().GetString();
    if (path.empty() || path[0] == '/')
    {
        return path;
    }
    return std::string(GetRootDirectory().GetString()) + "/" + path;
}

bool IsTextFile(const std::string& path)
{
    return path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".txt") == 0;
}
} // namespace

CDatenBlockDlg::CDatenBlockDlg(CWnd* pParent, CKesData* pData, int target)
    : CMDIDialog(IDD_DATEN_BLOCK, pParent), mData(pData), mZiel(target)
{
    CDlgLayout::RegisterOnce(IDD_DATEN_BLOCK, RegisterDatenBlockTemplate);
    SetKesData(pData);
    mDateiName = KesCfg.mPfadDirAusgabe + "/" + (pData ? pData->mDokName : CString()) + ".txt";
}

void CDatenBlockDlg::SetupWindow()
{
    CMDIDialog::SetupWindow();
    CheckDlgButton(static_cast<int>(IDC_DB_ANHAENGEN), mAnhaengen == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(IDC_DB_UEBERSCHREIBEN), mAnhaengen == 0 ? BST_CHECKED : BST_UNCHECKED);
    SetWindowText(mZiel == Clipboard ? ReportString(IDS_BLK_CAPTION) : CString("Daten einf\xC3\xBCgen"));
    bool anyPathTime = false;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        const bool pathTime = mData && mData->WZDat(n).DatenVorhanden(-1);
        anyPathTime = anyPathTime || pathTime;
        Enable(static_cast<int>(IDC_DB_WEG_ZEIT_1) + n, pathTime);
        Enable(static_cast<int>(IDC_DB_FAHRZEUG_1) + n, mData != nullptr && mData->UPa(n).mEin != 0);
    }
    Enable(IDC_DB_DATENLISTE, anyPathTime);
    UpdateDialog();
}

void CDatenBlockDlg::UpdateDialog()
{
    CMDIDialog::UpdateDialog();
    CheckDlgButton(static_cast<int>(IDC_DB_ZWISCHENABLAGE), mZiel == Clipboard ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(IDC_DB_TEXTDATEI), mZiel == Clipboard ? BST_UNCHECKED : BST_CHECKED);
    for (UINT id : {IDC_DB_DATEINAME, IDC_DB_DURCHSUCHEN, IDC_DB_OEFFNEN})
    {
        Enable(static_cast<int>(id), mZiel == TextFile);
    }
    SetText(static_cast<int>(IDC_DB_DATEINAME), mDateiName);
    CheckDlgButton(static_cast<int>(IDC_DB_ANHAENGEN), mAnhaengen ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(IDC_DB_UEBERSCHREIBEN), mAnhaengen ? BST_UNCHECKED : BST_CHECKED);
}

void CDatenBlockDlg::ReadData()
{
    CMDIDialog::ReadData();
    if (IsDlgButtonChecked(static_cast<int>(IDC_DB_ZWISCHENABLAGE)) == BST_CHECKED)
    {
        mZiel = Clipboard;
    }
    else if (IsDlgButtonChecked(static_cast<int>(IDC_DB_TEXTDATEI)) == BST_CHECKED)
    {
        mZiel = TextFile;
    }
    GetText(static_cast<int>(IDC_DB_DATEINAME), mDateiName);
    mAnhaengen = IsDlgButtonChecked(static_cast<int>(IDC_DB_ANHAENGEN)) == BST_CHECKED ? 1 : 0;
}

BOOL CDatenBlockDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == 0 && id >= IDC_DB_FAHRZEUG_1 && id <= IDC_DB_SIMULATION && id != IDC_DB_DATENLISTE)
    {
        ReadData();
        ExportBlock(id, mZiel);
    }
    else if (code == 0 && id >= kSerialPairFirst && id < kSerialPairFirst + kSerialPairsWritten)
    {
        OnSerialPair(static_cast<int>(id - kSerialPairFirst));
    }
    else if (code == 0 && id >= kCollisionFirst && id < kCollisionFirst + 16)
    {
        mKolliNr = static_cast<int>(id - kCollisionFirst);
    }
    else if (code == 0 && id >= kTrackingVehicleFirst && id < kTrackingVehicleFirst + 16)
    {
        mGewaehltesFzg = static_cast<int>(id - kTrackingVehicleFirst);
    }
    else if (code == 0 && id >= kDynamicsVehicleFirst && id < kDynamicsVehicleFirst + 16)
    {
        mGewaehltesFzg = static_cast<int>(id - kDynamicsVehicleFirst);
    }
    else if (code == 0 && id >= kSimulationVehicleFirst && id < kSimulationVehicleFirst + 16)
    {
        mGewaehltesFzg = static_cast<int>(id - kSimulationVehicleFirst);
    }
    else if (code == 0 && id == IDC_DB_DATENLISTE)
    {
        OnDataList();
    }
    else if (code == 0 && id == IDC_DB_DURCHSUCHEN)
    {
        OnBrowse();
    }
    else if (code == 0 && id == IDC_DB_OEFFNEN)
    {
        OnOpenFile();
    }
    else if (code == 0 && (id == IDC_DB_ZWISCHENABLAGE || id == IDC_DB_TEXTDATEI))
    {
        ReadData();
        UpdateDialog();
    }
    else if (code == EN_CHANGE && id == IDC_DB_DATEINAME)
    {
        GetText(static_cast<int>(IDC_DB_DATEINAME), mDateiName);
        Enable(IDOK, !mDateiName.IsEmpty());
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CDatenBlockDlg::OnOK()
{
    GetText(static_cast<int>(IDC_DB_DATEINAME), mDateiName);
    if (mDateiName.IsEmpty())
    {
        MessageBeep(MB_OK);
        return;
    }
    CMDIDialog::OnOK();
}

void CDatenBlockDlg::OnDataList()
{
    CDatenListeDlg options(this, mData);
    if (options.DoModal() == IDOK)
    {
        ReadData();
        ExportBlock(IDC_DB_DATENLISTE, mZiel);
    }
}

void CDatenBlockDlg::ExportBlock(UINT id, int target)
{
    CWaitCursor wait;
    CString text;
    const int tabs = target == Clipboard ? 1 : 0;
    if (mData == nullptr)
    {
        return;
    }
    if (id == IDC_DB_DATENLISTE)
    {
        WriteDataListBlock(*mData, text, LastDatenListeOptionen, tabs);
    }
    else if (id >= IDC_DB_FAHRZEUG_1 && id <= IDC_DB_FAHRZEUG_1 + 15)
    {
        WriteVehicleDataBlock(*mData, text, static_cast<int>(id - IDC_DB_FAHRZEUG_1), tabs);
    }
    else if (id >= IDC_DB_WEG_ZEIT_1 && id <= IDC_DB_WEG_ZEIT_1 + 15)
    {
        WritePathTimeBlock(*mData, text, static_cast<int>(id - IDC_DB_WEG_ZEIT_1), tabs);
    }
    else if (id == IDC_DB_SERIE)
    {
        mSerienPaar = {-1, -1};
        ChooseSerialPair();
        if (mSerienPaar[0] < 0 || mSerienPaar[1] < 0)
        {
            return;
        }
        WriteSerialCollisionBlock(*mData, text, static_cast<int>(mSerienPaar[0]), static_cast<int>(mSerienPaar[1]),
                                  tabs);
    }
    else if (id == IDC_DB_KOLLISION)
    {
        mKolliNr = -1;
        ChooseCollision();
        if (mKolliNr < 0)
        {
            return;
        }
        WriteCollisionBlock(*mData, text, mKolliNr, tabs);
    }
    else if (id == IDC_DB_SPURVERFOLGUNG || id == IDC_DB_FAHRDYNAMIK || id == IDC_DB_SIMULATION)
    {
        const UINT first = id == IDC_DB_SPURVERFOLGUNG ? kTrackingVehicleFirst
                           : id == IDC_DB_FAHRDYNAMIK  ? kDynamicsVehicleFirst
                                                       : kSimulationVehicleFirst;
        mGewaehltesFzg = -1;
        ChooseVehicle(first);
        if (mGewaehltesFzg < 0)
        {
            return;
        }
        const auto write = id == IDC_DB_SPURVERFOLGUNG ? WriteTrackingBlock
                           : id == IDC_DB_FAHRDYNAMIK  ? WriteDrivingDynamicsBlock
                                                       : WriteSimulationBlock;
        write(*mData, text, mGewaehltesFzg, tabs);
    }
    else
    {
        return;
    }
    // A block without text (a collision number without a record, a pair outside the order) would empty the file or
    // the clipboard in the overwrite mode: it writes nothing, as a menu closed without a choice.
    if (text.IsEmpty())
    {
        return;
    }

    if (target == TextFile)
    {
        const std::string path = Resolve(mDateiName);
        std::ofstream file(path, std::ios::binary | (mAnhaengen ? std::ios::app : std::ios::trunc));
        if (file)
        {
            file.write(text.GetString(), text.GetLength());
            file.close();
        }
        if (!file)
        {
            FehlerMeldung(this, IDP_PROGRAM_FAILED, mDateiName);
        }
    }
    else if (!::OpenClipboard(GetSafeHwnd()))
    {
        FehlerMeldung(this, kMeldungZwischenablage);
    }
    else
    {
        CString clip;
        if (mAnhaengen && ::IsClipboardFormatAvailable(CF_TEXT))
        {
            if (HANDLE old = ::GetClipboardData(CF_TEXT))
            {
                if (const char* oldText = static_cast<const char*>(::GlobalLock(old)))
                {
                    clip = oldText;
                    ::GlobalUnlock(old);
                }
            }
        }
        ::EmptyClipboard();
        clip += text;
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(clip.GetLength()) + 10);
        if (char* bytes = static_cast<char*>(::GlobalLock(memory)))
        {
            std::memcpy(bytes, clip.GetString(), static_cast<size_t>(clip.GetLength()) + 1);
            ::GlobalUnlock(memory);
            ::SetClipboardData(CF_TEXT, memory);
        }
        ::CloseClipboard();
    }
    mAnhaengen = 1;
    CheckDlgButton(static_cast<int>(IDC_DB_ANHAENGEN), BST_CHECKED);
    CheckDlgButton(static_cast<int>(IDC_DB_UEBERSCHREIBEN), BST_UNCHECKED);
}

void CDatenBlockDlg::ChooseVehicle(UINT firstCommand)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (int k = 0; k < CKesData::kFahrzeuge; ++k)
    {
        CString item;
        item.Format("%s %i", ReportString(IDS_BLK_FZG).GetString(), k + 1);
        menu.AppendMenu(MF_STRING, firstCommand + static_cast<UINT>(k), item);
    }
    Track(menu);
}

void CDatenBlockDlg::ChooseSerialPair()
{
    CMenu menu;
    menu.CreatePopupMenu();
    const CString vehicle = ReportString(IDS_BLK_FZG);
    for (int k = 0; k < kSerialPairItems; ++k)
    {
        CString item;
        item.Format("%i. %s -> %i. %s", k + 1, vehicle.GetString(), k + 2, vehicle.GetString());
        menu.AppendMenu(MF_STRING, kSerialPairFirst + static_cast<UINT>(k), item);
    }
    Track(menu);
}

void CDatenBlockDlg::OnSerialPair(int k)
{
    // The menu lists every neighbouring pair of the order; the block covers the first seven.
    if (mData == nullptr || k < 0 || k >= kSerialPairsWritten)
    {
        return;
    }
    mSerienPaar = {mData->mSerienFolge[k], mData->mSerienFolge[k + 1]};
}

void CDatenBlockDlg::ChooseCollision()
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (int k = 0; k < 16; ++k)
    {
        menu.AppendMenu(MF_STRING, kCollisionFirst + static_cast<UINT>(k),
                        FormatChecked(ReportString(IDS_BLK_KOLLISIONSNR), {k + 1}));
    }
    Track(menu);
}

void CDatenBlockDlg::Track(CMenu& menu)
{
    POINT cursor{};
    ::GetCursorPos(&cursor);
    menu.TrackPopupMenu(TPM_RIGHTALIGN, cursor.x, cursor.y, this);
    menu.DestroyMenu();
    ProcessEvents();
}

void CDatenBlockDlg::OnBrowse()
{
    CString name;
    GetText(static_cast<int>(IDC_DB_DATEINAME), name);
    name.MakeLower();
    if (name.IsEmpty())
    {
        name = "*.doc";
    }
    CKesFileDialog dialog(FALSE, "*.txt", name, OFN_HIDEREADONLY, ReportString(IDS_BLK_DATEIFILTER), this);
    dialog.m_ofn.lpstrTitle = ReportString(IDS_BLK_DATEI_WAEHLEN);
    if (dialog.DoModal() == IDOK)
    {
        mDateiName = dialog.GetPathName();
        SetText(static_cast<int>(IDC_DB_DATEINAME), mDateiName);
    }
}

void CDatenBlockDlg::OnOpenFile()
{
    if (KesCfg.mPfadEditor.IsEmpty())
    {
        return;
    }
    ReadData();
    const std::string path = Resolve(mDateiName);
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
    {
        std::ofstream created(path, std::ios::binary);
    }
    if (HANDLE process = KesWin32::StartProcess({KesCfg.mPfadEditor.GetString(), path}))
    {
        CloseHandle(process);
        return;
    }
    PLOG_WARNING_("CDatenBlockDlg::OnOpenFile")
        << "The editor " << KesCfg.mPfadEditor.GetString() << " could not be started for " << path;
    const auto opened =
        IsTextFile(path)
            ? reinterpret_cast<INT_PTR>(::ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL))
            : 0;
    if (opened <= 31)
    {
        FehlerMeldung(AfxGetMainWnd(), IDP_PROGRAM_FAILED, mDateiName);
    }
}
