#include "engine/logic/scroll_processor.h"

#include "engine/logic/i_state.h"

#include <cmath>

namespace Vesk::Logic
{
namespace
{
using Vector = ScrollProcessor::Vector;

constexpr Float kEpsilon = 1.1920929e-07f;
constexpr SInt32 kLinear = 1;
// How far beyond a bound the position may run, in units of the overshoot scale.
constexpr Float kOvershootReach = 50.0f;

Float LengthSquared(const Vector& v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

Float Clamp(Float value, Float low, Float high)
{
    return value < low ? low : (value > high ? high : value);
}

// The elastic share of a distance beyond a bound: 0 at the bound, approaching 1 far away.
Float Elastic(Float distance, Float scale)
{
    return 1.0f - 1.0f / (distance / scale + 1.0f);
}

Double TickTime(const IState* state)
{
    return state != nullptr ? state->GetCurrentTickTime() : 0.0;
}

Double TickDuration(const IState* state)
{
    return state != nullptr ? state->GetCurrentTickDuration() : 0.0;
}

// Movement per second from the movement of one tick; none for a tick without duration.
Vector PerSecond(const Vector& delta, Double duration)
{
    return duration > 0.0 ? delta * static_cast<Float>(1.0 / duration) : Vector(0);
}
} // namespace

ScrollProcessor::ScrollProcessor() = default;

void ScrollProcessor::SetButtonId(const String& id)
{
    if (!(id == mButtonId))
    {
        mButtonId = id;
        ++mButtonIdChangeCount;
    }
}

Bool ScrollProcessor::SetButtonNode(Graph::INode* node)
{
    mButton.CreateTypedNode(node);
    mTrackedEvent = -1;
    mPressed = false;
    mReleased = false;
    if (!mButton.IsValid())
    {
        return false;
    }
    SetButtonId(mButton.GetNode()->GetNodeInterface()->GetId());
    mResolvedChangeCount = mButtonIdChangeCount;
    return true;
}

Bool ScrollProcessor::SetButtonEnabled(Bool enabled)
{
    Graph::IButton* button = mButton.GetNode();
    return button != nullptr && button->SetEnabled(enabled);
}

Bool ScrollProcessor::IsButtonEnabled() const
{
    const Graph::IButton* button = mButton.GetNode();
    return button != nullptr && button->IsEnabled();
}

Bool ScrollProcessor::SetFriction(Float friction)
{
    if (!(friction < 1.0f))
    {
        return false;
    }
    mFriction = friction;
    return true;
}

Bool ScrollProcessor::BeginDrag(const IState* state)
{
    if (mPressed)
    {
        return false;
    }
    mMovePending = false;
    mAnimation.Reset();
    mPressTime = TickTime(state);
    mLastInputTime = mPressTime;
    mVelocityAtPress = mVelocity;
    mDelta = Vector(0);
    mVelocity = Vector(0);
    mAccumulated = Vector(0);
    return true;
}

Bool ScrollProcessor::EndDrag(const IState* state)
{
    if (mPressed)
    {
        return false;
    }
    const Double now = TickTime(state);
    if (!HasLeftDragThreshold() || now - mLastInputTime > mReleaseTimeout)
    {
        mVelocity = Vector(0.0f, 0.0f, 0.0f, 1.0f);
    }
    else if (now - mPressTime < mFlickBoostTime && mVelocityAtPress.x * mAccumulated.x +
                                                           mVelocityAtPress.y * mAccumulated.y +
                                                           mVelocityAtPress.z * mAccumulated.z >
                                                       0.0f)
    {
        mVelocity = mVelocity + mVelocityAtPress * mFlickBoostFactor;
    }
    return true;
}

Bool ScrollProcessor::MoveBy(const Vector& delta)
{
    if (mPressed)
    {
        return false;
    }
    mPendingMove = delta;
    mMovePending = true;
    return true;
}

void ScrollProcessor::Reset()
{
    mMovePending = false;
    mMoving = false;
    mTrackedEvent = -1;
    mDelta = Vector(0);
    mVelocity = Vector(0);
    mAccumulated = Vector(0);
    mAnimation.Reset();
}

void ScrollProcessor::SetPosition(const Vector& position)
{
    if (mScrollingEnabled)
    {
        mPosition = position;
        ApplyBounds();
    }
}

Bool ScrollProcessor::ScrollTo(Float duration, const Vector& target, SInt32 interpolation)
{
    if (!mScrollingEnabled || mMoving)
    {
        return false;
    }
    mAnimation.SetKey(0, 0.0f, mPosition, interpolation);
    mAnimation.SetKey(1, duration, target, kLinear);
    mMoving = mAnimation.StartForward();
    return mMoving;
}

void ScrollProcessor::SetEnabled(Bool enabled)
{
    Processor::SetEnabled(enabled);
    mPressed = false;
    if (Graph::IButton* button = mButton.GetNode(); button != nullptr)
    {
        button->SetEnabled(enabled);
    }
}

void ScrollProcessor::ResolveButton(const IState* state)
{
    mButton.GetReference(state != nullptr ? state->GetGraphRoot() : nullptr, mButtonId);
    mResolvedChangeCount = mButtonIdChangeCount;
}

Bool ScrollProcessor::InitSelf(const IState* state)
{
    // A button that DeInit let go (or that was not found last time) is looked up again, as after a change of id.
    if (mButtonIdChangeCount != mResolvedChangeCount || (!mButton.IsValid() && mButtonId.GetLength() > 0))
    {
        ResolveButton(state);
    }
    mAnimation.ClearKeys();
    Reset();
    mPosition = Vector(0.0f, 0.0f, 0.0f, 1.0f);
    mDisplayedPosition = mPosition;
    return Processor::InitSelf(state);
}

Bool ScrollProcessor::DeInitSelf(const IState* state)
{
    const Bool deInitialized = Processor::DeInitSelf(state);
    const Bool released = mButton.ReleaseNode();
    // Without its button no drag can end: none outlives the de-initialisation.
    mTrackedEvent = -1;
    mPressed = false;
    mReleased = false;
    return deInitialized && released;
}

Bool ScrollProcessor::HasLeftDragThreshold() const
{
    const Float thresholds[3] = {mDragThreshold.x, mDragThreshold.y, mDragThreshold.z};
    const Float moved[3] = {mAccumulated.x, mAccumulated.y, mAccumulated.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        if (thresholds[axis] > 0.0f && std::fabs(moved[axis]) > thresholds[axis])
        {
            return true;
        }
    }
    return false;
}

Bool ScrollProcessor::ApplyBounds()
{
    if (!mScrollingEnabled)
    {
        return false;
    }
    const Float scale = mOvershootScale;
    const Float factors[6] = {mLowerOvershoot.x, mLowerOvershoot.y, mLowerOvershoot.z,
                              mUpperOvershoot.x, mUpperOvershoot.y, mUpperOvershoot.z};
    Bool elastic = false;
    for (Float factor : factors)
    {
        elastic = elastic || std::fabs(factor) >= kEpsilon;
    }
    if (elastic)
    {
        const Float reach = kOvershootReach * scale;
        mPosition.x = Clamp(mPosition.x, mMinimum.x - reach, mMaximum.x + reach);
        mPosition.y = Clamp(mPosition.y, mMinimum.y - reach, mMaximum.y + reach);
        mPosition.z = Clamp(mPosition.z, mMinimum.z - reach, mMaximum.z + reach);
        mPosition.w = Clamp(mPosition.w, mMinimum.w, mMaximum.w);
    }
    const Vector before = mDisplayedPosition;
    Vector displayed = mPosition;
    Float* positions[3] = {&mPosition.x, &mPosition.y, &mPosition.z};
    Float* shown[3] = {&displayed.x, &displayed.y, &displayed.z};
    const Float lows[3] = {mMinimum.x, mMinimum.y, mMinimum.z};
    const Float highs[3] = {mMaximum.x, mMaximum.y, mMaximum.z};
    const Float lowerFactors[3] = {mLowerOvershoot.x, mLowerOvershoot.y, mLowerOvershoot.z};
    const Float upperFactors[3] = {mUpperOvershoot.x, mUpperOvershoot.y, mUpperOvershoot.z};
    Bool overshoot = false;
    for (int axis = 0; axis < 3; ++axis)
    {
        Float& p = *positions[axis];
        if (p < lows[axis])
        {
            if (lowerFactors[axis] > 0.0f)
            {
                *shown[axis] = lows[axis] - Elastic(lows[axis] - p, scale) * lowerFactors[axis];
                overshoot = true;
            }
            else
            {
                p = lows[axis];
                *shown[axis] = lows[axis];
            }
        }
        if (p > highs[axis])
        {
            if (upperFactors[axis] > 0.0f)
            {
                *shown[axis] = highs[axis] + Elastic(p - highs[axis], scale) * upperFactors[axis];
                overshoot = true;
            }
            else
            {
                p = highs[axis];
                *shown[axis] = highs[axis];
            }
        }
    }
    mDisplayedPosition = displayed;
    mDelta = mDisplayedPosition - before;
    return overshoot;
}

void ScrollProcessor::ProcessTickSelf(const IState* state)
{
    const Double now = TickTime(state);
    const Double duration = TickDuration(state);
    if (mMovePending)
    {
        mDelta = mPendingMove;
        mAccumulated = mAccumulated + mDelta;
        mVelocity = PerSecond(mDelta, duration);
        mLastInputTime = now;
        mMoving = true;
    }
    if (mButtonIdChangeCount != mResolvedChangeCount)
    {
        ResolveButton(state);
        mTrackedEvent = -1;
        mPressed = false;
        mReleased = false;
    }
    mAnimation.ProcessTick(state);

    Graph::IButton* button = mButton.GetNode();
    if (button != nullptr)
    {
        mReleased = false;
        const UInt32 count = button->GetNumberOfActiveEvents();
        if (count > 0 && !button->IsEventActive(mTrackedEvent))
        {
            for (UInt32 i = 0; i < count; ++i)
            {
                const SInt32 id = button->GetActiveEventId(i);
                if (button->IsEventPressed(id))
                {
                    BeginDrag(state);
                    mTrackedEvent = id;
                    mPressed = true;
                    mMoving = true;
                    break;
                }
            }
        }
        else if (count == 0 && mTrackedEvent != -1)
        {
            mTrackedEvent = -1;
            mPressed = false;
            mReleased = true;
            EndDrag(state);
        }
    }

    const Bool moving = mMoving;
    if (!moving)
    {
        mScrolling = false;
    }
    else
    {
        if (!mScrolling && HasLeftDragThreshold())
        {
            mScrolling = true;
        }
        const Float speedSquared = LengthSquared(mVelocity);
        if (mMaximumSpeed > 0.0f && speedSquared > mMaximumSpeed * mMaximumSpeed)
        {
            const Float factor = mMaximumSpeed / std::sqrt(speedSquared);
            mVelocity.x *= factor;
            mVelocity.y *= factor;
            mVelocity.z *= factor;
        }

        Bool addDelta = true;
        if (mPressed)
        {
            if (button != nullptr && button->IsEventUpdated(mTrackedEvent))
            {
                const Vector moved = button->GetEventDelta(mTrackedEvent);
                mDelta = Vector(moved.x / button->GetScaleFactorX(), moved.y / button->GetScaleFactorY(),
                                moved.z / button->GetScaleFactorZ(), moved.w);
                mAccumulated = mAccumulated + mDelta;
                mVelocity = PerSecond(mDelta, duration);
                mLastInputTime = now;
            }
            else
            {
                mDelta = Vector(0);
            }
        }
        else if (mMovePending)
        {
            // The delta of the pending move, taken above.
        }
        else if (mAnimation.IsOrWasRunning())
        {
            if (mScrollingEnabled)
            {
                mPosition = mAnimation.GetValue();
            }
            if (mAnimation.HasJustStopped())
            {
                mVelocity = Vector(0);
            }
            addDelta = false;
        }
        else if (mMinimumSpeed * mMinimumSpeed > LengthSquared(mVelocity) ||
                 (std::fabs(mVelocity.x) < kEpsilon && std::fabs(mVelocity.y) < kEpsilon &&
                  std::fabs(mVelocity.z) < kEpsilon))
        {
            mDelta = Vector(0);
            mMoving = false;
            mVelocity = Vector(0);
            if (mScrollingEnabled)
            {
                Vector inside = mPosition;
                inside.x = Clamp(inside.x, mMinimum.x, mMaximum.x);
                inside.y = Clamp(inside.y, mMinimum.y, mMaximum.y);
                inside.z = Clamp(inside.z, mMinimum.z, mMaximum.z);
                if (inside.x != mPosition.x || inside.y != mPosition.y || inside.z != mPosition.z)
                {
                    ScrollTo(mSnapDuration, inside, mSnapInterpolation);
                }
            }
        }
        else
        {
            mDelta = mVelocity * static_cast<Float>(duration);
            const Float kept = std::pow(mFriction, static_cast<Float>(duration));
            mVelocity = mVelocity * kept;
        }
        if (addDelta && mScrollingEnabled)
        {
            mPosition = mPosition + mDelta;
        }

        const Bool overshoot = ApplyBounds();
        if (overshoot && !mPressed && !mMovePending && !mAnimation.IsOrWasRunning() && LengthSquared(mDelta) < 0.0001f)
        {
            mVelocity = Vector(0);
        }
    }
    mMovePending = false;
    Processor::ProcessTickSelf(state);
}
} // namespace Vesk::Logic
