// The settings sheet and the welcome dialog as a person sees them: drawn by the headless desktop, compared with the
// reference pictures beside this file, and their controls' texts checked. KES_UPDATE_PICTURES=1 rewrites the
// references (look at them before committing).
#include "app/dialogs/info_dlg.h"
#include "app/dialogs/logic_dlg.h"
#include "app/dialogs/pending_services.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/shell/cfg_property_sheet.h"

#include "platform/mfc/window_render.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"

#include <cairo.h>

namespace
{
using namespace KesAppTesting;

const std::string kPictures = KESTROVA_TEST_PICTURES;

class DialogPicturesTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        SetPendingServiceObserver(&mServices);
    }
    void TearDown() override
    {
        SetPendingServiceObserver(nullptr);
        RunningAppTest::TearDown();
    }
    // Renders the window and compares it with the reference picture `name`.
    void ExpectPicture(CWnd* window, const std::string& name)
    {
        const std::string rendered = mRoot + "/" + name;
        ASSERT_TRUE(AfxRenderWindowToPng(window, rendered.c_str()));
        const std::string reference = kPictures + "/" + name;
        if (std::getenv("KES_UPDATE_PICTURES"))
        {
            Copy(rendered, reference);
        }
        EXPECT_LT(TestSupport::DifferingShare(rendered, reference), 0.01)
            << "compare " << rendered << " with " << reference;
    }
    static std::string ItemText(CWnd* dialog, UINT id)
    {
        CString text;
        dialog->GetDlgItemText(static_cast<int>(id), text);
        return text.GetString();
    }

    class Recorder : public IPendingServiceObserver
    {
    public:
        void Called(const PendingServiceCall& call) override { mCalls.push_back(call); }
        std::vector<PendingServiceCall> mCalls;
    } mServices;
};

TEST_F(DialogPicturesTest, SettingsSheetOnItsFirstPage)
{
    KesCfg.mSprache = "DE";
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    CString caption;
    sheet.GetWindowText(caption);
    EXPECT_EQ(caption, "Einstellungen");
    CWnd* page = &sheet.mAllgemein;
    const std::pair<UINT, const char*> texts[] = {
        {IDC_VERZOEGERUNG_AUSWAHL, "&Verz\xC3\xB6gerungs Auswahlbox"},
        {IDC_MASSSTAB_DRUCKEN, "Ma\xC3\x9Fstab drucken"},
        {IDC_ZOOM_MAUSPOSITION, "Mausrad: Zoom um Mausposition"},
        {IDC_DOPPELKLICK_EIGENSCHAFTEN, "Doppelklick f\xC3\xBCr Eigenschaften"},
        {IDC_VOREINGESTELLTE_VERZEICHNISSE, "immer voreingestellte Verzeichnisse  verwenden"},
        {IDC_AUTO_UPDATE, "Automatisch nach Updates suchen"},
        {IDC_ICON_KLEIN, "Klein"},
        {IDC_ICON_MITTEL, "Mittel"},
        {IDC_ICON_GROSS, "Gro\xC3\x9F"},
        {IDC_REAKTIONSDAUER, "1,00"},
    };
    for (auto [id, text] : texts)
    {
        SCOPED_TRACE(id);
        std::string shown = ItemText(page, id);
        if (id == 11600)
        {
            std::replace(shown.begin(), shown.end(), '.', ',');
        }
        EXPECT_EQ(shown, text);
    }
    EXPECT_EQ(sheet.mAllgemein.mLanguageCombo.GetCurSel(), 1);
    ExpectPicture(&sheet, "settings_general.png");
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mSicherungen));
    sheet.mSicherungen.SetDlgItemText(IDC_PROXY_PASSWORD, "geheim");
    ExpectPicture(&sheet, "settings_saving.png");
    sheet.DestroyWindow();
}

