#include "engine/graph/multi_touchable.h"

#include <algorithm>

namespace Vesk::Graph
{
namespace
{
const Math::Vector<Float> kOrigin{0.0f, 0.0f, 0.0f, 1.0f};
const Math::Vector<Float> kZero{0.0f, 0.0f, 0.0f, 0.0f};
// "Nothing to report" before a state was decided.
constexpr IEnums::ButtonState kNoState = IEnums::ButtonState::UNDEFINED;
} // namespace

MultiTouchable::MultiTouchable(ITouchableTarget* target) : mTarget(target) {}

Bool MultiTouchable::ResetEvents()
{
    for (Touch& touch : mTouches)
    {
        touch.mPhase = Phase::NONE;
    }
    return true;
}

Bool MultiTouchable::Record(Phase phase, SInt32 source, SInt32 touchId, Bool eventFlag,
                            const Math::Vector<Float>& position, const Math::Vector<Float>& secondaryPosition,
                            Bool inside)
{
    auto found = std::find_if(mTouches.begin(), mTouches.end(), [&](const Touch& t) { return t.mId == touchId; });
    if (found == mTouches.end())
    {
        Touch touch;
        touch.mId = touchId;
        mTouches.push_back(touch);
        found = mTouches.end() - 1;
    }
    found->mPhase = phase;
    found->mInside = inside;
    found->mSource = source;
    found->mEventFlag = eventFlag;
    found->mSecondaryPosition = secondaryPosition;
    found->mDelta = position - found->mPosition;
    found->mPosition = position;
    return true;
}

Bool MultiTouchable::SetPressed(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                                const Math::Vector<Float>& secondaryPosition, Bool inside)
{
    return Record(Phase::PRESSED, source, touchId, eventFlag, position, secondaryPosition, inside);
}

Bool MultiTouchable::SetHeld(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                             const Math::Vector<Float>& secondaryPosition, Bool inside)
{
    return Record(Phase::HELD, source, touchId, eventFlag, position, secondaryPosition, inside);
}

Bool MultiTouchable::SetReleased(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                                 const Math::Vector<Float>& secondaryPosition, Bool inside)
{
    return Record(Phase::RELEASED, source, touchId, eventFlag, position, secondaryPosition, inside);
}

Bool MultiTouchable::SetHovered(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                                const Math::Vector<Float>& secondaryPosition, Bool inside)
{
    return Record(Phase::HOVERING, source, touchId, eventFlag, position, secondaryPosition, inside);
}

Bool MultiTouchable::SetCancelled(SInt32 source, SInt32 touchId, const Math::Vector<Float>& position,
                                  const Math::Vector<Float>& secondaryPosition)
{
    return Record(Phase::CANCELLED, source, touchId, false, position, secondaryPosition, false);
}

void MultiTouchable::Deactivate(Touch& touch)
{
    if (!touch.mActive)
    {
        return;
    }
    mActive.erase(std::find(mActive.begin(), mActive.end(), touch.mId));
    touch.mActive = false;
}

Bool MultiTouchable::ProcessEvents()
{
    IEnums::ButtonState state = kNoState;
    for (Touch& touch : mTouches)
    {
        switch (touch.mPhase)
        {
        case Phase::PRESSED:
            // The maximum compares as unsigned, so -1 means no limit.
            if (touch.mInside && static_cast<UInt32>(mActive.size()) < static_cast<UInt32>(mMaxActive))
            {
                if (mActive.empty() && mTarget != nullptr)
                {
                    mTarget->SetPressed(touch.mPosition);
                }
                if (!touch.mActive)
                {
                    mActive.push_back(touch.mId);
                    touch.mActive = true;
                }
                state = IEnums::ButtonState::DOWN;
            }
            else
            {
                Deactivate(touch);
            }
            touch.mDelta = kZero;
            break;
        case Phase::HELD:
            if (state != IEnums::ButtonState::DOWN && !mActive.empty() && touch.mActive)
            {
                state = touch.mInside ? IEnums::ButtonState::DOWN : IEnums::ButtonState::HOVER;
            }
            break;
        case Phase::RELEASED:
            if (touch.mActive)
            {
                Deactivate(touch);
                if (mActive.empty())
                {
                    if (mTarget != nullptr)
                    {
                        touch.mInside ? mTarget->SetReleased(touch.mPosition) : mTarget->SetCancelled(touch.mPosition);
                    }
                    state = IEnums::ButtonState::UP;
                }
            }
            else if (touch.mInside && state == kNoState)
            {
                state = IEnums::ButtonState::UP;
            }
            break;
        case Phase::HOVERING:
            if (state != IEnums::ButtonState::DOWN && mActive.empty())
            {
                state = touch.mInside ? IEnums::ButtonState::HOVER : IEnums::ButtonState::UP;
            }
            break;
        case Phase::CANCELLED:
            if (touch.mActive)
            {
                Deactivate(touch);
                if (mActive.empty())
                {
                    state = IEnums::ButtonState::UP;
                    if (mTarget != nullptr)
                    {
                        mTarget->SetCancelled(touch.mPosition);
                    }
                }
            }
            touch.mDelta = kZero;
            break;
        case Phase::NONE:
            if (touch.mEventFlag)
            {
                touch.mDelta = kZero;
                touch.mEventFlag = false;
            }
            break;
        }
    }
    if (state < kNoState && mTarget != nullptr)
    {
        mTarget->SetButtonState(state);
    }
    return true;
}

Bool MultiTouchable::SetMaxNumberOfActiveTouches(SInt32 count)
{
    mMaxActive = count;
    return true;
}

Bool MultiTouchable::Reset()
{
    for (Touch& touch : mTouches)
    {
        touch.mSource = 0;
        touch.mEventFlag = false;
        touch.mActive = false;
        touch.mPosition = kOrigin;
        touch.mSecondaryPosition = kOrigin;
        touch.mDelta = kZero;
    }
    mActive.clear();
    return true;
}

const MultiTouchable::Touch* MultiTouchable::Find(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfTouches() ? &mTouches[static_cast<size_t>(index)] : nullptr;
}

SInt32 MultiTouchable::GetTouchId(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch == nullptr ? 0 : touch->mId;
}

SInt32 MultiTouchable::GetTouchIndex(SInt32 touchId) const
{
    for (size_t i = 0; i < mTouches.size(); ++i)
    {
        if (mTouches[i].mId == touchId)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

SInt32 MultiTouchable::GetActiveTouchId(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfActiveTouches() ? mActive[static_cast<size_t>(index)] : 0;
}

SInt32 MultiTouchable::GetActiveTouchIndex(SInt32 touchId) const
{
    const auto found = std::find(mActive.begin(), mActive.end(), touchId);
    return found == mActive.end() ? -1 : static_cast<SInt32>(found - mActive.begin());
}

Bool MultiTouchable::IsTouchInside(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch != nullptr && touch->mInside;
}

Bool MultiTouchable::IsTouchDown(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch != nullptr && (touch->mPhase == Phase::PRESSED || touch->mPhase == Phase::HELD);
}

Bool MultiTouchable::IsTouchActive(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch != nullptr && touch->mActive;
}

Bool MultiTouchable::GetTouchEventFlag(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch != nullptr && touch->mEventFlag;
}

SInt32 MultiTouchable::GetTouchSource(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch == nullptr ? 0 : touch->mSource;
}

Math::Vector<Float> MultiTouchable::GetTouchSecondaryPosition(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch == nullptr ? kOrigin : touch->mSecondaryPosition;
}

Math::Vector<Float> MultiTouchable::GetTouchPosition(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch == nullptr ? kOrigin : touch->mPosition;
}

Math::Vector<Float> MultiTouchable::GetTouchDelta(SInt32 index) const
{
    const Touch* touch = Find(index);
    return touch == nullptr ? kZero : touch->mDelta;
}
} // namespace Vesk::Graph
