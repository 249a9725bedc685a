// The touchable handler: pointers hit-tested against the touch areas of cameras, the frontmost hit, the dispatch
// to the touchables and the forwarding into nested screen areas.
#include "engine/input/touchable_handler.h"

#include "engine/graph/i_multi_touchable.h"
#include "engine/input/i_pointer_devices.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vesk::Input
{
namespace
{
using Matrix = Math::Matrix<Float>;
using Vector = Math::Vector<Float>;

// Records what reaches it: one line per call, with the hit flag and the output coordinates of pointer calls.
class RecordingTouchable : public Graph::ITouchable
{
public:
    Bool ResetEvents() override
    {
        ++resets;
        return true;
    }
    Bool ProcessEvents() override
    {
        ++finishes;
        return true;
    }
    Bool SetPressed(SInt32 source, SInt32 id, Bool, const Vector& local, const Vector& coordinates,
                    Bool inside) override
    {
        return Record("pressed", source, inside, local, coordinates);
    }
    Bool SetHeld(SInt32 source, SInt32 id, Bool, const Vector& local, const Vector& coordinates, Bool inside) override
    {
        return Record("held", source, inside, local, coordinates);
    }
    Bool SetReleased(SInt32 source, SInt32 id, Bool, const Vector& local, const Vector& coordinates,
                     Bool inside) override
    {
        return Record("released", source, inside, local, coordinates);
    }
    Bool SetHovered(SInt32 source, SInt32 id, Bool, const Vector& local, const Vector& coordinates,
                    Bool inside) override
    {
        return Record("moved", source, inside, local, coordinates);
    }
    Bool SetCancelled(SInt32 source, SInt32 id, const Vector& local, const Vector& coordinates) override
    {
        return Record("cancelled", source, false, local, coordinates);
    }

    // The last event as "<event> hit" or "<event> miss"; "" when none came.
    std::string Last() const { return events.empty() ? std::string() : events.back(); }

    std::vector<std::string> events;
    Vector lastLocal{0.0f, 0.0f, 0.0f, 0.0f};
    Vector lastCoordinates{0.0f, 0.0f, 0.0f, 0.0f};
    int resets = 0;
    int finishes = 0;

private:
    Bool Record(const char* event, SInt32, Bool inside, const Vector& local, const Vector& coordinates)
    {
        events.push_back(std::string(event) + (inside ? " hit" : " miss"));
        lastLocal = local;
        lastCoordinates = coordinates;
        return true;
    }
};

// A pointer's buttons as the devices answer them.
struct Buttons : IMouseButtons
{
    explicit Buttons(UInt32 count, Bool anyIndex = false) : count(count), anyIndex(anyIndex) {}
    UInt32 GetNumberOfButtons() const override { return count; }
    Bool IsButtonDown(UInt32 button) const override { return Answers(button) && down; }
    Bool WasButtonPressed(UInt32 button) const override { return Answers(button) && pressed; }
    Bool WasButtonReleased(UInt32 button) const override { return Answers(button) && released; }
    Bool Answers(UInt32 button) const { return anyIndex || button == which; }
    UInt32 count;
    Bool anyIndex;
    UInt32 which = 0;
    Bool down = false;
    Bool pressed = false;
    Bool released = false;
};

Matrix Translation(Float x, Float y, Float z)
{
    Matrix m;
    m.SetTranslationComponent(x, y, z);
    return m;
}

// The perspective projection of a camera with the given vertical and horizontal field of view tangents, as the
// renderers use it (looking along -z).
Matrix Perspective(Float tanHalfFov, Float nearDistance, Float farDistance)
{
    Matrix p(Matrix::kZero);
    p.Set(0, 0, 1.0f / tanHalfFov);
    p.Set(1, 1, 1.0f / tanHalfFov);
    p.Set(2, 2, -(farDistance + nearDistance) / (farDistance - nearDistance));
    p.Set(3, 2, -1.0f);
    p.Set(2, 3, -2.0f * farDistance * nearDistance / (farDistance - nearDistance));
    return p;
}

Matrix Orthographic(Float halfX, Float halfY, Float nearDistance, Float farDistance)
{
    Matrix p(Matrix::kZero);
    p.Set(0, 0, 1.0f / halfX);
    p.Set(1, 1, 1.0f / halfY);
    p.Set(2, 2, -2.0f / (farDistance - nearDistance));
    p.Set(2, 3, -(farDistance + nearDistance) / (farDistance - nearDistance));
    p.Set(3, 3, 1.0f);
    return p;
}

class TouchableHandlerTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(handler.Init()); }
    void TearDown() override
    {
        for (ITouchArea* area : areas)
        {
            handler.DestroyTouchArea(area);
        }
        for (IProjection* projection : projections)
        {
            handler.DestroyProjection(projection);
        }
        for (IScreenArea* screen : screens)
        {
            handler.DestroyScreenArea(screen);
        }
        handler.DeInit();
    }

    IProjection* MakeProjection(IEnums::ProjectionType type, const Matrix& projection, Float nearDistance,
                                Float farDistance, const Matrix& cameraTransform, SInt32 depthOrder)
    {
        IProjection* made = handler.CreateProjection();
        made->SetProjectionType(type);
        made->SetInverseProjection(projection.GetFullInverse(), nearDistance, farDistance);
        made->SetCameraTransform(cameraTransform);
        made->SetDepthOrder(depthOrder);
        projections.push_back(made);
        return made;
    }
    ITouchArea* MakeArea(IEnums::TouchAreaShape shape, Float sizeX, Float sizeY, Graph::ITouchable* touchable)
    {
        ITouchArea* area = handler.CreateTouchArea(shape);
        dynamic_cast<IPlane*>(area)->SetSize(sizeX, sizeY);
        area->SetTouchable(touchable);
        areas.push_back(area);
        return area;
    }
    // Adds the area under the transform (kept by the test until processing is over).
    void Add(ITouchArea* area, const Matrix& transform, SInt32 order = 0, IScreenArea* nested = nullptr)
    {
        transforms.push_back(transform);
        ASSERT_TRUE(handler.SetCurrentTransform(&transforms.back(), order));
        ASSERT_TRUE(handler.AddTouchArea(area, nested));
    }
    void Point(Buttons& buttons, Float x, Float y, Bool inside = true, Bool moved = true, Bool cancelled = false,
               IEnums::InputDeviceType type = IEnums::InputDeviceType::MOUSE)
    {
        ASSERT_TRUE(handler.BeginProcessing());
        handler.ProcessPointer(type, 1, true, &buttons, x, y, inside, inside, moved, cancelled);
        ASSERT_TRUE(handler.EndProcessing());
    }

    TouchableHandler handler;
    std::vector<ITouchArea*> areas;
    std::vector<IProjection*> projections;
    std::vector<IScreenArea*> screens;
    std::vector<Matrix> transforms = std::vector<Matrix>();

public:
    TouchableHandlerTest() { transforms.reserve(64); }
};

