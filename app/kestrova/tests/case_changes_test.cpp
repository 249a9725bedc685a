// Every change of a stored value of the case, made as the user makes it (a drag in the scene, a command, a dialog
// kept with OK), marks the case changed, and the value comes back when the case is saved and opened again. A view
// setting that the case file does not hold marks nothing. One row per change on the sample case.
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"
#include "app/dialogs/bremskraft_dlg.h"
#include "app/dialogs/dimension_dlg.h"
#include "app/dialogs/fdyn_dat_dlg.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/sicht_lin_dlg.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "app/dialogs/simu_dat_dlg.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/umg_neig_dlg.h"
#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/view3d/brake_light_dlg.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/camera_dlg.h"
#include "app/view3d/flash_light_dlg.h"
#include "app/view3d/light_dlg.h"
#include "app/view3d/options_dlg.h"
#include "app/view3d/scene_anchor.h"
#include "app/views2d/ampeln_dlg.h"
#include "app/views2d/darst_tool_bar.h"
#include "app/views2d/fix_pt_select_dlg.h"
#include "app/views2d/koord_sicht_wi_dlg.h"
#include "app/views2d/kurven_darst_dlg.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_root_pg.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/print_scale_dlg.h"
#include "app/views2d/sonder_punkt.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/basilo/sicht_wi_dat.h"
#include "platform/basilo/ube_parameter.h"
#include "platform/basilo/weg_zeit_daten_dlg.h"
#include "platform/egl/egl_context.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/kamera_bmp_3d.h"
#include "platform/kesmv/mv_axis.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/picture_files.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/mem_file.h"
#include "platform/mfc/property_sheet.h"
#include "platform/mfc/questions.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/stored_bytes.h"

#include <array>
#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace KesAppTesting;

std::string Text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The bytes the case file holds of a stored record, as text.
template <class Record> std::string Stored(Record& record)
{
    const std::vector<BYTE> bytes = TestSupport::Stored([&](CArchive& ar) { record.Serialize(ar); });
    return std::string(bytes.begin(), bytes.end());
}

void Click(CWnd& dialog, UINT id)
{
    CWnd* control = dialog.GetDlgItem(static_cast<int>(id));
    ASSERT_NE(control, nullptr) << "control " << id;
    AfxUserClick(control);
}

// A line drawn into the scene by a row.
constexpr int kDrawnLine = 4711;

// The tandem dialog's empty-mass field.
constexpr UINT kTandemLeerMasse = 13118;

void Type(CWnd& dialog, UINT id, const char* text)
{
    DialogTesting::Type(&dialog, id, text);
}

// Answers the next modal dialog `idd` as the user does who types `text` into `field` and keeps it with `ok`.
void AnswerTyped(UINT idd, UINT field, const char* text, UINT ok)
{
    CAfxQuestions::Get().PushDialogScript(idd,
                                          [=](CDialog& d)
                                          {
                                              Type(d, field, text);
                                              Click(d, ok);
                                          });
}

// Answers the next modal dialog `idd` as the user does who ticks `box` and keeps it with `ok`.
void AnswerTicked(UINT idd, UINT box, UINT ok)
{
    CAfxQuestions::Get().PushDialogScript(idd,
                                          [=](CDialog& d)
                                          {
                                              Click(d, box);
                                              Click(d, ok);
                                          });
}

class CaseChangesTest : public RunningAppTest
{
public:
    // The rows' changes reach the program through these.
    void Command(UINT id) { mFrame->SendMessage(WM_COMMAND, id, 0); }
    CMovieView* Movie() { return dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(mFrame)); }
    void Pump() { mApp->PumpMessages(); }
    // Opens vehicle 1's geometry dialog, presses `buttons` there in turn (a dialog that one of them opens is answered
    // by the script pushed for it) and keeps the geometry dialog with OK.
    void ThroughVehicleDialog(CKesDoc& doc, std::initializer_list<UINT> buttons)
    {
        CFzgGeometrie* dialog = CFzgGeometrie::CreateOrShow(doc.GetKesData(), 0);
        ASSERT_NE(dialog, nullptr);
        Pump();
        for (UINT button : buttons)
        {
            Click(*dialog, button);
        }
        Click(*dialog, IDC_FZG_OK);
    }
    // Gives vehicle n's path line a bend and moves it, so that a change that straightens or copies it shows.
    void BendLine(int n)
    {
        CFahrlinie* line = Movie()->GetFahrlinie(n);
        ASSERT_NE(line, nullptr);
        CPath bent;
        bent.MoveTo(-2000, -1000);
        bent.LineTo(-2000, 0);
        bent.LineTo(0, 0);
        line->SetPath(bent);
        line->SetOrigin(MvPoint{30.0, 40.0});
        line->ReBuild();
    }
    CKolliView* Collision()
    {
        Command(ID_KOLLI_DIA);
        Pump();
        return dynamic_cast<CKolliView*>(CMainFrame::GetActiveKolliView(mFrame));
    }
    // Command `id` sent to the collision view, or to its frame (the play bar's commands).
    void CollisionCommand(UINT id)
    {
        CKolliView* view = Collision();
        ASSERT_NE(view, nullptr);
        view->SendMessage(WM_COMMAND, id, 0);
    }
    void CollisionBarCommand(UINT id)
    {
        CKolliView* view = Collision();
        ASSERT_NE(view, nullptr);
        view->GetParentFrame()->SendMessage(WM_COMMAND, id, 0);
    }
    CWZDiaView* Diagram()
    {
        Command(ID_WEG_ZEIT_DIAGRAMM);
        Pump();
        return dynamic_cast<CWZDiaView*>(ActiveView());
    }
    CView* ActiveView()
    {
        CMDIChildWnd* child = mFrame->MDIGetActive();
        return child != nullptr ? child->GetActiveView() : nullptr;
    }

