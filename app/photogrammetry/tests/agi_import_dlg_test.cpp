// The import dialog: its values in the edits and sliders and what reaches the viewer logic, the values that outlive
// a dialog of the same mode, loading files, the sketch's alignment controls, and an import end to end: a mesh in, the
// package exported, reloaded with the same mesh, and the sketch's top view pictures and information file beside it.
#include "app/dialogs/status_dialog.h"
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/obj_resource.h"
#include "app/photogrammetry/tests/agi_program.h"
#include "app/photogrammetry/vesk_logic.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/reloaded_package.h"
#include "engine/base/paths.h"
#include "engine/base/tools_file_interface.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_mesh.h"
#include "engine/resource/i_package.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/captured_output.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace AgiImportDlgTests
{
using AgiTest::AgiProgram;
using AgiTest::WriteBoxObj;

bool Exists(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) == 0;
}

class AgiImportDlgTest : public AgiProgram
{
protected:
    void Load(const std::string& path)
    {
        CAfxQuestions::Get().PushFileAnswer(path.c_str());
        TestSupport::PrintedToStderr([&] { mDialog->SendMessage(WM_COMMAND, IDC_AGI_LOAD); });
    }
    void CloseByCancel()
    {
        mDialog->SendMessage(WM_COMMAND, IDCANCEL);
        Pump();
        mFrame = nullptr;
    }
    AgiImportValues& Values() { return CAgiImportDlg::Values(); }
};

TEST_F(AgiImportDlgTest, UniformScalingCouplesTheScalesAndStepsStopAt200)
{
    Open(1);
    Values().scale[1] = 150;
    mDialog->SendMessage(UM_VALUE_CHANGED, IDC_AGI_SCALE_Y);
    EXPECT_DOUBLE_EQ(Values().scale[0], 150);
    EXPECT_DOUBLE_EQ(Values().scale[2], 150);
    EXPECT_FLOAT_EQ(Logic()->modelScaleX, 1.5f * Logic()->normalizingScale) << "pushed as percent";
    EXPECT_EQ(mDialog->GetSlider(3).GetPos(), 150);

    Values().scale[0] = 260;
    mDialog->IncValue(IDC_AGI_SCALE_X);
    for (double scale : Values().scale)
    {
        EXPECT_DOUBLE_EQ(scale, 200) << "a step goes no further than the slider";
    }

    mDialog->CheckDlgButton(IDC_AGI_UNIFORM, 0);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_UNIFORM);
    Values().scale[1] = 80;
    mDialog->SendMessage(UM_VALUE_CHANGED, IDC_AGI_SCALE_Y);
    EXPECT_DOUBLE_EQ(Values().scale[0], 200) << "uncoupled";

    // The vehicle's millimetres reach the logic in centimetres, the wheels measured from the front.
    Values().overhang = 700;
    Values().wheelbase = 2600;
    Values().wheelRadius = 300;
    mDialog->SendMessage(UM_VALUE_CHANGED, IDC_AGI_OVERHANG);
    EXPECT_FLOAT_EQ(Logic()->wheelPosition[0], 70);
    EXPECT_FLOAT_EQ(Logic()->wheelPosition[1], 330);
    EXPECT_FLOAT_EQ(Logic()->wheelRadius[1], 30);
}

// The sketch's landscape scale reaches each of the three axes as it is, and a push keeps the logic's render targets
// at the coarse top view's size, not the fine export's 8192.
TEST_F(AgiImportDlgTest, TheSketchTakesTheLandscapeScaleOnEachAxis)
{
    CAgiImportDlg::Sizes() = CAgiImportDlg::RenderSizes{};
    Open(0);
    Values().alignment.mLandscapeScale = 150;
    mDialog->SendMessage(UM_VALUE_CHANGED, IDC_AGI_LANDSCAPE_SCALE);
    for (const float scale : {Logic()->modelScaleX, Logic()->modelScaleY, Logic()->modelScaleZ})
    {
        EXPECT_FLOAT_EQ(scale, 1.5f * Logic()->normalizingScale) << "150 per cent";
    }
    EXPECT_EQ(Logic()->renderSize, CAgiImportDlg::RenderSizes{}.topView);
    EXPECT_LT(Logic()->renderSize, CAgiImportDlg::RenderSizes{}.fine);
}

