#include "app/collision/kolli_frame.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/shell/cfg_property_sheet.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/wz_dia_frame.h"

#include "platform/basilo/colors.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_beschriften.h"
#include "platform/kesmv/mv_dim_line.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_text.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

#include <numeric>

namespace
{
using namespace KesAppTesting;

// A sheet that notes every key its Apply writes.
class CRecordingSheet : public CCfgPropertySheet
{
public:
    std::vector<std::string> mKeys;

protected:
    void Written(const char* section, const char* key) override { mKeys.push_back(std::string(section) + "/" + key); }
};

// A window registered with the document data that notes the vehicle-changed broadcasts.
class CBroadcastRecorder : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UM_GEODAT_CHANGED)
        {
            mVehicles.push_back(static_cast<int>(wParam));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> mVehicles;
};

std::vector<std::string> Keys(const char* section, std::initializer_list<const char*> keys)
{
    std::vector<std::string> out;
    for (const char* key : keys)
    {
        out.push_back(std::string(section) + "/" + key);
    }
    return out;
}

// Every key of the sheet in the order Apply writes them.
std::vector<std::string> AllKeysInOrder()
{
    std::vector<std::vector<std::string>> parts = {
        Keys("Allgemein", {"Reaktionsdauer", "Schwelldauer", "Reibungskoeffizient", "VerzoegerungAuswahl",
                           "Anzeigedauer", "TextGutachten", "Pixelfaktor", "Massstabdrucken", "MausradFunktion",
                           "ZoomMausposition", "Meshweite", "DoppelklickEigenschaften", "VoreingestellteVerzeichnisse",
                           "IcongroesseKlein", "IcongroesseMittel", "IcongroesseGross", "AutoUpdate"}),
        Keys("Speichern", {"Bak", "LetztesGutachten", "Sicherungszeit", "Recover", "UseProxy", "ProxyAddress",
                           "Proxyport", "UseProxyPassword", "ProxyUser", "ProxyPassword", "LogHard"}),
        Keys("Verzeichnisse", {"PfadBitmap", "PfadDirAusgabe", "PfadAusgabe", "PfadDXF", "PfadDXF2", "PfadEMF",
                               "PfadEditor", "PfadAvi", "PfadPlayer", "PfadD3D", "PfadLines", "PfadVZZeichen"}),
        Keys("Rechenmaske", {"Farbanpassung", "ErgebnisseFett", "Phasengrenzen", "Fixpunkt", "Einheit"}),
        Keys("Insassenbelastung",
             {"MassenanteilOberkoerper", "AbstandSitzflaeche", "Integrationsschrittweite", "Zahlenlauf"}),
        Keys("Sichtwinkel", {"Obergrenze", "Untergrenze", "Praxisfaktor"}),
        Keys("Spiegel", {"Innenbreite", "Innenabstand", "Aussenbreite", "Aussenabstand"}),
        Keys("Ampel", {"Gruen", "GruenBlink", "Aus", "Gelb", "Rot", "RotGelb", "GelbBlink", "Voll"}),
        Keys("Movie", {"Gitter", "Achsenkreuz", "FzgAusgefuellt", "KfzBeziffern", "BreiteSpuren", "LinienstaerkeFzg",
                       "FzgGerundet", "raederFzgFarbe", "Antialiasing", "Muster", "BmpScaling", "TextFontSize",
                       "TextAlign", "AgiScaling", "LinksVerkehr"}),
        Keys("Diagramm",
             {"DiagrammGitter", "Ordner", "Beziffern", "ASEinrastend", "DiagrammLinienstaerke", "FzgAufhellen"}),
        Keys("BremsenPfeile", {"BremslichtZeichnen", "StrahlenBremslicht", "Strahlenlaenge", "PfeileLang",
                               "PfeileBreit", "Bemassen", "Schriftgroesse"}),
        Keys("LayoutLinien",
             {"BreiteMittellinie", "LayoutDruck", "SplineDicke", "Splineart", "LinieDicke", "Linieart"}),
        Keys("Farben", {"RGBReifenVG", "RGBReifenBG"}),
    };
    std::vector<std::string> all;
    for (const auto& part : parts)
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    for (int n = 0; n < 16; ++n)
    {
        all.push_back("Farben/Fzg_Farben_" + std::to_string(n));
    }
    for (int i = 27; i <= 34; ++i)
    {
        all.push_back("Zusatz_Farben/Palette_Farben_" + std::to_string(i));
    }
    const auto collision =
        Keys("Kollisionsanalyse", {"EindringdauerFzfFzg", "EindringdauerHindernis", "Federverstaerkung",
                                   "Daempfungsverstaerkung", "Mittelpunktkoordinaten", "StandardMaskengroesse"});
    all.insert(all.end(), collision.begin(), collision.end());
    return all;
}

