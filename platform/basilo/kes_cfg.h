// The program-wide configuration: one member per settings key (kes_cfg_keys.h), read from and written to
// "KesConfig.xml" in the user's settings folder (GetSettingsDirectory), plus run-time members that are not stored. Code
// reads the members directly; a change is made by setting the member and storing it with ChangeVariablen.
//
// The proxy user and password are secrets: they are never written into "KesConfig.xml" or logged. They live in
// "KesCredentials.xml" beside it, a file only the user can read (mode 0600). A settings file that still holds them
// (written by an older program) is read once and cleaned: the secrets move into the credentials file.
#pragma once

#include "platform/basilo/edit_colors.h"
#include "platform/basilo/kes_cfg_keys.h"
#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

#include <cstddef>
#include <string>
#include <vector>

class CStatusBar;
class CWnd;

class CKesCfg
{
public:
    static constexpr int kFzgFarben = 16;
    static constexpr int kPalette = 35;
    // Palette entries from this index on are the user's and are stored ("Zusatz_Farben").
    static constexpr int kPaletteGespeichertAb = 27;
    static constexpr int kOffenePfadZeitMasken = 8;
    static constexpr int kFeldfarben = 4;

    CKesCfg();

    // Resets every key to its default and reads the settings file; a missing file leaves the defaults (first start).
    // Returns FALSE when the file exists but cannot be read as settings (the defaults stay in force). The arguments
    // are accepted for the callers' sake and select nothing here.
    BOOL ReadConfig(int a = 1, int b = 0, bool shift = false);
    // Writes every key (and the credentials file when there are credentials); keys of the file that this program
    // does not know are kept.
    BOOL WriteConfig();
    // As ReadConfig, from the bytes of a settings file held in memory; no file is read or written (proxy credentials
    // found in the bytes are taken into the members). FALSE when the bytes cannot be read as settings.
    BOOL ReadConfigFrom(const void* data, size_t size);
    // The text of a settings file that holds every key, as WriteConfig writes it when there is no file yet.
    std::string GetConfigText();
    // Stores one key at once, in the overload of the member's type; a known key also sets its member.
    BOOL ChangeVariablen(const char* section, const char* key, const char* value);
    BOOL ChangeVariablen(const char* section, const char* key, int value);
    BOOL ChangeVariablen(const char* section, const char* key, bool value);
    BOOL ChangeVariablen(const char* section, const char* key, COLORREF value);
    BOOL ChangeVariablen(const char* section, const char* key, double value);
    BOOL ChangeVariablen(const char* section, const char* key, const CString& value)
    {
        return ChangeVariablen(section, key, value.GetString());
    }

    // The configured language code ("DE", "GB", ...; empty: the system's).
    CString GetLanguage() const { return mSprache; }
    // Sets and stores the language code at once, so that a later re-read of the settings keeps it.
    void SetLanguage(const CString& code) { ChangeVariablen("Allgemein", "Sprache", code); }
    // The configured user name, else the login name.
    CString GetUser() const;

    // The program's HTML help: shows topic `topic` with command `command` (the framework's help call), and closes
    // every help window.
    void ShowHtmlMainHelp(int topic, int command) const;
    void DestroyHelp() const;

    // Paths of the two files (program folder).
    static CString GetConfigPath();
    static CString GetCredentialsPath();

#define KES_CFG_MEMBER(type, member, key, section, value) type m##member = value;
    KES_CFG_KEYS(KES_CFG_MEMBER)
#undef KES_CFG_MEMBER

    // Secrets, kept in the credentials file.
    CString mProxyUser;
    CString mProxyPassword;
    // Colours of the 16 vehicles ("Farben", "Fzg_Farben_<n>") and the palette (entries 27 to 34 stored in
    // "Zusatz_Farben", "Palette_Farben_<n>").
    COLORREF mFzgFarben[kFzgFarben];
    COLORREF mPalette[kPalette];
    // Colours of the calculation masks ("Zusatz_Farben", "Feldfarben_<n>"): background and text of the input fields,
    // background and text of the result fields.
    COLORREF mFeldfarben[kFeldfarben];

