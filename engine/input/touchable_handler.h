// Vesk::Input::TouchableHandler: the engine's touchable handler (see engine/input/i_touchable_handler.h).
//
// Registrations are kept per screen area in groups (group 0: the whole screen), per camera within a group, per
// touch area within a camera. For each pointer a ray from every camera of group 0 through the pointer is tested
// against that camera's areas; the frontmost hit (by layer, then nearness along the camera's view, then order; a
// camera of a higher depth order wins over a lower one) keeps its hit flag; then the pointer goes on into every
// nested screen area shown on a touched area, at that area's output coordinates. Every area's touchable hears about
// every pointer, with its hit flag.
//
// Groups, cameras, areas and hits are pooled and reused step after step; a steady scene allocates nothing. The
// handler takes no locks: everything runs on the logic thread.
#pragma once

#include "engine/input/i_touchable_handler.h"

#include <memory>
#include <vector>

namespace Vesk::Input
{
class Projection;
class ScreenArea;

class TouchableHandler final : public ITouchableHandler
{
public:
    TouchableHandler();
    ~TouchableHandler() override;
    TouchableHandler(const TouchableHandler&) = delete;
    TouchableHandler& operator=(const TouchableHandler&) = delete;

    Bool Init() override;
    Bool DeInit() override;
    IScreenArea* CreateScreenArea() override;
    Bool DestroyScreenArea(IScreenArea*& area) override;
    IProjection* CreateProjection() override;
    Bool DestroyProjection(IProjection*& projection) override;
    ITouchArea* CreateTouchArea(IEnums::TouchAreaShape shape) override;
    Bool DestroyTouchArea(ITouchArea*& area) override;
    Bool Reset() override;
    Bool SetCurrentTransform(const Math::Matrix<Float>* transform, SInt32 order) override;
    Bool SetCurrentLayer(UInt32 layer) override;
    Bool SetCurrentProjection(IProjection* projection, IScreenArea* screenArea) override;
    Bool AddTouchArea(ITouchArea* area, IScreenArea* nestedScreenArea) override;
    Bool BeginProcessing() override;
    Bool ProcessPointer(IEnums::InputDeviceType type, SInt32 id, Bool changed, const IMouseButtons* buttons, Float x,
                        Float y, Bool insideX, Bool insideY, Bool moved, Bool cancelled) override;
    Bool EndProcessing() override;

    // The whole screen's area (group 0); null before Init.
    IScreenArea* GetDefaultScreenArea() const;

private:
    struct TouchGroup;

    struct TouchAreaRecord
    {
        ITouchArea* area = nullptr;
        Math::Matrix<Float> transform;
        Math::Matrix<Float> inverse;
        SInt32 order = 0;
        SInt32 depthOrder = 0;
        UInt32 layer = 0;
        TouchGroup* nested = nullptr;
    };

    struct TouchCamera
    {
        IScreenArea* screenArea = nullptr;
        IProjection* projection = nullptr;
        Math::Matrix<Float> transform;
        Math::Matrix<Float> inverse;
        SInt32 depthOrder = 0;
        std::vector<TouchAreaRecord> areas;
        UInt32 areasInUse = 0;
    };

    struct TouchHit
    {
        ITouchArea* area = nullptr;
        Bool hit = false;
        Bool clipping = false;
        Math::Vector<Float> localPoint{0.0f, 0.0f, 0.0f, 1.0f};
        Math::Vector<Float> worldPoint{0.0f, 0.0f, 0.0f, 1.0f};
        // How far along the camera's ray the area was met, in units of the ray's direction: what lies nearer to
        // the camera is in front, whichever way the camera looks. (For a camera looking down -z, the greater
        // world z.)
        Float distance = 0.0f;
        Math::Vector<Float> coordinates{0.0f, 0.0f, 0.0f, 1.0f};
        SInt32 order = 0;
        SInt32 depthOrder = 0;
        UInt32 layer = 0;
        TouchGroup* nested = nullptr;
    };

    struct TouchGroup
    {
        IScreenArea* screenArea = nullptr;
        std::vector<std::unique_ptr<TouchCamera>> cameras;
        UInt32 camerasInUse = 0;
        std::vector<TouchHit> hits;
        UInt32 hitsInUse = 0;
        Bool processed = false;
    };

    // What one pointer brings along for the dispatch.
    struct Pointer
    {
        IEnums::InputDeviceType type;
        SInt32 id;
        Bool changed;
        const IMouseButtons* buttons;
        Bool moved;
        Bool cancelled;
    };

    TouchGroup* FindGroup(const IScreenArea* screenArea) const;
    TouchGroup& TakeGroup(IScreenArea* screenArea);
    void ProcessGroup(TouchGroup& group, const Pointer& pointer, Float x, Float y, Bool insideX, Bool insideY,
                      std::vector<TouchHit*>& collected);
    static Bool RanksBelow(const TouchHit& hit, const TouchHit& best);
    static void Dispatch(const TouchHit& hit, const Pointer& pointer);

    ScreenArea* mDefaultScreenArea = nullptr;
    std::vector<std::unique_ptr<TouchGroup>> mGroups;
    UInt32 mGroupsInUse = 0;
    TouchCamera* mCurrentCamera = nullptr;
    const Math::Matrix<Float>* mCurrentTransform = nullptr;
    SInt32 mCurrentOrder = 0;
    UInt32 mCurrentLayer = 0;
    std::vector<TouchHit*> mCollected;
    std::vector<TouchHit*> mCollecting;
};
} // namespace Vesk::Input