protected:
    void SetUp() override
    {
        FcInit();
        RunningAppTest::SetUp();
        // The program's standard 3D packages as the installation holds them beside the program, and the picture of
        // the 3D camera object.
        std::filesystem::create_directory_symlink(kBin + "/Standard3D", mRoot + "/program/Standard3D");
        const std::string pictures = mRoot + "/program/Res/2DResources";
        std::filesystem::create_directories(pictures);
        cairo_surface_t* camera = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
        ASSERT_TRUE(MvWritePictureFile(camera, (pictures + "/Camera.jpg").c_str()));
        cairo_surface_destroy(camera);
        KesCfg.mDezimalTrennzeichen = '.';
        mPath = mRoot + "/Fall.kes";
    }
    CKesDoc* Open()
    {
        Copy(kSample, mPath);
        CKesDoc* doc = dynamic_cast<CKesDoc*>(mApp->OpenDocumentFile(mPath.c_str()));
        CAfxQuestions::Get().TakeRecords();
        return doc;
    }
    // Opens the 3D view beside the movie; null without an EGL device.
    C3D_View* Open3D()
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            return nullptr;
        }
        Command(ID_3D_VIEW);
        return dynamic_cast<C3D_View*>(CMainFrame::GetActive3DView(mFrame));
    }
    // Selects the first vehicle that takes part in the collision (`vehicle`) and switches its course tracking on.
    static void TrackFirstVehicle(CKolliView& view, int& vehicle)
    {
        vehicle = 0;
        while (vehicle < CKolliView::kFzg && !view.Select(view.GetFzg(vehicle), 0))
        {
            ++vehicle;
        }
        ASSERT_LT(vehicle, CKolliView::kFzg);
        view.SendMessage(WM_COMMAND, ID_KOLLI_KURS_EIN, 0);
    }
    static std::string Place(CKesDoc& doc, int objId)
    {
        const CMvObject* object = doc.GetList(0).FindByObjId(objId);
        return object == nullptr ? "none"
                                 : Text(object->GetOrigin().x) + " " + Text(object->GetOrigin().y) + " " +
                                       Text(object->GetRotation());
    }
    // The path line of vehicle n as the case's scene holds it.
    static CFahrlinie* Line(CKesDoc& doc, int n)
    {
        return dynamic_cast<CFahrlinie*>(doc.GetList(0).FindByObjId(1800 + n));
    }
    static std::string LineText(CKesDoc& doc, int n)
    {
        const CFahrlinie* line = Line(doc, n);
        if (line == nullptr)
        {
            return "none";
        }
        std::string text =
            Text(line->GetFixOrt()) + " at " + Text(line->GetOrigin().x) + " " + Text(line->GetOrigin().y) + ":";
        for (int i = 0; i < line->GetPath().GetNodeCount(); ++i)
        {
            text += " " + Text(line->GetPath().GetNode(i).x) + " " + Text(line->GetPath().GetNode(i).y);
        }
        return text;
    }
    std::string mPath;
};

// A change of the case, made through the program as the user makes it; `value` reads what the change set (before
// the save and after the case was opened again). A row that is not stored is a view setting: it marks nothing.
struct Row
{
    const char* what;
    bool needs3D;
    std::function<void(CaseChangesTest&, CKesDoc&)> change;
    std::function<std::string(CKesDoc&)> value;
    bool stored = true;
    // What the row needs before the change (the case's mark is cleared after it).
    std::function<void(CaseChangesTest&, CKesDoc&)> prepare = nullptr;
};