using SettingsSheetTest = RunningAppTest;

TEST_F(SettingsSheetTest, ApplyWithoutChangesWritesEveryKeyAgainInOrder)
{
    KesCfg.mProxyUser = "erika";
    KesCfg.mProxyPassword = "geheim";
    CRecordingSheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    sheet.OnApplyNow();
    const std::string written = ReadWholeFile(CKesCfg::GetConfigPath().GetString());
    sheet.mKeys.clear();
    sheet.OnApplyNow();
    EXPECT_EQ(sheet.mKeys, AllKeysInOrder());
    EXPECT_EQ(ReadWholeFile(CKesCfg::GetConfigPath().GetString()), written) << "every value was written unchanged";
    EXPECT_EQ(written.find("geheim"), std::string::npos) << "the proxy password stays out of the settings file";
    EXPECT_EQ(KesCfg.mProxyPassword, "geheim");
    sheet.DestroyWindow();
}

TEST_F(SettingsSheetTest, LanguageCannotChangeWhileADocumentIsOpen)
{
    KesCfg.mSprache = "de";
    ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    CCfgAllgemeinPg& page = sheet.mAllgemein;
    EXPECT_EQ(page.mLanguageIndex, 1) << "\"de\" matches \"DE\" without regard to case";
    KesWin32::TakeMessageBoxes();
    AfxUserSelect(page.GetDlgItem(CCfgAllgemeinPg::kIdLanguage), 2);
    page.UpdateData(TRUE);
    const std::vector<KesWin32::MessageBoxRecord> boxes = KesWin32::TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string(FehlerMeldungText(CCfgAllgemeinPg::kMsgLanguageRefused).GetString()));
    EXPECT_EQ(page.mLanguageIndex, 1);
    EXPECT_EQ(page.mLanguageCombo.GetCurSel(), 1);
    EXPECT_EQ(KesCfg.GetLanguage(), "de");

    // Without a document window the language library is loaded at once.
    mApp->CloseAllDocuments(FALSE);
    mApp->PumpMessages();
    AfxUserSelect(page.GetDlgItem(CCfgAllgemeinPg::kIdLanguage), 2);
    page.UpdateData(TRUE);
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    EXPECT_EQ(page.mSprache, "GB");
    EXPECT_EQ(KesCfg.GetLanguage(), "GB");
    sheet.DestroyWindow();
}

TEST_F(SettingsSheetTest, OneDisplayFlagSendsOneBroadcastPerVehicle)
{
    ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
    CKesData* data = reinterpret_cast<CKesData*>(mFrame->SendMessage(UM_GET_KESDATA, 0, 0));
    ASSERT_NE(data, nullptr);
    CBroadcastRecorder recorder;
    ASSERT_TRUE(recorder.CreateEx(0, AfxRegisterWndClass(0), "recorder", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    data->RegisterBroadcastWnd(&recorder);
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mDiaOpt));
    CCfgDiaOptPg& page = sheet.mDiaOpt;

    page.UpdateData(TRUE);
    EXPECT_TRUE(recorder.mVehicles.empty()) << "nothing changed";

    const bool before = KesCfg.mBreiteSpuren;
    AfxUserClick(page.GetDlgItem(IDC_BREITE_SPUREN));
    page.UpdateData(TRUE);
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(recorder.mVehicles, all);
    EXPECT_EQ(KesCfg.mBreiteSpuren, !before) << "taken at once, before Apply";

    recorder.mVehicles.clear();
    AfxUserClick(page.GetDlgItem(IDC_GITTER)); // the grid is drawn by the view itself: no broadcast
    page.UpdateData(TRUE);
    EXPECT_TRUE(recorder.mVehicles.empty());
    data->UnregisterBroadcastWnd(&recorder);
    sheet.DestroyWindow();
    recorder.DestroyWindow();
}

