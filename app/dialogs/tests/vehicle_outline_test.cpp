// The geometry dialog's outline drawing, 3D model, defaults and the views it keeps in step (movie view, 3D view,
// collision view, assistant), with views that record what they are asked.
#include "app/dialogs/dimension_dlg.h"
#include "app/dialogs/dxf_contour_fit.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "app/dialogs/vehicle_views.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/fzg_datenbank.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/mv_dxf.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/mfc/questions.h"

#include "testing/desktop/questions.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DialogTesting;

// A movie view's vehicles and a 3D view as the dialogs see them; every request is written down.
class RecordingViews : public IVehicleViews, public ICollisionViews
{
public:
    explicit RecordingViews(CKesData& data)
    {
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            mFzg[n] = std::make_unique<CMvFzg>(&data, n, "Fzg");
        }
    }
    CMvFzg* GetMovieFzg(int n) override { return mMovie ? mFzg[n].get() : nullptr; }
    void MirrorMovieObject(CMvObject* object, double fx, double fy) override
    {
        mCalls.push_back("MirrorMovieObject " + std::to_string(fx) + " " + std::to_string(fy));
    }
    void RefreshMovie() override { mCalls.push_back("RefreshMovie"); }
    void RemoveMovieTrailers(int n) override { mCalls.push_back("RemoveMovieTrailers " + std::to_string(n)); }
    bool HasMovieView() override { return mMovie; }
    bool Has3DView() override { return m3D; }
    void Update3DFzg(int n, int kind) override
    {
        mCalls.push_back("Update3DFzg " + std::to_string(n) + " " + std::to_string(kind));
    }
    void Update3DTwoWheeler(int n) override { mCalls.push_back("Update3DTwoWheeler " + std::to_string(n)); }
    void StartValuesChanged(int n) override { mCalls.push_back("StartValuesChanged " + std::to_string(n)); }

    bool Called(const std::string& call) const { return std::find(mCalls.begin(), mCalls.end(), call) != mCalls.end(); }

    bool mMovie = true;
    bool m3D = false;
    std::unique_ptr<CMvFzg> mFzg[CKesData::kFahrzeuge];
    std::vector<std::string> mCalls;
};

// A closed polygon as DXF lines (drawing units: metres).
void WriteDxf(const std::string& path, const std::vector<MvPoint>& points)
{
    std::ofstream out(path);
    out << "0\nSECTION\n2\nENTITIES\n";
    for (size_t i = 0; i < points.size(); ++i)
    {
        const MvPoint a = points[i];
        const MvPoint b = points[(i + 1) % points.size()];
        out << "0\nLINE\n8\n0\n10\n" << a.x << "\n20\n" << a.y << "\n11\n" << b.x << "\n21\n" << b.y << "\n";
    }
    out << "0\nENDSEC\n0\nEOF\n";
}

// A closed polyline after a stray line far behind it, as drawings often start with a construction line.
void WriteClosedDxf(const std::string& path, const std::vector<MvPoint>& points)
{
    std::ofstream out(path);
    out << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n-20\n20\n-5\n11\n-19\n21\n5\n";
    out << "0\nLWPOLYLINE\n8\n0\n90\n" << points.size() << "\n70\n1\n";
    for (const MvPoint& p : points)
    {
        out << "10\n" << p.x << "\n20\n" << p.y << "\n";
    }
    out << "0\nENDSEC\n0\nEOF\n";
}

// A 4.5 m body, 1.8 m wide, with 0.2 m mirrors on both sides 3.0 to 3.1 m from its rear.
std::vector<MvPoint> CarWithMirrors()
{
    return {{0, -0.9},  {3.0, -0.9}, {3.0, -1.1}, {3.1, -1.1}, {3.1, -0.9}, {4.5, -0.9},
            {4.5, 0.9}, {3.1, 0.9},  {3.1, 1.1},  {3.0, 1.1},  {3.0, 0.9},  {0, 0.9}};
}

// A motorcycle seen from above, `length` by `width`, from (x0, y0): flat rear, pointed front, straight sides.
std::vector<MvPoint> TwoWheeler(double x0, double y0, double length, double width)
{
    const double l = length, w = width;
    return {{x0, y0 + 0.125 * w},    {x0 + 0.15 * l, y0},     {x0 + 0.75 * l, y0}, {x0 + l, y0 + 0.5 * w},
            {x0 + 0.75 * l, y0 + w}, {x0 + 0.15 * l, y0 + w}, {x0, y0 + 0.875 * w}};
}

CKfzDaten Motorcycle()
{
    CKfzDaten k;
    k.mFzgArt = CKfzDaten::Motorrad;
    k.mLaenge = 2.1, k.mBreite = 0.8, k.mRadstand = 1.45, k.mUeberhangVorn = 0.35;
    k.mDrehpunktAbstand = 1.45, k.mRadRadiusVorn = 0.32;
    return k;
}

std::vector<MvPoint> Rectangle(double x0, double y0, double length, double width)
{
    return {{x0, y0}, {x0 + length, y0}, {x0 + length, y0 + width}, {x0, y0 + width}};
}