TEST_F(AgiImportDlgTest, SliderStepsLandOnMultiplesOfFive)
{
    Open(1);
    const int rotateX = 6;
    const struct
    {
        const char* what;
        double start;
        UINT code;
        int track;
        double expected;
    } rows[] = {
        {"page right from 7: 12 cut to 10", 7, SB_PAGERIGHT, 0, 10},
        {"page left from -7: -12 cut to -10", -7, SB_PAGELEFT, 0, -10},
        {"line right", 7, SB_LINERIGHT, 0, 8},
        {"line left at the end stays", -180, SB_LINELEFT, 0, -180},
        {"right end", 0, SB_RIGHT, 0, 180},
        {"thumb track takes the message's position", 0, SB_THUMBTRACK, -42, -42},
        {"end of scrolling keeps the position", 33, SB_ENDSCROLL, 99, 33},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Values().alignment.mRotate[0] = row.start;
        mDialog->UpdateControls();
        CSliderCtrl& slider = mDialog->GetSlider(rotateX);
        mDialog->SendMessage(WM_HSCROLL, MAKEWPARAM(row.code, static_cast<WORD>(row.track)),
                             reinterpret_cast<LPARAM>(slider.GetSafeHwnd()));
        EXPECT_DOUBLE_EQ(Values().alignment.mRotate[0], row.expected);
        EXPECT_EQ(slider.GetPos(), static_cast<int>(row.expected));
    }
    EXPECT_EQ(::GetFocus(), mDialog->GetDlgItem(IDC_AGI_ROTATE_X)->GetSafeHwnd()) << "the focus goes to its edit";
}

TEST_F(AgiImportDlgTest, ValuesOutliveADialogOfTheSameModeOnly)
{
    Open(1);
    Values().move[0] = 55;
    Values().length = 4500;
    Values().alignment.mRotate[2] = 12;
    CloseByCancel();
    Open(1);
    EXPECT_DOUBLE_EQ(Values().move[0], 55) << "the same mode keeps them";
    EXPECT_DOUBLE_EQ(Values().length, 4500);
    CloseByCancel();
    Open(0);
    EXPECT_DOUBLE_EQ(Values().move[0], 0) << "another mode resets them";
    EXPECT_DOUBLE_EQ(Values().alignment.mRotate[2], 0);
    EXPECT_DOUBLE_EQ(Values().rulerLength, 10.0);
    EXPECT_TRUE(Values().importFilePath.IsEmpty());
}

TEST_F(AgiImportDlgTest, LoadingAMeshHandsItWithItsTextureToTheLogic)
{
    TestSupport::TemporaryFolder folder("agi-load");
    Open(1);
    Load(WriteBoxObj(folder.Path(), "box"));
    EXPECT_EQ(mDialog->IsMeshLoaded(), 1);
    ASSERT_NE(Logic()->mesh, nullptr);
    EXPECT_EQ(std::string(Logic()->imageFile.Begin()), folder.Path("box.png")) << "no JPEG beside it";
    EXPECT_EQ(std::string(Logic()->modelName.Begin()), "_Dimensions_box");
    CString shown;
    mDialog->GetDlgItemText(IDC_AGI_FILE, shown);
    EXPECT_EQ(std::string(shown.GetString()), folder.Path("box.obj"));

    // A decimated mesh shows the texture of the mesh it came from.
    WriteBoxObj(folder.Path(), "car_decimated");
    WriteBoxObj(folder.Path(), "car");
    Load(folder.Path("car_decimated.obj"));
    EXPECT_EQ(std::string(Logic()->imageFile.Begin()), folder.Path("car.png"));

    // Capitals are no ".obj": the library's message, and the mesh shown before stays.
    TestSupport::TakeMessageBoxTexts();
    WriteBoxObj(folder.Path(), "BIG");
    ::rename(folder.Path("BIG.obj").c_str(), folder.Path("BIG.OBJ").c_str());
    Load(folder.Path("BIG.OBJ"));
    EXPECT_EQ(mDialog->IsMeshLoaded(), 0);
    const std::vector<std::string> shownTexts = TestSupport::TakeMessageBoxTexts();
    ASSERT_EQ(shownTexts.size(), 1u);
    EXPECT_EQ(shownTexts[0], std::string(FehlerMeldungText(kAgiMeldungNoMesh).GetString()));
    EXPECT_NE(Logic()->mesh, nullptr);

    // Neither is a file without a surface to show: no triangle, or every corner at one point.
    const Vesk::Resource::ObjResource* shownBefore = Logic()->mesh;
    for (const char* text : {"v 0 0 0\nv 1 0 0\n", "v 1 1 1\nf 1 1 1\n"})
    {
        SCOPED_TRACE(text);
        folder.WriteFile("bare.obj", text);
        Load(folder.Path("bare.obj"));
        EXPECT_EQ(mDialog->IsMeshLoaded(), 0);
        const std::vector<std::string> texts = TestSupport::TakeMessageBoxTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], std::string(FehlerMeldungText(kAgiMeldungNoMesh).GetString()));
        EXPECT_EQ(Logic()->mesh, shownBefore);
    }

    // A file the reader refuses is named with the reader's reason (its line and why), not the general message.
    folder.WriteFile("quad_laser.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
    Load(folder.Path("quad_laser.obj"));
    EXPECT_EQ(mDialog->IsMeshLoaded(), 0);
    const std::vector<std::string> refused = TestSupport::TakeMessageBoxTexts();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], "Die Datei\n" + folder.Path("quad_laser.obj") +
                              "\nkann nicht als 3D-Netz gelesen werden.\nZeile 5: Eine Fläche braucht genau drei "
                              "Ecken (nur Dreiecke werden gelesen), hier sind es 4.");
    EXPECT_EQ(Logic()->mesh, shownBefore);

    // A point file in capitals is still a point file: an empty one cannot be reconstructed, which only beeps (and
    // here leaves its message without the two seconds' pause).
    mDialog->GetMeshPreparation().SetPause(
        [](std::chrono::milliseconds time, const std::atomic<bool>& stop)
        {
            while (time == std::chrono::seconds(1) && !stop)
            {
                std::this_thread::yield();
            }
        });
    folder.WriteFile("scan.XYZ", "");
    Load(folder.Path("scan.XYZ"));
    EXPECT_EQ(mDialog->IsMeshLoaded(), 0);
    EXPECT_TRUE(TestSupport::TakeMessageBoxTexts().empty());

    // Cancelled file dialog: nothing changes.
    Load("");
    EXPECT_EQ(std::string(CAgiImportDlg::Values().importFilePath.GetString()), folder.Path("scan.XYZ"));
}

