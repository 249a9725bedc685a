// Copying parts of one matrix into another with the content flags that go with them: the translation column (its
// flag from the copied values) and the 3x3 part (its rotation and scale flags from the source).
#pragma once

#include "engine/base/matrix.h"

namespace Vesk::Graph
{
inline void CopyTranslation(Math::Matrix<Float>& target, const Math::Matrix<Float>& source)
{
    target.SetTranslationComponent(source.Get(0, 3), source.Get(1, 3), source.Get(2, 3));
}

inline void CopyRotation(Math::Matrix<Float>& target, const Math::Matrix<Float>& source)
{
    for (UInt32 row = 0; row < 3; ++row)
    {
        for (UInt32 column = 0; column < 3; ++column)
        {
            target.Set(row, column, source.Get(row, column));
        }
    }
    constexpr SInt32 parts = Math::Matrix<Float>::kFlagRotation | Math::Matrix<Float>::kFlagScale;
    target.SetFlags((target.GetFlags() & ~parts) | (source.GetFlags() & parts));
}
} // namespace Vesk::Graph