// After OK the active child frame's own bars follow the icon size chosen on the sheet, whichever view it shows.
TEST_F(SettingsSheetTest, AfterOkTheActiveFramesBarsTakeTheNewIconSize)
{
    ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
    const CKesCfg saved = KesCfg;
    struct Row
    {
        const char* what;
        UINT command; // opens the frame (0: the movie frame of the opened case)
        CXTrueColorToolBar& (*bar)(CMDIChildWnd* frame);
    };
    const Row rows[] = {
        {"movie", 0,
         [](CMDIChildWnd* f) -> CXTrueColorToolBar& { return DYNAMIC_DOWNCAST(CMovieFrame, f)->GetMovieToolBar(); }},
        {"path-time diagram", ID_WEG_ZEIT_DIAGRAMM,
         [](CMDIChildWnd* f) -> CXTrueColorToolBar& { return DYNAMIC_DOWNCAST(CWZDiaFrame, f)->GetDiaToolBar(); }},
        {"collision", ID_FAHRDYNAMIK,
         [](CMDIChildWnd* f) -> CXTrueColorToolBar& { return DYNAMIC_DOWNCAST(CKolliFrame, f)->GetKolliToolBar(); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        KesCfg.mIcongroesseMittel = true;
        KesCfg.mIcongroesseGross = KesCfg.mIcongroesseKlein = false;
        if (row.command != 0)
        {
            mFrame->SendMessage(WM_COMMAND, row.command, 0);
            mApp->PumpMessages();
        }
        CMDIChildWnd* child = mFrame->MDIGetActive();
        ASSERT_NE(child, nullptr);
        ASSERT_EQ(row.bar(child).GetImageSize(), CSize(30, 27));
        KesCfg.mIcongroesseMittel = false;
        KesCfg.mIcongroesseGross = true;
        CCfgPropertySheet sheet;
        sheet.RefreshToolbars(IDOK);
        EXPECT_EQ(row.bar(child).GetImageSize(), CSize(40, 36)) << "the large icons now set";
    }
    KesCfg = saved;
    DiscardChanges();
}

TEST_F(SettingsSheetTest, ACancelledLineFileKeepsTheFolderChosenBeforeIt)
{
    KesCfg.mPfadLines = "/alt";
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mDirs));
    CAfxQuestions::Get().PushFolderAnswer(mRoot.c_str());
    CAfxQuestions::Get().PushFileAnswer("");
    AfxUserClick(sheet.mDirs.GetDlgItem(IDC_BROWSE_LINES));
    EXPECT_TRUE(sheet.SetActivePage(&sheet.mSpiegel));
    EXPECT_EQ(sheet.mDirs.mPfadLines, mRoot.c_str()) << "the folder, although the file dialog was cancelled";
    sheet.DestroyWindow();
}