// Camera A looks from z = 5 down -z through a 90 degree perspective (depth order 0): a pointer at (x, y) meets the
// plane z = 0 at (5x, 5y) and the plane z = 1 at (4x, 4y). It sees a large rectangle at z = 0 and a small one at
// (1, 0, 1). Camera B (depth order 1, in front) is orthographic over -1..1 and sees a circle of diameter 0.4 around
// (-0.75, -0.75).
TEST_F(TouchableHandlerTest, TwoCamerasHitTestedAgainstTheirProjections)
{
    RecordingTouchable large;
    RecordingTouchable small;
    RecordingTouchable circle;
    IProjection* perspective = MakeProjection(IEnums::ProjectionType::PERSPECTIVE, Perspective(1.0f, 1.0f, 100.0f),
                                              1.0f, 100.0f, Translation(0.0f, 0.0f, 5.0f), 0);
    IProjection* orthographic =
        MakeProjection(IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, 1.0f, 100.0f), 1.0f, 100.0f,
                       Translation(0.0f, 0.0f, 10.0f), 1);
    ITouchArea* largeArea = MakeArea(IEnums::TouchAreaShape::RECTANGLE, 8.0f, 8.0f, &large);
    ITouchArea* smallArea = MakeArea(IEnums::TouchAreaShape::RECTANGLE, 1.0f, 1.0f, &small);
    ITouchArea* circleArea = MakeArea(IEnums::TouchAreaShape::ELLIPSE, 0.4f, 0.4f, &circle);

    // Registered in the opposite order of their depth: the handler sorts them.
    ASSERT_TRUE(handler.SetCurrentProjection(orthographic, nullptr));
    Add(circleArea, Translation(-0.75f, -0.75f, 0.0f));
    ASSERT_TRUE(handler.SetCurrentProjection(perspective, nullptr));
    Add(largeArea, Translation(0.0f, 0.0f, 0.0f));
    Add(smallArea, Translation(1.0f, 0.0f, 1.0f));

    struct Case
    {
        const char* what;
        Float x, y;
        Bool inside;
        const char* large;
        const char* small;
        const char* circle;
    };
    const Case cases[] = {
        {"the centre: only the large area", 0.0f, 0.0f, true, "moved hit", "moved miss", "moved miss"},
        {"both areas of camera A: the nearer small one wins", 0.25f, 0.0f, true, "moved miss", "moved hit",
         "moved miss"},
        {"just beside the small one: the large one", 0.25f, 0.15f, true, "moved hit", "moved miss", "moved miss"},
        {"the circle alone", -0.85f, -0.75f, true, "moved miss", "moved miss", "moved hit"},
        {"the circle over the large area: camera B is in front", -0.75f, -0.75f, true, "moved miss", "moved miss",
         "moved hit"},
        {"inside the circle's square but off the circle", -0.9f, -0.9f, true, "moved miss", "moved miss", "moved miss"},
        {"beyond every area", 0.95f, 0.95f, true, "moved miss", "moved miss", "moved miss"},
        {"outside the screen: nothing is hit, moves still go out", 0.0f, 0.0f, false, "moved miss", "moved miss",
         "moved miss"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Buttons buttons(5);
                                 Point(buttons, c.x, c.y, c.inside);
                                 EXPECT_EQ(large.Last(), c.large);
                                 EXPECT_EQ(small.Last(), c.small);
                                 EXPECT_EQ(circle.Last(), c.circle);
                             });

    // Where the ray met the large area: local point (5x, 5y, 0) and output coordinates over -1..1.
    Buttons buttons(5);
    Point(buttons, 0.4f, -0.2f);
    EXPECT_NEAR(large.lastLocal.x, 2.0f, 1e-5f);
    EXPECT_NEAR(large.lastLocal.y, -1.0f, 1e-5f);
    EXPECT_NEAR(large.lastCoordinates.x, 0.5f, 1e-5f);
    EXPECT_NEAR(large.lastCoordinates.y, -0.25f, 1e-5f);
    // Every step tells each touchable once before and once after the pointers.
    EXPECT_EQ(large.resets, 9);
    EXPECT_EQ(large.finishes, 9);
}

