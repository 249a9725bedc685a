#include "engine/graph/plane_geometry.h"

#include "engine/base/text_conversions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/scale_part.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace PlaneAttribute
{
enum : UInt32
{
    HAS_NORMAL = DrawableSettings::NUMBER_OF_ATTRIBUTES,
    HAS_BINORMAL,
    HAS_TANGENT,
    HAS_COLOR,
    HAS_TEX_COORD_0,
    HAS_TEX_COORD_1,
    SCALE_FACTOR,
    SCALE_FACTOR_X,
    SCALE_FACTOR_Y,
    TEXTURE_SIZES,
    TEXTURE_SIZE,
    TEXTURE_SIZES_X,
    TEXTURE_SIZE_X,
    TEXTURE_SIZES_Y,
    TEXTURE_SIZE_Y,
    TEX_COORDS_X1,
    TEX_COORD_X1,
    TEX_COORDS_Y1,
    TEX_COORD_Y1,
    TEX_COORDS_X2,
    TEX_COORD_X2,
    TEX_COORDS_Y2,
    TEX_COORD_Y2,
    FRAME_SIZE,
    FRAME_SIZE_X,
    FRAME_SIZE_Y,
    BORDER,
    BORDER_X,
    BORDER_Y,
    CONTAINER_ALIGNMENT_X,
    CONTAINER_ALIGNMENT_Y,
};
} // namespace PlaneAttribute

constexpr UInt32 kComponentBits[] = {PlaneGeometry::kHasNormal,    PlaneGeometry::kHasBinormal,
                                     PlaneGeometry::kHasTangent,   PlaneGeometry::kHasColor,
                                     PlaneGeometry::kHasTexCoord0, PlaneGeometry::kHasTexCoord1};

Float* Put(Float* at, Float a, Float b, Float c)
{
    at[0] = a;
    at[1] = b;
    at[2] = c;
    return at + 3;
}
} // namespace

PlaneGeometry::PlaneGeometry(const IFactory* factory) : ScalableGeometry(factory)
{
    BuildVertices();
}

VESK_GRAPH_DEFINE_CLASS_INFO(PlaneGeometry)

void PlaneGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetSettings();
}

void PlaneGeometry::ResetSettings()
{
    mDrawable = DrawableSettings();
    mFlags = kDefaultFlags;
    mScale = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
    for (UInt32 layer = 0; layer < kNumberOfLayers; ++layer)
    {
        mTextureSizeX[layer] = 1.0f;
        mTextureSizeY[layer] = 1.0f;
        mTexCoordX1[layer] = 0.0f;
        mTexCoordY1[layer] = 0.0f;
        mTexCoordX2[layer] = 1.0f;
        mTexCoordY2[layer] = 1.0f;
    }
    mFrameSizeX = 1.0f;
    mFrameSizeY = 1.0f;
    mBorderX = 0.0f;
    mBorderY = 0.0f;
    mContainerAlignmentX = IEnums::AlignmentX::CENTER;
    mContainerAlignmentY = IEnums::AlignmentY::CENTER;
}

UInt32 PlaneGeometry::GetGeometryFlags() const
{
    return (mFlags & ~(kAllowDynamicBatching | kEnableViewCulling)) |
           (mDrawable.mDynamicBatching ? kAllowDynamicBatching : 0u) |
           (mDrawable.mViewCulling ? kEnableViewCulling : 0u);
}

UInt32 PlaneGeometry::GetFloatsPerVertex() const
{
    UInt32 floats = 3;
    const UInt32 sizes[] = {3, 3, 3, 4, 2, 2};
    for (UInt32 i = 0; i < std::size(kComponentBits); ++i)
    {
        floats += (mFlags & kComponentBits[i]) != 0 ? sizes[i] : 0;
    }
    return floats;
}

PlaneGeometry::LayerRect PlaneGeometry::GetLayerRect(UInt32 layer) const
{
    // Sizes of 0 are refused by the setter; one read from a description leaves the coordinate as given.
    return LayerRect{mTexCoordX1[layer],
                     mTexCoordY1[layer],
                     mTexCoordX2[layer],
                     mTexCoordY2[layer],
                     mTextureSizeX[layer] != 0.0f ? mTextureSizeX[layer] : 1.0f,
                     mTextureSizeY[layer] != 0.0f ? mTextureSizeY[layer] : 1.0f};
}

