#include "app/dialogs/dimension_dlg.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/fzg_datenbank.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/mv_dxf.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"

#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace DialogTesting;

class VehicleDialogs : public GeometryDialogTest
{
protected:
    void SetUp() override
    {
        GeometryDialogTest::SetUp();
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            CKfzDaten& k = mData.KfzDat(n);
            k.mName = CString(("Beteiligter " + std::to_string(n + 1)).c_str());
            k.mLaenge = 4.0 + 0.1 * n;
        }
    }
};
} // namespace

TEST_F(VehicleDialogs, VehicleKeysSwitchInOrderAndBeepAtTheEnds)
{
    CFzgGeometrie* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CFzgGeometrie::CreateOrShow(&mData, 5), dialog) << "one instance; its vehicle stays";
    EXPECT_EQ(dialog->GetFzgIndex(), 0);

    // Control+Shift+2 on the digit row: vehicle 2, then vehicle 12, in that order.
    KesWin32::SetKeyDown(VK_CONTROL, true);
    KesWin32::SetKeyDown(VK_SHIFT, true);
    mListener.mGeoDat.clear();
    KeyUp(dialog, '2');
    ProcessEvents();
    EXPECT_EQ(dialog->GetFzgIndex(), 11);
    EXPECT_EQ(mListener.mGeoDat, (std::vector<int>{0, 1})) << "each switch writes back the vehicle left";
    EXPECT_EQ(Shown(dialog, 13001), "Beteiligter 12");
    KesWin32::SetKeyDown(VK_SHIFT, false);

    struct Case
    {
        const char* what;
        WPARAM key;
        bool control;
        int start;
        int expected;
        bool beeps;
    };
    const Case cases[] = {
        {"Control+1 selects vehicle 1", '1', true, 11, 0, false},
        {"Control+0 posts -1 and beeps", '0', true, 3, 3, true},
        {"Control on the current vehicle beeps", '4', true, 3, 3, true},
        {"pad 3 with Control selects vehicle 3", 0x63, true, 0, 2, false},
        {"Page Up moves to the next vehicle", VK_PRIOR, false, 4, 5, false},
        {"Page Up on vehicle 16 beeps", VK_PRIOR, false, 15, 15, true},
        {"Page Down on vehicle 1 beeps", VK_NEXT, false, 0, 0, true},
        {"a digit without Control is consumed and does nothing", '5', false, 2, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        KesWin32::SetKeyDown(VK_CONTROL, false);
        dialog->SendMessage(UM_SELECT_FZG, static_cast<WPARAM>(c.start), 0);
        if (dialog->GetFzgIndex() != c.start)
        { // already there
            dialog->SendMessage(UM_SELECT_FZG, static_cast<WPARAM>(c.start), 0);
        }
        ProcessEvents();
        ASSERT_EQ(dialog->GetFzgIndex(), c.start);
        KesWin32::SetKeyDown(VK_CONTROL, c.control);
        const CKfzDaten before = mData.KfzDat(c.start);
        const unsigned beeps = KesWin32::GetBeepCount();
        KeyUp(dialog, c.key);
        ProcessEvents();
        EXPECT_EQ(dialog->GetFzgIndex(), c.expected);
        EXPECT_EQ(KesWin32::GetBeepCount() - beeps, c.beeps ? 1u : 0u);
        if (c.beeps)
        {
            EXPECT_EQ(mData.KfzDat(c.start), before) << "a refused switch writes nothing";
        }
    }
}

TEST_F(VehicleDialogs, NeighbourButtonsAndCaptionFollowTheVehicle)
{
    CFzgGeometrie* dialog = Open(0);
    EXPECT_EQ(Shown(dialog, 112), "-");
    EXPECT_FALSE(dialog->GetDlgItem(112)->IsWindowEnabled());
    EXPECT_EQ(Shown(dialog, 113), "Fzg &2");
    AfxUserClick(dialog->GetDlgItem(113));
    ProcessEvents();
    EXPECT_EQ(dialog->GetFzgIndex(), 1);
    EXPECT_EQ(Shown(dialog, 112), "Fzg &1");
    CString caption;
    dialog->GetWindowText(caption);
    EXPECT_NE(caption.Find("- [ "), -1);
    EXPECT_NE(caption.Find(" 2 ]"), -1) << caption.GetString();
}