TEST_F(TouchableHandlerTest, FrontmostHitByLayerDepthAndOrder)
{
    RecordingTouchable first;
    RecordingTouchable second;
    IProjection* camera = MakeProjection(IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, 1.0f, 10.0f),
                                         1.0f, 10.0f, Translation(0.0f, 0.0f, 5.0f), 0);
    struct Case
    {
        const char* what;
        Float secondZ;
        SInt32 firstOrder, secondOrder;
        UInt32 firstLayer, secondLayer;
        Bool secondPassThrough;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"equal layers: the greater world z wins", 0.5f, 0, 0, 0, 0, false, "moved miss", "moved hit"},
        {"equal z: the greater order wins", 0.0f, 2, 1, 0, 0, false, "moved hit", "moved miss"},
        {"the greater layer wins over z", 0.5f, 0, 0, 1, 0, false, "moved hit", "moved miss"},
        {"a pass-through area in front hides nothing", 0.5f, 0, 0, 0, 0, true, "moved hit", "moved hit"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 ITouchArea* firstArea =
                                     MakeArea(IEnums::TouchAreaShape::RECTANGLE, 1.0f, 1.0f, &first);
                                 ITouchArea* secondArea =
                                     MakeArea(IEnums::TouchAreaShape::RECTANGLE, 1.0f, 1.0f, &second);
                                 secondArea->SetPassThrough(c.secondPassThrough);
                                 ASSERT_TRUE(handler.Reset());
                                 ASSERT_TRUE(handler.SetCurrentProjection(camera, nullptr));
                                 ASSERT_TRUE(handler.SetCurrentLayer(c.firstLayer));
                                 Add(firstArea, Translation(0.0f, 0.0f, 0.0f), c.firstOrder);
                                 ASSERT_TRUE(handler.SetCurrentLayer(c.secondLayer));
                                 Add(secondArea, Translation(0.0f, 0.0f, c.secondZ), c.secondOrder);
                                 Buttons buttons(5);
                                 Point(buttons, 0.1f, 0.1f);
                                 EXPECT_EQ(first.Last(), c.first);
                                 EXPECT_EQ(second.Last(), c.second);
                             });
}