PlaneGeometry::Grid PlaneGeometry::MakeGrid() const
{
    Grid grid;
    grid.mX[0] = -0.5f * mScale.x;
    grid.mX[1] = 0.5f * mScale.x;
    grid.mY[0] = -0.5f * mScale.y;
    grid.mY[1] = 0.5f * mScale.y;
    for (UInt32 layer = 0; layer < kNumberOfLayers; ++layer)
    {
        // The picture's top row (y1) at the top of the plane.
        const LayerRect rect = GetLayerRect(layer);
        grid.mU[layer][0] = rect.mX1 / rect.mSizeX;
        grid.mU[layer][1] = rect.mX2 / rect.mSizeX;
        grid.mV[layer][0] = rect.mY2 / rect.mSizeY;
        grid.mV[layer][1] = rect.mY1 / rect.mSizeY;
    }
    return grid;
}

void PlaneGeometry::BuildVertices()
{
    const Grid grid = MakeGrid();
    Float* at = mVertices.data();
    // Row by row from the bottom, each row from the left.
    for (UInt32 row = 0; row < grid.mRows; ++row)
    {
        for (UInt32 column = 0; column < grid.mColumns; ++column)
        {
            at = Put(at, grid.mX[column], grid.mY[row], 0.0f);
            if ((mFlags & kHasNormal) != 0)
            {
                at = Put(at, 0.0f, 0.0f, 1.0f);
            }
            if ((mFlags & kHasBinormal) != 0)
            {
                at = Put(at, 0.0f, 1.0f, 0.0f);
            }
            if ((mFlags & kHasTangent) != 0)
            {
                at = Put(at, 1.0f, 0.0f, 0.0f);
            }
            if ((mFlags & kHasColor) != 0)
            {
                at = Put(at, 1.0f, 1.0f, 1.0f);
                *at++ = 1.0f;
            }
            for (UInt32 layer = 0; layer < kNumberOfLayers; ++layer)
            {
                if ((mFlags & (layer == 0 ? kHasTexCoord0 : kHasTexCoord1)) != 0)
                {
                    *at++ = grid.mU[layer][column];
                    *at++ = grid.mV[layer][row];
                }
            }
        }
    }
    mNumberOfVertices = grid.mColumns * grid.mRows;
    // Two triangles per cell, counter-clockwise seen from +Z.
    UInt32 count = 0;
    for (UInt32 row = 0; row + 1 < grid.mRows; ++row)
    {
        for (UInt32 column = 0; column + 1 < grid.mColumns; ++column)
        {
            const Bool center = row == 1 && column == 1 && grid.mRows == kMaxLines && grid.mColumns == kMaxLines;
            if (center && !grid.mCenter)
            {
                continue;
            }
            const auto first = static_cast<UInt16>(row * grid.mColumns + column);
            const auto above = static_cast<UInt16>(first + grid.mColumns);
            for (const UInt16 index : {first, static_cast<UInt16>(first + 1), above, above,
                                       static_cast<UInt16>(first + 1), static_cast<UInt16>(above + 1)})
            {
                mIndices[count++] = index;
            }
        }
    }
    mNumberOfIndices = count;
}

void PlaneGeometry::SetVolumeBoxes()
{
    if (mVolume == nullptr)
    {
        return;
    }
    const Float x = 0.5f * mScale.x;
    const Float y = 0.5f * mScale.y;
    mVolume->SetBoxes(Math::Vector<Float>(-x, -y, 0.0f, 1.0f), Math::Vector<Float>(x, y, 0.0f, 1.0f),
                      Math::Vector<Float>(-x - mBorderX, -y - mBorderY, 0.0f, 1.0f),
                      Math::Vector<Float>(x + mBorderX, y + mBorderY, 0.0f, 1.0f));
}

Bool PlaneGeometry::SetTextureSize(UInt32 layer, Float sizeX, Float sizeY)
{
    if (layer >= kNumberOfLayers || sizeX == 0.0f || sizeY == 0.0f)
    {
        return false;
    }
    mTextureSizeX[layer] = sizeX;
    mTextureSizeY[layer] = sizeY;
    return MarkVerticesChanged();
}

Bool PlaneGeometry::SetTexCoords(UInt32 layer, Float x1, Float y1, Float x2, Float y2)
{
    if (layer >= kNumberOfLayers)
    {
        return false;
    }
    mTexCoordX1[layer] = x1;
    mTexCoordY1[layer] = y1;
    mTexCoordX2[layer] = x2;
    mTexCoordY2[layer] = y2;
    return MarkVerticesChanged();
}

Bool PlaneGeometry::DeserializeLayerValues(Float (&values)[kNumberOfLayers], IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        UInt32 count = 0;
        tracker->GetValues(values, kNumberOfLayers, count, true);
    }
    return true;
}