// Names inside the file lead nowhere: the texture is the picture beside the OBJ, whatever material file and
// picture the OBJ names, here outside its folder.
TEST_F(AgiImportDlgTest, TheTextureIsBesideTheObjWhateverTheFileNames)
{
    TestSupport::TemporaryFolder folder("agi-names");
    TestSupport::TemporaryFolder elsewhere("agi-elsewhere");
    elsewhere.WriteFile("other.mtl", "newmtl paint\nKd 1 1 1\nmap_Kd " + elsewhere.Path("other.png") + "\n");
    WriteBoxObj(elsewhere.Path(), "other");
    const std::string obj = WriteBoxObj(folder.Path(), "scan");
    const std::string faces = folder.ReadFile("scan.obj");
    const std::string outside = elsewhere.Path("other.mtl");
    const std::string relative = "../" + outside.substr(outside.rfind('/', outside.rfind('/') - 1) + 1);
    folder.WriteFile("scan.obj", "mtllib " + relative + "\nmtllib " + outside + "\nusemtl paint\n" + faces);
    Open(1);
    Load(obj);
    ASSERT_EQ(mDialog->IsMeshLoaded(), 1);
    EXPECT_EQ(std::string(Logic()->imageFile.Begin()), folder.Path("scan.png"));
}

// A large mesh goes to the decimation program; the user closes the status window while it runs: the program is
// stopped, the undecimated mesh is shown, and nothing decimated is left.
TEST_F(AgiImportDlgTest, ClosingTheStatusWindowCancelsTheDecimation)
{
    TestSupport::TemporaryFolder folder("agi-cancel");
    // The status window's log of its own (other programs' windows write theirs to the shared temporary folder).
    const TestSupport::ScopedEnvironment temporary("TMPDIR", folder.Path());
    // The vehicle target of faces, to be decimated: one small triangle many times, and a flat one far off that
    // makes it small in the viewer (cheap to draw).
    std::string faces = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 10000 0 0\nv 20000 0 0\nf 4 5 4\n";
    for (int i = 1; i < 100000; ++i)
    {
        faces += "f 1 2 3\n";
    }
    folder.WriteFile("car.obj", faces);
    const std::string started = folder.Path("started");
    folder.WriteFile("decimator", "#!/bin/sh\necho 'Decimating'\ntouch '" + started +
                                      "'\necho 'half' > car_decimated.obj\nexec sleep 60\n");
    ::chmod(folder.Path("decimator").c_str(), 0755);
    Open(1);
    mDialog->GetMeshPreparation().SetDecimationProgram(folder.Path("decimator"));
    mDialog->GetMeshPreparation().SetDecimationTimeLimit(std::chrono::seconds(30));
    std::thread user(
        [&]
        {
            while (!Exists(started))
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ::PostMessageA(::FindWindowA("StatusDialog", nullptr), WM_CLOSE, 0, 0);
        });
    TestSupport::TakeMessageBoxTexts();
    const auto begin = std::chrono::steady_clock::now();
    Load(folder.Path("car.obj"));
    user.join();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20)) << "not the time limit";
    EXPECT_EQ(TestSupport::TakeMessageBoxTexts(),
              std::vector<std::string>{"Unable to launch mesh decimation process!"});
    ASSERT_EQ(mDialog->IsMeshLoaded(), 1);
    ASSERT_NE(Logic()->mesh, nullptr);
    EXPECT_EQ(Logic()->mesh->GetNumberOfIndices(0), 300000u) << "the undecimated mesh";
    EXPECT_FALSE(Exists(folder.Path("car_decimated.obj"))) << "the half-written output is removed";
    EXPECT_NE(TestSupport::ReadWholeFile(StatusDialog::GetLogPath()).find("Mesh decimation cancelled."),
              std::string::npos);
}

