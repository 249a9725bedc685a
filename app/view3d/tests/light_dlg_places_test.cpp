#include "app/view3d/light_dlg.h"

#include "app/dialogs/ac_edit.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/place_database.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/tests/light_dialog_fixture.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/place_file_cipher.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/questions.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace DialogTesting;

namespace LightDlgPlacesTest
{
// List indexes of the countries and regions the tests choose.
constexpr int kAustria = 1, kHungary = 7;
constexpr int kTyrol = 2, kVienna = 7;

std::vector<std::string> Entries(CWnd* dialog, UINT id)
{
    auto* list = static_cast<CComboBox*>(dialog->GetDlgItem(static_cast<int>(id)));
    std::vector<std::string> texts;
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CString text;
        list->GetLBText(i, text);
        texts.push_back(text.GetString());
    }
    return texts;
}

int Selected(CWnd* dialog, UINT id)
{
    return static_cast<CComboBox*>(dialog->GetDlgItem(static_cast<int>(id)))->GetCurSel();
}

bool Enabled(CWnd* dialog, UINT id)
{
    return dialog->GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE;
}

void Choose(CWnd* dialog, UINT id, int index)
{
    AfxUserSelect(dialog->GetDlgItem(static_cast<int>(id)), index);
}

// The lists act on every notification of a choice (a selection sends two), so a message may come more than once.
void ExpectToldOnly(const std::string& text)
{
    const std::vector<std::string> told = TestSupport::TakeMessageBoxTexts();
    EXPECT_FALSE(told.empty()) << "nothing told";
    for (const std::string& message : told)
    {
        EXPECT_EQ(message, text);
    }
}

void TypeTown(CWnd* dialog, const char* name)
{
    AfxUserType(dialog->GetDlgItem(static_cast<int>(CLightDlg::kTown)), name);
}
} // namespace LightDlgPlacesTest

using namespace LightDlgPlacesTest;

// The light dialog with a program folder of its own holding the place files, and a place and time of its own.
class LightDialogPlaces : public LightDialog
{
protected:
    void SetUp() override
    {
        LightDialog::SetUp();
        KesCfg.mOrtskoordinatenschluessel = kPlaceFileDefaultKey;
        mScene.SunHour = 12;
        mScene.TimeZone = 0;
        mScene.Latitude = 44.0;
        mScene.Longitude = 13.0;
        UseProgramFolder("");
    }
    void TearDown() override
    {
        SetProgramFolder(CString());
        KesCfg.mOrtskoordinatenschluessel = kPlaceFileDefaultKey;
        LightDialog::TearDown();
    }

    // The program folder at `relative` inside the test's folder, with its folder of place files.
    void UseProgramFolder(const std::string& relative)
    {
        mFolder.MakeFolder(relative.empty() ? "Ortskoordinaten" : relative + "/Ortskoordinaten");
        mRoot = mFolder.Path(relative);
        SetProgramFolder(CString(mRoot.c_str()));
    }
    // Enciphers `text` with the default key as the region file `key` of the program folder.
    void WritePlaceFile(const std::string& key, const std::string& text)
    {
        const auto bytes = EncipherPlaceText(text, kPlaceFileDefaultKey);
        ASSERT_TRUE(bytes.has_value());
        TestSupport::WriteWholeBytes(PlacePath(key), *bytes);
    }
    std::string PlacePath(const std::string& key) const { return mRoot + "/Ortskoordinaten/" + key + ".txt"; }

    TestSupport::TemporaryFolder mFolder{"kes-places"};
    std::string mRoot;
};