TEST_F(VehicleDialogs, TypedValuesReachTheDocumentAndTheViewsAtOnce)
{
    CFzgGeometrie* dialog = Open(2);
    dialog->GetDlgItem(13026)->SetFocus(); // a person first goes into the field (the dialog opened on its first one)
    mListener.mGeoDat.clear();
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO); // question 1105: keep the rates
    Type(dialog, 13026, "3,1");
    EXPECT_EQ(mData.KfzDat(2).mRadstand, 3.1);
    EXPECT_EQ(mData.KfzDat(2).mDrehpunktAbstand, 3.1) << "the pivot follows the wheelbase";
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{2});
    Type(dialog, 13007, "1,95");
    EXPECT_EQ(mData.KfzDat(2).mBreite2, 1.95) << "the width is copied into the second width";
    // A name is a typed value too: leaving its field hands it to the document and the views.
    mListener.mGeoDat.clear();
    Type(dialog, IDC_GEO_NAME, "Meier, Paul");
    EXPECT_EQ(mData.KfzDat(2).mName, "Meier, Paul");
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{2});
}

// A value typed into the vehicle dialog changes the document, which then asks to be saved on closing; showing and
// switching vehicles without a change leaves it unchanged.
TEST_F(VehicleDialogs, TypedValuesMarkTheDocumentChanged)
{
    CFzgGeometrie* dialog = Open(1);
    mData.SetModifiedFlag(FALSE);
    KeyUp(dialog, VK_PRIOR);
    ProcessEvents();
    ASSERT_EQ(dialog->GetFzgIndex(), 2);
    EXPECT_FALSE(mData.IsModified()) << "nothing changed";
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    Type(dialog, IDC_GEO_LAENGE, "5");
    EXPECT_EQ(mData.KfzDat(2).mLaenge, 5.0);
    EXPECT_TRUE(mData.IsModified());
}

// Reading the dialog takes the kind shown in the kind combo, also when it was chosen without the combo's notice.
TEST_F(VehicleDialogs, ReadingTheDialogTakesTheKindCombo)
{
    CFzgGeometrie* dialog = Open(2);
    ASSERT_EQ(mData.KfzDat(2).mFzgArt, CKfzDaten::Pkw);
    dialog->GetDlgItem(IDC_GEO_ART)->SendMessage(CB_SETCURSEL, CKfzDaten::Bus);
    dialog->SendMessage(UM_READ_DIALOG, 0, 0);
    ProcessEvents();
    EXPECT_EQ(dialog->GetArbeitskopie().mFzgArt, CKfzDaten::Bus);
    EXPECT_EQ(mData.KfzDat(2).mFzgArt, CKfzDaten::Bus) << "a change of kind, written back as the combo's change is";
}

// After question 1105 (re-initialise the tyre and spring rates?) the user goes on in the field they edited.
TEST_F(VehicleDialogs, TheFocusComesBackAfterTheRatesQuestion)
{
    CFzgGeometrie* dialog = Open(2);
    CWnd* wheelbase = dialog->GetDlgItem(IDC_RADSTAND);
    ASSERT_NE(wheelbase, nullptr);
    dialog->GetDlgItem(IDC_GEO_NAME)->SetFocus(); // the question's box takes the focus on the screen
    KesWin32::TakeMessageBoxes();
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    Type(dialog, IDC_RADSTAND, "3,1");
    ASSERT_EQ(KesWin32::TakeMessageBoxes().size(), 1u) << "question 1105";
    EXPECT_EQ(CWnd::GetFocus(), wheelbase);
}

