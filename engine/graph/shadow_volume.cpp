#include "engine/graph/shadow_volume.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace Vesk::Graph
{
namespace
{
using Position = std::array<Float, 3>;

struct PositionKey
{
    std::array<UInt32, 3> mBits;
    bool operator==(const PositionKey& other) const { return mBits == other.mBits; }
};

struct PositionKeyHash
{
    size_t operator()(const PositionKey& key) const
    {
        return (static_cast<size_t>(key.mBits[0]) * 73856093u) ^ (static_cast<size_t>(key.mBits[1]) * 19349663u) ^
               (static_cast<size_t>(key.mBits[2]) * 83492791u);
    }
};

PositionKey KeyOf(const Position& p)
{
    PositionKey key{};
    for (UInt32 i = 0; i < 3; ++i)
    {
        // +0 and -0 are the same place.
        const Float value = p[i] == 0.0f ? 0.0f : p[i];
        std::memcpy(&key.mBits[i], &value, sizeof(Float));
    }
    return key;
}

Position Difference(const Position& a, const Position& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Position Cross(const Position& a, const Position& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Float Dot(const Position& a, const Position& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

UInt32 IndexAt(const ShadowVolumeSource& source, UInt32 i)
{
    if (source.mIndexType == IEnums::IndexType::UINT16)
    {
        UInt16 value = 0;
        std::memcpy(&value, static_cast<const UInt8*>(source.mIndices) + 2u * i, sizeof(value));
        return value;
    }
    UInt32 value = 0;
    std::memcpy(&value, static_cast<const UInt8*>(source.mIndices) + 4u * i, sizeof(value));
    return value;
}

// An undirected edge by its two vertices, the lower first.
UInt64 EdgeKey(UInt32 a, UInt32 b)
{
    return a < b ? (static_cast<UInt64>(a) << 32) | b : (static_cast<UInt64>(b) << 32) | a;
}
} // namespace

Bool ShadowVolume::ReadSource(const ShadowVolumeSource& source)
{
    mTriangles.clear();
    mPositions.clear();
    const Bool indexTypeKnown =
        source.mIndexType == IEnums::IndexType::UINT16 || source.mIndexType == IEnums::IndexType::UINT32;
    if (source.mPositions == nullptr || (source.mNumberOfIndices != 0 && source.mIndices == nullptr) ||
        !indexTypeKnown || source.mStride < 3 * sizeof(Float))
    {
        return false;
    }
    std::vector<UInt32> matched(source.mNumberOfVertices);
    std::unordered_map<PositionKey, UInt32, PositionKeyHash> places;
    for (UInt32 v = 0; v < source.mNumberOfVertices; ++v)
    {
        Position p{};
        std::memcpy(p.data(), source.mPositions + static_cast<size_t>(v) * source.mStride, sizeof(p));
        const auto [entry, added] = places.try_emplace(KeyOf(p), static_cast<UInt32>(mPositions.size() / 3));
        if (added)
        {
            mPositions.insert(mPositions.end(), p.begin(), p.end());
        }
        matched[v] = entry->second;
    }
    const UInt32 count = source.mNumberOfIndices - source.mNumberOfIndices % 3;
    mTriangles.reserve(count);
    for (UInt32 i = 0; i < count; ++i)
    {
        const UInt32 index = IndexAt(source, i);
        if (index >= source.mNumberOfVertices)
        {
            mTriangles.clear();
            mPositions.clear();
            return false;
        }
        mTriangles.push_back(matched[index]);
    }
    return true;
}

void ShadowVolume::Extrude(const ShadowVolumeLight& light, Float extrusion)
{
    const size_t nearFloats = mPositions.size();
    mPositions.resize(2 * nearFloats);
    const Position from{light.mVector[0], light.mVector[1], light.mVector[2]};
    for (size_t i = 0; i < nearFloats; i += 3)
    {
        const Position p{mPositions[i], mPositions[i + 1], mPositions[i + 2]};
        Position away = light.mDirectional ? from : Difference(p, from);
        const Float length = std::sqrt(Dot(away, away));
        const Float scale = length > 0.0f ? extrusion / length : 0.0f;
        for (size_t k = 0; k < 3; ++k)
        {
            mPositions[nearFloats + i + k] = p[k] + away[k] * scale;
        }
    }
}

Bool ShadowVolume::Build(const ShadowVolumeSource& source, const ShadowVolumeLight& light, IEnums::PolygonFaces faces,
                         Float extrusion, Bool mirrored)
{
    mIndices.clear();
    if (!ReadSource(source))
    {
        return false;
    }
    using F = IEnums::PolygonFaces;
    if (faces != F::FRONT_ONLY && faces != F::BACK_ONLY && faces != F::FRONT_AND_BACK)
    {
        mPositions.clear();
        return true;
    }
    const UInt32 nearCount = static_cast<UInt32>(mPositions.size() / 3);
    auto at = [this](UInt32 v) { return Position{mPositions[3 * v], mPositions[3 * v + 1], mPositions[3 * v + 2]}; };
    const Position lightVector{light.mVector[0], light.mVector[1], light.mVector[2]};
    // Net use of each edge by the caps: +1 for each use from its lower to its higher vertex, -1 the other way.
    std::unordered_map<UInt64, SInt32> edges;
    auto useEdge = [&edges](UInt32 a, UInt32 b) { edges[EdgeKey(a, b)] += a < b ? 1 : -1; };
    for (size_t t = 0; t + 2 < mTriangles.size(); t += 3)
    {
        UInt32 a = mTriangles[t];
        UInt32 b = mTriangles[t + 1];
        UInt32 c = mTriangles[t + 2];
        const Position pa = at(a);
        const Position normal = Cross(Difference(at(b), pa), Difference(at(c), pa));
        const Position toLight = light.mDirectional ? Position{-lightVector[0], -lightVector[1], -lightVector[2]}
                                                    : Difference(lightVector, pa);
        Float facing = Dot(normal, toLight);
        if (mirrored)
        {
            facing = -facing;
        }
        const Bool chosen = facing > 0.0f ? faces != F::BACK_ONLY : facing < 0.0f && faces != F::FRONT_ONLY;
        if (!chosen)
        {
            continue;
        }
        if (facing < 0.0f)
        {
            std::swap(b, c);
        }
        mIndices.insert(mIndices.end(), {a, b, c, c + nearCount, b + nearCount, a + nearCount});
        useEdge(a, b);
        useEdge(b, c);
        useEdge(c, a);
    }
    for (const auto& [key, net] : edges)
    {
        const UInt32 low = static_cast<UInt32>(key >> 32);
        const UInt32 high = static_cast<UInt32>(key & 0xFFFFFFFFu);
        const UInt32 a = net > 0 ? low : high;
        const UInt32 b = net > 0 ? high : low;
        for (SInt32 n = 0; n < std::abs(net); ++n)
        {
            mIndices.insert(mIndices.end(), {a, a + nearCount, b + nearCount, a, b + nearCount, b});
        }
    }
    Extrude(light, extrusion);
    return true;
}
} // namespace Vesk::Graph