TEST_F(LightDialogPlaces, CountryListFillsTheRegionsAndTheChoicesEnableTheirFields)
{
    WritePlaceFile("ATWien", "Wien;48.2082;16.3738;1");
    Run(
        [&](CLightDlg& d)
        {
            const std::vector<std::string> countries = Entries(&d, CLightDlg::kCountry);
            ASSERT_EQ(countries.size(), 9u);
            EXPECT_EQ(countries[0], "Wählen Sie einen Staat");
            EXPECT_EQ(countries[kAustria], "Österreich");
            EXPECT_EQ(countries[4], "Schweiz & Liechtenstein");
            EXPECT_EQ(Selected(&d, CLightDlg::kCountry), 0);
            EXPECT_EQ(Entries(&d, CLightDlg::kRegion), std::vector<std::string>{"Wählen Sie eine Region"});
            EXPECT_TRUE(Enabled(&d, CLightDlg::kCountry)) << "computed: the database is offered";
            EXPECT_FALSE(Enabled(&d, CLightDlg::kRegion));
            EXPECT_FALSE(Enabled(&d, CLightDlg::kTown));

            Choose(&d, CLightDlg::kCountry, kAustria);
            const std::vector<std::string> regions = Entries(&d, CLightDlg::kRegion);
            ASSERT_EQ(regions.size(), 10u);
            EXPECT_EQ(regions[0], "Wählen Sie eine Region");
            EXPECT_EQ(regions[1], "Kärnten");
            EXPECT_EQ(regions[kVienna], "Wien");
            EXPECT_EQ(regions[9], "Burgenland");
            EXPECT_TRUE(Enabled(&d, CLightDlg::kRegion));
            EXPECT_FALSE(Enabled(&d, CLightDlg::kTown)) << "no region yet";

            Choose(&d, CLightDlg::kRegion, kVienna);
            EXPECT_TRUE(Enabled(&d, CLightDlg::kTown));
            EXPECT_EQ(d.CoordinateFileName(), "Ortskoordinaten\\ATWien.txt");
            ASSERT_EQ(d.Places().size(), 1u);
            TypeTown(&d, "Wien");
            EXPECT_TRUE(AfxRenderWindowToPng(&d, KES_BINARY_DIR "/kes_light_dialog_places.png"));

            // Another country starts its regions from the top and disables nothing.
            Choose(&d, CLightDlg::kCountry, kHungary);
            EXPECT_EQ(Selected(&d, CLightDlg::kRegion), 0);
            ASSERT_EQ(Entries(&d, CLightDlg::kRegion).size(), 20u);
            EXPECT_EQ(Entries(&d, CLightDlg::kRegion)[1], "Bács-Kiskun");
            EXPECT_TRUE(Enabled(&d, CLightDlg::kRegion));
            EXPECT_TRUE(Enabled(&d, CLightDlg::kTown));
            Choose(&d, CLightDlg::kRegion, 0);
            EXPECT_FALSE(Enabled(&d, CLightDlg::kTown)) << "the region placeholder";
            Choose(&d, CLightDlg::kRegion, 1);
            Choose(&d, CLightDlg::kCountry, 0);
            EXPECT_FALSE(Enabled(&d, CLightDlg::kRegion)) << "the country placeholder";
            EXPECT_FALSE(Enabled(&d, CLightDlg::kTown));

            // Without the computation the whole database rests.
            Choose(&d, CLightDlg::kCountry, kAustria);
            AfxUserClick(d.GetDlgItem(CLightDlg::kCompute));
            EXPECT_FALSE(Enabled(&d, CLightDlg::kCountry));
            EXPECT_FALSE(Enabled(&d, CLightDlg::kRegion));
            EXPECT_FALSE(Enabled(&d, CLightDlg::kTown));
            AfxUserClick(d.GetDlgItem(IDCANCEL));
        });
    TestSupport::TakeMessageBoxTexts();
}

