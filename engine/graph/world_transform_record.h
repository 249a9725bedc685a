// Vesk::Graph::WorldTransformRecord: the world transform record that a subject node keeps, with the rule of
// ISubject: a record set from outside wins over the pass's world transform for the subject's next output step only.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class WorldTransformRecord
{
public:
    const Math::Matrix<Float>& Get() const { return mTransform; }

    void Set(const Math::Matrix<Float>& transform)
    {
        mTransform = transform;
        mSet = true;
    }

    // The record for this output step: the one set since the previous step, otherwise the pass's world transform.
    const Math::Matrix<Float>& Take(const Math::Matrix<Float>& world)
    {
        if (!mSet)
        {
            mTransform = world;
        }
        mSet = false;
        return mTransform;
    }

private:
    Math::Matrix<Float> mTransform;
    Bool mSet = false;
};
} // namespace Vesk::Graph