TEST_F(SettingsSheetTest, FullLoggingFollowsTheBoxAtOnce)
{
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mSicherungen));
    KesCfg.mLogHard = false;
    AfxUserClick(sheet.mSicherungen.GetDlgItem(CCfgSicherungenPg::kIdLogHard));
    EXPECT_TRUE(KesCfg.mLogHard);
    const std::vector<std::string> records = LogRecords();
    EXPECT_NE(std::find(records.begin(), records.end(),
                        "CCfgSicherungenPg::OnBnClickedHardlogging: Log verbosity changed to: 1"),
              records.end());
    sheet.DestroyWindow();
}
TEST_F(SettingsSheetTest, TrafficLightDurationsAreCheckedOnLeavingThePage)
{
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mAmpel));
    KesWin32::TakeMessageBoxes();
    sheet.mAmpel.SetDlgItemText(IDC_AMPEL_GRUEN, "100");
    EXPECT_FALSE(sheet.SetActivePage(&sheet.mSpiegel)) << "green lasts at most 99 s";
    EXPECT_EQ(KesWin32::TakeMessageBoxes().size(), 1u);
    sheet.mAmpel.SetDlgItemText(IDC_AMPEL_GRUEN, "99");
    sheet.mAmpel.SetDlgItemText(IDC_AMPEL_GELB_BLINK, "999");
    EXPECT_TRUE(sheet.SetActivePage(&sheet.mSpiegel)) << "flashing yellow goes beyond its spin button's 99";
    EXPECT_EQ(sheet.mAmpel.mGelbBlink, 999u);
    sheet.DestroyWindow();
}

TEST_F(SettingsSheetTest, MirrorValuesReachTheSettingsFileAndUnitsFollowAtOnce)
{
    KesCfg.mEinheit = 1;
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
    {
        CCfgPropertySheet cancelled;
        EXPECT_EQ(UnitsSystemConfiguration::GetInstance().GetUnitsSystem(), 1) << "taken when the sheet is made";
    }
    KesCfg.mEinheit = 0;
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mSpiegel));
    sheet.mSpiegel.SetDlgItemText(IDC_INNENBREITE, "31");
    sheet.OnApplyNow();
    EXPECT_DOUBLE_EQ(KesCfg.mInnenbreite, 31.0);
    KesCfg.mInnenbreite = 0;
    KesCfg.ReadConfig();
    EXPECT_DOUBLE_EQ(KesCfg.mInnenbreite, 31.0);
    sheet.DestroyWindow();
}
TEST_F(SettingsSheetTest, PaletteColourGoesToTheSelectedVehicleAndIsCommittedOnSwitching)
{
    KesCfg.mPalette[5] = RGB(10, 200, 30);
    KesCfg.mRaederFzgFarbe = true;
    SetGlobalColor(KES_COLOR_FZG_FIRST, RGB(1, 1, 1));
    SetGlobalColor(KES_COLOR_RAD_FIRST, RGB(1, 1, 1));
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mDiaOpt));
    CCfgDiaOptPg& page = sheet.mDiaOpt;
    const COLORREF second = page.mFzgFarben[1];

    AfxUserClick(page.GetDlgItem(CCfgDiaOptPg::kIdFirstPalette + 5));
    EXPECT_EQ(page.mCurrentButton.GetColor(), RGB(10, 200, 30));
    EXPECT_EQ(page.mFzgFarben[0], RGB(10, 200, 30));
    EXPECT_EQ(page.mFzgFarben[1], second) << "only the selected vehicle";
    COLORREF wheel = RGB(10, 200, 30);
    page.DeriveWheelColor(wheel);
    EXPECT_EQ(page.mSecondButton.GetColor(), wheel);
    EXPECT_EQ(GetGlobalColor(KES_COLOR_FZG_FIRST), RGB(1, 1, 1)) << "not yet committed";

    AfxUserSelect(page.GetDlgItem(CCfgDiaOptPg::kIdVehicle), 1);
    EXPECT_EQ(GetGlobalColor(KES_COLOR_FZG_FIRST), RGB(10, 200, 30))
        << "switching commits the colour of the vehicle left";
    EXPECT_EQ(GetGlobalColor(KES_COLOR_RAD_FIRST), RGB(10, 200, 30)) << "wheels in vehicle colour";
    EXPECT_EQ(page.mCurrentButton.GetColor(), second);

    AfxUserClick(page.GetDlgItem(CCfgDiaOptPg::kIdFirstPalette + 5));
    EXPECT_EQ(page.mFzgFarben[1], RGB(10, 200, 30));
    AfxUserClick(page.GetDlgItem(CCfgDiaOptPg::kIdTyreMode));
    EXPECT_FALSE(KesCfg.mRaederFzgFarbe) << "a changed colour switches wheels in vehicle colour off";
    sheet.DestroyWindow();
}