    // Run-time members (not stored).
    CEditColors mEditFarben;                                      // colours of the bounded edits (kept in the registry)
    CEditColors mEditFarben2{0x00000000, 0x00FFF0E0, 0x00E0E0E0}; // second set: the kingpin distance of a semi-trailer
    CEditColors mEditFarben3{0x00000000, 0x00F0FFFF, 0x00E0E0E0}; // third set: the start times of phases
    COLORREF mGitterFarbe = 0x00C0C0C0;                           // grid of the views (kept in the registry)
    COLORREF mEllipsenFarbe = 0x000000FF;                         // centre-of-gravity ellipse (kept in the registry)
    double mStrassenRaster = 0.0; // cm, grid spacing of road surfaces on the terrain in 3D (0: the default)
    // Barrier method: the collision position and the total and main splinter fields.
    COLORREF mSchrkMarkerFarbe = 0x000000C0;
    COLORREF mGesSplitterFarbe = 0x00C08000;
    COLORREF mHauptSplitterFarbe = 0x00800080;
    // The printed page of the scene views: margin (percent of the page), font of the title block (the size is
    // "LayoutDruck"), frame and margin colours, and the legend layout (below 2: four rows per column, else two).
    double mDruckRand = 5.0;
    CString mDruckFont = "Sans";
    COLORREF mDruckRahmenFarbe = 0x00000000;
    COLORREF mDruckRandFarbe = 0x00F0E8E0;
    int mLegendenLayout = 2;
    // View-angle evaluation: text and background of the dialog, and the perceptibility markers "------", "??????"
    // and "!!!!!!".
    COLORREF mSichtWiTextFarbe = 0x00000000;
    COLORREF mSichtWiHintergrundFarbe = 0x00F0F0F0;
    COLORREF mSichtWiMarkerFarbe[3] = {0x00008000, 0x0000A0E0, 0x000000E0};
    char mDezimalTrennzeichen = ',';       // taken from the user's locale at start-up
    int mKachelModus = 0;                  // 1 after tiling side by side, 0 after tiling one below the other
    BYTE mUmrissFzg = 0;                   // outline-vehicle byte of the outline import
    bool mBildGeoeffnet = false;           // a picture has been dropped into a view since the start
    bool mUebertragenBeiAenderung = false; // dialogs transfer their values on every change
    double mMovieSekundenProMs = 0.001;    // seconds of movie time per millisecond of play clock
    bool mMovieSchalter = false;           // the on/off switch that the movie view's command 14268 toggles
    int mAnzahlOffeneWZMasken = 0;         // open path-time masks: count and vehicle numbers 1 to 16
    int mOffeneWZMasken[kOffenePfadZeitMasken] = {};
    CStatusBar* mStatusBar = nullptr;  // the main frame's status bar, handed over when the frame is created
    CWnd* mBitmapCopyWnd = nullptr;    // the window whose graphic "copy as bitmap" copies
    CWnd* mBitmapCopyWndAlt = nullptr; // a second window of the libraries; equal to the first: item unchanged
    CWnd* mGeoDlg = nullptr;           // the open vehicle geometry dialog, registered while it is shown
    // Traffic lights of the path-time diagram: fill and hatch colours of red, green and yellow.
    COLORREF mAmpelRot = 0x000000E0, mAmpelRotSchraffur = 0x00000080;
    COLORREF mAmpelGruen = 0x0000B000, mAmpelGruenSchraffur = 0x00006000;
    COLORREF mAmpelGelb = 0x0000D8FF, mAmpelGelbSchraffur = 0x00008CB0;
    // Path-time diagram fonts and lines (set by the graphics settings): the diagram font (empty: the diagram picks
    // its default and writes it back), title and label fonts with their sizes in points, the print margin in
    // percent.
    CString mDiagrammFont;
    CString mDiagrammTitelFont;
    double mDiagrammTitelGroesse = 14.0;
    CString mDiagrammLabelFont;
    double mDiagrammLabelGroesse = 8.0;
    double mDiagrammDruckRand = 5.0;
    // The printer chosen for the program: its mode and names (handles of the application's printer; null: the
    // default printer), and the size of its sheet in millimetres. The printers here write PDF files on A4 sheets.
    HANDLE mDruckerModus = nullptr;
    HANDLE mDruckerNamen = nullptr;
    double mDruckSeiteBreite = 297.0;
    double mDruckSeiteHoehe = 210.0;
    // Takes the sheet size of the printer again, across (landscape) or upright.
    void FillPrinterPageSize(int bLandscape);

private:
    void ResetToDefaults();
    BOOL StoreValue(const char* section, const char* key, const std::string& text);
    bool IsSecret(const char* section, const char* key) const;
    BOOL WriteCredentials() const;
    void ReadCredentials();
};

// The one configuration of the program.
extern CKesCfg KesCfg;

// The colours of the configuration that are kept in the application's profile (registry), section "Farben":
// the edit colours, the grid colour and the ellipse colour. Reading keeps a colour that the profile lacks.
void ReadRegistryColors();
void WriteRegistryColors();
