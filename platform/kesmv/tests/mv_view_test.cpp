#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

#include "scene_fixture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace SceneFixture;

namespace
{
// A view of 400 x 300 pixels at 0.5 pixels per centimetre around the scene origin: scene x runs from
// -400 to 400, y from 300 down to -300. Scene (x, y) is pixel (200 + x / 2, 150 - y / 2).
class SceneView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Build(mList);
        mView.SetMvList(&mList);
        mView.SetClientSize(400, 300);
        mView.SetViewScale(0.5);
        mView.InitialUpdate();
    }

    // The pixel colour (0x00BBGGRR) at a scene point of a rendered PNG image.
    static COLORREF At(cairo_surface_t* image, double x, double y)
    {
        const int px = static_cast<int>(200 + x / 2);
        const int py = static_cast<int>(150 - y / 2);
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        const uint32_t v = *reinterpret_cast<const uint32_t*>(data + py * stride + px * 4);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

    static std::string Png(const char* name) { return ::testing::TempDir() + name; }

    CMvList mList{1};
    CMvView mView;
};

TEST_F(SceneView, RendersVehiclePathLineAndDrawingToPng)
{
    const std::string file = Png("kesmv_scene.png");
    ASSERT_TRUE(mView.SaveRenderTargetAsPng(file.c_str()));
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(image), 400);
    ASSERT_EQ(cairo_image_surface_get_height(image), 300);
    const struct
    {
        double x;
        double y;
        COLORREF color;
        const char* what;
    } cases[] = {
        {-300, 200, RGB(255, 255, 255), "empty background"},
        {100, -200, kBlue, "path line ahead of the vehicle"},
        {340, -200, kBlue, "path line near its end"},
        {380, -200, RGB(255, 255, 255), "past the end of the path line"},
        {-200, -150, kRed, "vehicle body, 150 cm along the line, 450 x 180"},
        {-300, -250, kRed, "vehicle body near its rear"},
        {-100, -300 + 6, RGB(255, 255, 255), "below the vehicle"},
        {100, 50, kGreen, "left edge of the drawing's square at x = 100"},
        {200, 150, kGreen, "top of the drawing's circle"},
        {150, 36, RGB(255, 255, 255), "inside the square between circle and diagonal"},
        {200, 0, kGreen, "bottom edge of the square"},
        {300, 100, kGreen, "right edge of the square, met by the quarter arc"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(At(image, c.x, c.y), c.color) << c.what;
    }
    cairo_surface_destroy(image);
}

TEST_F(SceneView, LoadedSceneDrawsTheSame)
{
    cairo_surface_t* a = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
    cairo_surface_t* b = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
    cairo_t* cr = cairo_create(a);
    mView.Render(cr);
    cairo_destroy(cr);

    CMvList loaded(1);
    ASSERT_TRUE(Load(loaded, Store(mList)));
    CMvView other;
    other.SetMvList(&loaded);
    other.SetClientSize(400, 300);
    other.SetViewScale(0.5);
    other.InitialUpdate();
    cr = cairo_create(b);
    other.Render(cr);
    cairo_destroy(cr);

    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(a)) * 300;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(cairo_image_surface_get_data(a)), bytes),
              std::string(reinterpret_cast<char*>(cairo_image_surface_get_data(b)), bytes));
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
}

TEST_F(SceneView, MovingTheVehicleAlongItsLineMovesItsPixels)
{
    auto* line = dynamic_cast<CFahrlinie*>(mList.FindByObjId(1800));
    ASSERT_NE(line, nullptr);
    line->SetWegRelative(&mView, 550.0); // centre now at (200, -200)
    const std::string file = Png("kesmv_moved.png");
    ASSERT_TRUE(mView.SaveRenderTargetAsPng(file.c_str()));
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    EXPECT_EQ(At(image, 200, -150), kRed);
    EXPECT_EQ(At(image, -200, -200), kBlue);
    cairo_surface_destroy(image);
    // Past the end the vehicle stays at the end, facing along the line.
    line->SetWegRelative(&mView, 1e6);
    EXPECT_DOUBLE_EQ(line->GetWegRelative(), 700.0);
    EXPECT_EQ(mList.FindByObjId(1000)->DirectWorldTransf(MvPoint{}), (MvPoint{350, -200}));
}