TEST_F(AgiImportDlgTest, AnOlderLaserImportIsLoadedAgainButNotForTheOtherMode)
{
    TestSupport::TemporaryFolder folder("agi-reload");
    Open(1);
    Load(WriteBoxObj(folder.Path(), "hall_laser"));
    ASSERT_EQ(mDialog->IsMeshLoaded(), 1);
    CloseByCancel();
    TestSupport::PrintedToStderr([&] { Open(1); });
    EXPECT_EQ(mDialog->IsMeshLoaded(), 1);
    EXPECT_NE(Logic()->mesh, nullptr);
    CString shown;
    mDialog->GetDlgItemText(IDC_AGI_FILE, shown);
    EXPECT_EQ(std::string(shown.GetString()), folder.Path("hall_laser.obj"));
    CloseByCancel();
    Open(0);
    EXPECT_EQ(mDialog->IsMeshLoaded(), 0);
    EXPECT_EQ(Logic()->mesh, nullptr);
}

TEST_F(AgiImportDlgTest, SketchAlignmentControlsFollowReferenceAndPicks)
{
    Open(0);
    EXPECT_TRUE(mDialog->IsDlgButtonChecked(IDC_AGI_KOORDINATEN));
    EXPECT_TRUE(mDialog->GetDlgItem(IDC_AGI_ALIGN)->IsWindowVisible());
    EXPECT_FALSE(mDialog->GetDlgItem(IDC_AGI_RULER_ROTATE_X)->IsWindowVisible());
    EXPECT_FALSE(mDialog->GetDlgItem(IDC_AGI_ALIGN)->IsWindowEnabled()) << "nothing solved";

    mDialog->CheckRadioButton(IDC_AGI_REFERENCE_A, IDC_AGI_REFERENCE_C, IDC_AGI_REFERENCE_B);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_REFERENCE_B);
    EXPECT_EQ(Logic()->referencePoint, 1);
    EXPECT_FALSE(mDialog->GetDlgItem(IDC_AGI_DISTANCE_B)->IsWindowEnabled());
    EXPECT_FALSE(mDialog->GetDlgItem(IDC_AGI_ANGLE_B)->IsWindowEnabled());
    EXPECT_TRUE(mDialog->GetDlgItem(IDC_AGI_DISTANCE_A)->IsWindowEnabled());

    mDialog->CheckDlgButton(IDC_AGI_PICK_C, 1);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_PICK_C);
    EXPECT_EQ(Logic()->GetPickIndex(), 2);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_PICK_C);
    EXPECT_EQ(Logic()->GetPickIndex(), -1) << "a second click releases it";

    // A point picked in the view reaches the dialog in document axes.
    mDialog->CheckDlgButton(IDC_AGI_PICK_A, 1);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_PICK_A);
    Logic()->pointPicked = true;
    mView->Refresh();
    EXPECT_EQ(Values().alignment.mPointSet[0], 1);
    EXPECT_EQ(Values().alignment.mPointSet[1], 0);

    mDialog->CheckRadioButton(IDC_AGI_ZOLLSTAB, IDC_AGI_KOORDINATEN, IDC_AGI_ZOLLSTAB);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_ZOLLSTAB);
    EXPECT_TRUE(mDialog->GetDlgItem(IDC_AGI_RULER_ROTATE_X)->IsWindowVisible());
    EXPECT_FALSE(mDialog->GetDlgItem(IDC_AGI_ALIGN)->IsWindowVisible());
    EXPECT_EQ(Logic()->GetPickIndex(), -1) << "the ruler releases the pick";
    EXPECT_FALSE(Logic()->axisMode);

    mDialog->SendMessage(WM_COMMAND, IDC_AGI_RESET);
    EXPECT_EQ(Logic()->referencePoint, -1);
    EXPECT_EQ(Values().alignment.mPointSet[0], 0);
    EXPECT_DOUBLE_EQ(Values().alignment.mLandscapeScale, 100);
}

