#include "engine/input/touchable_handler.h"

#include "engine/graph/i_multi_touchable.h"
#include "engine/input/elliptic_touch_area.h"
#include "engine/input/i_pointer_devices.h"
#include "engine/input/projection.h"
#include "engine/input/rectangular_touch_area.h"
#include "engine/input/screen_area.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Vesk::Input
{
namespace
{
template <class Concrete, class Interface> Bool DeleteAs(Interface*& object)
{
    delete dynamic_cast<Concrete*>(object);
    object = nullptr;
    return true;
}
} // namespace

TouchableHandler::TouchableHandler() = default;

TouchableHandler::~TouchableHandler()
{
    delete mDefaultScreenArea;
}

Bool TouchableHandler::Init()
{
    if (mDefaultScreenArea == nullptr)
    {
        mDefaultScreenArea = new (std::nothrow) ScreenArea();
        if (mDefaultScreenArea == nullptr)
        {
            return false;
        }
    }
    return Reset();
}

Bool TouchableHandler::DeInit()
{
    delete mDefaultScreenArea;
    mDefaultScreenArea = nullptr;
    // Group 0 was keyed by the area just deleted.
    mGroups.clear();
    mGroupsInUse = 0;
    mCurrentCamera = nullptr;
    return true;
}

IScreenArea* TouchableHandler::GetDefaultScreenArea() const
{
    return mDefaultScreenArea;
}

IScreenArea* TouchableHandler::CreateScreenArea()
{
    return new (std::nothrow) ScreenArea();
}

Bool TouchableHandler::DestroyScreenArea(IScreenArea*& area)
{
    return DeleteAs<ScreenArea>(area);
}

IProjection* TouchableHandler::CreateProjection()
{
    return new (std::nothrow) Projection();
}

Bool TouchableHandler::DestroyProjection(IProjection*& projection)
{
    return DeleteAs<Projection>(projection);
}

ITouchArea* TouchableHandler::CreateTouchArea(IEnums::TouchAreaShape shape)
{
    switch (shape)
    {
    case IEnums::TouchAreaShape::RECTANGLE:
        return new (std::nothrow) RectangularTouchArea();
    case IEnums::TouchAreaShape::ELLIPSE:
        return new (std::nothrow) EllipticTouchArea();
    default:
        return nullptr;
    }
}

Bool TouchableHandler::DestroyTouchArea(ITouchArea*& area)
{
    return DeleteAs<TouchArea>(area);
}

Bool TouchableHandler::Reset()
{
    for (UInt32 index = 0; index < mGroupsInUse; ++index)
    {
        mGroups[index]->camerasInUse = 0;
        mGroups[index]->hitsInUse = 0;
    }
    if (mGroups.empty())
    {
        mGroups.push_back(std::make_unique<TouchGroup>());
        mGroups[0]->screenArea = mDefaultScreenArea;
    }
    mCurrentCamera = nullptr;
    mCurrentTransform = nullptr;
    mCurrentOrder = 0;
    mCurrentLayer = 0;
    mGroupsInUse = 1;
    return true;
}

Bool TouchableHandler::SetCurrentTransform(const Math::Matrix<Float>* transform, SInt32 order)
{
    mCurrentTransform = transform;
    mCurrentOrder = order;
    return true;
}

Bool TouchableHandler::SetCurrentLayer(UInt32 layer)
{
    mCurrentLayer = layer;
    return true;
}

TouchableHandler::TouchGroup* TouchableHandler::FindGroup(const IScreenArea* screenArea) const
{
    for (UInt32 index = 0; index < mGroupsInUse; ++index)
    {
        if (mGroups[index]->screenArea == screenArea)
        {
            return mGroups[index].get();
        }
    }
    return nullptr;
}

TouchableHandler::TouchGroup& TouchableHandler::TakeGroup(IScreenArea* screenArea)
{
    if (TouchGroup* group = FindGroup(screenArea); group != nullptr)
    {
        return *group;
    }
    if (mGroupsInUse == mGroups.size())
    {
        mGroups.push_back(std::make_unique<TouchGroup>());
    }
    TouchGroup& group = *mGroups[mGroupsInUse++];
    group.screenArea = screenArea;
    group.camerasInUse = 0;
    group.hitsInUse = 0;
    return group;
}

Bool TouchableHandler::SetCurrentProjection(IProjection* projection, IScreenArea* screenArea)
{
    if (projection == nullptr || mGroupsInUse == 0)
    {
        mCurrentCamera = nullptr;
        return false;
    }
    TouchGroup& group = screenArea != nullptr ? TakeGroup(screenArea) : *mGroups[0];
    for (UInt32 index = 0; index < group.camerasInUse; ++index)
    {
        if (group.cameras[index]->projection == projection)
        {
            mCurrentCamera = group.cameras[index].get();
            return true;
        }
    }
    if (group.camerasInUse == group.cameras.size())
    {
        group.cameras.push_back(std::make_unique<TouchCamera>());
    }
    TouchCamera& camera = *group.cameras[group.camerasInUse++];
    camera.screenArea = screenArea;
    camera.projection = projection;
    camera.transform = projection->GetCameraTransform();
    camera.inverse = camera.transform.GetFullInverse();
    camera.depthOrder = projection->GetDepthOrder();
    camera.areasInUse = 0;
    mCurrentCamera = &camera;
    return true;
}

Bool TouchableHandler::AddTouchArea(ITouchArea* area, IScreenArea* nestedScreenArea)
{
    if (area == nullptr || mCurrentCamera == nullptr || mCurrentTransform == nullptr)
    {
        return false;
    }
    TouchCamera& camera = *mCurrentCamera;
    if (camera.areasInUse == camera.areas.size())
    {
        camera.areas.emplace_back();
    }
    TouchAreaRecord& record = camera.areas[camera.areasInUse++];
    record.area = area;
    record.transform = *mCurrentTransform;
    record.inverse = record.transform.GetFullInverse();
    record.order = mCurrentOrder;
    record.depthOrder = camera.depthOrder;
    record.layer = mCurrentLayer;
    // Only a screen area already registered in this pass is linked; one registered later is not.
    record.nested =
        nestedScreenArea != nullptr && nestedScreenArea != camera.screenArea ? FindGroup(nestedScreenArea) : nullptr;
    return true;
}

Bool TouchableHandler::BeginProcessing()
{
    for (UInt32 groupIndex = 0; groupIndex < mGroupsInUse; ++groupIndex)
    {
        TouchGroup& group = *mGroups[groupIndex];
        // A stable exchange sort by depth order that stops when a pass swaps nothing.
        for (Bool swapped = true; swapped;)
        {
            swapped = false;
            for (UInt32 index = 1; index < group.camerasInUse; ++index)
            {
                if (group.cameras[index - 1]->depthOrder > group.cameras[index]->depthOrder)
                {
                    std::swap(group.cameras[index - 1], group.cameras[index]);
                    swapped = true;
                }
            }
        }
        group.hitsInUse = 0;
        for (UInt32 cameraIndex = 0; cameraIndex < group.camerasInUse; ++cameraIndex)
        {
            const TouchCamera& camera = *group.cameras[cameraIndex];
            for (UInt32 areaIndex = 0; areaIndex < camera.areasInUse; ++areaIndex)
            {
                if (group.hitsInUse == group.hits.size())
                {
                    group.hits.emplace_back();
                }
                TouchHit& hit = group.hits[group.hitsInUse++];
                hit = TouchHit();
                hit.area = camera.areas[areaIndex].area;
                if (Graph::ITouchable* touchable = hit.area->GetTouchable(); touchable != nullptr)
                {
                    touchable->ResetEvents();
                }
            }
        }
    }
    return true;
}

Bool TouchableHandler::ProcessPointer(IEnums::InputDeviceType type, SInt32 id, Bool changed,
                                      const IMouseButtons* buttons, Float x, Float y, Bool insideX, Bool insideY,
                                      Bool moved, Bool cancelled)
{
    if (buttons == nullptr)
    {
        return false;
    }
    Bool active = moved || cancelled;
    for (UInt32 button = 0; !active && button < buttons->GetNumberOfButtons(); ++button)
    {
        active =
            buttons->IsButtonDown(button) || buttons->WasButtonPressed(button) || buttons->WasButtonReleased(button);
    }
    if (!active)
    {
        return false;
    }
    if (mGroups.empty() || mGroupsInUse == 0)
    {
        return true;
    }
    const Pointer pointer{type, id, changed, buttons, moved, cancelled};
    for (UInt32 index = 1; index < mGroupsInUse; ++index)
    {
        mGroups[index]->processed = false;
    }
    mGroups[0]->processed = true;
    mCollected.clear();
    ProcessGroup(*mGroups[0], pointer, x, y, insideX, insideY, mCollected);
    while (!mCollected.empty())
    {
        mCollecting.swap(mCollected);
        mCollected.clear();
        for (const TouchHit* hit : mCollecting)
        {
            TouchGroup& nested = *hit->nested;
            if (nested.processed)
            {
                continue;
            }
            const Bool passInside = !hit->clipping || hit->hit;
            ProcessGroup(nested, pointer, hit->coordinates.x, hit->coordinates.y, passInside && insideX,
                         passInside && insideY, mCollected);
            nested.processed = true;
        }
        mCollecting.clear();
    }
    return true;
}

void TouchableHandler::ProcessGroup(TouchGroup& group, const Pointer& pointer, Float x, Float y, Bool insideX,
                                    Bool insideY, std::vector<TouchHit*>& collected)
{
    const IScreenArea* area = group.screenArea;
    const Float left = area != nullptr ? area->GetLeft() : -1.0f;
    const Float bottom = area != nullptr ? area->GetBottom() : -1.0f;
    const Float right = area != nullptr ? area->GetRight() : 1.0f;
    const Float top = area != nullptr ? area->GetTop() : 1.0f;
    const Float nx = 2.0f * (x - left) / (right - left) - 1.0f;
    const Float ny = 2.0f * (y - bottom) / (top - bottom) - 1.0f;
    const Bool pointerInside = insideX && insideY;

    // Every record gets its hit; the pool is sized first so that collected hits stay where they are.
    UInt32 total = 0;
    for (UInt32 cameraIndex = 0; cameraIndex < group.camerasInUse; ++cameraIndex)
    {
        total += group.cameras[cameraIndex]->areasInUse;
    }
    if (group.hits.size() < total)
    {
        group.hits.resize(total);
    }
    group.hitsInUse = std::max(group.hitsInUse, total);

    const TouchHit* best = nullptr;
    UInt32 winStart = 0;
    UInt32 winEnd = 0;
    UInt32 filled = 0;
    for (UInt32 cameraIndex = 0; cameraIndex < group.camerasInUse; ++cameraIndex)
    {
        const TouchCamera& camera = *group.cameras[cameraIndex];
        if (camera.areasInUse == 0)
        {
            continue;
        }
        const Projection* projection = dynamic_cast<const Projection*>(camera.projection);
        // A perspective camera sees only what lies ahead of its eye, though the line of its ray also meets the
        // planes of areas behind it. An orthographic one may show what lies behind its plane (a negative near
        // distance), so its ray counts both ways.
        const Bool aheadOnly =
            projection != nullptr && projection->GetProjectionType() == IEnums::ProjectionType::PERSPECTIVE;
        Math::Vector<Float> origin(0.0f, 0.0f, 0.0f, 1.0f);
        Math::Vector<Float> direction(0.0f, 0.0f, 0.0f, 0.0f);
        if (projection != nullptr)
        {
            origin = projection->GetRayOrigin(nx, ny);
            direction = projection->GetRayDirection(nx, ny);
        }
        origin = camera.transform * origin;
        direction = camera.transform * direction;
        const TouchHit* cameraBest = nullptr;
        for (UInt32 areaIndex = 0; areaIndex < camera.areasInUse; ++areaIndex)
        {
            const TouchAreaRecord& record = camera.areas[areaIndex];
            const Math::Vector<Float> localOrigin = record.inverse * origin;
            const Math::Vector<Float> localDirection = record.inverse * direction;
            Math::Vector<Float> point(0.0f, 0.0f, 0.0f, 1.0f);
            Math::Vector<Float> coordinates(0.0f, 0.0f, 0.0f, 1.0f);
            // The area meets the ray at origin - t * direction: behind the origin for a positive t.
            const Bool hitNow = pointerInside &&
                                record.area->HitTest(localOrigin, localDirection, point, coordinates) &&
                                !(aheadOnly && localOrigin.z / localDirection.z > 0.0f);
            TouchHit& hit = group.hits[filled++];
            hit.area = record.area;
            hit.hit = hitNow;
            hit.clipping = record.area->GetClipping();
            hit.localPoint = point;
            hit.worldPoint = record.transform * point;
            hit.distance = -localOrigin.z / localDirection.z;
            hit.coordinates = coordinates;
            hit.order = record.order;
            hit.depthOrder = record.depthOrder;
            hit.layer = record.layer;
            hit.nested = record.nested;
            if (hit.nested != nullptr)
            {
                collected.push_back(&hit);
            }
            if (hitNow && !record.area->IsPassThrough() &&
                (cameraBest == nullptr || hit.layer > cameraBest->layer ||
                 (hit.layer == cameraBest->layer && hit.distance < cameraBest->distance) ||
                 (hit.layer == cameraBest->layer && hit.distance == cameraBest->distance &&
                  hit.order > cameraBest->order)))
            {
                cameraBest = &hit;
            }
        }
        if (cameraBest != nullptr)
        {
            // A camera further in front that hits wins over the cameras behind it.
            for (UInt32 index = winStart; index < winEnd; ++index)
            {
                group.hits[index].hit = false;
            }
            best = cameraBest;
            winStart = winEnd;
            winEnd = filled;
        }
    }
    if (best != nullptr)
    {
        for (UInt32 index = winStart; index < winEnd; ++index)
        {
            TouchHit& hit = group.hits[index];
            if (hit.hit && RanksBelow(hit, *best))
            {
                hit.hit = false;
            }
        }
    }
    for (UInt32 index = 0; index < filled; ++index)
    {
        Dispatch(group.hits[index], pointer);
    }
}

Bool TouchableHandler::RanksBelow(const TouchHit& hit, const TouchHit& best)
{
    if (hit.depthOrder != best.depthOrder)
    {
        return hit.depthOrder < best.depthOrder;
    }
    if (hit.layer != best.layer)
    {
        return hit.layer < best.layer;
    }
    if (hit.distance != best.distance)
    {
        return hit.distance > best.distance;
    }
    return hit.order < best.order;
}

void TouchableHandler::Dispatch(const TouchHit& hit, const Pointer& pointer)
{
    Graph::ITouchable* touchable = hit.area->GetTouchable();
    if (touchable == nullptr)
    {
        return;
    }
    const SInt32 type = static_cast<SInt32>(pointer.type);
    if (pointer.cancelled)
    {
        touchable->SetCancelled(type, pointer.id, hit.localPoint, hit.coordinates);
        return;
    }
    const UInt32 button = static_cast<UInt32>(hit.area->GetMouseButton());
    if (pointer.buttons->WasButtonPressed(button))
    {
        touchable->SetPressed(type, pointer.id, pointer.changed, hit.localPoint, hit.coordinates, hit.hit);
    }
    else if (pointer.buttons->WasButtonReleased(button))
    {
        touchable->SetReleased(type, pointer.id, pointer.changed, hit.localPoint, hit.coordinates, hit.hit);
    }
    else if (pointer.buttons->IsButtonDown(button))
    {
        touchable->SetHeld(type, pointer.id, pointer.changed, hit.localPoint, hit.coordinates, hit.hit);
    }
    else if (pointer.moved)
    {
        touchable->SetHovered(type, pointer.id, pointer.changed, hit.localPoint, hit.coordinates, hit.hit);
    }
}

Bool TouchableHandler::EndProcessing()
{
    for (UInt32 groupIndex = 0; groupIndex < mGroupsInUse; ++groupIndex)
    {
        const TouchGroup& group = *mGroups[groupIndex];
        for (UInt32 index = 0; index < group.hitsInUse; ++index)
        {
            if (Graph::ITouchable* touchable = group.hits[index].area->GetTouchable(); touchable != nullptr)
            {
                touchable->ProcessEvents();
            }
        }
    }
    return true;
}
} // namespace Vesk::Input