Bool PlaneGeometry::DeserializeSingleLayerValue(Float (&values)[kNumberOfLayers], IDeserializeAttributeTracker* tracker)
{
    Float value = 0.0f;
    if (tracker->HasValue() && tracker->GetValue(value, true))
    {
        for (Float& element : values)
        {
            element = value;
        }
    }
    return true;
}

Bool PlaneGeometry::DeserializeLayerValue(Float (&values)[kNumberOfLayers], UInt32 layer,
                                          IDeserializeAttributeTracker* tracker)
{
    return layer < kNumberOfLayers && DeserializeValue(values[layer], tracker);
}

Bool PlaneGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return DeserializePlaneAttribute(
        tracker->GetAttributeId(ClassRecord<ClassId::PlaneGeometry>::GetAttributeInfoTable()), tracker);
}

Bool PlaneGeometry::DeserializePlaneAttribute(UInt32 id, IDeserializeAttributeTracker* tracker)
{
    Bool known = false;
    const Bool read = mDrawable.Deserialize(id, tracker, known);
    if (known)
    {
        return read;
    }
    switch (id)
    {
    case PlaneAttribute::HAS_NORMAL:
    case PlaneAttribute::HAS_BINORMAL:
    case PlaneAttribute::HAS_TANGENT:
    case PlaneAttribute::HAS_COLOR:
    case PlaneAttribute::HAS_TEX_COORD_0:
    case PlaneAttribute::HAS_TEX_COORD_1:
        return DeserializeBitValue(mFlags, kComponentBits[id - PlaneAttribute::HAS_NORMAL], tracker);
    case PlaneAttribute::SCALE_FACTOR:
    case PlaneAttribute::SCALE_FACTOR_X:
    case PlaneAttribute::SCALE_FACTOR_Y:
        return DeserializeScaleFactor(id - PlaneAttribute::SCALE_FACTOR, mScale, tracker, 2);
    case PlaneAttribute::TEXTURE_SIZES:
        return DeserializeLayerValues(mTextureSizeX, tracker) && DeserializeLayerValues(mTextureSizeY, tracker);
    case PlaneAttribute::TEXTURE_SIZE:
        // One size for both directions of both layers.
        return DeserializeSingleLayerValue(mTextureSizeX, tracker) &&
               DeserializeSingleLayerValue(mTextureSizeY, tracker);
    case PlaneAttribute::TEXTURE_SIZES_X:
        return DeserializeLayerValues(mTextureSizeX, tracker);
    case PlaneAttribute::TEXTURE_SIZE_X:
        return DeserializeSingleLayerValue(mTextureSizeX, tracker);
    case PlaneAttribute::TEXTURE_SIZES_Y:
        return DeserializeLayerValues(mTextureSizeY, tracker);
    case PlaneAttribute::TEXTURE_SIZE_Y:
        return DeserializeSingleLayerValue(mTextureSizeY, tracker);
    case PlaneAttribute::TEX_COORDS_X1:
        return DeserializeLayerValues(mTexCoordX1, tracker);
    case PlaneAttribute::TEX_COORD_X1:
        return DeserializeSingleLayerValue(mTexCoordX1, tracker);
    case PlaneAttribute::TEX_COORDS_Y1:
        return DeserializeLayerValues(mTexCoordY1, tracker);
    case PlaneAttribute::TEX_COORD_Y1:
        return DeserializeSingleLayerValue(mTexCoordY1, tracker);
    case PlaneAttribute::TEX_COORDS_X2:
        return DeserializeLayerValues(mTexCoordX2, tracker);
    case PlaneAttribute::TEX_COORD_X2:
        return DeserializeSingleLayerValue(mTexCoordX2, tracker);
    case PlaneAttribute::TEX_COORDS_Y2:
        return DeserializeLayerValues(mTexCoordY2, tracker);
    case PlaneAttribute::TEX_COORD_Y2:
        return DeserializeSingleLayerValue(mTexCoordY2, tracker);
    case PlaneAttribute::FRAME_SIZE:
        return DeserializeValue(mFrameSizeX, tracker) && DeserializeValue(mFrameSizeY, tracker);
    case PlaneAttribute::FRAME_SIZE_X:
        return DeserializeValue(mFrameSizeX, tracker);
    case PlaneAttribute::FRAME_SIZE_Y:
        return DeserializeValue(mFrameSizeY, tracker);
    case PlaneAttribute::BORDER:
        return DeserializeValue(mBorderX, tracker) && DeserializeValue(mBorderY, tracker);
    case PlaneAttribute::BORDER_X:
        return DeserializeValue(mBorderX, tracker);
    case PlaneAttribute::BORDER_Y:
        return DeserializeValue(mBorderY, tracker);
    case PlaneAttribute::CONTAINER_ALIGNMENT_X:
        return DeserializeEnumValue<IEnums::AlignmentX>(mContainerAlignmentX, tracker);
    case PlaneAttribute::CONTAINER_ALIGNMENT_Y:
        return DeserializeEnumValue<IEnums::AlignmentY>(mContainerAlignmentY, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool PlaneGeometry::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return DeserializePlaneIndexedAttribute(
        tracker->GetParentAttributeId(ClassRecord<ClassId::PlaneGeometry>::GetAttributeInfoTable()), tracker);
}

Bool PlaneGeometry::DeserializePlaneIndexedAttribute(UInt32 parent, IDeserializeAttributeTracker* tracker)
{
    if (parent == DrawableSettings::TEXTURE_SLOT)
    {
        return mDrawable.DeserializeIndexedTextureSlot(tracker);
    }
    Float(*values)[kNumberOfLayers] = parent == PlaneAttribute::TEXTURE_SIZE_X   ? &mTextureSizeX
                                      : parent == PlaneAttribute::TEXTURE_SIZE_Y ? &mTextureSizeY
                                      : parent == PlaneAttribute::TEX_COORD_X1   ? &mTexCoordX1
                                      : parent == PlaneAttribute::TEX_COORD_Y1   ? &mTexCoordY1
                                      : parent == PlaneAttribute::TEX_COORD_X2   ? &mTexCoordX2
                                      : parent == PlaneAttribute::TEX_COORD_Y2   ? &mTexCoordY2
                                                                                 : nullptr;
    if (values == nullptr)
    {
        return Transform::DeserializeIndexedAttribute(tracker);
    }
    UInt32 layer = 0;
    return Util::StringToUInt32(tracker->GetAttributeName(), layer) && DeserializeLayerValue(*values, layer, tracker);
}

Bool PlaneGeometry::PrepareGeometry(IInitTracker*)
{
    BuildVertices();
    return true;
}

Bool PlaneGeometry::InitSelf(IInitTracker* tracker)
{
    const Bool made = InitGeometry(
        tracker,
        [this](Video::IIndexBuffer* buffer)
        {
            buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
            buffer->SetNumberOfIndices(mNumberOfIndices);
            buffer->SetData(mIndices.data(), mNumberOfIndices);
            ApplyBufferSettings(buffer);
        },
        [this](Video::IVertexBuffer* buffer)
        {
            using IEnums::AttributeItem;
            using IEnums::AttributeType;
            buffer->SetNumberOfVertices(mNumberOfVertices);
            buffer->SetData(mVertices.data(), mNumberOfVertices, GetFloatsPerVertex() * sizeof(Float));
            UInt32 offset = 0;
            buffer->AddPredefinedAttribute(AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, offset);
            const struct
            {
                UInt32 mBit;
                AttributeItem mItem;
                AttributeType mType;
            } components[] = {
                {kHasNormal, AttributeItem::NORMAL, AttributeType::FLOAT_VECTOR_3},
                {kHasBinormal, AttributeItem::BINORMAL, AttributeType::FLOAT_VECTOR_3},
                {kHasTangent, AttributeItem::TANGENT, AttributeType::FLOAT_VECTOR_3},
                {kHasColor, AttributeItem::COLOR, AttributeType::FLOAT_VECTOR_4},
                {kHasTexCoord0, AttributeItem::TEXCOORD_0, AttributeType::FLOAT_VECTOR_2},
                {kHasTexCoord1, AttributeItem::TEXCOORD_1, AttributeType::FLOAT_VECTOR_2},
            };
            for (const auto& component : components)
            {
                if ((mFlags & component.mBit) != 0)
                {
                    buffer->AddPredefinedAttribute(component.mItem, component.mType, offset);
                }
            }
            ApplyBufferSettings(buffer);
        });
    if (made)
    {
        SetVolumeBoxes();
    }
    return made;
}

// The boxes follow the scale at once, so that culling in the next pass sees the new extent.
void PlaneGeometry::ScaleFactorChanged()
{
    SetVolumeBoxes();
}

void PlaneGeometry::RefreshVertexData()
{
    // The vertex buffer keeps pointing at the same table, which is refilled in place.
    BuildVertices();
    SetVolumeBoxes();
}
} // namespace Vesk::Graph
