// Vesk::Graph::IScalable and IScale: a node whose subtree (or geometry) is scaled by a factor per axis. Every setter
// returns true and takes effect from the next pass; GetScaleFactor returns the factor as it was set, never inverted.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class INode;

class IScalable
{
public:
    // (f, f, f, 0).
    virtual Bool SetScaleFactor(Float factor) = 0;
    // (x, y, z, 0).
    virtual Bool SetScaleFactor(Float x, Float y, Float z) = 0;
    // All four components.
    virtual Bool SetScaleFactor(const Math::Vector<Float>& factor) = 0;
    virtual Bool SetScaleFactorX(Float x) = 0;
    virtual Bool SetScaleFactorY(Float y) = 0;
    virtual Bool SetScaleFactorZ(Float z) = 0;
    virtual const Math::Vector<Float>& GetScaleFactor() const = 0;
    virtual Float GetScaleFactorX() const = 0;
    virtual Float GetScaleFactorY() const = 0;
    virtual Float GetScaleFactorZ() const = 0;
    virtual ~IScalable() = default;
};

class IScale : public IScalable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // An inverted scale divides by the factor instead of multiplying.
    virtual Bool SetInverted(Bool inverted) = 0;
    virtual Bool IsInverted() const = 0;
};
} // namespace Vesk::Graph