TEST_F(DialogPicturesTest, GraphicsPageShowsThePaletteAndTheVehicleColour)
{
    for (int i = 0; i < CKesCfg::kPalette; ++i)
    {
        KesCfg.mPalette[i] = RGB((i * 37) % 256, (i * 91) % 256, (i * 53) % 256);
    }
    KesCfg.mFzgFarben[0] = RGB(220, 40, 40);
    CCfgPropertySheet sheet;
    ASSERT_TRUE(sheet.Create(mFrame));
    ASSERT_TRUE(sheet.SetActivePage(&sheet.mDiaOpt));
    const std::string rendered = mRoot + "/settings_graphics_pixels.png";
    ASSERT_TRUE(AfxRenderWindowToPng(&sheet, rendered.c_str()));
    cairo_surface_t* image = cairo_image_surface_create_from_png(rendered.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    CRect sheetClient;
    sheet.GetClientRect(&sheetClient);
    // The picture puts the caption bar and the tabs above the client area.
    const int top = cairo_image_surface_get_height(image) - sheetClient.Height();
    auto pixelAt = [&](UINT id)
    {
        CRect r;
        sheet.mDiaOpt.GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
        sheet.ScreenToClient(&r);
        const auto* row =
            cairo_image_surface_get_data(image) + (r.CenterPoint().y + top) * cairo_image_surface_get_stride(image);
        const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[r.CenterPoint().x];
        return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    };
    for (int i : {0, 6, 34})
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(pixelAt(CCfgDiaOptPg::kIdFirstPalette + static_cast<UINT>(i)), KesCfg.mPalette[i]);
    }
    EXPECT_EQ(pixelAt(CCfgDiaOptPg::kIdCurrentColor), RGB(220, 40, 40)) << "the colour of vehicle 1";
    cairo_surface_destroy(image);
    ExpectPicture(&sheet, "settings_graphics.png");
    sheet.DestroyWindow();
}

TEST_F(DialogPicturesTest, WelcomeDialog)
{
    CInfoDlg welcome;
    ASSERT_TRUE(welcome.Create(CInfoDlg::kIdTemplate, mFrame));
    EXPECT_EQ(
        ItemText(&welcome, CInfoDlg::kIdText).rfind("Gesch\xC3\xA4tzte Damen und Herren!\nHerzlich willkommen", 0), 0u);
    EXPECT_EQ(ItemText(&welcome, CInfoDlg::kIdDontShow), "Diese Nachricht nicht mehr anzeigen");
    EXPECT_EQ(ItemText(&welcome, IDOK), "Schlie\xC3\x9F"
                                        "en");
    EXPECT_EQ(ItemText(&welcome, CInfoDlg::kIdStartAssistant), "Assistent starten");
    ExpectPicture(&welcome, "welcome.png");
    welcome.DestroyWindow();
}

TEST_F(DialogPicturesTest, WelcomeRemembersOnlyATickedBox)
{
    for (bool ticked : {false, true})
    {
        SCOPED_TRACE(ticked);
        KesCfg.mHideInfo = false;
        // A modeless dialog deletes itself when it closes.
        auto* welcome = new CInfoDlg;
        ASSERT_TRUE(welcome->DoModeless(mFrame));
        welcome->CheckDlgButton(CInfoDlg::kIdDontShow, ticked ? BST_CHECKED : BST_UNCHECKED);
        welcome->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(KesCfg.mHideInfo, ticked);
    }
}

TEST_F(DialogPicturesTest, AssistantStartsOnlyForAnOpenDocument)
{
    mApp->CloseAllDocuments(FALSE);
    auto* first = new CInfoDlg;
    ASSERT_TRUE(first->DoModeless(mFrame));
    first->SendMessage(WM_COMMAND, CInfoDlg::kIdStartAssistant, 0);
    mApp->PumpMessages();
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(nullptr, CLogicDlg::kIdTemplate), nullptr);
    ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
    auto* second = new CInfoDlg;
    ASSERT_TRUE(second->DoModeless(mFrame));
    second->SendMessage(WM_COMMAND, CInfoDlg::kIdStartAssistant, 0);
    mApp->PumpMessages();
    auto* assistant = dynamic_cast<CLogicDlg*>(CMDIDialog::FindMDIDialogByDlgId(nullptr, CLogicDlg::kIdTemplate));
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(ItemText(assistant, CLogicDlg::kIdPageText), "Willkommen beim Kestro Assistenten! Was m\xC3\xB6"
                                                           "chten Sie rekonstruieren?");
    EXPECT_EQ(ItemText(assistant, CLogicDlg::kIdAnswers[0]), "Kollision zweier Fahrzeuge");
    EXPECT_EQ(ItemText(assistant, CLogicDlg::kIdAnswers[1]), "Weg-Zeit-Betrachtung (Vermeidbarkeit)");
    EXPECT_FALSE(assistant->GetDlgItem(CLogicDlg::kIdAnswers[2])->IsWindowVisible());
    EXPECT_FALSE(assistant->GetDlgItem(CLogicDlg::kIdBackward)->IsWindowVisible()) << "the first page";
    EXPECT_FALSE(assistant->GetDlgItem(CLogicDlg::kIdForward)->IsWindowVisible()) << "an answer moves on";
    EXPECT_TRUE(assistant->GetDlgItem(CLogicDlg::kIdVideo)->IsWindowVisible());
    ExpectPicture(assistant, "assistant_first_page.png");
    assistant->DestroyWindow();
}
} // namespace