TEST_F(AgiImportDlgTest, AligningOnThreeSolvedPointsLevelsTheSketch)
{
    Open(0);
    ObjViewer::VeskLogic* logic = Logic();
    // Three points on a plane that rises along x, picked in the viewer; the dialog knows them as set.
    const ObjViewer::VeskLogic::Vector picked[3] = {{0, 0, 0, 0}, {1000, 200, 0, 0}, {0, 0, 800, 0}};
    for (int i = 0; i < 3; ++i)
    {
        logic->solver.SetPickedPoint(i, picked[i]);
        logic->pointSet[i] = true;
        Values().alignment.mPointSet[i] = 1;
    }
    Values().alignment.mPoints[1] = AgiPoint{1000, 0, 200};
    Values().alignment.mPoints[2] = AgiPoint{0, -800, 0};
    mDialog->CheckRadioButton(IDC_AGI_REFERENCE_A, IDC_AGI_REFERENCE_C, IDC_AGI_REFERENCE_A);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_REFERENCE_A);
    Frames(1);
    ASSERT_TRUE(logic->ArePointsSolved());
    mDialog->UpdateControls();
    EXPECT_TRUE(mDialog->GetDlgItem(IDC_AGI_ALIGN)->IsWindowEnabled());
    EXPECT_TRUE(mDialog->IsDlgButtonChecked(IDC_AGI_SELECTION_VALID));

    mDialog->CheckDlgButton(IDC_AGI_PICK_B, 1);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_PICK_B);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_ALIGN);
    const double expected = std::atan2(200.0, 1000.0) * 180 / 3.141592653589793;
    double turned = 0;
    for (double angle : Values().alignment.mRotate)
    {
        turned = std::max(turned, std::fabs(angle));
    }
    EXPECT_NEAR(turned, expected, 0.1) << "the rise along x is turned away";
    EXPECT_EQ(mDialog->GetPick(1), 0) << "aligning releases the pick";
    EXPECT_EQ(logic->GetPickIndex(), -1);
}

// The factor 100 x typed distance / measured distance takes the typed metres into the viewer's centimetres: after
// "Ausrichten" the longer typed distance is the distance of the two points as the viewer shows them, and the other
// one's error is its deviation in percent.
TEST_F(AgiImportDlgTest, AligningMakesTheLongerTypedDistanceTheShownOneInCentimetres)
{
    TestSupport::TemporaryFolder folder("agi-align-scale");
    Open(0);
    Load(WriteBoxObj(folder.Path(), "scene"));
    ASSERT_EQ(mDialog->IsMeshLoaded(), 1);
    ObjViewer::VeskLogic* logic = Logic();
    // Three points on the box's top in the mesh's own axes (engine y up), picked and handed to the dialog.
    const ObjViewer::VeskLogic::Vector picked[3] = {{-100, 40, 50, 0}, {100, 40, 50, 0}, {-100, 40, -50, 0}};
    for (int i = 0; i < 3; ++i)
    {
        logic->solver.SetPickedPoint(i, picked[i]);
        logic->pointSet[i] = true;
        Values().alignment.mPointSet[i] = 1;
    }
    mView->Refresh();
    Values().alignment.mDistance[1] = 10; // A to B: 10 m
    Values().alignment.mDistance[2] = 4;  // A to C: 4 m, where the points lie half as far apart as A and B
    mDialog->CheckRadioButton(IDC_AGI_REFERENCE_A, IDC_AGI_REFERENCE_C, IDC_AGI_REFERENCE_A);
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_REFERENCE_A);
    Frames(1);
    ASSERT_TRUE(logic->ArePointsSolved());
    mDialog->SendMessage(WM_COMMAND, IDC_AGI_ALIGN);
    Frames(1);
    auto shown = [&](int i, int j)
    {
        const ObjViewer::VeskLogic::Vector d = logic->GetDisplayPoint(i) - logic->GetDisplayPoint(j);
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    };
    EXPECT_NEAR(shown(1, 0), 1000.0, 0.5) << "10 m are 1000 cm in the viewer";
    EXPECT_NEAR(shown(2, 0), 500.0, 0.5) << "half of A to B, as picked";
    EXPECT_EQ(Values().alignment.mErrorText[1], "0.0");
    EXPECT_EQ(Values().alignment.mErrorText[2], "25.0") << "5 m shown for 4 m typed";
}

TEST_F(AgiImportDlgTest, ADialogTallerThanTheWorkAreaScrollsInStepsOfFourPixels)
{
    // The desktop's work area is 1040 pixels high: the vehicle dialog made 1300 high does not fit.
    RegisterAgiImportResources();
    const AfxDlgTemplate original = *AfxFindDialogTemplate(IDD_AGI_FAHRZEUG);
    AfxDlgTemplate tall = original;
    tall.rect.bottom = tall.rect.top + 1300;
    AfxSetDialogTemplate(IDD_AGI_FAHRZEUG, tall);
    Open(1);
    AfxSetDialogTemplate(IDD_AGI_FAHRZEUG, original);
    CRect window, client;
    mDialog->GetWindowRect(&window);
    mDialog->GetClientRect(&client);
    EXPECT_EQ(window.Height(), 832) << "80 % of the work area";
    EXPECT_EQ(mDialog->GetScrollPage(), (1300 - client.Height()) / 4);
    EXPECT_EQ(mDialog->GetScrollMaximum(), mDialog->GetScrollPage());
    EXPECT_EQ(mDialog->GetScrollPosition(), 0);

    CWnd* reset = mDialog->GetDlgItem(IDC_AGI_RESET);
    CRect before, after;
    reset->GetWindowRect(&before);
    mDialog->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    mDialog->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    reset->GetWindowRect(&after);
    EXPECT_EQ(mDialog->GetScrollPosition(), 2);
    EXPECT_EQ(after.top, before.top - 8) << "two steps of four pixels";
    mDialog->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(mDialog->GetScrollPosition(), mDialog->GetScrollMaximum());
    mDialog->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(mDialog->GetScrollPosition(), mDialog->GetScrollMaximum()) << "no further than the end";
    mDialog->SendMessage(WM_VSCROLL, SB_TOP);
    reset->GetWindowRect(&after);
    EXPECT_EQ(mDialog->GetScrollPosition(), 0);
    EXPECT_EQ(after.top, before.top) << "back where it started";
}

