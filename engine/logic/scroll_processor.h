// Vesk::Logic::ScrollProcessor: a processor that turns drags on a graph button into a scrolled position. While an
// event of the button is pressed the position follows the event's movement (divided by the button's size); after
// the release it keeps moving with the release velocity, slowed by the friction (the fraction of the velocity kept
// after one second), until it falls below the minimum speed. Beyond its bounds the displayed position runs on an
// elastic curve towards the bound plus the overshoot factor and never reaches it; once the movement ends outside
// the bounds, an animated move (snap duration, snap curve) brings it back inside. MoveBy moves as if dragged,
// ScrollTo animates to a target. The button is resolved by id at InitSelf (again after a DeInit, which lets it and
// any drag on it go) and at the first tick after the id changed; it is not in the node observer, so a missing
// button does not fail Init. Made by the logic factory with a self reference.
#pragma once

#include "engine/graph/i_node.h"
#include "engine/logic/animation.h"
#include "engine/logic/graph_node.h"
#include "engine/logic/i_button.h"
#include "engine/logic/i_scroll_processor.h"
#include "engine/logic/processor.h"
#include "engine/logic/self_reference.h"

namespace Vesk::Logic
{
class ScrollProcessor final : public IScrollProcessor, public Processor
{
public:
    using Vector = Math::Vector<Float>;

    ScrollProcessor();

    void SetSelfReference(SharedPointerPrivate::CounterBase* counter) { mSelf.SetCounter(counter); }

    SharedPointer<IProcessor> GetProcessor() const override { return mSelf.Get<IProcessor>(); }
    void SetButtonId(const String& id) override;
    const String& GetButtonId() const override { return mButtonId; }
    Bool SetButtonNode(Graph::INode* node) override;
    Graph::IButton* GetButton() const override { return mButton.GetNode(); }
    Bool SetButtonEnabled(Bool enabled) override;
    Bool IsButtonEnabled() const override;
    void SetDragThreshold(const Vector& threshold) override { mDragThreshold = threshold; }
    const Vector& GetDragThreshold() const override { return mDragThreshold; }
    void SetFlickBoostFactor(Float factor) override { mFlickBoostFactor = factor; }
    Float GetFlickBoostFactor() const override { return mFlickBoostFactor; }
    void SetFlickBoostTime(Float seconds) override { mFlickBoostTime = seconds; }
    Float GetFlickBoostTime() const override { return mFlickBoostTime; }
    Bool SetFriction(Float friction) override;
    Float GetFriction() const override { return mFriction; }
    void SetReleaseTimeout(Float seconds) override { mReleaseTimeout = seconds; }
    Float GetReleaseTimeout() const override { return mReleaseTimeout; }
    void SetMinimumSpeed(Float speed) override { mMinimumSpeed = speed; }
    Float GetMinimumSpeed() const override { return mMinimumSpeed; }
    void SetMaximumSpeed(Float speed) override { mMaximumSpeed = speed; }
    Float GetMaximumSpeed() const override { return mMaximumSpeed; }
    Bool IsMoving() const override { return mMoving; }
    Bool IsScrolling() const override { return mScrolling; }
    Bool IsPressed() const override { return mPressed; }
    Bool WasReleased() const override { return mReleased; }
    Bool WasClicked() const override { return mReleased && !mScrolling; }
    const Vector& GetDelta() const override { return mDelta; }
    Bool BeginDrag(const IState* state) override;
    Bool EndDrag(const IState* state) override;
    Bool MoveBy(const Vector& delta) override;
    void Reset() override;
    void SetScrollingEnabled(Bool enabled) override { mScrollingEnabled = enabled; }
    Bool IsScrollingEnabled() const override { return mScrollingEnabled; }
    void SetMinimum(const Vector& minimum) override { mMinimum = minimum; }
    const Vector& GetMinimum() const override { return mMinimum; }
    void SetMaximum(const Vector& maximum) override { mMaximum = maximum; }
    const Vector& GetMaximum() const override { return mMaximum; }
    void SetLowerOvershoot(const Vector& overshoot) override { mLowerOvershoot = overshoot; }
    const Vector& GetLowerOvershoot() const override { return mLowerOvershoot; }
    void SetUpperOvershoot(const Vector& overshoot) override { mUpperOvershoot = overshoot; }
    const Vector& GetUpperOvershoot() const override { return mUpperOvershoot; }
    void SetOvershootScale(Float scale) override { mOvershootScale = scale; }
    Float GetOvershootScale() const override { return mOvershootScale; }
    void SetSnapDuration(Float seconds) override { mSnapDuration = seconds; }
    Float GetSnapDuration() const override { return mSnapDuration; }
    void SetSnapInterpolation(SInt32 interpolation) override { mSnapInterpolation = interpolation; }
    SInt32 GetSnapInterpolation() const override { return mSnapInterpolation; }
    const Vector& GetPosition() const override { return mDisplayedPosition; }
    void SetPosition(const Vector& position) override;
    Bool ScrollTo(Float duration, const Vector& target, SInt32 interpolation) override;
    Bool IsAnimationRunning() const override { return mAnimation.IsRunning(); }
    Bool HasAnimationJustStopped() const override { return mAnimation.HasJustStopped(); }

    // Also releases a drag and tells the button.
    void SetEnabled(Bool enabled) override;

protected:
    Bool InitSelf(const IState* state) override;
    Bool DeInitSelf(const IState* state) override;
    void ProcessTickSelf(const IState* state) override;

private:
    void ResolveButton(const IState* state);
    Bool HasLeftDragThreshold() const;
    // Maps the position into the displayed position; true when an elastic overshoot is shown.
    Bool ApplyBounds();

    SelfReference<ScrollProcessor> mSelf{this};
    GraphNodeT<Graph::IButton> mButton;
    SInt32 mButtonIdChangeCount = 0;
    String mButtonId;
    SInt32 mResolvedChangeCount = 0;
    Vector mDragThreshold{0.01f, 0.01f, 0.01f, 0.0f};
    Float mFlickBoostFactor = 16.0f;
    Float mFlickBoostTime = 0.5f;
    Float mFriction = 0.01f;
    Float mReleaseTimeout = 0.1f;
    Float mMinimumSpeed = 0.01f;
    Float mMaximumSpeed = 32.0f;
    Bool mScrollingEnabled = true;
    Vector mMinimum{0.0f, 0.0f, 0.0f, 1.0f};
    Vector mMaximum{1.0f, 1.0f, 1.0f, 1.0f};
    Vector mLowerOvershoot{0.5f, 0.5f, 0.5f, 0.0f};
    Vector mUpperOvershoot{0.5f, 0.5f, 0.5f, 0.0f};
    Float mOvershootScale = 1.0f;
    Float mSnapDuration = 0.25f;
    SInt32 mSnapInterpolation = 3; // EASE_OUT
    Vector mPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Vector mDisplayedPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Vector mPendingMove{0};
    Bool mMovePending = false;
    Animation<Vector> mAnimation;
    SInt32 mTrackedEvent = -1;
    Bool mMoving = false;
    Bool mScrolling = false;
    Bool mPressed = false;
    Bool mReleased = false;
    Vector mDelta{0};
    Vector mVelocity{0};
    Vector mVelocityAtPress{0};
    Vector mAccumulated{0};
    Double mPressTime = 0.0;
    Double mLastInputTime = 0.0;
};
} // namespace Vesk::Logic
