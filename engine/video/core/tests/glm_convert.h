// Conversions between the engine's math types and GLM's, for tests that take GLM as their reference. Both keep
// matrices column by column.
#pragma once

#include "engine/base/matrix.h"

#include <glm/glm.hpp>

namespace Vesk::Video::Testing
{
inline Math::Matrix<Float> FromGlm(const glm::mat4& m, SInt32 flags = Math::Matrix<Float>::kFlagTranslation |
                                                                      Math::Matrix<Float>::kFlagRotation |
                                                                      Math::Matrix<Float>::kFlagScale)
{
    Math::Matrix<Float> result(Math::Matrix<Float>::kUninitialised);
    for (UInt32 column = 0; column < 4; ++column)
    {
        for (UInt32 row = 0; row < 4; ++row)
        {
            result.Set(row, column, m[static_cast<int>(column)][static_cast<int>(row)]);
        }
    }
    result.SetFlags(flags);
    return result;
}

inline glm::mat4 ToGlm(const Math::Matrix<Float>& m)
{
    glm::mat4 result(0.0f);
    for (UInt32 column = 0; column < 4; ++column)
    {
        for (UInt32 row = 0; row < 4; ++row)
        {
            result[static_cast<int>(column)][static_cast<int>(row)] = m.Get(row, column);
        }
    }
    return result;
}

// The largest difference of two matrices, each element's difference taken relative to its size when that exceeds 1.
inline Float MatrixDistance(const Math::Matrix<Float>& a, const glm::mat4& b)
{
    Float worst = 0.0f;
    for (UInt32 column = 0; column < 4; ++column)
    {
        for (UInt32 row = 0; row < 4; ++row)
        {
            const Float expected = b[static_cast<int>(column)][static_cast<int>(row)];
            const Float scale = expected < -1.0f ? -expected : (expected > 1.0f ? expected : 1.0f);
            Float difference = (a.Get(row, column) - expected) / scale;
            difference = difference < 0.0f ? -difference : difference;
            worst = difference > worst ? difference : worst;
        }
    }
    return worst;
}
} // namespace Vesk::Video::Testing