TEST(AgiCrop, TheFineRenderKeepsTheCropsAspectWithinTheLargestSide)
{
    const struct
    {
        const char* what;
        AgiCrop crop;
        unsigned int size;
    } rows[] = {
        {"an all-white render keeps the whole frame", {0, 0, 2048, 2048}, 8191},
        {"four times as wide as high: 16383 x 4095", {0, 768, 2048, 1280}, 16383},
        {"a quarter of the frame, square", {512, 512, 1536, 1536}, 8191},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CAgiImportDlg::CropRenderSize(row.crop, CAgiImportDlg::RenderSizes{}), row.size);
    }
    // A 5 x 4 RGB picture, white but for two pixels.
    unsigned char pixels[4][5][3];
    std::memset(pixels, 255, sizeof pixels);
    pixels[1][1][0] = 0;
    pixels[2][3][2] = 254;
    const AgiCrop bounds = CAgiImportDlg::ContentBounds(&pixels[0][0][0], 5, 4, 15, 3);
    EXPECT_EQ(bounds.left, 1);
    EXPECT_EQ(bounds.top, 1);
    EXPECT_EQ(bounds.right, 4) << "one past the last column";
    EXPECT_EQ(bounds.bottom, 3);
    std::memset(pixels, 255, sizeof pixels);
    const AgiCrop white = CAgiImportDlg::ContentBounds(&pixels[0][0][0], 5, 4, 15, 3);
    EXPECT_EQ(white.right, 5);
    EXPECT_EQ(white.bottom, 4);
}

// The mesh of a package file, reloaded through a collection of its own; null when the package or "Mesh0" is missing.
struct ReloadedMesh
{
    Vesk::UInt32 vertices = 0;
    Vesk::UInt32 indices = 0;
    bool found = false;
};

ReloadedMesh ReloadPackageMesh(const std::string& file)
{
    ReloadedMesh result;
    const ReloadedPackage reloaded(file);
    if (reloaded.Package() != nullptr)
    {
        if (const auto* mesh =
                dynamic_cast<const Vesk::Resource::IMesh*>(reloaded.Package()->GetObject(Vesk::String("Mesh0"))))
        {
            result = {mesh->GetNumberOfVertices(0), mesh->GetNumberOfIndices(0), true};
        }
    }
    return result;
}

// The mean of the larger of red and blue, and of green, over the middle rows of a top-view colour picture.
struct TopViewColours
{
    double redOrBlue = 0, green = 0;
};

// A copy goes to the test's temporary folder as a PNG under the name given, to be looked at.
TopViewColours MiddleOfTopView(const std::string& path, const std::string& pngName)
{
    Vesk::Data bytes;
    TopViewColours colours;
    EXPECT_TRUE(Vesk::Util::ReadFileToData(Vesk::String(path.c_str()), bytes, 0));
    const std::unique_ptr<Vesk::IVideoSurface> picture(Vesk::Util::DecodeJpgFile(
        Vesk::ConstData(bytes.GetData(), bytes.GetByteSize()), 0, Vesk::IEnums::PixelFormat::R8_G8_B8));
    if (picture == nullptr)
    {
        ADD_FAILURE() << "no picture " << path;
        return colours;
    }
    Vesk::Util::WritePngImageToFile(Vesk::String((testing::TempDir() + pngName).c_str()), picture.get(),
                                    Vesk::IEnums::CompressionType::LOSSLESS);
    const Vesk::UInt32 width = picture->GetSizeX(), height = picture->GetSizeY();
    int count = 0;
    for (Vesk::UInt32 y = height * 7 / 16; y < height * 9 / 16; ++y)
    {
        for (Vesk::UInt32 x = width / 8; x < width * 7 / 8; ++x)
        {
            const Vesk::UInt8* pixel = picture->GetPixels().GetData() + y * picture->GetBytesPerRow() + x * 3;
            colours.redOrBlue += std::max(pixel[0], pixel[2]);
            colours.green += pixel[1];
            ++count;
        }
    }
    colours.redOrBlue /= count;
    colours.green /= count;
    return colours;
}