class VehicleOutline : public GeometryDialogTest
{
protected:
    void SetUp() override
    {
        GeometryDialogTest::SetUp();
        SetVehicleViews(&mViews);
        SetCollisionViews(&mViews);
    }
    void TearDown() override
    {
        CloseGeometryDialog();
        if (CSimuBasDlg* dialog = CSimuBasDlg::GetInstance())
        {
            dialog->DestroyWindow();
        }
        SetVehicleViews(nullptr);
        SetCollisionViews(nullptr);
        KesCfg.mLinksVerkehr = false;
        SetProgramFolder(CString());
        GeometryDialogTest::TearDown();
    }
    // The database index of the model whose type contains `type`, with the shipped database as the program's.
    int ShippedModel(const char* type)
    {
        std::filesystem::create_directory_symlink(KES_SOURCE_DIR "/assets/vehicles", mRoot.Path("Fahrzeuge"));
        SetProgramFolder(CString(mRoot.Path().c_str()));
        CFzgDatenbank db;
        db.Laden(CFzgDatenbank::GetFahrzeugOrdner());
        for (size_t i = 0; i < db.GetEintraege().size(); ++i)
        {
            if (db.GetEintraege()[i].mDaten.mTyp.Find(type) >= 0)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static void Click(CWnd* dialog, UINT id) { AfxUserClick(dialog->GetDlgItem(static_cast<int>(id))); }

    const TestSupport::TemporaryFolder mRoot{"kes-outline"};
    RecordingViews mViews{mData};
};

// Front and rear radii are the largest of the rays up to 0.9 degrees off the axis, so a flat end lies up to
// r (1 / cos 0.9 deg - 1) further out: 0.3 mm on a 4.5 m body. Contour points are compared to half a millimetre.
constexpr double kContourCm = 0.05;

// The contour of a body drawn as a plain rectangle lies on the body rectangle: front at half the wheelbase plus the
// overhang ahead of the middle of the wheelbase, rear a length behind that, sides at half the width.
TEST_F(VehicleOutline, ContourFitsTheBodyRectangleWhereverTheDrawingHasItsOrigin)
{
    struct Case
    {
        const char* what;
        double x0, y0;
    } const cases[] = {
        {"drawing centred on its origin", -2.25, -0.9},
        {"drawing from its rear right corner (as the database draws them)", 0.0, -0.9},
        {"drawing in the first quadrant", 3.0, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = mRoot.Path("body.dxf");
        WriteDxf(path, Rectangle(c.x0, c.y0, 4.5, 1.8));
        CKfzDaten k;
        k.mLaenge = 4.5, k.mBreite = 1.8, k.mRadstand = 2.7, k.mUeberhangVorn = 0.9;
        ASSERT_TRUE(DxfContourFit::FitVehicle(k, path.c_str()));
        const double front = (2.7 / 2.0 + 0.9) * 100.0;
        EXPECT_NEAR(k.mKontur[0][0], front, kContourCm);
        EXPECT_NEAR(k.mKontur[0][1], 0.0, 1e-9);
        EXPECT_NEAR(k.mKontur[48][0], front - 450.0, kContourCm);
        EXPECT_NEAR(k.mKontur[24][1], 90.0, kContourCm);
        EXPECT_NEAR(k.mKontur[72][1], -90.0, kContourCm);
        for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
        {
            const double x = k.mKontur[i][0], y = k.mKontur[i][1];
            const bool onEnd = std::fabs(x - front) < kContourCm || std::fabs(x - (front - 450.0)) < kContourCm;
            const bool onSide = std::fabs(std::fabs(y) - 90.0) < kContourCm;
            EXPECT_TRUE(onEnd || onSide) << "point " << i << " at " << x << ", " << y;
        }
        EXPECT_NEAR(k.mUmrissSkalaX, 1.0, 1e-12) << "a drawing in metres keeps its size";
        EXPECT_NEAR(k.mUmrissUrsprungX, front / 100.0 - 2.25 - (c.x0 + 2.25), 1e-9);
        EXPECT_EQ(k.mSpiegelKorrektur, 0.0);
    }
}

// Outside mirrors widen a drawing near the front; kinds that have them are measured across the body instead.
TEST_F(VehicleOutline, MirrorCorrectionNarrowsTheDrawingToTheBody)
{
    const std::string path = mRoot.Path("mirrors.dxf");
    WriteDxf(path, CarWithMirrors());
    struct Case
    {
        const char* what;
        int kind;
        double correction;
    } const cases[] = {
        {"a car: strip at a third of the length, 1.8 of 2.2", CKfzDaten::Pkw, -0.4},
        {"a bus as well", CKfzDaten::Bus, -0.4},
        {"a tractor is not measured", CKfzDaten::Traktor, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten k;
        k.mFzgArt = c.kind;
        k.mLaenge = 4.5, k.mBreite = 1.8, k.mRadstand = 2.7, k.mUeberhangVorn = 0.9;
        CMvDxf dxf(nullptr, "", path.c_str(), 1, 0);
        EXPECT_NEAR(DxfContourFit::MirrorCorrection(dxf, k), c.correction, 1e-9);
        ASSERT_TRUE(DxfContourFit::FitVehicle(k, path.c_str()));
        EXPECT_NEAR(k.mUmrissSkalaY, 1.8 / (2.2 + c.correction), 1e-9) << "the body fills the width";
    }
}

TEST_F(VehicleOutline, AnUnreadableDrawingLeavesTheVehicleAlone)
{
    WriteDxf(mRoot.Path("line.dxf"), {{0, 0}, {4, 0}});
    std::ofstream(mRoot.Path("garbage.dxf")) << "not a drawing";
    for (const char* file : {"missing.dxf", "line.dxf", "garbage.dxf"})
    {
        SCOPED_TRACE(file);
        CKfzDaten k;
        const CKfzDaten before = k;
        EXPECT_FALSE(DxfContourFit::FitVehicle(k, mRoot.Path(file).c_str()));
        EXPECT_EQ(k, before);
        CKfzDaten bike = Motorcycle();
        const CKfzDaten bikeBefore = bike;
        EXPECT_FALSE(DxfContourFit::FitTwoWheeler(bike, mRoot.Path(file).c_str()));
        EXPECT_EQ(bike, bikeBefore);
    }
}

// A two-wheeler's outline becomes its shape radii: x of the front quarters in 0..1 and of the rear ones in -1..0,
// each quarter spanning its whole range; y of the left half in 0..1 and of the right half in -1..0. Where the
// drawing has its origin does not matter, and a stray line ahead of the outline is not measured.
TEST_F(VehicleOutline, TwoWheelerShapeRadiiAreNormalisedQuarterByQuarter)
{
    struct Case
    {
        const char* what;
        double x0, y0;
    } const cases[] = {
        {"drawing from its rear right corner", 0.0, -0.4},
        {"drawing centred on its origin", -1.05, -0.4},
        {"drawing in the first quadrant", 3.0, 2.0},
    };
    CKfzDaten first;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = mRoot.Path("bike.dxf");
        WriteClosedDxf(path, TwoWheeler(c.x0, c.y0, 2.1, 0.8));
        CKfzDaten k = Motorcycle();
        ASSERT_TRUE(DxfContourFit::FitTwoWheeler(k, path.c_str()));
        const double* x = k.mShapeRadiiX;
        const double* y = k.mShapeRadiiY;
        // Each quarter spans its range; the last value of the fourth, which had its largest, repeats the second.
        for (int g = 0; g < 4; ++g)
        {
            const double* begin = x + 24 * g;
            const bool rear = g == 1 || g == 2;
            EXPECT_EQ(*std::min_element(begin, begin + 24), rear ? -1.0 : 0.0) << "quarter " << g;
            if (g == 3)
            {
                EXPECT_LE(*std::max_element(begin, begin + 24), 1.0);
            }
            else
            {
                EXPECT_EQ(*std::max_element(begin, begin + 24), rear ? 0.0 : 1.0) << "quarter " << g;
            }
        }
        EXPECT_EQ(x[95], x[1]);
        EXPECT_EQ(x[0], 1.0) << "straight ahead is the front";
        EXPECT_NEAR(*std::min_element(y, y + 48), 0.0, 1e-12);
        EXPECT_NEAR(*std::max_element(y, y + 48), 1.0, 1e-12);
        EXPECT_NEAR(*std::min_element(y + 48, y + 96), -1.0, 1e-12);
        EXPECT_NEAR(*std::max_element(y + 48, y + 96), 0.0, 1e-12);
        for (int i = 1; i < 48; ++i)
        {
            EXPECT_NEAR(y[i], -y[96 - i], 1e-9) << "a symmetric drawing, direction " << i;
        }
        EXPECT_NEAR(k.mUmrissSkalaX, 1.0, 1e-9) << "the stray line is not part of the extent";
        if (c.x0 == 0.0)
        {
            first = k;
        }
        for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
        {
            EXPECT_NEAR(x[i], first.mShapeRadiiX[i], 1e-9) << i;
            EXPECT_NEAR(y[i], first.mShapeRadiiY[i], 1e-9) << i;
        }
    }
}

// The drawing is stretched to the vehicle; only a drawing at the vehicle's own size (both scales 1 within 0.001)
// gives the vehicle its measured length and width.
TEST_F(VehicleOutline, TwoWheelerTakesTheMeasuredSizeOnlyFromADrawingAtItsSize)
{
    struct Case
    {
        const char* what;
        double length, width, y0;
        double scaleX, scaleY, originY;
        double vehicleLength, vehicleWidth;
    } const cases[] = {
        {"0.05 % longer: measured", 2.101, 0.8, -0.4, 2.1 / 2.101, 1.0, 0.0, 2.101, 0.8},
        {"twice the size: placed, the size stays", 4.2, 1.6, 0.0, 0.5, 0.5, -0.4, 2.1, 0.8},
        {"1 % wider: the size stays", 2.1, 0.808, -0.404, 1.0, 0.8 / 0.808, 0.0, 2.1, 0.8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = mRoot.Path("bike.dxf");
        WriteClosedDxf(path, TwoWheeler(0.0, c.y0, c.length, c.width));
        CKfzDaten k = Motorcycle();
        ASSERT_TRUE(DxfContourFit::FitTwoWheeler(k, path.c_str()));
        EXPECT_NEAR(k.mUmrissSkalaX, c.scaleX, 1e-9);
        EXPECT_NEAR(k.mUmrissSkalaY, c.scaleY, 1e-9);
        // Half the wheelbase plus the front wheel's radius, less half the stretched drawing.
        EXPECT_NEAR(k.mUmrissUrsprungX, 1.45 / 2.0 + 0.32 - c.length * c.scaleX / 2.0, 1e-9);
        EXPECT_NEAR(k.mUmrissUrsprungY, c.originY, 1e-9);
        EXPECT_NEAR(k.mLaenge, c.vehicleLength, 2e-4) << "a flat end measured up to 0.9 degrees off the axis";
        EXPECT_NEAR(k.mBreite, c.vehicleWidth, 1e-9);
        EXPECT_EQ(k.mSpiegelKorrektur, 0.0);
    }
}

// The front and rear lengths are measured from the middle of the wheelbase, where the contour has its origin.
TEST_F(VehicleOutline, BodyReachIsMeasuredFromTheMiddleOfTheWheelbase)
{
    const CKfzDaten::BodyReach reach = Motorcycle().Calc_Lv_Lh_HB(false, false);
    EXPECT_DOUBLE_EQ(reach.Front, 1.45 / 2.0 + 0.35);
    EXPECT_DOUBLE_EQ(reach.Rear, 2.1 - reach.Front);
    EXPECT_DOUBLE_EQ(reach.HalfWidth, 0.4);
    CKfzDaten car;
    car.FillDefaultKarosserie(car.mFzgArt, false);
    const CKfzDaten::BodyReach carReach = car.Calc_Lv_Lh_HB(false, false);
    EXPECT_NEAR(car.mKontur[0][0], carReach.Front * 100.0, 1e-6) << "the default body's front";
    EXPECT_NEAR(car.mKontur[48][0], -carReach.Rear * 100.0, 1e-6) << "and its rear";
}

// A shipped motorcycle with its drawing: the import fits its shape radii.
TEST_F(VehicleOutline, DatabaseImportFitsATwoWheelersShapeRadii)
{
    const int bike = ShippedModel("R 1250");
    ASSERT_GE(bike, 0);
    CFzgGeometrie* dialog = Open(1);
    ASSERT_TRUE(dialog->ImportFromDatabase(bike));
    const CKfzDaten& k = mData.KfzDat(1);
    ASSERT_TRUE(k.IsZweirad());
    EXPECT_EQ(k.mShapeRadiiX[0], 1.0);
    EXPECT_EQ(*std::min_element(k.mShapeRadiiY + 48, k.mShapeRadiiY + 96), -1.0);
    EXPECT_EQ(k.mShapeRadiiX[95], k.mShapeRadiiX[1]);
    EXPECT_GT(k.mUmrissSkalaY, 0.0) << "two-wheelers are not mirrored";
}

// A database model with a drawing: its contour is fitted while a movie view shows the vehicle, and left-hand traffic
// mirrors the vehicle and its outline.
TEST_F(VehicleOutline, DatabaseImportFitsTheDrawingAndMirrorsForLeftHandTraffic)
{
    const int golf = ShippedModel("Golf");
    ASSERT_GE(golf, 0);
    struct Case
    {
        const char* what;
        bool movie, leftHand;
        bool fitted, mirrored;
    } const cases[] = {
        {"movie view open: fitted", true, false, true, false},
        {"no movie view: the default body stays", false, false, false, false},
        {"left-hand traffic: vehicle and outline mirrored", true, true, true, true},
        {"left-hand traffic without a movie view: the outline alone", false, true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mViews.mMovie = c.movie;
        mViews.mCalls.clear();
        KesCfg.mLinksVerkehr = c.leftHand;
        mData.mAssistent.StartNewTutorial(KesAssist::StepVehicleData);
        ASSERT_EQ(mData.mAssistent.GetCurrentStep()->mPageId, KesAssist::StepVehicleData);
        mData.KfzDat(3).mDxfDatei2 = "vorher-nachher.dxf";
        mData.KfzDat(3).mRadstand = 9.0;
        CFzgGeometrie* dialog = Open(3);
        ASSERT_TRUE(dialog->ImportFromDatabase(golf));
        const CKfzDaten& k = mData.KfzDat(3);
        EXPECT_TRUE(k.mDxfDatei2.IsEmpty()) << "the earlier vehicle's drawing after a collision";
        EXPECT_EQ(k.mRadPos[1][0], -k.mRadstand / 2.0) << "the wheels stand on the imported axles";
        EXPECT_EQ(mData.mSichtLin.VehicleCameraX[3], -5.0 * k.mRadstand);
        const double front = (k.mRadstand / 2.0 + k.mUeberhangVorn) * 100.0;
        if (c.fitted)
        {
            EXPECT_NEAR(k.mKontur[0][0], front, kContourCm);
            EXPECT_NEAR(k.mKontur[48][0], front - k.mLaenge * 100.0, kContourCm);
            EXPECT_NEAR(k.mKontur[24][1], k.mBreite * 50.0, kContourCm);
        }
        else
        {
            CKfzDaten body = k;
            body.FillDefaultKarosserie(body.mFzgArt, false);
            EXPECT_EQ(k.mKontur[10][1], body.mKontur[10][1]);
        }
        EXPECT_EQ(k.mUmrissSkalaY < 0.0, c.mirrored);
        EXPECT_EQ(mViews.Called("MirrorMovieObject 0.000000 -1.000000"), c.mirrored && c.movie);
        EXPECT_NE(mData.mAssistent.GetCurrentStep()->mPageId, KesAssist::StepVehicleData)
            << "the assistant's vehicle-data page moves on";
        dialog->DestroyWindow();
    }
}

// The tutorial's vehicle pages follow the vehicle dialog for the vehicle chosen in the tutorial: choosing the kind,
// taking the data from the database and going on from it to another vehicle whose maker is known.
TEST_F(VehicleOutline, TheTutorialsVehiclePagesFollowTheDialogForItsVehicle)
{
    const int golf = ShippedModel("Golf");
    ASSERT_GE(golf, 0);
    CAssistantStatus& tutorial = mData.mAssistent;
    tutorial.StartNewTutorial(KesAssist::StepVehicle)->mAnswer = 3;
    tutorial.CreateAndActivateNextStep(false);
    const auto page = [&tutorial] { return tutorial.GetCurrentStep()->mPageId; };
    ASSERT_EQ(page(), KesAssist::StepVehicleKind);
    const auto chooseKind = [](CFzgGeometrie* dialog, int kind)
    {
        dialog->GetDlgItem(IDC_GEO_ART)->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(kind));
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GEO_ART, CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_GEO_ART)->GetSafeHwnd()));
    };
    CFzgGeometrie* dialog = Open(2);
    chooseKind(dialog, CKfzDaten::Kleinbus);
    EXPECT_EQ(page(), KesAssist::StepVehicleKind) << "another vehicle's kind";
    dialog->SendMessage(UM_SELECT_FZG, 3, 0);
    ProcessEvents();
    chooseKind(dialog, CKfzDaten::Kleinbus);
    EXPECT_EQ(page(), KesAssist::StepVehicleData);
    ASSERT_TRUE(dialog->ImportFromDatabase(golf));
    EXPECT_EQ(page(), KesAssist::StepManufacturer);
    dialog->SendMessage(UM_SELECT_FZG, 5, 0);
    ProcessEvents();
    EXPECT_EQ(page(), KesAssist::StepManufacturer) << "the next vehicle has no data yet";
    dialog->SendMessage(UM_SELECT_FZG, 3, 0);
    ProcessEvents();
    mData.KfzDat(4).mHersteller = "Opel";
    dialog->SendMessage(UM_SELECT_FZG, 4, 0);
    ProcessEvents();
    EXPECT_EQ(page(), KesAssist::StepTimes) << "on from the tutorial's vehicle to one whose maker is known";
}

TEST_F(VehicleOutline, DefaultsResetTheVehicleToItsKindAndDeleteItsDrawings)
{
    CKfzDaten& stored = mData.KfzDat(2);
    stored.mFzgArt = CKfzDaten::Lkw;
    stored.mHersteller = "MAN";
    stored.mZuladung[1] = 80.0;
    stored.mZuladung[5] = 5000.0;
    stored.mAnhaengerFlag = 1;
    stored.mDxfDatei = "lkw.dxf";
    stored.mDxfDatei2 = "lkw-nachher.dxf";
    stored.mRadPos[4][0] = 9.0;
    stored.mModellDatei = "lkw.obj";
    stored.mModellNummer = 7;
    stored.mBremspedal[2] = 80.0;
    stored.mUmrissSkalaY = -1.0;
    mViews.mFzg[2]->SetDxf(new CMvDxf());
    CFzgGeometrie* dialog = Open(2);
    mListener.mGeoDat.clear();
    Click(dialog, IDC_GEO_STANDARD);
    ProcessEvents();
    const CKfzDaten& k = mData.KfzDat(2);
    CKfzDaten truck;
    truck.mFzgArt = CKfzDaten::Lkw;
    truck.SetDefaultsForKfzArt(mData, 2);
    EXPECT_EQ(k.mFzgArt, CKfzDaten::Lkw) << "the kind stays";
    EXPECT_EQ(k.mLaenge, truck.mLaenge);
    EXPECT_EQ(k.mLeerMasse, truck.mLeerMasse);
    EXPECT_TRUE(k.mHersteller.IsEmpty());
    EXPECT_EQ(k.mZuladung[1], 0.0);
    EXPECT_EQ(k.mZuladung[5], 0.0);
    EXPECT_EQ(k.mAnhaengerFlag, 0);
    EXPECT_EQ(k.mBremspedal[2], 0.0);
    EXPECT_EQ(k.mUmrissSkalaY, 1.0);
    EXPECT_TRUE(k.mDxfDatei.IsEmpty());
    EXPECT_TRUE(k.mDxfDatei2.IsEmpty()) << "the drawing after a collision goes too";
    EXPECT_TRUE(k.mModellDatei.IsEmpty());
    EXPECT_EQ(k.mModellNummer, 0);
    EXPECT_EQ(k.mRadPos[0][0], truck.mRadstand / 2.0) << "the wheels stand on the kind's axles";
    EXPECT_EQ(k.mRadPos[4][0], -truck.mRadstand / 2.0 - truck.mAchsabstand2);
    EXPECT_EQ(mData.mSichtLin.VehicleCameraX[2], 50.0 * truck.mRadstand) << "the driver sits over the front axle";
    EXPECT_EQ(mData.mAugpunkt[2][0], 50.0 * truck.mRadstand);
    EXPECT_EQ(mViews.mFzg[2]->GetDxf(), nullptr) << "the movie view's vehicle drops its drawing";
    EXPECT_TRUE(mViews.Called("RefreshMovie"));
    EXPECT_FALSE(dialog->GetDlgItem(IDC_MODELL_2D_LOESCHEN)->IsWindowEnabled());
    EXPECT_FALSE(dialog->GetDlgItem(IDC_MODELL_3D_LOESCHEN)->IsWindowEnabled());
    EXPECT_NE(std::find(mListener.mGeoDat.begin(), mListener.mGeoDat.end(), 2), mListener.mGeoDat.end());
}

TEST_F(VehicleOutline, OutlineDeleteButtonFollowsTheMovieViewsDrawing)
{
    struct Case
    {
        const char* what;
        const char* file;
        bool movieDrawing;
        bool enabled;
    } const cases[] = {
        {"neither", "", false, false},
        {"the vehicle names a drawing", "umriss.dxf", false, true},
        {"only the movie view's vehicle shows one", "", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mData.KfzDat(4).mDxfDatei = c.file;
        mViews.mFzg[4]->SetDxf(c.movieDrawing ? new CMvDxf() : nullptr);
        CFzgGeometrie* dialog = Open(4);
        EXPECT_EQ(dialog->GetDlgItem(IDC_MODELL_2D_LOESCHEN)->IsWindowEnabled() != FALSE, c.enabled);
        dialog->DestroyWindow();
    }

    // Deleting the drawing reaches the document and the vehicle's other windows.
    mData.KfzDat(4).mDxfDatei = "umriss.dxf";
    CFzgGeometrie* dialog = Open(4);
    mListener.mGeoDat.clear();
    Click(dialog, IDC_MODELL_2D_LOESCHEN);
    EXPECT_TRUE(mData.KfzDat(4).mDxfDatei.IsEmpty());
    EXPECT_EQ(mListener.mGeoDat, std::vector<int>{4});
}

// Choosing a drawing measures it: its extent becomes length and width, the contour is fitted and the movie view's
// vehicle shows the drawing; a cancelled choice changes nothing.
TEST_F(VehicleOutline, ChosenDrawingGivesTheSizeAndTheContour)
{
    const std::string path = mRoot.Path("van.dxf");
    WriteDxf(path, Rectangle(0.0, -1.0, 5.9, 2.0));
    mData.KfzDat(5).mRadstand = 3.6;
    mData.KfzDat(5).mUeberhangVorn = 1.0;
    CFzgGeometrie* dialog = Open(5);
    const CKfzDaten before = mData.KfzDat(5);
    Click(dialog, IDC_MODELL_2D);
    EXPECT_EQ(mData.KfzDat(5).mLaenge, before.mLaenge) << "cancelled";
    EXPECT_EQ(mViews.mFzg[5]->GetDxf(), nullptr);

    CAfxQuestions::Get().PushFileAnswer(path.c_str());
    Click(dialog, IDC_MODELL_2D);
    const CKfzDaten& k = mData.KfzDat(5);
    EXPECT_EQ(k.mDxfDatei, path.c_str());
    EXPECT_NEAR(k.mLaenge, 5.9, 1e-9);
    EXPECT_NEAR(k.mBreite, 2.0, 1e-9);
    EXPECT_NEAR(k.mKontur[0][0], (1.8 + 1.0) * 100.0, kContourCm);
    EXPECT_NEAR(k.mKontur[48][0], (2.8 - 5.9) * 100.0, kContourCm);
    ASSERT_NE(mViews.mFzg[5]->GetDxf(), nullptr);
    // The drawing sits on the scene vehicle's body, whose origin is the middle of the body (centimetres).
    const MvRect shown = mViews.mFzg[5]->GetMaxRect();
    EXPECT_NEAR(shown.left, -295.0, 1e-6);
    EXPECT_NEAR(shown.right, 295.0, 1e-6);
    EXPECT_NEAR(shown.top, 100.0, 1e-6);
    EXPECT_TRUE(dialog->GetDlgItem(IDC_MODELL_2D_LOESCHEN)->IsWindowEnabled());
}

// A chosen drawing is measured as the contour fit measures it: a stray construction line before the outline and the
// outside mirrors of a car neither lengthen nor widen the vehicle, so the fitted contour lies on the body.
TEST_F(VehicleOutline, ChosenDrawingIsMeasuredAcrossTheBody)
{
    const std::string path = mRoot.Path("car.dxf");
    WriteClosedDxf(path, CarWithMirrors());
    mData.KfzDat(4).mRadstand = 2.7;
    mData.KfzDat(4).mUeberhangVorn = 0.9;
    CFzgGeometrie* dialog = Open(4);
    CAfxQuestions::Get().PushFileAnswer(path.c_str());
    Click(dialog, IDC_MODELL_2D);
    const CKfzDaten& k = mData.KfzDat(4);
    EXPECT_NEAR(k.mLaenge, 4.5, 1e-9);
    EXPECT_NEAR(k.mBreite, 1.8, 1e-9);
    EXPECT_NEAR(k.mSpiegelKorrektur, -0.4, 1e-9);
    EXPECT_NEAR(k.mUmrissSkalaY, 1.0, 1e-9) << "the body keeps its drawn width";
    EXPECT_NEAR(k.mKontur[0][0], (1.35 + 0.9) * 100.0, kContourCm);
    EXPECT_NEAR(k.mKontur[24][1], 90.0, kContourCm);
    EXPECT_NEAR(k.mKontur[72][1], -90.0, kContourCm);
}

// A vehicle file loads through the dialog into the vehicle and the views, its wheels standing on the file's axles;
// a damaged file is named and changes nothing.
TEST_F(VehicleOutline, VehicleFileLoadsWithItsWheelsOnItsAxles)
{
    CKfzDaten van;
    van.mLaenge = 5.2, van.mRadstand = van.mDrehpunktAbstand = 3.5, van.mAchsabstand2 = 1.3;
    van.mLeerMasse = van.mEesMasse = 2100.0;
    van.mAnhaengerFlag = 1;
    van.mAnhaenger[0].mLeerMasse = 400.0, van.mAnhaenger[0].mBeladung = 250.0;
    const std::string good = mRoot.Path("van.dat");
    const std::string bad = mRoot.Path("bad.dat");
    ASSERT_TRUE(van.SaveFzgFile(good.c_str()));
    std::ofstream(bad) << "FZG-DATEN\nkaputt\n";
    mData.KfzDat(2).mName = "Zeugin";
    mData.KfzDat(2).mZuladung[0] = 80.0;
    CFzgGeometrie* dialog = Open(2);
    const CKfzDaten before = mData.KfzDat(2);
    TestSupport::TakeMessageBoxTexts();
    CAfxQuestions::Get().PushFileAnswer(bad.c_str());
    Click(dialog, 132);
    ProcessEvents();
    EXPECT_EQ(mData.KfzDat(2), before);
    EXPECT_EQ(TestSupport::TakeMessageBoxTexts(),
              std::vector<std::string>{FehlerMeldungText(1110, bad.c_str()).GetString()});

    // The file dialogs name what they do and offer the vehicle files.
    CAfxQuestions::Get().TakeRecords();
    Click(dialog, 132);
    Click(dialog, 133);
    const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text.rfind("open Fahrzeugdaten laden [Fzgdateien (*.dat)|*.dat|Alle Dateien (*.*)|*.*||]", 0),
              0u)
        << asked[0].text;
    EXPECT_EQ(asked[1].text.rfind("save Fahrzeugdaten speichern [Fzgdateien (*.dat)|*.dat|", 0), 0u) << asked[1].text;

    mListener.mGeoDat.clear();
    CAfxQuestions::Get().PushFileAnswer(good.c_str());
    Click(dialog, 132);
    ProcessEvents();
    const CKfzDaten& k = mData.KfzDat(2);
    EXPECT_EQ(k.mLaenge, 5.2);
    EXPECT_EQ(k.mName, "Zeugin") << "the party's name is not in the file";
    EXPECT_EQ(k.mRadPos[0][0], 1.75) << "front axle, half the wheelbase ahead of its middle";
    EXPECT_EQ(k.mRadPos[1][0], -1.75);
    EXPECT_EQ(k.mRadPos[4][0], -1.75 - 1.3) << "second rear axle";
    EXPECT_EQ(k.mGesamtMasse, 2100.0 + 80.0) << "the total follows the file's empty mass and the party's driver";
    EXPECT_EQ(k.mGesMasseZug, 2100.0 + 80.0 + 400.0 + 250.0) << "with the file's trailer";
    EXPECT_NE(std::find(mListener.mGeoDat.begin(), mListener.mGeoDat.end(), 2), mListener.mGeoDat.end());
}

TEST_F(VehicleOutline, Chosen3DModelIsKeptAndTheSceneRebuilt)
{
    mData.m3DAktiv = 1;
    mViews.m3D = true;
    CFzgGeometrie* dialog = Open(6);
    mListener.mMessages.clear();
    Click(dialog, IDC_MODELL_3D);
    EXPECT_TRUE(mData.KfzDat(6).mModellDatei.IsEmpty()) << "cancelled";
    const std::string model = mRoot.Path("pkw.obj");
    CAfxQuestions::Get().PushFileAnswer(model.c_str());
    mListener.mGeoDat.clear();
    Click(dialog, IDC_MODELL_3D);
    EXPECT_EQ(mData.KfzDat(6).mModellDatei, model.c_str());
    EXPECT_EQ(mData.m3DNeuAufbau[6], 1);
    EXPECT_NE(std::find(mListener.mGeoDat.begin(), mListener.mGeoDat.end(), 6), mListener.mGeoDat.end())
        << "the other windows of the vehicle take the model, so that they do not write the old one back";
    const Listener::Message changed{UM_FZG_GEOMETRY_CHANGED, 6, 0};
    EXPECT_NE(std::find(mListener.mMessages.begin(), mListener.mMessages.end(), changed), mListener.mMessages.end());
    EXPECT_TRUE(mViews.Called("Update3DTwoWheeler 6"));
    EXPECT_TRUE(dialog->GetDlgItem(IDC_MODELL_3D_LOESCHEN)->IsWindowEnabled());
    Click(dialog, IDC_MODELL_3D_LOESCHEN);
    EXPECT_FALSE(dialog->GetDlgItem(IDC_MODELL_3D_LOESCHEN)->IsWindowEnabled());
}

// The trailer boxes hand the towed units to the 3D view only while a movie view and a 3D view are open.
TEST_F(VehicleOutline, TrailerBoxRefitsTheTowedModelsInThe3DView)
{
    struct Case
    {
        const char* what;
        bool movie, view3d, handedOver;
    } const cases[] = {
        {"movie and 3D view", true, true, true},
        {"no 3D view", true, false, false},
        {"no movie view", false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mViews.mMovie = c.movie;
        mViews.m3D = c.view3d;
        mViews.mCalls.clear();
        mData.KfzDat(7).m3DFitDone[0] = mData.KfzDat(7).m3DFitDone[1] = 1;
        mData.KfzDat(7).mAnhaengerFlag = 0;
        CFzgGeometrie* dialog = Open(7);
        dialog->CheckDlgButton(IDC_ANHAENGER, BST_CHECKED);
        dialog->SendMessage(WM_COMMAND, IDC_ANHAENGER, 0);
        EXPECT_EQ(mData.KfzDat(7).mAnhaengerFlag, 1);
        EXPECT_EQ(mViews.mCalls == (std::vector<std::string>{"Update3DFzg 7 2", "Update3DFzg 7 1"}), c.handedOver);
        EXPECT_EQ(mData.KfzDat(7).m3DFitDone[0] == 0, c.handedOver);
        dialog->DestroyWindow();
    }
}

TEST_F(VehicleOutline, KindChangeUpdatesTheViews)
{
    mData.KfzDat(8).mFzgArt = CKfzDaten::LkwZug;
    mData.KfzDat(8).mAnhaengerFlag = 1;
    CFzgGeometrie* dialog = Open(8);
    ASSERT_EQ(dialog->IsDlgButtonChecked(IDC_ANHAENGER), 1u);
    dialog->GetDlgItem(IDC_GEO_ART)->SendMessage(CB_SETCURSEL, CKfzDaten::Pkw);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GEO_ART, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_GEO_ART)->GetSafeHwnd()));
    EXPECT_EQ(mData.KfzDat(8).mFzgArt, CKfzDaten::Pkw);
    const CKfzDaten& car = mData.KfzDat(8);
    EXPECT_EQ(mData.mSichtLin.VehicleCameraX[8], -5.0 * car.mRadstand) << "the driver's view moves to a car's seat";
    EXPECT_NEAR(mData.mSichtLin.VehicleCameraZ[8], 80.0 * car.mHoehe, 1e-9);
    EXPECT_TRUE(mViews.Called("RemoveMovieTrailers 8")) << "a truck-trailer left its trailer behind";
    EXPECT_EQ(mData.KfzDat(8).mAnhaengerFlag, 0) << "the car tows nothing: the trailer box does not bring it back";
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_ANHAENGER), 0u);
    EXPECT_TRUE(mViews.Called("Update3DTwoWheeler 8"));
}

