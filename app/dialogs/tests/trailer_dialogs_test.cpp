#include "app/dialogs/anhaenger_dlg.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/sattel_dlg.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/datenbank_dlg.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_edit.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/png_pixels.h"
#include "testing/desktop/questions.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace DialogTesting;

namespace
{
class TrailerDialogs : public VehicleDialogTest
{
protected:
    void TearDown() override
    {
        if (CFzgGeometrie* open = CFzgGeometrie::GetInstance())
        {
            open->DestroyWindow();
        }
        TestSupport::ResetQuestions();
    }
    // Runs the dialog of vehicle `n`'s first trailer modally on the vehicle's data; `script` acts while it is open
    // and ends it.
    template <class Dialog> INT_PTR Run(int n, std::function<void(Dialog&)> script)
    {
        Dialog dialog(nullptr, &mData, n, 0);
        return VehicleDialogTest::Run(dialog, mData.KfzDat(n), script);
    }

    const std::string mFolder = KES_BINARY_DIR;
};
} // namespace

TEST_F(TrailerDialogs, SecondAxleTakesADistanceFromTheBodyOrTheTyres)
{
    struct Case
    {
        const char* what;
        double length;
        double expected;
    };
    const Case cases[] = {{"length minus both overhangs", 6.0, 4.0},
                          {"too short a body: both tyre radii and 0.1 m", 1.0, 0.3 + 0.35 + 0.1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CAnhaengerDaten& a = mData.KfzDat(0).mAnhaenger[0];
        a.mLaenge = c.length;
        a.mUeberhangVorn = 1.0;
        a.mRadstand12 = 0.0;
        a.mRadRadiusVorn = 0.3;
        a.mRadRadiusHinten = 0.35;
        a.mAchse2 = a.mAchse3 = 0;
        Run<CAnhaengerDlg>(0,
                           [&](CAnhaengerDlg& d)
                           {
                               Click(&d, IDC_ANH_ACHSE2);
                               EXPECT_NEAR(mData.KfzDat(0).mAnhaenger[0].mRadstand12, c.expected, 1e-12)
                                   << "each box reaches the document at once";
                               EXPECT_TRUE(d.GetDlgItem(IDC_ANH_ACHSE3)->IsWindowEnabled());
                               Click(&d, IDC_ANH_ACHSE3);
                               Click(&d, IDC_ANH_ACHSE2);
                               EXPECT_EQ(d.GetSpiegel().mRadstand12, 0.0);
                               EXPECT_EQ(d.GetSpiegel().mAchse3, 0);
                               EXPECT_FALSE(Checked(&d, IDC_ANH_ACHSE3));
                               d.EndDialog(IDCANCEL);
                           });
    }
}

TEST_F(TrailerDialogs, PivotAndCentreOfGravityFollowTheAxles)
{
    CAnhaengerDaten& a = mData.KfzDat(1).mAnhaenger[0];
    a.mAchse2 = 1;
    a.mAchse3 = 0;
    a.mRadstand12 = 4.0;
    a.mRadstand13 = 5.3;
    a.mSchwerpunktRueck = 1.7;
    Run<CAnhaengerDlg>(1,
                       [&](CAnhaengerDlg& d)
                       {
                           Type(&d, IDC_ANH_SCHWERPUNKT, "1,9");
                           d.SendMessage(UM_READ_DIALOG, 0, 0);
                           EXPECT_EQ(d.GetSpiegel().mSchwerpunktRueck, 1.9) << "a typed value stays while the "
                                                                               "axles stay";
                           Click(&d, IDC_ANH_ACHSE3);
                           EXPECT_NEAR(d.GetSpiegel().mDrehpunktRueck, 4.65, 1e-12);
                           EXPECT_EQ(d.GetSpiegel().mSchwerpunktRueck, 4.0);
                           Click(&d, IDC_ANH_ACHSE3);
                           EXPECT_EQ(d.GetSpiegel().mSchwerpunktRueck, 2.0) << "second axle only: half the wheelbase";
                           EXPECT_EQ(d.GetSpiegel().mDrehpunktRueck, 4.0);
                           // A typed wheelbase moves the pivot, and both reach the document together.
                           mListener.mGeoDat.clear();
                           Type(&d, IDC_ANH_RADSTAND12, "4,2");
                           EXPECT_EQ(mData.KfzDat(1).mAnhaenger[0].mRadstand12, 4.2);
                           EXPECT_EQ(mData.KfzDat(1).mAnhaenger[0].mDrehpunktRueck, 4.2);
                           EXPECT_EQ(mListener.mGeoDat, std::vector<int>{1});
                           d.EndDialog(IDCANCEL);
                       });
}

// A drawing chosen for the trailer is in the document when the views hear of it; a cancelled choice keeps the old one.
TEST_F(TrailerDialogs, AChosenTrailerDrawingReachesTheDocumentItIsAnnouncedFrom)
{
    mData.KfzDat(3).mAnhaenger[0].mDxfDatei = "alt.dxf";
    Run<CAnhaengerDlg>(3,
                       [&](CAnhaengerDlg& d)
                       {
                           Click(&d, IDC_MODELL_2D);
                           EXPECT_EQ(mData.KfzDat(3).mAnhaenger[0].mDxfDatei, "alt.dxf");
                           const std::string drawing = mFolder + "/anhaenger.dxf";
                           CAfxQuestions::Get().PushFileAnswer(drawing.c_str());
                           mListener.mGeoDat.clear();
                           Click(&d, IDC_MODELL_2D);
                           EXPECT_EQ(mData.KfzDat(3).mAnhaenger[0].mDxfDatei, drawing.c_str());
                           ASSERT_FALSE(mListener.mGeoDat.empty());
                           EXPECT_EQ(mListener.mGeoDat.back(), 3);
                           d.EndDialog(IDCANCEL);
                       });
}

TEST_F(TrailerDialogs, MassesAndInertiaFollowTheEntries)
{
    CAnhaengerDaten& a = mData.KfzDat(2).mAnhaenger[0];
    a.mLeerMasse = 700.0;
    a.mEesMasse = 800.0;
    a.mBeladung = 300.0;
    a.mTraegheitsmoment = 5.0;
    mData.SetModifiedFlag(FALSE);
    Run<CAnhaengerDlg>(2,
                       [&](CAnhaengerDlg& d)
                       {
                           Type(&d, IDC_ANH_TRAEGHEIT, "1234");
                           EXPECT_EQ(d.GetSpiegel().mTraegheitsmoment, 1234.0) << "the inertia edit is taken as typed";
                           Type(&d, IDC_ANH_LEERMASSE, "750");
                           EXPECT_EQ(d.GetSpiegel().mEesMasse, 800.0) << "below the EES mass it stays";
                           Type(&d, IDC_ANH_LEERMASSE, "900");
                           const CAnhaengerDaten& m = d.GetSpiegel();
                           EXPECT_EQ(m.mEesMasse, 900.0);
                           EXPECT_EQ(m.mIstMasse, 1200.0);
                           EXPECT_NEAR(m.mTraegheitsmoment,
                                       (m.mBreite * m.mBreite + m.mLaenge * m.mLaenge) * 0.08333 * 1200.0, 1e-9);
                           EXPECT_EQ(Shown(&d, IDC_ANH_ISTMASSE), "1200");
                           EXPECT_FALSE(d.GetDlgItem(IDC_ANH_ISTMASSE)->IsWindowEnabled());
                           d.EndDialog(IDCANCEL);
                       });
    EXPECT_EQ(mData.KfzDat(2).mAnhaenger[0].mLeerMasse, 900.0) << "every change is stored at once";
    EXPECT_TRUE(mData.IsModified()) << "and asks for the document to be saved";
}

TEST_F(TrailerDialogs, SecondTrailerHidesItsOwnSecondAndBroadcastsNothingOnOk)
{
    mData.KfzDat(0).mAnhaenger[1].mHersteller = "Zweiter";
    Run<CAnhaengerDlg>(0,
                       [&](CAnhaengerDlg& first)
                       {
                           EXPECT_TRUE(first.GetDlgItem(IDC_ANHAENGER_DLG)->IsWindowVisible());
                           CAfxQuestions::Get().PushDialogScript(
                               IDD_ANHAENGER,
                               [&](CDialog& second)
                               {
                                   EXPECT_EQ(Shown(&second, IDC_ANH_HERSTELLER), "Zweiter");
                                   EXPECT_FALSE(second.GetDlgItem(IDC_ANHAENGER)->IsWindowVisible());
                                   EXPECT_FALSE(second.GetDlgItem(IDC_ANHAENGER_DLG)->IsWindowVisible());
                                   Type(&second, IDC_ANH_HERSTELLER + 1, "Typ B");
                                   mListener.mGeoDat.clear();
                                   Click(&second, IDC_FZG_OK);
                                   EXPECT_TRUE(mListener.mGeoDat.empty());
                               });
                           Click(&first, IDC_ANHAENGER_DLG);
                           EXPECT_EQ(first.GetArbeitskopie().mAnhaenger[1].mTyp, "Typ B");
                           EXPECT_TRUE(AfxRenderWindowToPng(&first, (mFolder + "/kes_anhaenger.png").c_str()));
                           // The dialog's background is the face colour, and the trailer's picture (its placeholder
                           // without a bitmap) shows over it.
                           const TestSupport::PngPixels shown(mFolder + "/kes_anhaenger.png");
                           CRect client;
                           first.GetClientRect(&client);
                           const int captionBar = shown.Height() - client.Height();
                           CRect picture;
                           first.GetDlgItem(IDC_ANH_BILD)->GetWindowRect(&picture);
                           first.ScreenToClient(&picture);
                           EXPECT_EQ(shown.At(picture.left + 4, picture.top + 4 + captionBar), RGB(244, 244, 244));
                           EXPECT_EQ(shown.At(client.right - 2, client.bottom - 2 + captionBar),
                                     ::GetSysColor(COLOR_3DFACE));
                           Click(&first, IDC_FZG_OK);
                       });
    EXPECT_EQ(mData.KfzDat(0).mAnhaenger[1].mTyp, "Typ B");
}

TEST_F(TrailerDialogs, TrailerDatabaseFillsTheRecord)
{
    const TestSupport::TemporaryFolder root("kes-anh-root");
    std::filesystem::create_directory_symlink(KES_SOURCE_DIR "/assets/trailers", root.Path("Anhaenger"));
    SetProgramFolder(CString(root.Path().c_str()));
    mData.KfzDat(4).mAnhaenger[0].mLeerMasse = 0.0;
    CFzgDatenbank db;
    ASSERT_EQ(db.Laden(CFzgDatenbank::GetAnhaengerOrdner()), 0);
    const CAnhaengerDaten& shipped = db.GetEintraege().front().mDaten.mAnhaenger[0];
    Run<CAnhaengerDlg>(4,
                       [&](CAnhaengerDlg& d)
                       {
                           CAfxQuestions::Get().PushDialogScript(IDD_HAENGER_DB,
                                                                 [&](CDialog& db)
                                                                 {
                                                                     EXPECT_EQ(
                                                                         Shown(&db, IDC_DB_AUSWAHL).Find("Humbaur"), 0);
                                                                     Click(&db, IDOK);
                                                                 });
                           Click(&d, IDC_DATENBANK);
                           EXPECT_EQ(Shown(&d, IDC_ANH_HERSTELLER), "Humbaur");
                           EXPECT_EQ(d.GetSpiegel().mLaenge, shipped.mLaenge);
                           EXPECT_EQ(d.GetSpiegel().mLeerMasse, shipped.mLeerMasse);
                           EXPECT_FALSE(d.GetSpiegel().mDxfDatei.IsEmpty());
                           d.EndDialog(IDCANCEL);
                       });
    SetProgramFolder(CString());
}

// The pivot of a semi-trailer lies in the middle of its axles, measured from the kingpin.
TEST_F(TrailerDialogs, SemiTrailerPivotAndPositiveDistances)
{
    CSattelDaten& s = mData.KfzDat(5).mSattel[0];
    s.mFrontMittelachse = 9.32;
    s.mFrontAbstand = -1.5;
    s.mAchse12 = s.mAchse23 = 1.3;
    s.mAchse[0] = s.mAchse[1] = 1;
    s.mAchse[2] = 0;
    Run<CSattelDlg>(5,
                    [&](CSattelDlg& d)
                    {
                        EXPECT_EQ(Shown(&d, IDC_SATTEL_FRONT), "1,500") << "a negative distance shows positive";
                        EXPECT_EQ(d.FindControl(IDC_SATTEL_ZUG)->GetBackgroundColor(), KesCfg.mEditFarben2.mHintergrund)
                            << "the kingpin distance in the second colour set";
                        EXPECT_EQ(d.GetSpiegel().mFrontAbstand, 1.5);
                        d.SendMessage(UM_READ_DIALOG, 0, 0);
                        EXPECT_NEAR(d.GetSpiegel().mDrehpunkt, 7.17, 1e-12);
                        Click(&d, IDC_SATTEL_ACHSE3);
                        EXPECT_NEAR(d.GetSpiegel().mDrehpunkt, 7.82, 1e-12);
                        mListener.mGeoDat.clear();
                        Type(&d, IDC_SATTEL_LAENGE, "12,5");
                        EXPECT_EQ(mData.KfzDat(5).mSattel[0].mLaenge, 12.5) << "stored before it is announced";
                        EXPECT_EQ(mListener.mGeoDat, std::vector<int>{5});
                        Type(&d, IDC_SATTEL_MITTELACHSE, "9,5");
                        EXPECT_NEAR(mData.KfzDat(5).mSattel[0].mDrehpunkt, 8.0, 1e-12)
                            << "the pivot moves with the middle axle in the document too";
                        EXPECT_TRUE(AfxRenderWindowToPng(&d, (mFolder + "/kes_sattel.png").c_str()));
                        Click(&d, IDC_FZG_OK);
                    });
    EXPECT_EQ(mData.KfzDat(5).mSattel[0].mFrontAbstand, 1.5);
}

TEST_F(TrailerDialogs, TandemShowsItsCouplingDistancesWithTheSignReversed)
{
    CSattelDaten& s = mData.KfzDat(6).mSattel[0];
    s.mFrontAbstand = 1.15;
    s.mZugAbstand = 1.5;
    Run<CTandemDlg>(6,
                    [&](CTandemDlg& d)
                    {
                        EXPECT_EQ(Shown(&d, IDC_TANDEM_FRONT), "1,150");
                        EXPECT_EQ(Shown(&d, IDC_TANDEM_ZUG), "0,100");
                        EXPECT_EQ(d.GetSpiegel().mFrontAbstand, -1.15);
                        EXPECT_EQ(d.GetSpiegel().mZugAbstand, -0.1);
                        Type(&d, IDC_TANDEM_FRONT, "1,2");
                        EXPECT_EQ(mData.KfzDat(6).mSattel[0].mFrontAbstand, -1.2) << "at once, kept negative";
                        CString caption;
                        d.GetWindowText(caption);
                        EXPECT_EQ(caption, "Tandem-Anhänger - [ Fahrzeug 7 ]");
                        EXPECT_TRUE(AfxRenderWindowToPng(&d, (mFolder + "/kes_tandem.png").c_str()));
                        mListener.mGeoDat.clear();
                        Click(&d, IDC_FZG_OK);
                        EXPECT_TRUE(mListener.mGeoDat.empty()) << "the tandem's OK announces nothing";
                    });
}

TEST_F(TrailerDialogs, GeometryDialogLoadsTheDefaultSetOfTheKindChosen)
{
    CKfzDaten& k = mData.KfzDat(7);
    k.mAnhaengerFlag = 1;
    k.mSattel[0].mFrontAbstand = -1.15;
    CFzgGeometrie* geometry = CFzgGeometrie::CreateOrShow(&mData, 7);
    ProcessEvents();
    Click(geometry, IDC_SATTEL);
    EXPECT_FALSE(Checked(geometry, IDC_ANHAENGER));
    const CSattelDaten& semi = mData.KfzDat(7).mSattel[0];
    EXPECT_EQ(mData.KfzDat(7).mAnhaengerFlag, 0);
    EXPECT_EQ(semi.mLaenge, 13.62);
    EXPECT_EQ(semi.mZugAbstand, 1.3);
    EXPECT_NEAR(semi.mSchwerpunkt, 9.32 + 1.15, 1e-12);

    // The tandem button loads the tandem set into a semi-trailer record and opens the tandem dialog with it.
    // A second semi-trailer record gets the tandem set too and keeps what the set does not name.
    CKfzDaten& copy = geometry->GetArbeitskopie();
    copy.mSattel[0].mFrontAbstand = 1.5;
    copy.mSattel[0].mLeerMasse = 3000.0;
    copy.mSattel[1].mFrontAbstand = 2.0;
    copy.mSattel[1].mLeerMasse = 5200.0;
    copy.mSattel[1].mModellDatei = "zweiter.obj";
    CAfxQuestions::Get().PushDialogScript(IDD_TANDEM,
                                          [&](CDialog& d)
                                          {
                                              EXPECT_EQ(Shown(&d, IDC_TANDEM_LAENGE), "3,150");
                                              EXPECT_EQ(Shown(&d, IDC_TANDEM_DREHPUNKT), "3,01");
                                              Click(&d, IDC_FZG_OK);
                                          });
    Click(geometry, IDC_TANDEM_DLG);
    const CSattelDaten& first = geometry->GetArbeitskopie().mSattel[0];
    const CSattelDaten& second = geometry->GetArbeitskopie().mSattel[1];
    EXPECT_EQ(first.mFrontAbstand, -1.15);
    EXPECT_EQ(second.mLaenge, 3.15);
    EXPECT_EQ(second.mFrontAbstand, -1.15);
    EXPECT_NEAR(second.mSchwerpunkt, 3.01, 1e-12);
    EXPECT_EQ(second.mLeerMasse, 5200.0) << "the second unit's own mass, not the first's";
    EXPECT_EQ(second.mModellDatei, "zweiter.obj");
}

// The copy dialog proposes the first vehicle as the source for the fifth and the fifth itself as the target; only
// two different, chosen vehicles copy the trailers.
TEST_F(TrailerDialogs, CopyTakesTheTrailersOnlyOfTwoDifferentChosenVehicles)
{
    struct Case
    {
        const char* what;
        int source;
        int target;
        bool copied;
    };
    const Case cases[] = {
        {"the sixth vehicle onto this one", 5, 4, true},
        {"the same vehicle twice", 4, 4, false},
        {"no source chosen", -1, 4, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mData.KfzDat(4).mAnhaenger[0].mTyp = "Eigener";
        mData.KfzDat(5).mAnhaenger[0].mTyp = "Partner";
        Run<CAnhaengerDlg>(4,
                           [&](CAnhaengerDlg& d)
                           {
                               CAfxQuestions::Get().PushDialogScript(
                                   IDD_KOPIEREN,
                                   [&](CDialog& copy)
                                   {
                                       const HWND source = copy.GetDlgItem(IDC_KOPIE_QUELLE)->GetSafeHwnd();
                                       const HWND target = copy.GetDlgItem(IDC_KOPIE_ZIEL)->GetSafeHwnd();
                                       EXPECT_EQ(::SendMessageA(source, CB_GETCURSEL, 0, 0), 0);
                                       EXPECT_EQ(::SendMessageA(target, CB_GETCURSEL, 0, 0), 4);
                                       ::SendMessageA(source, CB_SETCURSEL, static_cast<WPARAM>(c.source), 0);
                                       ::SendMessageA(target, CB_SETCURSEL, static_cast<WPARAM>(c.target), 0);
                                       Click(&copy, IDOK);
                                   });
                               Click(&d, IDC_FZG_KOPIEREN);
                               EXPECT_EQ(d.GetArbeitskopie().mAnhaenger[0].mTyp, c.copied ? "Partner" : "Eigener");
                               d.EndDialog(IDCANCEL);
                           });
    }

    // Another vehicle chosen as the target gets the trailers in the document, which then asks to be saved.
    mData.KfzDat(7).mAnhaenger[0].mTyp = "Fremder";
    mData.SetModifiedFlag(FALSE);
    Run<CAnhaengerDlg>(4,
                       [&](CAnhaengerDlg& d)
                       {
                           CAfxQuestions::Get().PushDialogScript(
                               IDD_KOPIEREN,
                               [&](CDialog& copy)
                               {
                                   ::SendMessageA(copy.GetDlgItem(IDC_KOPIE_QUELLE)->GetSafeHwnd(), CB_SETCURSEL, 5, 0);
                                   ::SendMessageA(copy.GetDlgItem(IDC_KOPIE_ZIEL)->GetSafeHwnd(), CB_SETCURSEL, 7, 0);
                                   Click(&copy, IDOK);
                               });
                           Click(&d, IDC_FZG_KOPIEREN);
                           d.EndDialog(IDCANCEL);
                       });
    EXPECT_EQ(mData.KfzDat(7).mAnhaenger[0].mTyp, "Partner");
    EXPECT_TRUE(mData.IsModified());
}