// A camera at the origin looking down -z, an area 5 in front of it facing it, and an area 5 behind it turned to face
// the same way as the one in front (so the camera is on its active side). The ray's line meets both planes.
TEST_F(TouchableHandlerTest, AnAreaBehindAPerspectiveEyeIsNotHit)
{
    struct Case
    {
        const char* what;
        IEnums::ProjectionType type;
        Matrix projection;
        Float nearDistance;
        const char* front;
        const char* behind;
    };
    const Case cases[] = {
        {"perspective: what lies behind the eye is never seen", IEnums::ProjectionType::PERSPECTIVE,
         Perspective(1.0f, 1.0f, 100.0f), 1.0f, "moved hit", "moved miss"},
        {"orthographic: a negative near distance shows what lies behind the camera's plane, and the greater z wins",
         IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, -10.0f, 10.0f), -10.0f, "moved miss",
         "moved hit"},
    };
    Matrix turned = Translation(0.0f, 0.0f, 5.0f);
    turned.Set(0, 0, -1.0f);
    turned.Set(2, 2, -1.0f);
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            RecordingTouchable front;
            RecordingTouchable behind;
            IProjection* camera = MakeProjection(c.type, c.projection, c.nearDistance, 100.0f, Matrix(), 0);
            ASSERT_TRUE(handler.Reset());
            ASSERT_TRUE(handler.SetCurrentProjection(camera, nullptr));
            Add(MakeArea(IEnums::TouchAreaShape::RECTANGLE, 2.0f, 2.0f, &front), Translation(0.0f, 0.0f, -5.0f));
            Add(MakeArea(IEnums::TouchAreaShape::RECTANGLE, 2.0f, 2.0f, &behind), turned);
            Buttons buttons(5);
            Point(buttons, 0.1f, 0.1f);
            EXPECT_EQ(front.Last(), c.front);
            EXPECT_EQ(behind.Last(), c.behind);
        });
}

// A camera turned half a circle about y looks down +z; of two overlapping areas facing it, at z = 3 and z = 6, the
// nearer one (the smaller world z) is the frontmost.
TEST_F(TouchableHandlerTest, TheFrontmostHitIsTheNearestAlongTheCamerasView)
{
    const auto turnedAt = [](Float z)
    {
        Matrix turned = Translation(0.0f, 0.0f, z);
        turned.Set(0, 0, -1.0f);
        turned.Set(2, 2, -1.0f);
        return turned;
    };
    struct Case
    {
        const char* what;
        IEnums::ProjectionType type;
        Matrix projection;
    };
    const Case cases[] = {
        {"perspective", IEnums::ProjectionType::PERSPECTIVE, Perspective(1.0f, 1.0f, 100.0f)},
        {"orthographic", IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, 1.0f, 100.0f)},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 RecordingTouchable nearer;
                                 RecordingTouchable farther;
                                 IProjection* camera =
                                     MakeProjection(c.type, c.projection, 1.0f, 100.0f, turnedAt(0.0f), 0);
                                 ASSERT_TRUE(handler.Reset());
                                 ASSERT_TRUE(handler.SetCurrentProjection(camera, nullptr));
                                 Add(MakeArea(IEnums::TouchAreaShape::RECTANGLE, 4.0f, 4.0f, &farther), turnedAt(6.0f));
                                 Add(MakeArea(IEnums::TouchAreaShape::RECTANGLE, 4.0f, 4.0f, &nearer), turnedAt(3.0f));
                                 Buttons buttons(5);
                                 Point(buttons, 0.1f, 0.1f);
                                 EXPECT_EQ(nearer.Last(), "moved hit");
                                 EXPECT_EQ(farther.Last(), "moved miss");
                             });
}

