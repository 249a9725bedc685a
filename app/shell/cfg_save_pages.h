// Settings pages "Speichern" (backups, proxy of the update check, full logging), "Verzeichnisse" (folders and
// programs) and "Rechenmaske" (calculation masks, decimal separator, units system).
#pragma once

#include "app/ids/kes_ids.h"
#include "app/shell/cfg_key_writer.h"
#include "platform/basilo/kes_property_pg.h"
#include "platform/basilo/scal_bmp.h"

#include <memory>
#include <vector>

class CCfgSicherungenPg : public CKesPropertyPg
{
public:
    static constexpr UINT kIdTemplate = IDD_CFG_SPEICHERN;
    static constexpr UINT kIdLogHard = IDC_LOG_HARD;

    CCfgSicherungenPg();
    void BuildObjects() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // "Alles loggen": the log level follows the box at once.
    void OnBnClickedHardlogging();
    void Apply(CCfgKeyWriter& writer);

    int mBak;
    int mLetztesGutachten;
    LONGLONG mSicherungszeit;
    int mRecover;
    int mUseProxy;
    CString mProxyAddress;
    CString mProxyport;
    int mUseProxyPassword;
    CString mProxyUser;
    CString mProxyPassword;
    int mLogHard;

protected:
    DECLARE_MESSAGE_MAP()
};

class CCfgDirsPg : public CKesPropertyPg
{
public:
    static constexpr UINT kIdTemplate = IDD_CFG_VERZEICHNISSE;

    CCfgDirsPg();
    void DoDataExchange(CDataExchange* pDX) override;
    // One handler for the browse buttons (12300 to 12311).
    void OnBrowse(UINT nID);
    void Apply(CCfgKeyWriter& writer);

    CString mPfadBitmap;
    CString mPfadDirAusgabe;
    CString mPfadDXF;
    CString mPfadDXF2;
    CString mPfadEMF;
    CString mPfadEditor;
    CString mPfadPlayer;
    CString mPfadD3D;
    CString mPfadLines;
    CString mPfadVZZeichen;

protected:
    DECLARE_MESSAGE_MAP()

    // The browse buttons' pictures (bitmap 6819), made at the first data exchange.
    const std::vector<std::unique_ptr<CScalBmp>>& GetBrowsePictures() const { return mBrowsePictures; }

private:
    void PickProgram(CString& text);
    void PickFile(CString& text, const char* extension, UINT filterId);

    std::vector<std::unique_ptr<CScalBmp>> mBrowsePictures;
};

// The shell's folder picker started at the folder in `text`; a confirmed folder replaces the text.
void BrowseForFolder(CString& text);

class CCfgMaskPg : public CKesPropertyPg
{
public:
    static constexpr UINT kIdTemplate = IDD_CFG_RECHENMASKE;
    static constexpr UINT kIdUnits = IDC_EINHEIT;
    static constexpr UINT kIdSeparator = IDC_DEZIMALTRENNZEICHEN;

    CCfgMaskPg();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void Apply(CCfgKeyWriter& writer);

    int mFarbanpassung;
    int mErgebnisseFett;
    int mPhasengrenzen;
    int mFixpunkt;
    int mEinheit;
    CString mSeparator;
};
