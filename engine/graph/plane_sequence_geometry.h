// Vesk::Graph::PlaneSequenceGeometry: a plane that shows one cell of a sequence at a time, chosen by its index. The
// cells are the rectangles of its atlas from the one named by its rectangle name (the first one when it names none);
// the chosen rectangle's texture coordinates, in its texture size, replace those of the first texture layer. Without
// an atlas the plane's own texture coordinates are its only cell.
//
// An index outside the sequence is kept as set and drawn as the nearest cell, so that animations that run past the
// end hold the last picture.
#pragma once

#include "engine/graph/i_switch.h"
#include "engine/graph/plane_geometry.h"
#include "engine/graph/resource_target.h"
#include "engine/resource/i_atlas.h"

namespace Vesk::Graph
{
class PlaneSequenceGeometry : public PlaneGeometry, public IIndexed
{
public:
    explicit PlaneSequenceGeometry(const IFactory* factory) : PlaneGeometry(factory) {}

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    Bool SetIndex(SInt32 index) override;
    SInt32 GetIndex() const override { return mIndex; }
    SInt32 GetFirstIndex() const override { return 0; }
    // The cells from the named rectangle to the atlas's last; 1 without an atlas.
    SInt32 GetNumberOfIndices() const override;
    // The atlas rectangle drawn, or -1 when the plane's own coordinates are.
    SInt32 GetCellRectangle() const;

    IGenericResourceTarget<Resource::IAtlas>* GetAtlasResourceTarget() { return &mAtlas; }
    const String& GetRectangleName() const { return mRectangleName; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool PrepareGeometry(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    LayerRect GetLayerRect(UInt32 layer) const override;

private:
    // The atlas's index of the first cell, or -1 without an atlas.
    SInt32 GetFirstRectangle() const;

    ResourceTarget<Resource::IAtlas, 0> mAtlas;
    String mRectangleName;
    SInt32 mIndex = 0;
};
} // namespace Vesk::Graph