TEST_F(TouchableHandlerTest, ButtonsOfMiceAndTouchScreens)
{
    RecordingTouchable touchable;
    IProjection* camera = MakeProjection(IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, 1.0f, 10.0f),
                                         1.0f, 10.0f, Translation(0.0f, 0.0f, 5.0f), 0);
    ITouchArea* noButton = MakeArea(IEnums::TouchAreaShape::RECTANGLE, 2.0f, 2.0f, &touchable);
    ASSERT_TRUE(handler.SetCurrentProjection(camera, nullptr));
    Add(noButton, Translation(0.0f, 0.0f, 0.0f));

    struct Case
    {
        const char* what;
        SInt32 areaButton;
        Bool touchScreen;
        Bool pressed, down, released, moved, cancelled;
        const char* event;
    };
    const Case cases[] = {
        {"a mouse press on an area without a button is only a move", 5, false, true, true, false, true, false,
         "moved hit"},
        {"a touch answers for any button", 5, true, true, true, false, true, false, "pressed hit"},
        {"the area's button pressed", 0, false, true, true, false, false, false, "pressed hit"},
        {"held", 0, false, false, true, false, false, false, "held hit"},
        {"released", 0, false, false, false, true, false, false, "released hit"},
        {"cancelled before anything else", 0, true, true, true, false, true, true, "cancelled miss"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 noButton->SetMouseButton(c.areaButton);
                                 Buttons buttons(c.touchScreen ? 1 : 5, c.touchScreen);
                                 buttons.pressed = c.pressed;
                                 buttons.down = c.down;
                                 buttons.released = c.released;
                                 Point(buttons, 0.0f, 0.0f, true, c.moved, c.cancelled,
                                       c.touchScreen ? IEnums::InputDeviceType::TOUCH_SCREEN
                                                     : IEnums::InputDeviceType::MOUSE);
                                 EXPECT_EQ(touchable.Last(), c.event);
                             });

    // A pointer that neither moved nor has a button in play is not dispatched.
    touchable.events.clear();
    Buttons idle(5);
    ASSERT_TRUE(handler.BeginProcessing());
    EXPECT_FALSE(
        handler.ProcessPointer(IEnums::InputDeviceType::MOUSE, 1, false, &idle, 0.0f, 0.0f, true, true, false, false));
    EXPECT_TRUE(touchable.events.empty());
}

