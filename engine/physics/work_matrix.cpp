#include "engine/physics/work_matrix.h"

#include "engine/base/error_output.h"
#include "engine/base/float_limits.h"
#include "engine/base/string.h"
#include "engine/physics/lcp_solver.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace Vesk::Physics::Builtin
{
WorkMatrix::WorkMatrix(WorkMemory& memory, UInt32 rows, UInt32 columns, Bool clear)
    : mMemory(memory), mRows(rows), mColumns(columns), mPaddedRows((rows + 3) & ~3u),
      mPaddedColumns((columns + 3) & ~3u)
{
    mData = reinterpret_cast<Float*>(memory.Allocate(mPaddedRows * mPaddedColumns * 4, clear));
}

void WorkMatrix::AddToDiagonal(const WorkVector<Float>& v)
{
    for (UInt32 k = 0; k < mRows; ++k)
    {
        mData[k * mPaddedColumns + k] += v.Get(k);
    }
}

void WorkMatrix::SolveLcp(WorkVector<Float>& b, WorkVector<Float>& x, WorkVector<Float>& w, WorkVector<Float>& lo,
                          WorkVector<Float>& hi, WorkVector<SInt32>& findex, UInt32 nub, const SInt32* start)
{
    Builtin::SolveLcp(mMemory, static_cast<SInt32>(mRows), static_cast<SInt32>(mPaddedColumns), mData, x.GetAddress(0),
                      b.GetAddress(0), w.GetAddress(0), static_cast<SInt32>(nub), lo.GetAddress(0), hi.GetAddress(0),
                      findex.GetAddress(0), start);
}

void WorkMatrix::Print() const
{
    for (UInt32 r = 0; r < mRows; ++r)
    {
        String line;
        for (UInt32 c = 0; c < mColumns; ++c)
        {
            Char value[32];
            const SInt32 length = std::snprintf(value, sizeof(value), "%10.7f ", static_cast<Double>(Get(r, c)));
            line.Append(value, length);
        }
        System::DebugPrint("%s", line.Begin());
    }
    System::DebugPrint("%s", "");
}

void WorkMatrix::MultiplyVector(const WorkVector<Float>& v, WorkVector<Float>& out) const
{
    for (UInt32 r = 0; r < mRows; ++r)
    {
        Float sum = 0;
        for (UInt32 c = 0; c < mColumns; ++c)
        {
            sum += Get(r, c) * v.Get(c);
        }
        out.Set(r, sum);
    }
}

void WorkMatrix::MultiplyTransposedVector(const WorkVector<Float>& v, WorkVector<Float>& out) const
{
    for (UInt32 c = 0; c < mColumns; ++c)
    {
        Float sum = 0;
        for (UInt32 r = 0; r < mRows; ++r)
        {
            sum += Get(r, c) * v.Get(r);
        }
        out.Set(c, sum);
    }
}

void WorkMatrix::SolveGauss(const WorkVector<Float>& b, WorkVector<Float>& out) const
{
    const UInt32 n = mRows;
    const UInt32 stride = n + 1;
    Float* m = reinterpret_cast<Float*>(mMemory.Allocate(n * stride * 4, false));
    for (UInt32 r = 0; r < n; ++r)
    {
        for (UInt32 c = 0; c < n; ++c)
        {
            m[r * stride + c] = Get(r, c);
        }
        m[r * stride + n] = b.Get(r);
        out.Set(r, 0);
    }
    for (UInt32 c = 0; c + 1 < n; ++c)
    {
        UInt32 pivot = c;
        for (UInt32 r = c + 1; r < n; ++r)
        {
            if (std::fabs(m[r * stride + c]) > std::fabs(m[pivot * stride + c]))
            {
                pivot = r;
            }
        }
        if (std::fabs(m[pivot * stride + c]) < Math::FloatLimits::Epsilon)
        {
            mMemory.Free(m);
            return;
        }
        for (UInt32 k = c; k <= n; ++k)
        {
            std::swap(m[c * stride + k], m[pivot * stride + k]);
        }
        for (UInt32 r = c + 1; r < n; ++r)
        {
            const Float factor = m[r * stride + c] / m[c * stride + c];
            for (UInt32 k = c; k <= n; ++k)
            {
                m[r * stride + k] -= factor * m[c * stride + k];
            }
        }
    }
    for (UInt32 r = n; r-- > 0;)
    {
        Float sum = m[r * stride + n];
        for (UInt32 k = r + 1; k < n; ++k)
        {
            sum -= m[r * stride + k] * out.Get(k);
        }
        out.Set(r, sum / m[r * stride + r]);
    }
    mMemory.Free(m);
}
} // namespace Vesk::Physics::Builtin
