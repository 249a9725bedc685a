// What the scene logic's files share about nodes: showing and hiding one, a rotation about one axis, a test on a
// node's name, texture sizes, and the constants the scene's lamps, models and surfaces use.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/string.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_traversable.h"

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