TEST_F(TouchableHandlerTest, RegistrationsAndPools)
{
    RecordingTouchable shared;
    IProjection* camera = MakeProjection(IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, 1.0f, 10.0f),
                                         1.0f, 10.0f, Translation(0.0f, 0.0f, 5.0f), 0);
    EXPECT_EQ(handler.CreateTouchArea(IEnums::TouchAreaShape::MESH), nullptr);
    EXPECT_EQ(handler.CreateTouchArea(static_cast<IEnums::TouchAreaShape>(7)), nullptr);
    ITouchArea* area = MakeArea(IEnums::TouchAreaShape::RECTANGLE, 1.0f, 1.0f, &shared);
    ITouchArea* other = MakeArea(IEnums::TouchAreaShape::RECTANGLE, 1.0f, 1.0f, &shared);

    // No camera or no transform: nothing is added.
    EXPECT_FALSE(handler.AddTouchArea(area, nullptr));
    EXPECT_FALSE(handler.SetCurrentProjection(nullptr, nullptr));
    ASSERT_TRUE(handler.SetCurrentProjection(camera, nullptr));
    EXPECT_FALSE(handler.AddTouchArea(area, nullptr));
    EXPECT_FALSE(handler.AddTouchArea(nullptr, nullptr));

    // The same projection twice is one camera; one touchable behind two areas hears each step twice.
    Add(area, Translation(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(handler.SetCurrentProjection(camera, nullptr));
    Add(other, Translation(0.0f, 0.0f, 0.0f));
    for (int step = 0; step < 3; ++step)
    {
        Buttons buttons(5);
        Point(buttons, 0.0f, 0.0f);
    }
    EXPECT_EQ(shared.resets, 6);
    EXPECT_EQ(shared.finishes, 6);
    EXPECT_EQ(shared.events.size(), 6u);

    // Two pointers in one step: the second refills the same hits, so each dispatch carries its own hit flag.
    shared.events.clear();
    Buttons first(5);
    Buttons second(5);
    ASSERT_TRUE(handler.BeginProcessing());
    handler.ProcessPointer(IEnums::InputDeviceType::MOUSE, 1, true, &first, 0.0f, 0.0f, true, true, true, false);
    handler.ProcessPointer(IEnums::InputDeviceType::MOUSE, 2, true, &second, 0.9f, 0.9f, true, true, true, false);
    ASSERT_TRUE(handler.EndProcessing());
    EXPECT_EQ(shared.events, (std::vector<std::string>{"moved hit", "moved hit", "moved miss", "moved miss"}));

    // After a reset nothing is registered.
    ASSERT_TRUE(handler.Reset());
    shared.events.clear();
    Buttons buttons(5);
    Point(buttons, 0.0f, 0.0f);
    EXPECT_TRUE(shared.events.empty());
}

// A rectangle of the outer camera shows a screen area whose own camera sees a small rectangle around (0.5, 0.5). The
// rectangle's output coordinates run from -0.5 to 0.5 over its extent and on beside it.
TEST_F(TouchableHandlerTest, NestedScreenAreasGetThePointerAtTheAreasCoordinates)
{
    RecordingTouchable panel;
    RecordingTouchable inner;
    IScreenArea* texture = handler.CreateScreenArea();
    screens.push_back(texture);
    IProjection* outer = MakeProjection(IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, 1.0f, 10.0f),
                                        1.0f, 10.0f, Translation(0.0f, 0.0f, 5.0f), 0);
    IProjection* nested = MakeProjection(IEnums::ProjectionType::ORTHOGRAPHIC, Orthographic(1.0f, 1.0f, 1.0f, 10.0f),
                                         1.0f, 10.0f, Translation(0.0f, 0.0f, 5.0f), 0);
    ITouchArea* panelArea = MakeArea(IEnums::TouchAreaShape::RECTANGLE, 1.0f, 1.0f, &panel);
    ITouchArea* innerArea = MakeArea(IEnums::TouchAreaShape::RECTANGLE, 0.5f, 0.5f, &inner);
    panelArea->SetCoords(-0.5f, -0.5f, 0.5f, 0.5f);

    struct Case
    {
        const char* what;
        Bool nestedFirst;
        Bool clipping;
        Float x, y;
        const char* inner;
    };
    const Case cases[] = {
        {"the panel's upper right reaches the inner area", true, false, 0.3f, 0.3f, "moved hit"},
        {"the panel's lower left misses it", true, false, -0.4f, -0.4f, "moved miss"},
        {"a screen area registered after the panel is not linked", false, false, 0.3f, 0.3f, ""},
        {"off the panel without clipping the pointer goes on inside", true, false, 0.6f, 0.6f, "moved hit"},
        {"off the panel with clipping the inner pointer counts as outside", true, true, 0.6f, 0.6f, "moved miss"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 inner.events.clear();
                                 panelArea->SetClipping(c.clipping);
                                 ASSERT_TRUE(handler.Reset());
                                 if (c.nestedFirst)
                                 {
                                     ASSERT_TRUE(handler.SetCurrentProjection(nested, texture));
                                     Add(innerArea, Translation(0.5f, 0.5f, 0.0f));
                                 }
                                 ASSERT_TRUE(handler.SetCurrentProjection(outer, nullptr));
                                 Add(panelArea, Translation(0.0f, 0.0f, 0.0f), 0, texture);
                                 if (!c.nestedFirst)
                                 {
                                     ASSERT_TRUE(handler.SetCurrentProjection(nested, texture));
                                     Add(innerArea, Translation(0.5f, 0.5f, 0.0f));
                                 }
                                 Buttons buttons(5);
                                 Point(buttons, c.x, c.y);
                                 EXPECT_EQ(inner.Last(), c.inner);
                             });
}