TEST_F(CaseChangesTest, EveryChangeMarksTheCaseAndComesBackFromItsFile)
{
    int movedId = 0;
    int courseVehicle = 0;
    const Row rows[] = {
        {"a scene object moved in the movie view", false,
         [&](CaseChangesTest& t, CKesDoc&)
         {
             // Vehicle 1's driving line, the scene object the user drags in the sample case.
             CMvObject* object = t.Movie()->GetFahrlinie(0);
             ASSERT_NE(object, nullptr);
             movedId = object->GetObjId();
             ASSERT_TRUE(t.Movie()->MoveObject(object, MvPoint{120.0, -80.0}));
         },
         [&](CKesDoc& doc) { return Place(doc, movedId); }},
        {"a scene object turned with its grip", false,
         [&](CaseChangesTest& t, CKesDoc&)
         {
             CMvObject* object = t.Movie()->GetFahrlinie(0);
             ASSERT_NE(object, nullptr);
             movedId = object->GetObjId();
             ASSERT_TRUE(t.Movie()->RotateObject(object, 0.35));
         },
         [&](CKesDoc& doc) { return Place(doc, movedId); }},
        {"a scene object's colour changed in the movie view", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CMvObject* line = t.Movie()->GetFahrlinie(0);
             ASSERT_NE(line, nullptr);
             CMvPaintAttr attr = line->GetPaintAttr();
             attr.SetFgRGBColor(RGB(10, 200, 30));
             ASSERT_TRUE(t.Movie()->ChangeAttributes(line, attr));
         },
         [](CKesDoc& doc)
         { return Line(doc, 0) ? Text(static_cast<double>(Line(doc, 0)->GetPaintAttr().GetFgRGBColor())) : "none"; }},
        {"a scene object deleted in the movie view", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         { ASSERT_TRUE(t.Movie()->DeleteRequest(doc.GetList(0).FindByObjId(kDrawnLine))); },
         [](CKesDoc& doc) { return Place(doc, kDrawnLine); }, true,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             auto* line = new CMvPoly(doc.GetKesData(), "Linie");
             line->SetObjId(kDrawnLine);
             line->AppendPoints({{0.0, 500.0}, {800.0, 500.0}});
             ASSERT_TRUE(t.Movie()->Add(line));
         }},
        {"the movie view zoomed (a view setting)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Movie()->Zoom(2.0, MvPoint{}); }, [](CKesDoc&) { return std::string(); },
         false},
        {"the defined point of the play bar", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             CSonderPunkt* dialog = CSonderPunkt::Open(doc.GetKesData());
             ASSERT_NE(dialog, nullptr);
             Click(*dialog, IDC_SP_MODUS_ZEIT);
             Type(*dialog, IDC_SP_ZEIT, "1.5");
             Click(*dialog, IDC_SP_OK);
             t.Pump();
         },
         [](CKesDoc& doc)
         {
             const CKesData::SonderPunkt& p = doc.GetKesData()->mSonderPunkt;
             return Text(p.mDefiniert) + " " + Text(p.mModus) + " " + Text(p.mZeit);
         }},
        {"the 3D camera object put into the scene (document command)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Command(ID_3D_KAMERA); },
         [](CKesDoc& doc)
         {
             int cameras = 0;
             for (int i = 0; i < doc.GetList(0).GetCount(); ++i)
             {
                 cameras += doc.GetList(0).GetAt(i)->IsKindOf(RUNTIME_CLASS(C3D_KameraBmp)) ? 1 : 0;
             }
             return Text(doc.GetKesData()->mKameraGezeigt) + " " + Text(cameras);
         }},
        {"the brake lights of vehicle 1 by their dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             AnswerTyped(CBrakeLightDlg::kIDD, CBrakeLightDlg::kShiftX, "12", CBrakeLightDlg::kOk);
             t.Movie()->Open_Bremslichter_Dlg(0);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).BrakeLightGeometry.ShiftX); }},
        {"the turn signals of vehicle 1 by their dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             AnswerTyped(CFlashLightDlg::kIDD, CFlashLightDlg::kShiftY, "-7", CFlashLightDlg::kOk);
             t.Movie()->Open_Blinker_Dlg(0);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).FrontSignalGeometryB.ShiftY); }},
        {"a vehicle's curve moved in the path-time diagram", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CWZDiaView* diagram = t.Diagram();
             ASSERT_NE(diagram, nullptr);
             ASSERT_NE(diagram->GetKurve(0), nullptr);
             ASSERT_TRUE(diagram->MoveObject(diagram->GetKurve(0), MvPoint{10.0, 7.0}));
         },
         [](CKesDoc& doc)
         { return Text(doc.GetKesData()->UPa(0).mWegOffset) + " " + Text(doc.GetKesData()->UPa(0).mZeitOffset); }},
        {"the scene's gradient by its data dialog", false,
         [](CaseChangesTest&, CKesDoc& doc)
         {
             CUmgNeigDlg::Open(doc.GetKesData());
             CUmgNeigDlg* dialog = CUmgNeigDlg::GetInstance();
             ASSERT_NE(dialog, nullptr);
             Type(*dialog, IDC_NEIG_X, "3");
             Click(*dialog, 100);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->mSteigung); }},
        // The movie view's commands.
        {"vehicle 1 switched off in the movie view", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Command(ID_FZG_EIN_AUS_FIRST); },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->UPa(0).mEin); }},
        {"the curves moved to the time origin", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Command(ID_KURVEN_NULLPUNKT); },
         [](CKesDoc& doc)
         {
             const CUBEParameter& upa = doc.GetKesData()->UPa(0);
             return Text(upa.mZeitOffset) + " " + Text(upa.mWegOffset);
         },
         true,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CMovieFrame* frame = t.Movie()->GetMovieFrame();
             ASSERT_NE(frame, nullptr);
             frame->GotoSliderPos(IDC_PLAY_NULLPUNKT, frame->TimeToSliderPos(1.0), 1);
         }},
        {"the vehicles copied where they stand (F3)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Command(ID_FIXIEREN); },
         [](CKesDoc& doc) { return Text(doc.GetList(0).GetCount()); }},
        {"a path line's fix location by the libraries' message", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Movie()->SendMessage(UM_FAHRLINIE_FIXORT, 0, 2); },
         [](CKesDoc& doc) { return LineText(doc, 0); }},
        {"a path line's fix location by its dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             t.Movie()->Select(t.Movie()->GetFahrlinie(0), 0);
             AnswerTicked(IDD_FIX_PT_SELECT, IDC_FPS_ORT2, IDOK);
             t.Command(ID_FAHRLINIE_FIX_PT_SELECT);
         },
         [](CKesDoc& doc) { return LineText(doc, 0); }},
        {"a path line's form reset", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             t.Movie()->Select(t.Movie()->GetFahrlinie(0), 0);
             CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
             t.Command(ID_FAHRLINIE_FORM_RESET);
         },
         [](CKesDoc& doc) { return LineText(doc, 0); }, true, [](CaseChangesTest& t, CKesDoc&) { t.BendLine(0); }},
        {"a path line copied onto another by the libraries' message", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Movie()->SendMessage(UM_FAHRLINIE_KOPIEREN, 0, (1 << 16) | 0); },
         [](CKesDoc& doc) { return LineText(doc, 1) + " " + Text(doc.GetKesData()->UPa(1).mFixOrt); }, true,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             t.BendLine(0);
             doc.GetKesData()->UPa(0).mFixOrt = 2.0;
         }},
        {"the movie's print scale by the print-scale dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             AnswerTyped(IDD_PRINT_SCALE, IDC_PS_NENNER, "200", IDOK);
             t.Command(ID_MV_MASSSTAB);
         },
         [](CKesDoc& doc)
         {
             std::string scale = "no view";
             POSITION pos = doc.GetFirstViewPosition();
             while (pos != nullptr)
             {
                 if (auto* movie = dynamic_cast<CMovieView*>(doc.GetNextView(pos)))
                 {
                     scale = Text(movie->GetPrinterScale());
                 }
             }
             return Text(doc.GetKesData()->mMassstabGesetzt) + " " + scale;
         }},
        {"vehicle 1 moved along its path line by the vehicle move dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             ASSERT_TRUE(t.Movie()->Select(t.Movie()->GetFahrlinie(0), 0));
             CAfxQuestions::Get().PushDialogScript(IDD_FZG_MOVE,
                                                   [](CDialog& d)
                                                   {
                                                       // Five steps back and two forward move the vehicle
                                                       // wherever on its line it starts.
                                                       for (int step = 0; step < 5; ++step)
                                                       {
                                                           Click(d, IDC_FM_LINKS);
                                                       }
                                                       Click(d, IDC_FM_RECHTS);
                                                       Click(d, IDC_FM_RECHTS);
                                                       Click(d, IDOK);
                                                   });
             t.Command(ID_FZG_VERSCHIEBEN);
         },
         [](CKesDoc& doc) { return Line(doc, 0) ? Text(Line(doc, 0)->GetWegRelative()) : "none"; }},
        {"the movie's configuration switch (kept in the configuration, not the case)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Command(ID_MV_SCHALTER); }, [](CKesDoc&) { return std::string(); },
         false},
        {"the view-angle evaluation opened (its window's state, not a change of the case)", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             t.Command(ID_MV_VIEWANGLE);
             ASSERT_NE(CKoordSichtWiDlg::GetInstance(), nullptr);
         },
         [](CKesDoc&) { return std::string(); }, false},
        {"the view-angle settings by their dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             t.Command(ID_MV_VIEWANGLE);
             CKoordSichtWiDlg* evaluation = CKoordSichtWiDlg::GetInstance();
             ASSERT_NE(evaluation, nullptr);
             CAfxQuestions::Get().PushDialogScript(IDD_SICHTWINKEL,
                                                   [](CDialog& d)
                                                   {
                                                       Click(d, IDC_SW_MODUS + CSichtWiDat::FixerPunkt);
                                                       Type(d, IDC_SW_PUNKT_X, "12");
                                                       Click(d, IDOK);
                                                   });
             Click(*evaluation, IDC_KS_EINSTELLUNG);
         },
         [](CKesDoc& doc)
         {
             const CSichtWiDat& record = doc.GetKesData()->mSichtWinkel;
             return Text(record.mModus) + " " + Text(record.mPunktX);
         }},
        // The current time is where the case was last looked at: a case opened again shows its movie at time 0,
        // whatever the file holds, so moving the play bar is navigation, as zooming is.
        {"the movie moved to its start on the play bar (navigation: a case opens at time 0)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Movie()->GetMovieFrame()->SendMessage(WM_COMMAND, IDC_PLAY_BEGINN, 0); },
         [](CKesDoc&) { return std::string(); }, false},
        // The path-time diagram's commands.
        {"vehicle 1 placed right of its path line by the display-mode dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             AnswerTicked(IDD_KURVEN_DARST, CKurvenDarstDlg::RechtsId(0), IDOK);
             t.Command(ID_DARSTELLMODUS);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->UPa(0).mLinksRechts); }},
        {"vehicle 1 switched off in the path-time diagram", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             ASSERT_NE(t.Diagram(), nullptr);
             t.Command(ID_FZG_EIN_AUS_FIRST);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->UPa(0).mEin); }},
        {"the curves moved to the time origin in the path-time diagram", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             ASSERT_NE(t.Diagram(), nullptr);
             t.Command(ID_KURVEN_NULLPUNKT);
         },
         [](CKesDoc& doc)
         {
             const CUBEParameter& upa = doc.GetKesData()->UPa(0);
             return Text(upa.mZeitOffset) + " " + Text(upa.mWegOffset);
         },
         true,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CMovieFrame* frame = t.Movie()->GetMovieFrame();
             ASSERT_NE(frame, nullptr);
             frame->GotoSliderPos(IDC_PLAY_NULLPUNKT, frame->TimeToSliderPos(1.0), 1);
         }},
        {"a traffic light shown by the path-time diagram's traffic-lights dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             ASSERT_NE(t.Diagram(), nullptr);
             AnswerTicked(IDD_AMPELN, CAmpelnDlg::BoxId(2), IDOK);
             t.Command(ID_MV_AMPELN);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->mAmpelSchalter[2]); }},
        {"vehicle 1's curve placed by the curve positioning dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             ASSERT_NE(t.Diagram(), nullptr);
             CAfxQuestions::Get().PushDialogScript(IDD_START_WERTE,
                                                   [](CDialog& d)
                                                   {
                                                       Click(d, IDC_SW_WERTE);
                                                       Type(d, IDC_SW_ZEIT, "2.5");
                                                       Click(d, IDOK);
                                                   });
             t.Command(ID_KURVEN_POSITIONIERUNG);
         },
         [](CKesDoc& doc)
         {
             const CUBEParameter& upa = doc.GetKesData()->UPa(0);
             return Text(upa.mZeitOffset) + " " + Text(upa.mWegOffset);
         }},
        {"the path-time diagram's axes set by the axes dialog", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CAfxQuestions::Get().PushDialogScript(IDD_ACHSEN_POS,
                                                   [](CDialog& d)
                                                   {
                                                       if (d.IsDlgButtonChecked(static_cast<int>(IDC_AP_AUTO)))
                                                       {
                                                           Click(d, IDC_AP_AUTO);
                                                       }
                                                       Type(d, IDC_AP_OBEN, "12");
                                                       Type(d, IDC_AP_RECHTS, "150");
                                                       Click(d, IDOK);
                                                   });
             t.Command(ID_ACHSEN_POSITIONIERUNG);
         },
         [](CKesDoc& doc)
         {
             const auto* axes = dynamic_cast<const CMvAxis*>(doc.GetList(1).FindByObjId(CWZDiaView::kAchseTag));
             if (axes == nullptr)
             {
                 return std::string("none");
             }
             const CDRect& range = axes->GetRange();
             return Text(range.left) + " " + Text(range.top) + " " + Text(range.right) + " " + Text(range.bottom);
         },
         true, [](CaseChangesTest& t, CKesDoc&) { ASSERT_NE(t.Diagram(), nullptr); }},
        // The collision view's commands and drags.
        {"vehicle 1 taken out of the collision on its play bar", false,
         [](CaseChangesTest& t, CKesDoc&) { t.CollisionBarCommand(IDC_KOLLI_FZG_FIRST); },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->UPa(0).mEin); }},
        {"skid marks switched in the collision view", false,
         [](CaseChangesTest& t, CKesDoc&) { t.CollisionCommand(ID_KOLLI_RUTSCHSPUREN); },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->m_bKolliSpuren); }},
        {"a vehicle dragged to its start in the collision view", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CKolliView* view = t.Collision();
             ASSERT_NE(view, nullptr);
             view->ResetSimulation();
             ASSERT_NE(view->GetFzg(0), nullptr);
             ASSERT_TRUE(view->MoveObject(view->GetFzg(0), MvPoint{50.0, -30.0}));
         },
         [](CKesDoc& doc)
         {
             const CKesData& data = *doc.GetKesData();
             return Text(data.mSimuBasis[CKesData::SimuX][0]) + " " + Text(data.mSimuBasis[CKesData::SimuY][0]);
         }},
        {"course tracking switched on in the collision view", false,
         [&](CaseChangesTest& t, CKesDoc&)
         {
             CKolliView* view = t.Collision();
             ASSERT_NE(view, nullptr);
             TrackFirstVehicle(*view, courseVehicle);
         },
         [&](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(courseVehicle).mKursverfolgung); }, true,
         [](CaseChangesTest& t, CKesDoc&)
         {
             // Before the collision the bodies are dragged, not selected: the run goes to its end.
             t.CollisionBarCommand(IDC_KOLLI_ENDE);
         }},
        {"a course line moved in the collision view", false,
         [&](CaseChangesTest& t, CKesDoc&)
         {
             CKolliView* view = t.Collision();
             ASSERT_NE(view, nullptr);
             ASSERT_NE(view->GetKurs(courseVehicle), nullptr);
             ASSERT_TRUE(view->MoveObject(view->GetKurs(courseVehicle), MvPoint{40.0, 20.0}));
         },
         [&](CKesDoc& doc)
         {
             const CKesData& data = *doc.GetKesData();
             return Text(data.mSimuBasis[CKesData::SimuX][courseVehicle]) + " " +
                    Text(data.mSimuBasis[CKesData::SimuY][courseVehicle]);
         },
         true,
         [&](CaseChangesTest& t, CKesDoc&)
         {
             // Course tracking on for the first vehicle of the collision gives it its course line.
             CKolliView* view = t.Collision();
             ASSERT_NE(view, nullptr);
             view->GetParentFrame()->SendMessage(WM_COMMAND, IDC_KOLLI_ENDE, 0);
             TrackFirstVehicle(*view, courseVehicle);
             view->GetParentFrame()->SendMessage(WM_COMMAND, IDC_KOLLI_BEGINN, 0);
         }},
        {"a sensor arrow moved in the collision view", false,
         [&](CaseChangesTest& t, CKesDoc&)
         {
             CKolliView* view = t.Collision();
             ASSERT_NE(view, nullptr);
             courseVehicle = 0;
             while (courseVehicle < CKolliView::kFzg &&
                    (view->GetSensor(courseVehicle) == nullptr || !view->GetSensor(courseVehicle)->IsVisible()))
             {
                 ++courseVehicle;
             }
             ASSERT_LT(courseVehicle, CKolliView::kFzg);
             ASSERT_TRUE(view->MoveObject(view->GetSensor(courseVehicle), MvPoint{-20.0, 10.0}));
         },
         [&](CKesDoc& doc)
         {
             const CKfzDaten& kfz = doc.GetKesData()->KfzDat(courseVehicle);
             return Text(kfz.mSensor[0]) + " " + Text(kfz.mSensor[1]);
         }},
        {"the collision tangent lengthened (a view setting)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.CollisionCommand(ID_KOLLI_TANGENTE_GROESSER); },
         [](CKesDoc&) { return std::string(); }, false},
        {"the collision tangent dragged and turned (the collision's contact, which the case does not keep)", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CKolliView* view = t.Collision();
             ASSERT_NE(view, nullptr);
             CMvObject* tangent = view->GetMvTangente();
             ASSERT_NE(tangent, nullptr);
             ASSERT_TRUE(view->MoveObject(tangent, MvPoint{30.0, 20.0}));
             ASSERT_TRUE(view->RotateObject(tangent, 0.2));
         },
         [](CKesDoc&) { return std::string(); }, false},
        {"the impulse vectors hidden (a view setting)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.CollisionCommand(ID_KOLLI_IMPULSE); },
         [](CKesDoc&) { return std::string(); }, false},
        {"the secondary collisions deleted on the collision play bar (results, calculated again from the case)", false,
         [](CaseChangesTest& t, CKesDoc&) { t.CollisionBarCommand(IDC_KOLLI_LOESCHEN); },
         [](CKesDoc&) { return std::string(); }, false,
         [](CaseChangesTest& t, CKesDoc&) { t.CollisionBarCommand(IDC_KOLLI_ENDE); }},
        {"the run-out exported into the path-time data", false,
         [](CaseChangesTest& t, CKesDoc&) { t.CollisionBarCommand(IDC_KOLLI_EXPORT); },
         [](CKesDoc& doc)
         {
             const CKesData& data = *doc.GetKesData();
             std::string text;
             for (int n = 0; n < 2; ++n)
             {
                 text += Text(data.UPa(n).mZeitOffset) + " " + Text(data.UPa(n).mWegOffset) + " " +
                         Text(data.UPa(n).mStartZeitGegeben) + ";";
             }
             return text;
         }},
        // The document's commands on the path-time data.
        {"the working time reset", false, [](CaseChangesTest& t, CKesDoc&) { t.Command(ID_ARBEITSZEIT_RESET); },
         [](CKesDoc& doc) { return Text(static_cast<double>(doc.GetKesData()->mArbeitszeit)); }, true,
         [](CaseChangesTest&, CKesDoc& doc) { doc.GetKesData()->mArbeitszeit = 7200000; }},
        {"the vehicles' times adjusted to one start", false,
         [](CaseChangesTest& t, CKesDoc&) { t.Command(ID_ZEITANPASSUNG); },
         [](CKesDoc& doc) { return Stored(doc.GetKesData()->WZDat(0)) + Stored(doc.GetKesData()->WZDat(1)); }, true,
         [](CaseChangesTest&, CKesDoc& doc) { doc.GetKesData()->UPa(1).mZeitOffset += 0.7; }},
        {"vehicle 1's phases by the path-time data mask", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             t.Command(ID_WZ_DATEN_1);
             t.Pump();
             CWegZeitDatenDlg* mask = CWegZeitDatenDlg::Find(doc.GetKesData(), 0);
             ASSERT_NE(mask, nullptr);
             Type(*mask, IDC_WZ_V0, "40");
             mask->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
         },
         [](CKesDoc& doc) { return Stored(doc.GetKesData()->WZDat(0)); }},
        // The data dialogs, each kept with OK.
        {"vehicle 1's length by the vehicle dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             CFzgGeometrie* dialog = CFzgGeometrie::CreateOrShow(doc.GetKesData(), 0);
             ASSERT_NE(dialog, nullptr);
             t.Pump();
             Type(*dialog, IDC_GEO_LAENGE, "4.9");
             Click(*dialog, IDC_FZG_OK);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).mLaenge); }},
        {"vehicle 1's tyres by the tyre dialog of the vehicle dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             CAfxQuestions::Get().PushDialogScript(CDimensionDlg::kIDD,
                                                   [](CDialog& d)
                                                   {
                                                       Type(d, IDC_REIFEN_BREITE, "225");
                                                       d.EndDialog(IDOK);
                                                   });
             t.ThroughVehicleDialog(doc, {IDC_GEO_REIFEN});
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).mReifenBreite[0]); }},
        {"vehicle 1's drag coefficient by the driving-dynamics dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             AnswerTyped(IDD_FAHRDYNAMIK, IDC_FDYN_CW, "0.28", IDC_FZG_OK);
             t.ThroughVehicleDialog(doc, {107});
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).mCw); }},
        {"vehicle 1's brake-force distribution by the brake-force dialog of the driving-dynamics dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             CAfxQuestions::Get().PushDialogScript(IDD_FAHRDYNAMIK,
                                                   [](CDialog& d)
                                                   {
                                                       CAfxQuestions::Get().PushDialogScript(
                                                           CBremskraftDlg::kIDD,
                                                           [](CDialog& brakes)
                                                           {
                                                               Type(brakes, IDC_BKV_KNICK, "0.45");
                                                               Click(brakes, IDOK);
                                                           });
                                                       Click(d, IDC_FDYN_BREMSKRAFT);
                                                       Click(d, IDC_FZG_OK);
                                                   });
             t.ThroughVehicleDialog(doc, {107});
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).mKnickZ); }},
        {"vehicle 1's course preview by the course dialog of the simulation data dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             CSimuDatDlg* dialog = CSimuDatDlg::Open(0, doc.GetKesData());
             ASSERT_NE(dialog, nullptr);
             t.Pump();
             AnswerTyped(IDD_KURSVERFOLGUNG, IDC_KURS_VORSCHAU, "2.5", IDC_FZG_OK);
             Click(*dialog, IDC_SIMU_KURS_DLG);
             Click(*dialog, IDC_FZG_OK);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).mKursVorschau); }},
        {"a trailer towed by vehicle 1 and its empty mass by the trailer dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             AnswerTyped(IDD_ANHAENGER, IDC_ANH_LEERMASSE, "900", IDC_FZG_OK);
             t.ThroughVehicleDialog(doc, {IDC_ANHAENGER, IDC_ANHAENGER_DLG});
         },
         [](CKesDoc& doc)
         {
             const CKfzDaten& kfz = doc.GetKesData()->KfzDat(0);
             return Text(kfz.mAnhaengerFlag) + " " + Text(kfz.mAnhaenger[0].mLeerMasse);
         }},
        {"a semi-trailer towed by vehicle 1 and its empty mass by the semi-trailer dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             AnswerTyped(IDD_SATTEL, IDC_SATTEL_LEERMASSE, "4100", IDC_FZG_OK);
             t.ThroughVehicleDialog(doc, {IDC_SATTEL, IDC_SATTEL_DLG});
         },
         [](CKesDoc& doc)
         {
             const CKfzDaten& kfz = doc.GetKesData()->KfzDat(0);
             return Text(kfz.mSattelFlag) + " " + Text(kfz.mSattel[0].mLeerMasse);
         }},
        {"a tandem trailer towed by vehicle 1 and its empty mass by the tandem dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             AnswerTyped(IDD_TANDEM, kTandemLeerMasse, "4100", IDC_FZG_OK);
             t.ThroughVehicleDialog(doc, {IDC_TANDEM, IDC_TANDEM_DLG});
         },
         [](CKesDoc& doc)
         {
             const CKfzDaten& kfz = doc.GetKesData()->KfzDat(0);
             return Text(kfz.mTandemFlag) + " " + Text(kfz.mSattel[0].mLeerMasse);
         }},
        {"a truck's second rear axle by the truck dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             AnswerTicked(IDD_LKW, IDC_LKW_HINTERACHSE2, IDC_FZG_OK);
             t.ThroughVehicleDialog(doc, {IDC_GEO_LKW});
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).mAchsabstand2); }, true,
         [](CaseChangesTest&, CKesDoc& doc)
         {
             CKfzDaten& kfz = doc.GetKesData()->KfzDat(0);
             kfz.mFzgArt = CKfzDaten::Lkw;
             kfz.mAchsabstand2 = 0.0;
         }},
        {"vehicle 1's steering phases by the simulation data dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             CSimuDatDlg* dialog = CSimuDatDlg::Open(0, doc.GetKesData());
             ASSERT_NE(dialog, nullptr);
             t.Pump();
             Type(*dialog, IDC_SIMU_ANSTIEG + 3, "0.7");
             Click(*dialog, IDC_FZG_OK);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->KfzDat(0).mAnstiegsdauer[3]); }},
        {"vehicle 1's start course by the simulation basics dialog", false,
         [](CaseChangesTest& t, CKesDoc& doc)
         {
             CSimuBasDlg::Open(0, doc.GetKesData());
             CSimuBasDlg* dialog = CSimuBasDlg::GetInstance();
             ASSERT_NE(dialog, nullptr);
             t.Pump();
             Type(*dialog, IDC_SIMUBAS_ERSTER + CKesData::SimuKurs, "45");
             Click(*dialog, IDC_FZG_OK);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->mSimuBasis[CKesData::SimuKurs][0]); }},
        {"a sight line by the sight-lines dialog of the movie view", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             AnswerTicked(IDD_SICHTLINIEN, CSichtLinDlg::BoxId(1, 0), IDOK);
             t.Command(ID_MV_SICHTLINIEN);
         },
         [](CKesDoc& doc) { return Text(doc.GetKesData()->mSichtlinien[1][0]); }},
        {"the strobe images switched on by the movie's settings sheet", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CAfxQuestions::Get().PushDialogScript(
                 0,
                 [](CDialog& page)
                 {
                     Click(page, IDC_MR_STROBOS);
                     Type(page, IDC_MR_STROBO_INTERVALL, "0.25");
                     static_cast<CPropertySheet*>(page.GetParent())->PressButton(PSBTN_OK);
                 });
             t.Command(ID_MV_EINSTELLUNGEN);
         },
         [](CKesDoc& doc)
         {
             const CKesData& data = *doc.GetKesData();
             return Text(data.mStrobos) + " " + Text(data.mStroboIntervall);
         }},
        {"the movie's auto-repeat by its settings sheet (kept in the configuration, not the case)", false,
         [](CaseChangesTest& t, CKesDoc&)
         {
             CAfxQuestions::Get().PushDialogScript(
                 0,
                 [](CDialog& page)
                 {
                     Click(page, IDC_MR_AUTOREPEAT);
                     static_cast<CPropertySheet*>(page.GetParent())->PressButton(PSBTN_OK);
                 });
             t.Command(ID_MV_EINSTELLUNGEN);
         },
         [](CKesDoc&) { return std::string(); }, false},
        {"the 3D camera by its dialog", true,
         [](CaseChangesTest&, CKesDoc&)
         {
             AnswerTyped(CCameraDlg::kIDD, CCameraDlg::kZ, "7", CCameraDlg::kOk);
             Live3DScene()->View->SendMessage(WM_COMMAND, ID_3D_CAMERA_DIALOG, 0);
         },
         [](CKesDoc& doc) { return Text(doc.Scene3D().CameraZ); }},
        {"the 3D camera moved forward in the 3D view", true,
         [](CaseChangesTest&, CKesDoc&) { Live3DScene()->View->SendMessage(WM_COMMAND, ID_3D_MOVE_FORWARD, 0); },
         [](CKesDoc& doc) {
             return Text(doc.Scene3D().CameraX) + " " + Text(doc.Scene3D().CameraY) + " " + Text(doc.Scene3D().CameraZ);
         }},
        {"the sun by the light dialog", true,
         [](CaseChangesTest&, CKesDoc&)
         {
             AnswerTyped(CLightDlg::kIDD, CLightDlg::kIntensity, "55", CLightDlg::kOk);
             Live3DScene()->View->SendMessage(WM_COMMAND, ID_3D_LIGHT_DIALOG, 0);
         },
         [](CKesDoc& doc) { return Text(doc.Scene3D().SunIntensity); }},
        {"the 3D options by their dialog", true,
         [](CaseChangesTest&, CKesDoc&)
         {
             AnswerTyped(COptionsDlg::kIDD, COptionsDlg::kAmbient, "35", COptionsDlg::kOk);
             Live3DScene()->View->SendMessage(WM_COMMAND, ID_3D_OPTIONS_DIALOG, 0);
         },
         [](CKesDoc& doc) { return Text(doc.Scene3D().AmbientBrightness); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CKesDoc* doc = Open();
        ASSERT_NE(doc, nullptr);
        if (row.needs3D && Open3D() == nullptr)
        {
            mApp->CloseAllDocuments(FALSE);
            continue;
        }
        if (row.prepare)
        {
            row.prepare(*this, *doc);
            mApp->PumpMessages();
        }
        DiscardChanges();
        const std::string before = row.value(*doc);
        row.change(*this, *doc);
        mApp->PumpMessages();
        const std::string after = row.value(*doc);
        const bool marked = doc->IsModified() || doc->GetKesData()->IsModified();
        EXPECT_EQ(marked, row.stored) << "the case is marked changed exactly when the change is stored";
        if (row.stored)
        {
            EXPECT_NE(after, before) << "the change changed the value";
        }
        // Saved, closed and opened again, the case holds what the change made (a view setting what it held).
        doc->SetModifiedFlag(TRUE);
        Command(ID_FILE_SAVE);
        EXPECT_FALSE(doc->GetKesData()->IsModified()) << "saved";
        mApp->CloseAllDocuments(FALSE);
        auto* reopened = dynamic_cast<CKesDoc*>(mApp->OpenDocumentFile(mPath.c_str()));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(row.value(*reopened), after);
        mApp->CloseAllDocuments(FALSE);
        TestSupport::ResetQuestions();
    }
}
} // namespace

