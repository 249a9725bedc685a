// Vesk::Graph::NinePatchPlaneSequenceGeometry: a plane sequence split into three by three cells by its nine-patch
// settings (see NinePatch); the cells' texture coordinates come from the cell its index chooses. Its frame size is
// kept for the layout nodes, as the plane's is.
#pragma once

#include "engine/graph/nine_patch.h"
#include "engine/graph/plane_sequence_geometry.h"

namespace Vesk::Graph
{
class NinePatchPlaneSequenceGeometry : public PlaneSequenceGeometry
{
public:
    explicit NinePatchPlaneSequenceGeometry(const IFactory* factory) : PlaneSequenceGeometry(factory) {}

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    const NinePatch& GetNinePatch() const { return mPatch; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Grid MakeGrid() const override;

private:
    NinePatch mPatch;
    Float mFrameSizeX = 1.0f;
    Float mFrameSizeY = 1.0f;
};
} // namespace Vesk::Graph
