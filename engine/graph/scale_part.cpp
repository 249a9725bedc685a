#include "engine/graph/scale_part.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Graph
{
void ScalePart::Reset()
{
    mFactor = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
    mInverted = false;
    Update();
}

void ScalePart::Update()
{
    mEffective = mInverted ? Math::Vector<Float>(1.0f / mFactor.x, 1.0f / mFactor.y, 1.0f / mFactor.z, 0.0f) : mFactor;
    mMatrix.SetScaleComponent(mEffective);
    mIdentity = mFactor.x == 1.0f && mFactor.y == 1.0f && mFactor.z == 1.0f;
}

Bool ScalePart::Deserialize(UInt32 attribute, IDeserializeAttributeTracker* tracker)
{
    return attribute <= SCALE_FACTOR_Z ? DeserializeScaleFactor(attribute, mFactor, tracker)
                                       : DeserializeValue(mInverted, tracker);
}

Bool DeserializeScaleFactor(UInt32 attribute, Math::Vector<Float>& factor, IDeserializeAttributeTracker* tracker,
                            UInt32 axes)
{
    switch (attribute)
    {
    case ScalePart::SCALE_FACTOR:
        if (tracker->HasValue() && tracker->GetValue(factor.x, true))
        {
            factor.y = factor.x;
            if (axes > 2)
            {
                factor.z = factor.x;
            }
        }
        return true;
    case ScalePart::SCALE_FACTOR_X:
        return DeserializeValue(factor.x, tracker);
    case ScalePart::SCALE_FACTOR_Y:
        return DeserializeValue(factor.y, tracker);
    default:
        return DeserializeValue(factor.z, tracker);
    }
}

void ScalePart::Push(IProcessTracker* tracker) const
{
    if (!mIdentity)
    {
        tracker->PushLocalTransform(mMatrix);
        // The factor the subtree is really scaled by, so that bounds below an inverted scale shrink with it.
        tracker->PushRelativeScaleFactor(mEffective);
    }
}

void ScalePart::Pop(IProcessTracker* tracker) const
{
    if (!mIdentity)
    {
        tracker->PopTransform();
        tracker->PopScaleFactor();
    }
}
} // namespace Vesk::Graph