TEST_F(SceneView, MappingSelectionAndHits)
{
    const MvPoint p = mView.ClientToDoc(CPoint(100, 225));
    EXPECT_DOUBLE_EQ(p.x, -200.0);
    EXPECT_DOUBLE_EQ(p.y, -150.0);
    // The vehicle's label (a child drawn after it) covers its middle; the body is hit beside it.
    EXPECT_EQ(mView.HitTest(MvPoint{-380, -230}), mList.FindByObjId(1000));
    EXPECT_EQ(mView.HitTest(MvPoint{-380, 250}), nullptr);

    CMvObject* fzg = mList.FindByObjId(1000);
    CMvObject* label = mList.FindByObjId(1050); // work mode 0x201F refuses selection
    EXPECT_TRUE(mView.Select(fzg));
    EXPECT_FALSE(mView.Select(label, 1));
    EXPECT_EQ(mView.GetSingleSelection(), fzg);
    EXPECT_TRUE(mView.Select(mList.FindByObjId(1800), 1));
    EXPECT_EQ(mView.GetSingleSelection(), nullptr);
    mView.Deselect(fzg);
    EXPECT_EQ(mView.GetSingleSelection(), mList.FindByObjId(1800));
    EXPECT_EQ(mView.GetBackgroundObj(), mList.FindByObjId(110));
}

