// The settings sheet: ten pages that each copy their settings out of the configuration when the sheet is made.
// Apply copies every page's values back and writes every key of every page, in a fixed order, whether it changed
// or not. The sheet is made for one modal run by the main frame's settings command.
#pragma once

#include "app/ids/kes_ids.h"
#include "app/shell/cfg_allgemein_pg.h"
#include "app/shell/cfg_default_pages.h"
#include "app/shell/cfg_dia_opt_pg.h"
#include "app/shell/cfg_key_writer.h"
#include "app/shell/cfg_save_pages.h"
#include "platform/mfc/property_sheet.h"

class CCfgPropertySheet : public CPropertySheet, public CCfgKeyWriter
{
public:
    static constexpr UINT kIdCaption = IDS_EINSTELLUNGEN;
    static constexpr UINT kIdApplyNow = 12321;
    // Content scrolls in steps of this many pixels.
    static constexpr int kScrollUnit = 4;

    explicit CCfgPropertySheet(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnApplyNow();
    void OnOK();
    void ApplySettings();
    // Reloads the tool bar images for the icon size: 0 before the run, IDOK after a run that ended with OK.
    int RefreshToolbars(int result);
    void UpdateScrollRange();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    CCfgAllgemeinPg mAllgemein;
    CCfgSicherungenPg mSicherungen;
    CCfgDirsPg mDirs;
    CCfgMaskPg mMask;
    CCfgInsbelPg mInsbel;
    CCfgSichtWinkelPg mSichtWinkel;
    CCfgSpiegelPg mSpiegel;
    CCfgAmpelPg mAmpel;
    CCfgDiaOptPg mDiaOpt;
    CCfgKollisionPg mKollision;

    int mScrollPos = 0;
    BOOL mInitialised = FALSE;
    int mScrollRange = 0;
    int mScrollPage = 0;
    CRect mInitialClient;

protected:
    DECLARE_MESSAGE_MAP()
};
