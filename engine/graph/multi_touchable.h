// Vesk::Graph::MultiTouchable: follows several touches (fingers, mouse pointers) on one touchable graph object and
// turns them into the press, release and button-state notifications of the object's touch target. The touches that
// hold the object are its active touches, at most the maximum number; the first one to activate it sends the press,
// the last one to leave sends the release.
//
// Not a node: the graph factory creates one for a touch target (which may be none; then nothing is notified) and
// destroys it. The target is not owned.
#pragma once

#include "engine/graph/i_multi_touchable.h"

#include <vector>

namespace Vesk::Graph
{
class MultiTouchable final : public IMultiTouchable
{
public:
    explicit MultiTouchable(ITouchableTarget* target);

    Bool ResetEvents() override;
    Bool ProcessEvents() override;
    Bool SetPressed(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                    const Math::Vector<Float>& secondaryPosition, Bool inside) override;
    Bool SetHeld(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                 const Math::Vector<Float>& secondaryPosition, Bool inside) override;
    Bool SetReleased(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                     const Math::Vector<Float>& secondaryPosition, Bool inside) override;
    Bool SetHovered(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                    const Math::Vector<Float>& secondaryPosition, Bool inside) override;
    Bool SetCancelled(SInt32 source, SInt32 touchId, const Math::Vector<Float>& position,
                      const Math::Vector<Float>& secondaryPosition) override;

    Bool SetMaxNumberOfActiveTouches(SInt32 count) override;
    SInt32 GetMaxNumberOfActiveTouches() const override { return mMaxActive; }
    Bool Reset() override;
    SInt32 GetTouchId(SInt32 index) const override;
    SInt32 GetTouchIndex(SInt32 touchId) const override;
    SInt32 GetNumberOfTouches() const override { return static_cast<SInt32>(mTouches.size()); }
    SInt32 GetActiveTouchId(SInt32 index) const override;
    SInt32 GetActiveTouchIndex(SInt32 touchId) const override;
    SInt32 GetNumberOfActiveTouches() const override { return static_cast<SInt32>(mActive.size()); }
    Bool IsTouchInside(SInt32 index) const override;
    Bool IsTouchDown(SInt32 index) const override;
    Bool IsTouchActive(SInt32 index) const override;
    Bool GetTouchEventFlag(SInt32 index) const override;
    SInt32 GetTouchSource(SInt32 index) const override;
    Math::Vector<Float> GetTouchSecondaryPosition(SInt32 index) const override;
    Math::Vector<Float> GetTouchPosition(SInt32 index) const override;
    Math::Vector<Float> GetTouchDelta(SInt32 index) const override;

private:
    enum class Phase : UInt32
    {
        NONE,
        PRESSED,
        HELD,
        RELEASED,
        HOVERING,
        CANCELLED,
    };

    struct Touch
    {
        SInt32 mId = 0;
        SInt32 mSource = 0;
        Phase mPhase = Phase::NONE;
        Bool mEventFlag = false;
        Bool mInside = false;
        Bool mActive = false;
        Math::Vector<Float> mSecondaryPosition{0.0f, 0.0f, 0.0f, 1.0f};
        Math::Vector<Float> mPosition{0.0f, 0.0f, 0.0f, 1.0f};
        Math::Vector<Float> mDelta{0.0f, 0.0f, 0.0f, 0.0f};
    };

    Bool Record(Phase phase, SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                const Math::Vector<Float>& secondaryPosition, Bool inside);
    const Touch* Find(SInt32 index) const;
    void Deactivate(Touch& touch);

    ITouchableTarget* mTarget;
    SInt32 mMaxActive = -1;
    // Known touches in order of first appearance (never removed), and the ids of the active ones in order of
    // activation.
    std::vector<Touch> mTouches;
    std::vector<SInt32> mActive;
};
} // namespace Vesk::Graph
