// Constant objects that several subsystems share: the line separators of the CSV text dictionaries, zero matrices
// and the random generator behind the expression evaluator. Each is built on first use and lives until exit; apart
// from the generator's state none of them changes.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/string.h"
#include "engine/base/tt800.h"

namespace Vesk
{
namespace LineSeparators
{
const String& GetCarriageReturn();         // "\r"
const String& GetLineFeed();               // "\n"
const String& GetCarriageReturnLineFeed(); // "\r\n"
} // namespace LineSeparators

namespace Math
{
// All sixteen values 0, flags 0x100 (so no product takes the identity shortcut).
const Matrix<Float>& GetZeroMatrixFloat();
const Matrix<Double>& GetZeroMatrixDouble();
} // namespace Math

namespace Util
{
// The TT800 generator seeded with 0 that the expression evaluator's random functions draw from. It is not locked:
// it belongs to the thread that evaluates expressions.
TT800& GetExpressionRandom();
} // namespace Util
} // namespace Vesk