TEST_F(SceneView, UserActionsRespectLocksAndFireEvents)
{
    std::vector<std::pair<int, CMvObject*>> fired;
    CMvObject* fzg = mList.FindByObjId(1000);
    CMvObject* label = mList.FindByObjId(1050);
    for (int e = 0; e < CMvObject::EventCount; ++e)
    {
        for (CMvObject* o : {fzg, label})
        {
            o->SetEvent(e,
                        [&fired, e, this](CMvView* view, CMvObject* obj)
                        {
                            EXPECT_EQ(view, &mView);
                            fired.emplace_back(e, obj);
                        });
        }
    }
    CMvPaintAttr attr;
    attr.SetFgRGBColor(RGB(1, 2, 3));
    EXPECT_TRUE(mView.MoveObject(fzg, MvPoint{10, 0}));
    EXPECT_TRUE(mView.RotateObject(fzg, 0.1));
    EXPECT_TRUE(mView.ChangeAttributes(fzg, attr));
    // The label is locked against moving, turning, deleting and its properties (0x201F).
    EXPECT_FALSE(mView.MoveObject(label, MvPoint{10, 0}));
    EXPECT_FALSE(mView.RotateObject(label, 0.1));
    EXPECT_FALSE(mView.DeleteRequest(label));
    EXPECT_FALSE(mView.ChangeAttributes(label, attr));
    const std::vector<std::pair<int, CMvObject*>> expected{{0, fzg}, {1, fzg}, {4, fzg}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(fzg->GetPaintAttr().GetFgRGBColor(), RGB(1, 2, 3));

    // A delete request tells the object first, then it leaves the list and the selection.
    fired.clear();
    label->ClearWorkMode(0xFFFFFFFF);
    mView.Select(label);
    EXPECT_TRUE(mView.DeleteRequest(label));
    EXPECT_EQ(fired, (std::vector<std::pair<int, CMvObject*>>{{3, label}}));
    EXPECT_EQ(mList.FindByObjId(1050), nullptr);
    EXPECT_EQ(mView.GetSingleSelection(), nullptr);
}

// The view's objects are stored with the case: every user action that changes one marks the case changed, one that
// changes nothing (no distance, no angle, a locked object) leaves it alone.
TEST_F(SceneView, UserChangesOfObjectsMarkTheCaseChanged)
{
    CKesData data;
    mView.SetKesData(&data);
    CMvObject* fzg = mList.FindByObjId(1000);
    CMvObject* label = mList.FindByObjId(1050);
    CMvPaintAttr attr;
    attr.SetFgRGBColor(RGB(1, 2, 3));
    const struct
    {
        const char* what;
        std::function<bool()> action;
        bool marks;
    } rows[] = {
        {"a move",
         [&] {
             return mView.MoveObject(fzg, MvPoint{10, 0});
         },
         true},
        {"a move by nothing",
         [&] {
             return mView.MoveObject(fzg, MvPoint{0, 0});
         },
         false},
        {"a turn", [&] { return mView.RotateObject(fzg, 0.1); }, true},
        {"a turn by nothing", [&] { return mView.RotateObject(fzg, 0.0); }, false},
        {"a locked object's move",
         [&] {
             return !mView.MoveObject(label, MvPoint{10, 0});
         },
         false},
        {"a locked object's turn", [&] { return !mView.RotateObject(label, 0.1); }, false},
        {"new attributes", [&] { return mView.ChangeAttributes(fzg, attr); }, true},
        {"to the top",
         [&]
         {
             mView.SetTopLevel(mList.FindByObjId(1800));
             return true;
         },
         true},
        {"a delete",
         [&]
         {
             label->ClearWorkMode(0xFFFFFFFF);
             return mView.DeleteRequest(label);
         },
         true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        data.SetModifiedFlag(FALSE);
        EXPECT_TRUE(row.action());
        EXPECT_EQ(data.IsModified() != FALSE, row.marks);
    }
    mView.SetKesData(nullptr);
}

TEST_F(SceneView, ZoomStaysWithinItsLimits)
{
    mView.SetScaleLimits(0.01, 2.0);
    const struct
    {
        double asked;
        double got;
    } cases[] = {{0.5, 0.5}, {5.0, 2.0}, {0.001, 0.01}, {-1.0, 0.01}};
    for (const auto& c : cases)
    {
        mView.SetViewScale(c.asked);
        EXPECT_DOUBLE_EQ(mView.GetViewScale(), c.got) << c.asked;
    }
}

TEST_F(SceneView, ZoomKeepsThePointUnderTheMouseAndGoesBackStepByStep)
{
    const MvPoint fixed{100.0, -50.0};
    const CPoint before(static_cast<int>(200 + fixed.x / 2), static_cast<int>(150 - fixed.y / 2));
    mView.Zoom(2.0, fixed);
    EXPECT_DOUBLE_EQ(mView.GetViewScale(), 1.0);
    const MvPoint under = mView.ClientToDoc(before);
    EXPECT_NEAR(under.x, fixed.x, 1e-9) << "the point keeps its pixel";
    EXPECT_NEAR(under.y, fixed.y, 1e-9);
    mView.Zoom(0.25, MvPoint{});
    EXPECT_DOUBLE_EQ(mView.GetViewScale(), 0.25);
    EXPECT_TRUE(mView.RetrieveLastViewTransf());
    EXPECT_DOUBLE_EQ(mView.GetViewScale(), 1.0);
    EXPECT_TRUE(mView.RetrieveLastViewTransf());
    EXPECT_DOUBLE_EQ(mView.GetViewScale(), 0.5);
    EXPECT_EQ(mView.GetViewCentre(), MvPoint{}) << "the first view again";
    EXPECT_FALSE(mView.RetrieveLastViewTransf()) << "nothing further back";
    for (size_t i = 0; i < CMvView::kViewHistory + 5; ++i)
    {
        mView.Zoom(1.01, MvPoint{});
    }
    size_t steps = 0;
    while (mView.RetrieveLastViewTransf())
    {
        ++steps;
    }
    EXPECT_EQ(steps, CMvView::kViewHistory) << "the history is bounded";
}

TEST_F(SceneView, FilledVehiclesFollowTheSwitchAndTheViewIsSavedAsPicture)
{
    const bool saved = KesCfg.mFzgAusgefuellt;
    KesCfg.mFzgAusgefuellt = true;
    mView.OnFzg_filled();
    EXPECT_FALSE(KesCfg.mFzgAusgefuellt);
    CMvObject* fzg = mList.FindByObjId(1000);
    EXPECT_FALSE(fzg->HasWorkMode(CMvObject::WorkModeFilled)) << "outlines only";
    const std::string file = ::testing::TempDir() + "kesmv_outline.png";
    CAfxQuestions::Get().PushFileAnswer(file.c_str());
    ASSERT_TRUE(mView.OnBMPSave());
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(At(image, -200, -150), RGB(255, 255, 255)) << "inside the vehicle: not filled";
    cairo_surface_destroy(image);
    mView.OnFzg_filled();
    EXPECT_TRUE(KesCfg.mFzgAusgefuellt);
    EXPECT_TRUE(fzg->HasWorkMode(CMvObject::WorkModeFilled));
    EXPECT_FALSE(mView.OnBMPSave()) << "the file choice cancelled";
    KesCfg.mFzgAusgefuellt = saved;
}

TEST_F(SceneView, APictureThatCannotBeWrittenIsReportedWithItsPath)
{
    const std::string folder = ::testing::TempDir() + "kesmv_unwritable";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/taken.png");
    KesWin32::TakeMessageBoxes();
    const std::string written = folder + "/fine.png";
    CAfxQuestions::Get().PushFileAnswer(written.c_str());
    ASSERT_TRUE(mView.OnBMPSave());
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty()) << "a written picture is not reported";

    const std::string refused[] = {
        folder + "/missing/picture.png", // a folder that does not exist
        folder + "/taken.png",           // a folder in place of the file
    };
    for (const std::string& path : refused)
    {
        CAfxQuestions::Get().PushFileAnswer(path.c_str());
        EXPECT_FALSE(mView.OnBMPSave()) << path;
        const std::vector<KesWin32::MessageBoxRecord> boxes = KesWin32::TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << path;
        EXPECT_EQ(boxes[0].text, "Die Datei\n" + path + "\nkann nicht geschrieben werden.");
        EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONERROR));
    }
    std::filesystem::remove_all(folder);
}