// The switch "vehicle colours in the masks" set in one vehicle dialog holds in the next one.
TEST_F(VehicleDialogs, TheColourSwitchIsKeptOnClosing)
{
    const bool before = KesCfg.mFzgFarbenMasken;
    CFzgGeometrie* dialog = Open(0);
    EXPECT_EQ(dialog->GetUseFzgColors() != 0, before);
    dialog->SetUseFzgColors(before ? FALSE : TRUE);
    dialog->DestroyWindow();
    EXPECT_EQ(KesCfg.mFzgFarbenMasken, !before);
    dialog = Open(0);
    EXPECT_EQ(dialog->GetUseFzgColors() != 0, !before);
    dialog->SetUseFzgColors(before ? TRUE : FALSE);
    dialog->DestroyWindow();
    EXPECT_EQ(KesCfg.mFzgFarbenMasken, before);
}

// The status line shows the prompt of the control with the focus: the string whose number is the control's id.
TEST_F(VehicleDialogs, EachFieldHasItsStatusPrompt)
{
    CFzgGeometrie* dialog = Open(0);
    CWnd* length = dialog->GetDlgItem(IDC_GEO_LAENGE);
    ASSERT_NE(length, nullptr);
    length->SetFocus();
    CString prompt;
    ASSERT_TRUE(prompt.LoadString(static_cast<UINT>(CWnd::GetFocus()->GetDlgCtrlID())));
    EXPECT_EQ(prompt, "Fahrzeuglänge");

    struct Row
    {
        const char* what;
        UINT id;
        const char* text;
    } const rows[] = {
        {"next vehicle, every vehicle dialog", IDC_FZG_NACHHER, "Fahrzeugnummer vor schalten"},
        {"rear track, as the text has it", IDC_GEO_SPUR_HINTEN, "Spurweite hinten (2 und 3. Achse"},
        {"driving dynamics: lateral offset of the front right wheel", IDC_FDYN_VERSATZ + 7,
         "Verschiebung des VR-Rades in Querrichtung (nach links +)"},
        {"brake share above the knee, rear right", IDC_BKV_OBEN + 3,
         "Prozentualer Anteil der Bremskraft oberhalb des Knickpunktes HR"},
        {"trailer's centre of gravity", IDC_ANH_SCHWERPUNKT,
         "Abstand Vorderachse bzw. Kupplung (bei 1 Achse) - Schwerpunkt"},
        {"tandem's pivot", IDC_TANDEM_DREHPUNKT, "Abstand Kupplung - Drehpunkt in Längsrichtung"},
        {"friction of the rear left wheel, fifth phase", IDC_SIMU_REIB[2] + 4, "Reibwert links hinten (0 - 1)"},
        {"throttle, tenth phase", IDC_SIMU_GASPEDAL + 9, "Gaspedalstellung (%) vorwärts +, rückwärts -"},
        {"truck's third rear axle", IDC_LKW_RADSTAND3, "Abstand zwischen zweiter und dritter Hinterachse"},
        {"yaw angle of the simulation basics", IDC_SIMUBAS_ERSTER + 6, "Gierwinkel"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CString text;
        EXPECT_TRUE(text.LoadString(row.id));
        EXPECT_EQ(text, row.text);
    }
}

TEST_F(VehicleDialogs, ForkliftShowsItsSteeredRearAxleInTheFrontFields)
{
    mData.KfzDat(0).mFzgArt = CKfzDaten::Gabelstapler;
    mData.KfzDat(0).mSpurVorn = 1.0;
    mData.KfzDat(0).mSpurHinten = 0.9;
    mData.KfzDat(0).mRadRadiusHinten = 0.2;
    CFzgGeometrie* dialog = Open(0);
    EXPECT_EQ(dialog->GetAxleValues()[0], 0.9);
    EXPECT_EQ(dialog->GetAxleValues()[2], 0.2);
    Type(dialog, 13021, "0,95");
    EXPECT_EQ(mData.KfzDat(0).mSpurHinten, 0.95) << "the front field writes the rear track";
    EXPECT_EQ(mData.KfzDat(0).mSpurVorn, 1.0);
}

TEST_F(VehicleDialogs, ObstacleLengthSetsAxlesAndCentreOfGravity)
{
    mData.KfzDat(1).mFzgArt = CKfzDaten::FestesHindernis;
    CFzgGeometrie* dialog = Open(1);
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    Type(dialog, 13006, "6");
    const CKfzDaten& k = mData.KfzDat(1);
    EXPECT_EQ(k.mRadstand, 6.0);
    EXPECT_EQ(k.mDrehpunktAbstand, 6.0);
    EXPECT_EQ(k.mUeberhangVorn, 0.0);
    EXPECT_EQ(k.mSchwerpunktAbstand, 3.0);
}

// Every showing of a vehicle names a centre-of-gravity distance, a wheelbase and a front overhang that are not above
// 0 (the values stay as they are); kinds without axles are not checked, and a two-wheeler's overhang is not.
TEST_F(VehicleDialogs, ShowingAVehicleNamesAxleValuesThatAreNotAboveZero)
{
    struct Case
    {
        const char* what;
        int kind;
        double wheelbase, centre, overhang;
        std::vector<int> messages;
    } const cases[] = {
        {"a car with its axles", CKfzDaten::Pkw, 2.7, 1.2, 0.9, {}},
        {"a car without them", CKfzDaten::Pkw, 0.0, 0.0, -0.2, {1108, 1107, 1109}},
        {"a bus without wheelbase", CKfzDaten::Bus, 0.0, 2.5, 2.7, {1107}},
        {"a motorcycle without overhang", CKfzDaten::Motorrad, 1.45, 0.7, 0.0, {}},
        {"a tree", CKfzDaten::Baum, 0.0, 0.0, 0.0, {}},
        {"a pedestrian", CKfzDaten::Fussgaenger, 0.0, 0.0, 0.0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten& k = mData.KfzDat(2);
        k.mFzgArt = c.kind;
        k.mRadstand = k.mDrehpunktAbstand = c.wheelbase;
        k.mSchwerpunktAbstand = c.centre;
        k.mUeberhangVorn = c.overhang;
        CFzgGeometrie* dialog = Open(2);
        TestSupport::TakeMessageBoxTexts();
        dialog->SendMessage(UM_UPDATE_DIALOG, 0, 0);
        std::vector<std::string> expected;
        for (int number : c.messages)
        {
            expected.push_back(FehlerMeldungText(number).GetString());
        }
        EXPECT_EQ(TestSupport::TakeMessageBoxTexts(), expected);
        EXPECT_EQ(mData.KfzDat(2).mRadstand, c.wheelbase) << "the values stay";
        dialog->DestroyWindow();
        ProcessEvents();
    }
}

// The controls each kind shows: two-wheelers have no tracks (motorcycles keep theirs), obstacles no axles.
TEST_F(VehicleDialogs, KindVisibilityFollowsTheKindTable)
{
    CFzgGeometrie* dialog = Open(0);
    struct Case
    {
        const char* what;
        int kind;
        std::set<UINT> hidden;
        std::set<UINT> shown;
    };
    const Case cases[] = {
        {"car", 0, {13027, 13040, 13041, 13420}, {13008, 13021, 13100, 13015}},
        {"truck", 1, {13015, 13016, 13017}, {13027, 13040, 13420}},
        {"bicycle", 5, {13021, 13022, 13014, 13100, 13420}, {13010, 13036, 13013}},
        {"motorcycle", 7, {13014, 13100}, {13021, 13022, 13010}},
        {"tree", 17, {13008, 13026, 13036, 13418, 13013}, {13006, 13011}},
        {"pedestrian", 4, {13026, 13418}, {50033, 50034, 50035}},
        {"forklift", 18, {13015, 13016, 13017, 13027}, {13021}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        dialog->GetArbeitskopie().mFzgArt = c.kind;
        dialog->ShowKindControls();
        for (UINT id : c.hidden)
        {
            EXPECT_FALSE(dialog->GetDlgItem(static_cast<int>(id))->IsWindowVisible()) << id;
        }
        for (UINT id : c.shown)
        {
            EXPECT_TRUE(dialog->GetDlgItem(static_cast<int>(id))->IsWindowVisible()) << id;
        }
    }
}

TEST_F(VehicleDialogs, DatabaseImportFillsTheVehicleWithLoadCapacities)
{
    // The dialog reads the database folders beside the program, where the build puts the shipped files.
    SetProgramFolder(KES_PROGRAM_DIR);
    CFzgDatenbank trailers;
    EXPECT_EQ(trailers.Laden(CFzgDatenbank::GetAnhaengerOrdner()), 0);
    EXPECT_EQ(trailers.GetEintraege().size(), 2u) << "a drawbar trailer and a semi-trailer";
    CFzgGeometrie* dialog = Open(3);
    CFzgDatenbank db;
    ASSERT_EQ(db.Laden(CFzgDatenbank::GetFahrzeugOrdner()), 0);
    EXPECT_EQ(db.GetEintraege().size(), 7u);
    int golf = -1;
    for (size_t i = 0; i < db.GetEintraege().size(); ++i)
    {
        if (db.GetEintraege()[i].mDaten.mTyp.Find("Golf") >= 0)
        {
            golf = static_cast<int>(i);
        }
    }
    ASSERT_GE(golf, 0);
    ASSERT_TRUE(dialog->ImportFromDatabase(golf));
    const CKfzDaten& k = mData.KfzDat(3);
    EXPECT_EQ(k.mName, "Beteiligter 4");
    EXPECT_EQ(k.mLaenge, 4.255);
    EXPECT_EQ(k.mDrehpunktAbstand, k.mRadstand);
    // ceil(0.0375 x 1270) x 100
    for (double capacity : k.mTragfaehigkeit)
    {
        EXPECT_EQ(capacity, 4800.0);
    }
    EXPECT_NEAR(k.mLadungAbstand, (4.255 + 2.637 - 0.869) / 2.0, 1e-12);
    EXPECT_FALSE(k.mDxfDatei.IsEmpty());
    SetProgramFolder(CString());
}

// The outlines of the database, drawn by ezdxf, read as the drawing of each vehicle: their extent is the
// vehicle's length and width (metres).
TEST(VehicleOutlines, DxfFromTheScriptLoadsAsTheVehiclesOutline)
{
    for (const char* folder : {KES_SOURCE_DIR "/assets/vehicles", KES_SOURCE_DIR "/assets/trailers"})
    {
        CFzgDatenbank db;
        ASSERT_EQ(db.Laden(folder), 0);
        for (const CFzgDatenbank::Eintrag& e : db.GetEintraege())
        {
            SCOPED_TRACE(e.mUmriss.GetString());
            CMvDxf dxf(nullptr, "", e.mUmriss, 1, 0);
            ASSERT_TRUE(dxf.IsValid());
            const MvRect extent = dxf.GetMaxRect();
            double length = e.mDaten.mLaenge, width = e.mDaten.mBreite;
            if (e.mDaten.mAnhaengerFlag)
            {
                length = e.mDaten.mAnhaenger[0].mLaenge, width = e.mDaten.mAnhaenger[0].mBreite;
            }
            else if (e.mDaten.mSattelFlag)
            {
                length = e.mDaten.mSattel[0].mLaenge, width = e.mDaten.mSattel[0].mBreite;
            }
            EXPECT_NEAR(extent.right - extent.left, length, 1e-6);
            EXPECT_NEAR(std::fabs(extent.top - extent.bottom), width, 1e-6);
        }
    }
}

TEST_F(VehicleDialogs, TyreSizesGiveTheWheelsOfTheAxles)
{
    CFzgGeometrie* geometry = Open(0);
    CKfzDaten& copy = geometry->GetArbeitskopie();
    copy.mReifenBreite[0] = 185;
    copy.mReifenVerh[0] = 70;
    copy.mFelge[0] = 14.0;
    CDimensionDlg tyres(geometry, &mData, 0);
    tyres.SetArbeitskopie(copy);
    CAfxQuestions::Get().PushDialogScript(CDimensionDlg::kIDD,
                                          [&](CDialog& dlg)
                                          {
                                              auto& d = static_cast<CDimensionDlg&>(dlg);
                                              const CDimensionDlg::Ergebnis& e = d.GetErgebnis(0);
                                              EXPECT_NEAR(e.breite, 18.5, 1e-9);
                                              EXPECT_NEAR(e.flanke, 12.95, 1e-9);
                                              EXPECT_NEAR(e.felge, 35.56, 1e-9);
                                              EXPECT_NEAR(e.durchmesser, 61.46, 1e-9);
                                              EXPECT_NEAR(e.umfang, 193.08, 0.005);
                                              // With equal axles on, a width typed on axle 3 goes to all three.
                                              Type(&d, 15506, "205");
                                              EXPECT_EQ(mData.KfzDat(0).mReifenBreite[0], 205);
                                              EXPECT_EQ(mData.KfzDat(0).mReifenBreite[2], 205);
                                              // "Löschen": every axle back to 185/70 R14, in the vehicle at once.
                                              AfxUserClick(d.GetDlgItem(107));
                                              EXPECT_NEAR(mData.KfzDat(0).mRadBreiteVorn, 0.185, 1e-12);
                                              EXPECT_NEAR(mData.KfzDat(0).mRadRadiusVorn, 0.3073, 1e-12);
                                              EXPECT_NEAR(geometry->GetAxleValues()[2], 0.3073, 1e-12)
                                                  << "the vehicle dialog shows it too";
                                              d.EndDialog(IDOK);
                                          });
    EXPECT_EQ(tyres.DoModal(), IDOK);
}

// Each dialog drawn as a screen would show it, with the fields filled from a case. The pictures go to the build
// folder for a look; the texts are checked here.
TEST_F(VehicleDialogs, DialogsRenderWithTheirFieldsFilled)
{
    CFzgDatenbank db;
    ASSERT_EQ(db.Laden(KES_SOURCE_DIR "/assets/vehicles"), 0);
    ASSERT_TRUE(db.Uebernehmen(0, mData.KfzDat(0)));
    mData.KfzDat(0).mName = "Müller, Anna";
    mData.KfzDat(0).mKennzeichen = "K-AM 123";
    KesCfg.mDezimalTrennzeichen = ',';
    CFzgGeometrie* dialog = Open(0);
    EXPECT_EQ(Shown(dialog, 13001), "Müller, Anna");
    EXPECT_EQ(Shown(dialog, 13006), "4,709");
    EXPECT_EQ(Shown(dialog, 8406), "Fzg 1");
    const std::string folder = KES_BINARY_DIR;
    EXPECT_TRUE(AfxRenderWindowToPng(dialog, (folder + "/kes_fzg_geometrie.png").c_str()));

    CDimensionDlg tyres(dialog, &mData, 0);
    tyres.SetArbeitskopie(dialog->GetArbeitskopie());
    CAfxQuestions::Get().PushDialogScript(
        CDimensionDlg::kIDD,
        [&](CDialog& dlg)
        {
            EXPECT_EQ(Shown(&dlg, IDC_REIFEN_BREITE), "225");
            EXPECT_EQ(Shown(&dlg, 15518), "65,7"); // 2 x 11.25 + 17 x 2.54
            EXPECT_TRUE(AfxRenderWindowToPng(&dlg, (folder + "/kes_reifen.png").c_str()));
            // The sketch of A, B and C fills its frame.
            CRect frame;
            dlg.GetDlgItem(IDC_REIFEN_BILD)->GetWindowRect(&frame);
            dlg.ScreenToClient(&frame);
            const std::vector<AfxDrawCall>& calls = AfxGetPaintCalls(&dlg);
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                    [&](const AfxDrawCall& call)
                                    {
                                        return (call.op == "FillSolidRect" || call.op == "StretchBlt") &&
                                               call.args.size() >= 2 && call.args[0] == frame.left &&
                                               call.args[1] == frame.top;
                                    }));
            dlg.EndDialog(IDCANCEL);
        });
    tyres.DoModal();
}