// A vehicle colour committed on the graphics page shows at once on that vehicle's path line in the movie view.
TEST_F(SettingsSheetTest, CommittedVehicleColourRecoloursItsPathLineInTheMovieView)
{
    ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
    auto* view = dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(mFrame));
    ASSERT_NE(view, nullptr);
    CFahrlinie* lines[2] = {};
    for (int n = 0; n < 2; ++n)
    {
        ASSERT_NE(view->GetFzg(n), nullptr);
        lines[n] = dynamic_cast<CFahrlinie*>(view->GetFzg(n)->GetParent());
        ASSERT_NE(lines[n], nullptr) << "vehicle " << n << " of the sample drives on a path line";
    }
    const COLORREF secondBefore = lines[1]->GetPaintAttr().GetFgRGBColor();
    KesCfg.mPalette[5] = RGB(10, 200, 30);
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mDiaOpt));
    CCfgDiaOptPg& page = sheet.mDiaOpt;

    AfxUserClick(page.GetDlgItem(CCfgDiaOptPg::kIdFirstPalette + 5));
    EXPECT_NE(lines[0]->GetPaintAttr().GetFgRGBColor(), RGB(10, 200, 30)) << "not before it is committed";
    AfxUserSelect(page.GetDlgItem(CCfgDiaOptPg::kIdVehicle), 1);
    EXPECT_EQ(lines[0]->GetPaintAttr().GetFgRGBColor(), RGB(10, 200, 30));
    EXPECT_EQ(lines[1]->GetPaintAttr().GetFgRGBColor(), secondBefore);
    sheet.DestroyWindow();
}

TEST_F(SettingsSheetTest, LeavingTheGraphicsPageSetsTheMasterAttributesOfTheDrawings)
{
    CMvPaintAttr::m_TextMasterAttr.SetAlign(0x10);
    CMvPaintAttr::m_TextMasterAttr.SetScaleToFit(false);
    KesCfg.mTextAlign = 0;
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mDiaOpt));
    CCfgDiaOptPg& page = sheet.mDiaOpt;
    page.SetDlgItemText(IDC_PFEILE_LANG, "33");
    page.SetDlgItemText(IDC_PFEILE_BREIT, "9");
    page.SetDlgItemText(IDC_TEXT_FONT_SIZE, "14");
    AfxUserSelect(page.GetDlgItem(CCfgDiaOptPg::kIdTextAlign), 3);
    page.UpdateData(TRUE);
    EXPECT_EQ(CMvBeschriften::MasterDistX, 33);
    EXPECT_EQ(CMvDimLine::MasterDistX[0], 33);
    EXPECT_EQ(CMvDimLine::MasterDistX[1], 33);
    EXPECT_EQ(CMvDimLine::MasterDistY[1], 9);
    EXPECT_EQ(CMvText::MasterFontSize, 14);
    EXPECT_EQ(CMvText().GetPaintAttr().GetFontSize(), 14.0) << "new texts start with the master";
    EXPECT_EQ(CMvDimLine().GetDistX(0), 33);
    EXPECT_TRUE(CMvPaintAttr::m_TextMasterAttr.GetScaleToFit());
    EXPECT_EQ(CMvPaintAttr::m_TextMasterAttr.GetAlign(), 0x10) << "scale to fit leaves the alignment bits";

    AfxUserSelect(page.GetDlgItem(CCfgDiaOptPg::kIdTextAlign), 2);
    page.UpdateData(TRUE);
    EXPECT_EQ(CMvPaintAttr::m_TextMasterAttr.GetAlign(), 0x12);
    EXPECT_EQ(CMvPaintAttr::m_BeschriftenMasterAttr.GetAlign(), 0x12);
    EXPECT_TRUE(CMvPaintAttr::m_TextMasterAttr.GetScaleToFit());
    EXPECT_EQ(KesCfg.mTextAlign, 2);
    sheet.DestroyWindow();
}
} // namespace