TEST_F(AgiImportDlgTest, AnImportEndToEndExportsAPackageThatReloadsWithTheSameMesh)
{
    const struct
    {
        const char* what;
        int importMode;
        bool topView;
    } rows[] = {
        {"an accident sketch, with its top view", 0, true},
        {"a vehicle, without", 1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        TestSupport::TemporaryFolder folder("agi-export");
        const std::string obj = WriteBoxObj(folder.Path(), "scene");
        std::unique_ptr<Vesk::Resource::ObjResource> source;
        TestSupport::PrintedToStderr(
            [&] { source.reset(Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(obj.c_str()))); });
        ASSERT_NE(source, nullptr);

        Open(row.importMode);
        Load(obj);
        ASSERT_EQ(mDialog->IsMeshLoaded(), 1);
        if (row.importMode == 0)
        {
            // From above and far enough back to see all of the sketch, which the dialog shows at its landscape scale.
            Logic()->SetCameraElevation(-50);
            Logic()->SetCameraDistance(50000.0f / 3.0f);
        }
        Frames(2);
        C3D_Vesk* host = mView->GetHost();
        ASSERT_TRUE(host->CaptureFrame());
        HostTest::WriteCaptureToPng(*host, row.importMode == 0 ? "agi_import_sketch.png" : "agi_import_vehicle.png");
        if (row.importMode == 0)
        {
            // The box's top face shows the red and blue checks of its texture: a red one in the third row and column.
            const std::array<Vesk::UInt8, 4> top =
                HostTest::PixelAt(host->GetCaptureData(), host->GetCapturePitch(), 655, 417);
            EXPECT_GT(std::max(top[0], top[2]), top[1] + 40) << "red or blue over green";
        }
        else
        {
            // The box's face shows its texture of red and blue checks, mixed to purple at this distance.
            const std::array<Vesk::UInt8, 4> face =
                HostTest::PixelAt(host->GetCaptureData(), host->GetCapturePitch(), host->GetCaptureWidth() / 2, 300);
            EXPECT_GT(face[2], face[1] + 20) << "red above green";
            EXPECT_GT(face[0], face[1] + 20) << "blue above green";
        }

        const std::string package = folder.Path("out/scene.veskpkg");
        ASSERT_EQ(::mkdir(folder.Path("out").c_str(), 0755), 0);
        // What an earlier export left: checked for a lock, then replaced.
        folder.WriteFile("out/scene.veskpkg", "earlier");
        if (row.topView)
        {
            folder.WriteFile("out/scene.info.txt", "earlier");
        }
        CAfxQuestions::Get().PushFileAnswer(package.c_str());
        const HWND frame = mFrame->GetSafeHwnd();
        std::string printed = TestSupport::PrintedToStderr([&] { mDialog->SendMessage(WM_COMMAND, IDOK); });
        Pump();
        EXPECT_FALSE(::IsWindow(frame)) << "a successful export closes the import";
        mFrame = nullptr;

        const ReloadedMesh reloaded = ReloadPackageMesh(package);
        ASSERT_TRUE(reloaded.found) << printed;
        EXPECT_EQ(reloaded.vertices, source->GetNumberOfVertices(0));
        EXPECT_EQ(reloaded.indices, source->GetNumberOfIndices(0));
        EXPECT_FALSE(Exists(folder.Path("out/scene.veskres"))) << "the package folder is removed";
        EXPECT_FALSE(Exists(folder.Path("out/scene_c.veskpkg"))) << "the lock check's copy went back";
        EXPECT_FALSE(Exists(folder.Path("out/scene_c.info.txt")));
        for (const char* sibling : {"out/scene.color.jpg", "out/scene.depth.png", "out/scene.info.txt"})
        {
            EXPECT_EQ(Exists(folder.Path(sibling)), row.topView) << sibling;
        }
        if (row.topView)
        {
            // The top view shows the box's textured top, 200 x 100 across the middle rows: red and blue checks.
            const TopViewColours colours =
                MiddleOfTopView(folder.Path("out/scene.color.jpg"), "agi_import_sketch_top_view.png");
            EXPECT_GT(colours.redOrBlue, colours.green + 40) << "the texture, not the plain mesh colour";
        }
        if (row.topView)
        {
            const std::string info = TestSupport::ReadWholeFile(folder.Path("out/scene.info.txt"));
            EXPECT_FALSE(info.empty());
            EXPECT_NE(info, "earlier") << "written anew";
        }
    }
}