TEST_F(VehicleOutline, TwoWheelerChangesReachThe3DView)
{
    // The tyre calculation hands each change of a two-wheeler's wheels to the 3D view while it runs.
    mData.KfzDat(10).mFzgArt = CKfzDaten::Motorrad;
    CFzgGeometrie* motorcycle = Open(10);
    CAfxQuestions::Get().PushDialogScript(CDimensionDlg::kIDD,
                                          [&](CDialog& d)
                                          {
                                              mViews.mCalls.clear();
                                              Type(&d, IDC_REIFEN_BREITE, "120");
                                              EXPECT_TRUE(mViews.Called("Update3DTwoWheeler 10"));
                                              d.EndDialog(IDOK);
                                          });
    Click(motorcycle, IDC_GEO_REIFEN);
    motorcycle->DestroyWindow();

    struct Case
    {
        const char* what;
        int kind;
        bool updated;
    } const cases[] = {
        {"a motorcycle's model follows its geometry", CKfzDaten::Motorrad, true},
        {"a car's does not", CKfzDaten::Pkw, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mViews.mCalls.clear();
        mData.KfzDat(9).mFzgArt = c.kind;
        CFzgGeometrie* dialog = Open(9);
        CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
        Type(dialog, IDC_GEO_LAENGE, "2,2");
        EXPECT_EQ(mViews.Called("Update3DTwoWheeler 9"), c.updated);
        dialog->DestroyWindow();
        TestSupport::ResetQuestions();
    }
}

TEST_F(VehicleOutline, SimulationBasicsPlaceTheVehicleInTheCollisionView)
{
    CSimuBasDlg* dialog = CSimuBasDlg::CreateOrShow(&mData, 4);
    ProcessEvents();
    Type(dialog, 13373, "50");
    EXPECT_TRUE(mViews.Called("StartValuesChanged 4"));
}
} // namespace