TEST_F(LightDialogPlaces, TypedTownTakesTheLastEqualRecordAndTurnsTheSun)
{
    WritePlaceFile("ATWien", "Wien;48.2082;16.3738;1\nGraz;47.0707;15.4395;1\nWIEN;48.2100;16.3700;2\nLinz");
    const INT_PTR result = Run(
        [&](CLightDlg& d)
        {
            Choose(&d, CLightDlg::kCountry, kAustria);
            Choose(&d, CLightDlg::kRegion, kVienna);
            EXPECT_EQ(d.Places().size(), 3u) << "the line without its numbers ends the records";

            TypeTown(&d, "graz");
            EXPECT_EQ(d.Settings().Latitude, 47.0707);
            EXPECT_EQ(d.Settings().Longitude, 15.4395);
            EXPECT_EQ(d.Settings().TimeZone, 1);
            EXPECT_EQ(Shown(&d, CLightDlg::kLatitude), "47.0707");
            EXPECT_EQ(Shown(&d, CLightDlg::kTimeZone), "1");
            const double azimuth = CLightDlg::ComputeSunAzimuth(15.4395, 47.0707, 2022, 6, 21, 12, 0, 1 + 1);
            EXPECT_EQ(mScene.SunAzimuth, static_cast<int>(std::trunc(-azimuth - 90))) << "the sun follows the town";
            EXPECT_EQ(Shown(&d, CLightDlg::kFirstRise),
                      CLightDlg::ComputeRiseSetTime(15.4395, 47.0707, 2022, 6, 21, 2, true, CLightDlg::kZeniths[0]));

            TypeTown(&d, "Wien");
            EXPECT_EQ(d.Settings().Latitude, 48.21) << "the last equal name, whatever its case";
            EXPECT_EQ(d.Settings().TimeZone, 2);

            const int azimuthBefore = mScene.SunAzimuth;
            for (const char* typed : {"Linz", "Wie", ""})
            {
                TypeTown(&d, typed);
                EXPECT_EQ(d.Settings().Latitude, 48.21) << typed << ": no town, no change";
                EXPECT_EQ(mScene.SunAzimuth, azimuthBefore) << typed;
            }
            AfxUserClick(d.GetDlgItem(CLightDlg::kOk));
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(mScene.Latitude, 48.21);
    EXPECT_EQ(mScene.Longitude, 16.37);
    EXPECT_EQ(mScene.TimeZone, 2);
}

// A region without its file, and a key the cipher refuses, are told with message 1053 and the path; the records and
// the town field's suggestions stay, and the program goes on.
TEST_F(LightDialogPlaces, UnreadableFilesAreToldAndKeepTheRecords)
{
    WritePlaceFile("ATWien", "Wien;48.2082;16.3738;1\nGraz;47.0707;15.4395;1");
    Run(
        [&](CLightDlg& d)
        {
            Choose(&d, CLightDlg::kCountry, kAustria);
            Choose(&d, CLightDlg::kRegion, kVienna);
            ASSERT_EQ(d.Places().size(), 2u);
            EXPECT_TRUE(TestSupport::TakeMessageBoxTexts().empty());

            Choose(&d, CLightDlg::kRegion, kTyrol);
            ExpectToldOnly(FehlerMeldungText(1053, PlacePath("ATtirol").c_str()).GetString());
            EXPECT_EQ(d.Places().size(), 2u) << "the records of Vienna stay";
            auto* town = static_cast<CACEdit*>(d.GetDlgItem(CLightDlg::kTown));
            EXPECT_EQ(town->GetList().SearchList().GetSize(), 2) << "and so do the suggestions";

            KesCfg.mOrtskoordinatenschluessel = "";
            Choose(&d, CLightDlg::kRegion, kVienna);
            ExpectToldOnly(FehlerMeldungText(1053, PlacePath("ATWien").c_str()).GetString());
            EXPECT_EQ(d.Places().size(), 2u);
            TypeTown(&d, "Graz");
            EXPECT_EQ(d.Settings().Latitude, 47.0707) << "the dialog still works";
            AfxUserClick(d.GetDlgItem(IDCANCEL));
        });
}

// The path of the place file is used whole, however deep the program folder lies.
TEST_F(LightDialogPlaces, DeepProgramFolderStillReadsItsPlaceFiles)
{
    std::string deep = "programme";
    while (mFolder.Path(deep).size() < 260)
    {
        deep += "/ein-recht-langer-ordnername";
    }
    UseProgramFolder(deep);
    WritePlaceFile("ATWien", "Wien;48.2082;16.3738;1");
    Run(
        [&](CLightDlg& d)
        {
            Choose(&d, CLightDlg::kCountry, kAustria);
            Choose(&d, CLightDlg::kRegion, kVienna);
            EXPECT_TRUE(TestSupport::TakeMessageBoxTexts().empty());
            EXPECT_EQ(d.Places().size(), 1u);
            AfxUserClick(d.GetDlgItem(IDCANCEL));
        });
}
