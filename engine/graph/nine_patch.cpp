#include "engine/graph/nine_patch.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"

namespace Vesk::Graph
{
namespace
{
enum NinePatchAttribute : UInt32
{
    CAP_COORD_SIZE_X1,
    CAP_COORD_SIZE_Y1,
    CAP_COORD_SIZE_X2,
    CAP_COORD_SIZE_Y2,
    CAP_TEX_COORD_SIZES_X1,
    CAP_TEX_COORD_SIZE_X1,
    CAP_TEX_COORD_SIZES_Y1,
    CAP_TEX_COORD_SIZE_Y1,
    CAP_TEX_COORD_SIZES_X2,
    CAP_TEX_COORD_SIZE_X2,
    CAP_TEX_COORD_SIZES_Y2,
    CAP_TEX_COORD_SIZE_Y2,
    ENABLE_CENTER_PATCH,
};

constexpr UInt32 kPlaneLayers = IPlaneGeometry::kNumberOfLayers;

// The list form takes up to one value per layer; the single form sets every layer to one value.
Bool ReadLayers(Float (&values)[kPlaneLayers], Bool list, IDeserializeAttributeTracker* tracker)
{
    if (!tracker->HasValue())
    {
        return true;
    }
    if (list)
    {
        UInt32 count = 0;
        tracker->GetValues(values, kPlaneLayers, count, true);
        return true;
    }
    Float value = 0.0f;
    if (tracker->GetValue(value, true))
    {
        for (Float& element : values)
        {
            element = value;
        }
    }
    return true;
}

Float Direction(Float from, Float to)
{
    return to >= from ? 1.0f : -1.0f;
}

// The two inner lines of one axis: the caps at each end, shrunk together when they do not fit.
void SplitPositions(Float (&lines)[PlaneGeometry::kMaxLines], Float capLow, Float capHigh)
{
    const Float low = lines[0];
    const Float high = lines[1];
    const Float length = high >= low ? high - low : low - high;
    const Float caps = capLow + capHigh;
    if (caps > length && caps > 0.0f)
    {
        capLow *= length / caps;
        capHigh *= length / caps;
    }
    const Float direction = Direction(low, high);
    lines[0] = low;
    lines[1] = low + direction * capLow;
    lines[2] = high - direction * capHigh;
    lines[3] = high;
}

void SplitCoordinates(Float (&lines)[PlaneGeometry::kMaxLines], Float capLow, Float capHigh)
{
    const Float low = lines[0];
    const Float high = lines[1];
    const Float direction = Direction(low, high);
    lines[1] = low + direction * capLow;
    lines[2] = high - direction * capHigh;
    lines[3] = high;
}
} // namespace

Bool NinePatch::Deserialize(UInt32 id, IDeserializeAttributeTracker* tracker)
{
    switch (id)
    {
    case CAP_COORD_SIZE_X1:
        return DeserializeValue(mCapCoordSizeX1, tracker);
    case CAP_COORD_SIZE_Y1:
        return DeserializeValue(mCapCoordSizeY1, tracker);
    case CAP_COORD_SIZE_X2:
        return DeserializeValue(mCapCoordSizeX2, tracker);
    case CAP_COORD_SIZE_Y2:
        return DeserializeValue(mCapCoordSizeY2, tracker);
    case CAP_TEX_COORD_SIZES_X1:
    case CAP_TEX_COORD_SIZE_X1:
        return ReadLayers(mCapTexCoordSizesX1, id == CAP_TEX_COORD_SIZES_X1, tracker);
    case CAP_TEX_COORD_SIZES_Y1:
    case CAP_TEX_COORD_SIZE_Y1:
        return ReadLayers(mCapTexCoordSizesY1, id == CAP_TEX_COORD_SIZES_Y1, tracker);
    case CAP_TEX_COORD_SIZES_X2:
    case CAP_TEX_COORD_SIZE_X2:
        return ReadLayers(mCapTexCoordSizesX2, id == CAP_TEX_COORD_SIZES_X2, tracker);
    case CAP_TEX_COORD_SIZES_Y2:
    case CAP_TEX_COORD_SIZE_Y2:
        return ReadLayers(mCapTexCoordSizesY2, id == CAP_TEX_COORD_SIZES_Y2, tracker);
    case ENABLE_CENTER_PATCH:
        return DeserializeValue(mEnableCenterPatch, tracker);
    default:
        return false;
    }
}

void NinePatch::Split(PlaneGeometry::Grid& grid, const PlaneGeometry::LayerRect (&rects)[kPlaneLayers]) const
{
    grid.mColumns = PlaneGeometry::kMaxLines;
    grid.mRows = PlaneGeometry::kMaxLines;
    grid.mCenter = mEnableCenterPatch;
    const Float left = mCapCoordSizeX1 >= 0.0f ? mCapCoordSizeX1 : mCapTexCoordSizesX1[0];
    const Float right = mCapCoordSizeX2 >= 0.0f ? mCapCoordSizeX2 : mCapTexCoordSizesX2[0];
    const Float top = mCapCoordSizeY1 >= 0.0f ? mCapCoordSizeY1 : mCapTexCoordSizesY1[0];
    const Float bottom = mCapCoordSizeY2 >= 0.0f ? mCapCoordSizeY2 : mCapTexCoordSizesY2[0];
    SplitPositions(grid.mX, left, right);
    // The y lines run from the bottom, where the second texture coordinate is.
    SplitPositions(grid.mY, bottom, top);
    for (UInt32 layer = 0; layer < kPlaneLayers; ++layer)
    {
        SplitCoordinates(grid.mU[layer], mCapTexCoordSizesX1[layer] / rects[layer].mSizeX,
                         mCapTexCoordSizesX2[layer] / rects[layer].mSizeX);
        SplitCoordinates(grid.mV[layer], mCapTexCoordSizesY2[layer] / rects[layer].mSizeY,
                         mCapTexCoordSizesY1[layer] / rects[layer].mSizeY);
    }
}
} // namespace Vesk::Graph