// The client pixel of a scene point in the fixture's view (0.5 pixels per centimetre around the origin).
CPoint PixelOf(MvPoint p)
{
    return CPoint(static_cast<int>(std::lround(200 + p.x / 2)), static_cast<int>(std::lround(150 - p.y / 2)));
}

TEST_F(SceneView, TheRotationHandleBelongsToATurnableSingleSelection)
{
    CMvObject* fzg = mList.FindByObjId(1000);
    CMvObject* line = mList.FindByObjId(1800);
    CMvObject* grid = mList.FindByObjId(110);
    const struct
    {
        const char* what;
        std::vector<CMvObject*> selection;
        CMvObject* handled;
    } cases[] = {
        {"a single selection gets the handle", {fzg}, fzg},
        {"nothing selected: no handle", {}, nullptr},
        {"two objects selected: no handle", {fzg, line}, nullptr},
        {"an object locked against turning: no handle", {grid}, nullptr},
    };
    grid->SetWorkMode(CMvObject::WorkModeNoRotate);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        mView.DeselectAll();
        for (CMvObject* o : c.selection)
        {
            mView.Select(o, 1);
        }
        mView.RepositionRotationHandle();
        MvPoint grip;
        EXPECT_EQ(mView.GetRotationHandle(grip), c.handled != nullptr);
        EXPECT_EQ(mView.GetRotationHandleObj(), c.handled);
        if (c.handled)
        {
            const MvPoint origin = c.handled->DirectWorldTransf(MvPoint{});
            EXPECT_NEAR(grip.x, origin.x, 1e-9);
            EXPECT_NEAR(grip.y, origin.y + CMvView::kRotationGripPx / 0.5, 1e-9) << "24 pixels above the origin";
        }
    }

    // The handle goes with its object's selection, also when the object leaves the scene.
    mView.Select(fzg);
    mView.RepositionRotationHandle();
    mView.Select(line, 1);
    EXPECT_EQ(mView.GetRotationHandleObj(), nullptr) << "a second object joined the selection";
    mView.Select(fzg);
    mView.RepositionRotationHandle();
    mView.Remove(fzg);
    EXPECT_EQ(mView.GetRotationHandleObj(), nullptr) << "the object was removed";
}

