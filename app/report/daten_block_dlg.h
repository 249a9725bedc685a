// The data-block export: one button per block and vehicle; a click builds the block at once and sends it to the
// clipboard or to a text file, appending or overwriting. After the first block every further one is appended.
//
// The text file is written by its name; a relative name counts from the program folder (the current folder is not
// changed for it). The editor opens the file from an argument vector (no command line, no shell), and the shell's
// "open" stands in only for a text file.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <cstdint>

class CMenu;

inline constexpr UINT IDD_DATEN_BLOCK = 558;
inline constexpr UINT IDC_DB_FAHRZEUG_1 = 10801; // vehicle data of vehicles 1 to 16: 10801 to 10816
inline constexpr UINT IDC_DB_WEG_ZEIT_1 = 10820; // path-time data: 10820 to 10835
inline constexpr UINT IDC_DB_DATENLISTE = 10840;
inline constexpr UINT IDC_DB_SERIE = 10841;
inline constexpr UINT IDC_DB_KOLLISION = 10842;
inline constexpr UINT IDC_DB_SPURVERFOLGUNG = 10843;
inline constexpr UINT IDC_DB_FAHRDYNAMIK = 10844;
inline constexpr UINT IDC_DB_SIMULATION = 10845;
inline constexpr UINT IDC_DB_ZWISCHENABLAGE = 10863;
inline constexpr UINT IDC_DB_TEXTDATEI = 10864;
inline constexpr UINT IDC_DB_DATEINAME = 16140;
inline constexpr UINT IDC_DB_UEBERSCHREIBEN = 16141;
inline constexpr UINT IDC_DB_ANHAENGEN = 16142;
inline constexpr UINT IDC_DB_DURCHSUCHEN = 125;
inline constexpr UINT IDC_DB_OEFFNEN = 126;

class CDatenBlockDlg : public CMDIDialog
{
public:
    enum Target
    {
        Clipboard = 0,
        TextFile = 1,
    };

    CDatenBlockDlg(CWnd* pParent, CKesData* pData, int target);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void SetupWindow() override;
    void UpdateDialog() override;
    void ReadData() override;

    // Builds the block of button `id` and sends it to `target`.
    void ExportBlock(UINT id, int target);
    void OnBrowse();
    void OnOpenFile();
    void OnDataList();
    // The vehicle menu of a block ("Fzg 1" ... "Fzg 16", commands `firstCommand` + k); the choice arrives as a
    // command while the menu's message is dispatched.
    void ChooseVehicle(UINT firstCommand);
    // The serial-pair menu ("1. Fzg -> 2. Fzg" ... "15. Fzg -> 16. Fzg", commands kSerialPairFirst + k); item k
    // chooses the vehicles at places k and k + 1 of the document's serial-collision order, for k up to 6.
    void ChooseSerialPair();
    void OnSerialPair(int k);
    static constexpr UINT kSerialPairFirst = 2032;
    static constexpr int kSerialPairItems = 15;
    // Only the first seven items choose a pair: the later ones share their commands with the collision menu's.
    static constexpr int kSerialPairsWritten = 7;
    // The collision menu ("Kollisionsnr. 1" ... "Kollisionsnr. 16", commands kCollisionFirst + k).
    void ChooseCollision();
    static constexpr UINT kCollisionFirst = 2042;
    static constexpr UINT kTrackingVehicleFirst = 2062;
    static constexpr UINT kDynamicsVehicleFirst = 2082;
    static constexpr UINT kSimulationVehicleFirst = 2102;

    const CString& GetFileName() const { return mDateiName; }
    int GetAppend() const { return mAnhaengen; }
    int GetTarget() const { return mZiel; }

private:
    CKesData* mData;
    int mZiel;
    CString mDateiName;
    int mAnhaengen = 0;
    std::array<int64_t, 2> mSerienPaar{-1, -1};
    int mGewaehltesFzg = -1;
    int mKolliNr = -1;

    // Shows the menu at the mouse and dispatches the command of the item chosen.
    void Track(CMenu& menu);
};
