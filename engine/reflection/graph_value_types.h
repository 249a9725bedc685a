// The value types that scene-graph properties hold: single-precision vectors and matrices.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
using Vector = Math::Vector<Float>;
using Matrix = Math::Matrix<Float>;
} // namespace Vesk::Graph