TEST_F(SceneView, DraggingTheGripTurnsTheObjectAboutItsOrigin)
{
    CMvObject* fzg = mList.FindByObjId(1000);
    std::vector<int> fired;
    fzg->SetEvent(CMvObject::EventTurned, [&fired](CMvView*, CMvObject*) { fired.push_back(CMvObject::EventTurned); });
    mView.Select(fzg);
    mView.RepositionRotationHandle();
    const double before = fzg->GetWorldRotation();
    const MvPoint origin = fzg->DirectWorldTransf(MvPoint{});
    MvPoint grip;
    ASSERT_TRUE(mView.GetRotationHandle(grip));

    // A press beside the grip takes nothing: moving the mouse then turns nothing.
    mView.OnLButtonDown(MK_LBUTTON, PixelOf(MvPoint{grip.x + 40, grip.y}));
    mView.OnMouseMove(MK_LBUTTON, PixelOf(MvPoint{origin.x + 48, origin.y}));
    EXPECT_DOUBLE_EQ(fzg->GetWorldRotation(), before);

    // From above the origin to its right is a quarter turn clockwise; the grip follows the mouse.
    mView.OnLButtonDown(MK_LBUTTON, PixelOf(grip));
    mView.OnMouseMove(MK_LBUTTON, PixelOf(MvPoint{origin.x + 100, origin.y}));
    EXPECT_NEAR(std::remainder(fzg->GetWorldRotation() - before, 2 * std::numbers::pi), -std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(fired, std::vector<int>{CMvObject::EventTurned});
    ASSERT_TRUE(mView.GetRotationHandle(grip));
    EXPECT_NEAR(grip.x, origin.x + 48, 1e-9) << "the grip keeps its distance";
    EXPECT_NEAR(grip.y, origin.y, 1e-9);
    const MvPoint originAfter = fzg->DirectWorldTransf(MvPoint{});
    EXPECT_NEAR(originAfter.x, origin.x, 1e-9) << "turned about its origin";
    EXPECT_NEAR(originAfter.y, origin.y, 1e-9);

    // The grip moves with its object.
    ASSERT_TRUE(mView.MoveObject(fzg, MvPoint{10, 0}));
    MvPoint moved;
    ASSERT_TRUE(mView.GetRotationHandle(moved));
    EXPECT_NEAR(moved.x, grip.x + 10, 1e-9);
    EXPECT_NEAR(moved.y, grip.y, 1e-9);

    // After the button is up, or while it is not held, the mouse turns nothing.
    mView.OnLButtonUp(0, PixelOf(grip));
    mView.OnMouseMove(MK_LBUTTON, PixelOf(MvPoint{origin.x, origin.y - 100}));
    mView.OnLButtonDown(MK_LBUTTON, PixelOf(grip));
    mView.OnMouseMove(0, PixelOf(MvPoint{origin.x, origin.y - 100}));
    EXPECT_EQ(fired.size(), 1U);
}

TEST_F(SceneView, TheGripKeepsItsPixelDistanceWhenTheScaleChanges)
{
    CMvObject* fzg = mList.FindByObjId(1000);
    mView.Select(fzg);
    mView.RepositionRotationHandle();
    const MvPoint origin = fzg->DirectWorldTransf(MvPoint{});
    const struct
    {
        const char* what;
        std::function<void()> change;
        double pixelsPerCm;
    } cases[] = {
        {"the view's own zoom", [this] { mView.SetViewScale(2.0); }, 2.0},
        {"the wheel's zoom", [this] { mView.Zoom(0.5, MvPoint{}); }, 1.0},
        {"going back to the zoom before", [this] { mView.RetrieveLastViewTransf(); }, 2.0},
        {"a change made outside: saved, then applied",
         [this]
         {
             mView.SaveRotationHandlePos();
             mView.SetScaleLimits(0.1, 0.25);
         },
         0.25},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_DOUBLE_EQ(mView.GetViewScale(), c.pixelsPerCm);
        MvPoint grip;
        ASSERT_TRUE(mView.GetRotationHandle(grip));
        EXPECT_NEAR(grip.x, origin.x, 1e-9);
        EXPECT_NEAR((grip.y - origin.y) * c.pixelsPerCm, CMvView::kRotationGripPx, 1e-9);
    }
}

TEST_F(SceneView, TheGripIsDrawnOnTheScreenOnly)
{
    CMvObject* fzg = mList.FindByObjId(1000);
    mView.Select(fzg);
    mView.RepositionRotationHandle();
    MvPoint grip;
    ASSERT_TRUE(mView.GetRotationHandle(grip));
    const std::string screenFile = Png("kesmv_rotation_handle.png");
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
    cairo_t* cr = cairo_create(screen);
    mView.Render(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(screen, screenFile.c_str()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(At(screen, grip.x, grip.y), RGB(0, 153, 0)) << "the grip's middle";
    const MvPoint origin = fzg->DirectWorldTransf(MvPoint{});
    EXPECT_EQ(At(screen, origin.x, origin.y + 30), RGB(0, 0, 0)) << "the line from the origin to the grip";
    cairo_surface_destroy(screen);

    const std::string file = Png("kesmv_rotation_handle_picture.png");
    ASSERT_TRUE(mView.SaveRenderTargetAsPng(file.c_str()));
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
    EXPECT_NE(At(picture, grip.x, grip.y), RGB(0, 153, 0)) << "no grip in a picture of the scene";
    cairo_surface_destroy(picture);
}

TEST(SceneViewSetup, NewSceneGetsARootAndInitObjects)
{
    struct View : CMvView
    {
        int mNew = -1;
        void InitObjects(int bNew) override { mNew = bNew; }
    };
    CMvList empty(1);
    View view;
    view.SetMvList(&empty);
    view.InitialUpdate();
    EXPECT_EQ(view.mNew, 1);
    ASSERT_NE(view.GetRootObj(), nullptr);
    EXPECT_EQ(empty.GetView(), &view);
    // A second update keeps the root and reports a scene that is no longer new once it has objects.
    CMvObject* root = view.GetRootObj();
    empty.Add(new CMvObject(nullptr, "x"));
    view.InitialUpdate();
    EXPECT_EQ(view.GetRootObj(), root);
    EXPECT_EQ(view.mNew, 0);
}
} // namespace

namespace
{
// A picture object whose drawing covers 40 x 20 centimetres from its origin on.
class CornerPicture : public CMvObject
{
public:
    MvRect GetMaxRect() const override { return MvRect::Make(0.0, 20.0, 40.0, 0.0); }
};
} // namespace

TEST(MvObjectTurn, KeepingTheLocalCentreTurnsAboutTheMiddleOfTheDrawing)
{
    CornerPicture picture;
    picture.SetOrigin(MvPoint{100.0, 50.0});
    picture.SetScale(2.0, 2.0);
    const MvPoint middle = picture.GetTransf().DirectTransf(MvPoint{20.0, 10.0});
    picture.SetRotationKeepingLocalCentrePoint(std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(picture.GetRotation(), std::numbers::pi / 2);
    const MvPoint after = picture.GetTransf().DirectTransf(MvPoint{20.0, 10.0});
    EXPECT_NEAR(after.x, middle.x, 1e-9);
    EXPECT_NEAR(after.y, middle.y, 1e-9);
    EXPECT_NEAR(picture.GetOrigin().x, 160.0, 1e-9) << "the corner swings round the middle (140, 70)";
    EXPECT_NEAR(picture.GetOrigin().y, 30.0, 1e-9);

    CMvObject nothingDrawn;
    nothingDrawn.SetOrigin(MvPoint{5.0, 5.0});
    nothingDrawn.SetRotationKeepingLocalCentrePoint(1.0);
    EXPECT_EQ(nothingDrawn.GetOrigin(), (MvPoint{5.0, 5.0})) << "turns about its origin";
}

TEST(MvViewUndo, RecordsGoWithTheirObjectAndTheOldestMakeRoom)
{
    CMvList list{1};
    CMvView view;
    view.SetMvList(&list);
    auto* kept = new CMvObject(nullptr, "kept");
    auto* removed = new CMvObject(nullptr, "removed");
    ASSERT_TRUE(view.Add(kept));
    ASSERT_TRUE(view.Add(removed));
    view.NewUndoRecord(MvUndoRecord::kAdded, kept);
    view.NewUndoRecord(MvUndoRecord::kAdded, removed);
    ASSERT_TRUE(view.Remove(removed));
    ASSERT_EQ(view.GetUndoRecords().size(), 1u);
    EXPECT_EQ(view.GetUndoRecords()[0].obj, kept);
    EXPECT_EQ(view.GetUndoRecords()[0].kind, MvUndoRecord::kAdded);
    for (size_t i = 0; i < CMvView::kUndoRecords; ++i)
    {
        view.NewUndoRecord(1, nullptr);
    }
    EXPECT_EQ(view.GetUndoRecords().size(), CMvView::kUndoRecords);
    EXPECT_NE(view.GetUndoRecords().front().obj, kept) << "the oldest went first";
}
