// Vesk::Graph::NinePatchPlaneGeometry: a plane split into three by three cells by its nine-patch settings (see
// NinePatch), for frames and buttons whose corners keep their size as the plane is scaled.
#pragma once

#include "engine/graph/nine_patch.h"
#include "engine/graph/plane_geometry.h"

namespace Vesk::Graph
{
class NinePatchPlaneGeometry : public PlaneGeometry
{
public:
    explicit NinePatchPlaneGeometry(const IFactory* factory) : PlaneGeometry(factory) {}

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    const NinePatch& GetNinePatch() const { return mPatch; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Grid MakeGrid() const override;

private:
    NinePatch mPatch;
};
} // namespace Vesk::Graph