TEST_F(AgiImportDlgTest, TheHighQualityExportRendersTheCropOfTheCoarseTopViewFinely)
{
    TestSupport::TemporaryFolder folder("agi-fine");
    const bool highQuality = KesCfg.mAgiScaling;
    KesCfg.mAgiScaling = true;
    CAgiImportDlg::Sizes() = CAgiImportDlg::RenderSizes{64, 64, 128};
    Open(0);
    Load(WriteBoxObj(folder.Path(), "scene"));
    ASSERT_EQ(mDialog->IsMeshLoaded(), 1);
    CAfxQuestions::Get().PushFileAnswer(folder.Path("scene.veskpkg").c_str());
    const std::string printed = TestSupport::PrintedToStderr([&] { mDialog->SendMessage(WM_COMMAND, IDOK); });
    Pump();
    mFrame = nullptr;
    KesCfg.mAgiScaling = highQuality;
    EXPECT_TRUE(ReloadPackageMesh(folder.Path("scene.veskpkg")).found) << printed;
    // The colour picture is the crop of a render of about 128 x 128 pixels: no side beyond 256, none empty. The
    // coarse top view shows the 200 x 100 box on white across its whole width and half its height: the crop keeps
    // the box, twice as wide as high, and the texture fills it.
    Vesk::Data bytes;
    ASSERT_TRUE(Vesk::Util::ReadFileToData(Vesk::String(folder.Path("scene.color.jpg").c_str()), bytes, 0));
    Vesk::Util::ImageInfo info;
    ASSERT_TRUE(Vesk::Util::GetJpgFileInfo(Vesk::ConstData(bytes.GetData(), bytes.GetByteSize()), info));
    EXPECT_GT(info.sizeX, 0u);
    EXPECT_LE(info.sizeX, 256u);
    EXPECT_LE(info.sizeY, 256u);
    EXPECT_NEAR(static_cast<double>(info.sizeX) / info.sizeY, 2.0, 0.2) << info.sizeX << " x " << info.sizeY;
    const TopViewColours colours = MiddleOfTopView(folder.Path("scene.color.jpg"), "agi_import_sketch_fine.png");
    EXPECT_GT(colours.redOrBlue, colours.green + 40);
}

TEST_F(AgiImportDlgTest, AFailedConversionKeepsTheDialogOpen)
{
    TestSupport::TemporaryFolder folder("agi-fail");
    Open(1);
    Load(WriteBoxObj(folder.Path(), "car"));
    // A folder where the package file goes: the conversion cannot write it.
    ASSERT_EQ(::mkdir(folder.Path("car.veskpkg").c_str(), 0755), 0);
    TestSupport::TakeMessageBoxTexts();
    CAfxQuestions::Get().PushFileAnswer(folder.Path("car.veskpkg").c_str());
    TestSupport::PrintedToStderr([&] { mDialog->SendMessage(WM_COMMAND, IDOK); });
    EXPECT_TRUE(mDialog->IsWindowVisible());
    EXPECT_EQ(mDialog->IsMeshLoaded(), 1) << "the export may be asked again";
    EXPECT_EQ(TestSupport::TakeMessageBoxTexts(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(Exists(folder.Path("car.veskres/package.xml"))) << "what was built stays";
}

TEST_F(AgiImportDlgTest, TabAndEnterMoveThroughTheEditsOfTheMode)
{
    Open(1);
    const struct
    {
        const char* what;
        int uniform;
        UINT from, key, to;
    } rows[] = {
        {"move X to move Y", 1, IDC_AGI_MOVE_X, VK_TAB, IDC_AGI_MOVE_Y},
        {"scale X skips the coupled scales", 1, IDC_AGI_SCALE_X, VK_RETURN, IDC_AGI_ROTATE_X},
        {"scale X to scale Y when uncoupled", 0, IDC_AGI_SCALE_X, VK_TAB, IDC_AGI_SCALE_Y},
        {"the wheel radius back to move X", 1, IDC_AGI_WHEEL_RADIUS, VK_TAB, IDC_AGI_MOVE_X},
        {"a button outside the cycle keeps the focus", 1, IDC_AGI_LOAD, VK_TAB, IDC_AGI_LOAD},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mDialog->CheckDlgButton(IDC_AGI_UNIFORM, row.uniform);
        mDialog->SendMessage(WM_COMMAND, IDC_AGI_UNIFORM);
        CWnd* from = mDialog->GetDlgItem(row.from);
        from->SetFocus();
        MSG msg{};
        msg.hwnd = from->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = row.key;
        EXPECT_TRUE(mDialog->PreTranslateMessage(&msg)) << "consumed";
        EXPECT_EQ(::GetFocus(), mDialog->GetDlgItem(row.to)->GetSafeHwnd());
    }
}

TEST_F(AgiImportDlgTest, NoExportWithoutAMeshAndCancelClosesTheImport)
{
    Open(0);
    CAfxQuestions::Get().PushFileAnswer((testing::TempDir() + "never.veskpkg").c_str());
    mDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(mDialog->IsWindowVisible()) << "nothing happens without a mesh";
    CString unused;
    EXPECT_TRUE(CAfxQuestions::Get().TakeFileAnswer(unused)) << "the file dialog was not asked";
    const HWND frame = mFrame->GetSafeHwnd();
    CloseByCancel();
    EXPECT_FALSE(::IsWindow(frame));
}
} // namespace AgiImportDlgTests