TEST(TouchAreaTest, HitTestOfRectangleAndEllipse)
{
    TouchableHandler handler;
    ASSERT_TRUE(handler.Init());
    struct Case
    {
        const char* what;
        IEnums::TouchAreaShape shape;
        IEnums::PolygonFaces faces;
        Vector origin, direction;
        Bool hit;
        Float outX, outY;
    };
    using S = IEnums::TouchAreaShape;
    using F = IEnums::PolygonFaces;
    const Vector down(0.0f, 0.0f, -1.0f, 0.0f);
    const Vector up(0.0f, 0.0f, 1.0f, 0.0f);
    // Size 2 by 1, origin (0.5, 0): the extent runs from x = 0 to 2 and y = -0.5 to 0.5; output over 0..10.
    const Case cases[] = {
        {"rectangle centre", S::RECTANGLE, F::FRONT_ONLY, {1.0f, 0.0f, 1.0f, 1.0f}, down, true, 5.0f, 5.0f},
        {"rectangle edge is inside", S::RECTANGLE, F::FRONT_ONLY, {2.0f, 0.5f, 1.0f, 1.0f}, down, true, 10.0f, 10.0f},
        {"rectangle beyond the edge", S::RECTANGLE, F::FRONT_ONLY, {2.1f, 0.0f, 1.0f, 1.0f}, down, false, 10.5f, 5.0f},
        {"from behind a front-only area",
         S::RECTANGLE,
         F::FRONT_ONLY,
         {1.0f, 0.0f, -1.0f, 1.0f},
         up,
         false,
         -1.0f,
         -1.0f},
        {"from behind a back-only area", S::RECTANGLE, F::BACK_ONLY, {1.0f, 0.0f, -1.0f, 1.0f}, up, true, 5.0f, 5.0f},
        {"no active face", S::RECTANGLE, F::NONE, {1.0f, 0.0f, 1.0f, 1.0f}, down, false, -1.0f, -1.0f},
        {"a ray along the plane misses",
         S::RECTANGLE,
         F::FRONT_AND_BACK,
         {1.0f, 0.0f, 1.0f, 1.0f},
         {1.0f, 0.0f, 0.0f, 0.0f},
         false,
         -1.0f,
         -1.0f},
        {"ellipse centre", S::ELLIPSE, F::FRONT_ONLY, {1.0f, 0.0f, 1.0f, 1.0f}, down, true, 5.0f, 5.0f},
        {"ellipse end of the long axis", S::ELLIPSE, F::FRONT_ONLY, {1.99f, 0.0f, 1.0f, 1.0f}, down, true, 9.95f, 5.0f},
        {"ellipse end of the short axis", S::ELLIPSE, F::FRONT_ONLY, {1.0f, 0.49f, 1.0f, 1.0f}, down, true, 5.0f, 9.9f},
        {"ellipse's bounding corner is off it",
         S::ELLIPSE,
         F::FRONT_ONLY,
         {1.9f, 0.45f, 1.0f, 1.0f},
         down,
         false,
         9.5f,
         9.5f},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 ITouchArea* area = handler.CreateTouchArea(c.shape);
                                 ASSERT_NE(area, nullptr);
                                 dynamic_cast<IPlane*>(area)->SetSize(2.0f, 1.0f);
                                 dynamic_cast<IPlane*>(area)->SetOrigin(0.5f, 0.0f);
                                 area->SetCoords(0.0f, 0.0f, 10.0f, 10.0f);
                                 area->SetActiveFaces(c.faces);
                                 Vector point(-1.0f, -1.0f, -1.0f, -1.0f);
                                 Vector coordinates(-1.0f, -1.0f, -1.0f, -1.0f);
                                 EXPECT_EQ(area->HitTest(c.origin, c.direction, point, coordinates), c.hit);
                                 if (std::isfinite(coordinates.x))
                                 {
                                     EXPECT_NEAR(coordinates.x, c.outX, 1e-4f);
                                     EXPECT_NEAR(coordinates.y, c.outY, 1e-4f);
                                 }
                                 if (c.hit)
                                 {
                                     EXPECT_NEAR(point.x, c.origin.x, 1e-5f);
                                     EXPECT_NEAR(point.y, c.origin.y, 1e-5f);
                                     EXPECT_EQ(point.z, 0.0f);
                                 }
                                 handler.DestroyTouchArea(area);
                                 EXPECT_EQ(area, nullptr);
                             });
}
} // namespace
} // namespace Vesk::Input