// Where the play bar was left is no part of the case: a case opened again shows its movie at time 0 in every window,
// whatever current time its file holds. So moving the play bar marks nothing (the table's row), and no work is lost
// by it.
TEST_F(CaseChangesTest, ACaseOpensAtTimeZeroWhereverItsPlayBarWasLeft)
{
    CKesDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    Movie()->GetMovieFrame()->SendMessage(WM_COMMAND, IDC_PLAY_BEGINN, 0);
    Pump();
    ASSERT_NE(doc->GetKesData()->m_dAktZeit, 0.0) << "the play bar moved the current time";
    doc->SetModifiedFlag(TRUE);
    Command(ID_FILE_SAVE);
    mApp->CloseAllDocuments(FALSE);
    auto* reopened = dynamic_cast<CKesDoc*>(mApp->OpenDocumentFile(mPath.c_str()));
    ASSERT_NE(reopened, nullptr);
    Pump();
    EXPECT_EQ(Movie()->GetTime(), 0.0);
    EXPECT_EQ(reopened->GetKesData()->m_dAktZeit, 0.0) << "the case's current time is the movie's";
    EXPECT_FALSE(reopened->IsModified() || reopened->GetKesData()->IsModified());
    mApp->CloseAllDocuments(FALSE);
}

// What the case file holds of each part of the document (the document data, each scene list, the 3D scene), as the
// save writes it.
std::vector<std::pair<std::string, std::vector<BYTE>>> StoredParts(CKesDoc& doc)
{
    std::vector<std::pair<std::string, std::vector<BYTE>>> parts;
    const auto store = [&](const std::string& name, const std::function<void(CArchive&)>& write)
    { parts.emplace_back(name, TestSupport::Stored(write)); };
    store("document data", [&](CArchive& ar) { doc.GetKesData()->Serialize(ar); });
    for (int i = 0; i < CKesDoc::kLists; ++i)
    {
        store("scene list " + std::to_string(i), [&](CArchive& ar) { doc.GetList(i).Serialize(ar); });
    }
    store("3D scene", [&](CArchive& ar) { doc.Scene3D().Serialize(ar); });
    return parts;
}

