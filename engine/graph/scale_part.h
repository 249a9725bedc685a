// Vesk::Graph::ScalePart: the scale that Scale, ScaleTransform and the scaling references share: the factor as set,
// whether it is inverted, and what follows from both (the effective factor, the scale matrix and whether the
// scale is the identity). Scaled<Base> (scaled.h) puts it on a node.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class IDeserializeAttributeTracker;
class IProcessTracker;

class ScalePart
{
public:
    // The attributes in the order of the classes' tables, counted from the scale's first attribute.
    enum Attribute : UInt32
    {
        SCALE_FACTOR,
        SCALE_FACTOR_X,
        SCALE_FACTOR_Y,
        SCALE_FACTOR_Z,
        INVERTED,
        ATTRIBUTE_COUNT
    };

    ScalePart() { Update(); }

    void Reset();
    // Recomputes the effective factor, the scale matrix and the identity test from the factor and inversion.
    void Update();
    // Reads one of the scale's attributes; always true.
    Bool Deserialize(UInt32 attribute, IDeserializeAttributeTracker* tracker);
    // Unless the scale is the identity: the scale matrix on the transform stack and the effective factor on the
    // scale-factor stack, respectively their pops.
    void Push(IProcessTracker* tracker) const;
    void Pop(IProcessTracker* tracker) const;

    Math::Vector<Float> mFactor{1.0f, 1.0f, 1.0f, 0.0f};
    Bool mInverted = false;
    Math::Matrix<Float> mMatrix;
    Math::Vector<Float> mEffective{1.0f, 1.0f, 1.0f, 0.0f};
    Bool mIdentity = true;
};

// Reads one of the scale factor attributes (SCALE_FACTOR to SCALE_FACTOR_Z as ScalePart numbers them) into a factor,
// for the scale and for the geometries that scale their own vertices: SCALE_FACTOR sets the components of all the
// axes there are (x, y and, with three, z). Always true.
Bool DeserializeScaleFactor(UInt32 attribute, Math::Vector<Float>& factor, IDeserializeAttributeTracker* tracker,
                            UInt32 axes = 3);
} // namespace Vesk::Graph
