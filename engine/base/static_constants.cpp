#include "engine/base/static_constants.h"

namespace Vesk
{
namespace LineSeparators
{
const String& GetCarriageReturn()
{
    static const String text("\r");
    return text;
}

const String& GetLineFeed()
{
    static const String text("\n");
    return text;
}

const String& GetCarriageReturnLineFeed()
{
    static const String text = GetCarriageReturn() + GetLineFeed();
    return text;
}
} // namespace LineSeparators

namespace Math
{
const Matrix<Float>& GetZeroMatrixFloat()
{
    static const Matrix<Float> zero(Matrix<Float>::kZero);
    return zero;
}

const Matrix<Double>& GetZeroMatrixDouble()
{
    static const Matrix<Double> zero(Matrix<Double>::kZero);
    return zero;
}
} // namespace Math

namespace Util
{
TT800& GetExpressionRandom()
{
    static TT800 random(0);
    return random;
}
} // namespace Util
} // namespace Vesk