// Opening the 3D view on a case shows what the case holds and leaves the case unchanged. Two stored values are working
// mirrors that the view refreshes whenever it builds its camera and vehicles: the document's copy of the 3D camera
// (position and heading, written from the scene's camera on every camera refresh) and each vehicle record's "model
// still to be fitted" switch (cleared once the vehicle's body is fitted). Neither carries anything the case does not
// already hold, so the view does not mark the case for them; everything else the file holds (camera, sun, lights,
// options, the scene objects' 3D values) stays exactly as it was read.
TEST_F(CaseChangesTest, OpeningThe3DViewChangesNothingStored)
{
    CKesDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    DiscardChanges();
    const auto before = StoredParts(*doc);
    CKesData& data = *doc->GetKesData();
    const double camera[] = {data.mKameraOffsetX, data.mKameraOffsetY, data.mKameraRichtung};
    std::array<int, C3D_Engine::kVehicles> active{};
    for (int n = 0; n < C3D_Engine::kVehicles; ++n)
    {
        active[n] = doc->Scene3D().VehicleRecords[n].Active;
    }
    if (Open3D() == nullptr)
    {
        GTEST_SKIP() << "no EGL device";
    }
    Pump();
    EXPECT_FALSE(doc->IsModified() || data.IsModified()) << "opening the 3D view is no change of the case";
    // The mirror of the camera is the scene's stored camera in the document's units.
    const C3D_Engine& scene = doc->Scene3D();
    EXPECT_NEAR(data.mKameraOffsetX, scene.CameraX * 100.0, 1e-9);
    EXPECT_NEAR(data.mKameraOffsetY, scene.CameraY * 100.0, 1e-9);
    EXPECT_NEAR(data.mKameraRichtung, scene.CameraRotZ * std::numbers::pi / 180.0, 1e-9);
    // With the two mirrors as they were read, the case holds to the byte what it held before.
    const double shownCamera[] = {data.mKameraOffsetX, data.mKameraOffsetY, data.mKameraRichtung};
    std::array<int, C3D_Engine::kVehicles> shownActive{};
    data.mKameraOffsetX = camera[0];
    data.mKameraOffsetY = camera[1];
    data.mKameraRichtung = camera[2];
    for (int n = 0; n < C3D_Engine::kVehicles; ++n)
    {
        shownActive[n] = doc->Scene3D().VehicleRecords[n].Active;
        doc->Scene3D().VehicleRecords[n].Active = active[n];
    }
    const auto after = StoredParts(*doc);
    data.mKameraOffsetX = shownCamera[0];
    data.mKameraOffsetY = shownCamera[1];
    data.mKameraRichtung = shownCamera[2];
    for (int n = 0; n < C3D_Engine::kVehicles; ++n)
    {
        doc->Scene3D().VehicleRecords[n].Active = shownActive[n];
    }
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_TRUE(after[i].second == before[i].second) << before[i].first << " changed by opening the 3D view";
    }
    // Closed without saving and opened again, the 3D view shows the same camera.
    const double shown[] = {scene.CameraX, scene.CameraY, scene.CameraZ, scene.CameraRotZ};
    mApp->CloseAllDocuments(FALSE);
    doc = Open();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(Open3D(), nullptr);
    Pump();
    const C3D_Engine& again = doc->Scene3D();
    EXPECT_EQ((std::array{again.CameraX, again.CameraY, again.CameraZ, again.CameraRotZ}),
              (std::array{shown[0], shown[1], shown[2], shown[3]}));
    DiscardChanges();
    mApp->CloseAllDocuments(FALSE);
}
