// What the scene logic's files share about nodes: showing and hiding one, a rotation about one axis, a node's own
// placement, a test on a node's name, texture sizes and mip levels, the triangles of a grid, and the constants the
// scene's lamps, models and surfaces use.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/string.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_transform.h"
#include "engine/graph/i_traversable.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/video_stream.h"

#include <algorithm>
#include <iterator>
#include <limits>

inline constexpr float kFloatMax = std::numeric_limits<float>::max();
inline constexpr Vesk::SInt32 kBitmapTextureSlot = 32;

inline void SetShown(Vesk::Graph::INode* node, bool shown)
{
    if (auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(node))
    {
        traversable->SetActiveAndVisible(shown);
    }
}

inline Vesk::Math::Matrix<float> Rotation(int axis, float radians)
{
    Vesk::Math::Matrix<float> m;
    m.SetRotation(axis == 0 ? radians : 0.0f, axis == 1 ? radians : 0.0f, axis == 2 ? radians : 0.0f,
                  Vesk::Math::Matrix<float>::kOrderZYX);
    return m;
}

// `above` followed by the node's own placement: its transform, then its scale (a node may be either, both or none).
inline Vesk::Math::Matrix<float> WithNodePlacement(Vesk::Math::Matrix<float> above, const Vesk::Graph::INode* node)
{
    if (const auto* transform = dynamic_cast<const Vesk::Graph::ITransform*>(node))
    {
        above = above * transform->GetTransform();
    }
    if (const auto* scale = dynamic_cast<const Vesk::Graph::IScale*>(node))
    {
        Vesk::Math::Matrix<float> scaling;
        scaling.SetScaleComponent(scale->GetScaleFactor());
        above = above * scaling;
    }
    return above;
}

// Fills each mip level of the stream with the picture scaled to the level's size; a level whose copy fails stays
// empty.
inline void FillMipLevels(Vesk::Util::VideoStream& stream, const Vesk::IVideoSurface& picture,
                          Vesk::IEnums::PixelFormat format)
{
    for (Vesk::UInt32 level = 0; level < stream.GetNumberOfMipLevels(); ++level)
    {
        Vesk::IVideoSurface* scaled =
            picture.Clone(format, stream.GetMipSizeX(level), stream.GetMipSizeY(level), nullptr, 1.0f);
        if (scaled == nullptr || !stream.SetMipLevelSurface(level, 0, scaled, true))
        {
            delete scaled;
        }
    }
}

// The two triangles of every cell of a grid of rows x columns cells, whose (rows + 1) x (columns + 1) vertices run
// row by row, written to `indices` (6 per cell).
inline void WriteGridTriangles(Vesk::UInt32* indices, Vesk::UInt32 rows, Vesk::UInt32 columns)
{
    for (Vesk::UInt32 r = 0; r < rows; ++r)
    {
        for (Vesk::UInt32 c = 0; c < columns; ++c)
        {
            const Vesk::UInt32 a = r * (columns + 1) + c;
            const Vesk::UInt32 cell[6] = {a, a + 1, a + columns + 1, a + columns + 1, a + 1, a + columns + 2};
            std::copy(std::begin(cell), std::end(cell), indices);
            indices += 6;
        }
    }
}

// The largest power of two not above value; 1 for 0 and 1.
inline Vesk::UInt32 FloorPowerOfTwo(Vesk::UInt32 value)
{
    Vesk::UInt32 power = 1;
    while (power <= value / 2)
    {
        power *= 2;
    }
    return power;
}

inline bool Contains(const Vesk::String& text, const char* part)
{
    return text.Find(Vesk::String(part)) >= 0;
}
