#include "engine/physics/ldlt.h"

#include "engine/base/error_output.h"
#include "engine/physics/work_memory.h"

#include <cstring>
#include <utility>

namespace Vesk::Physics::Builtin
{
namespace
{
// Four floats as one value of the compiler's vector extension: the products of the factorisation, four columns
// at a time.
using Float4 = Float __attribute__((vector_size(16)));

Float4 Load4(const Float* p)
{
    Float4 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

void Store4(Float* p, Float4 v)
{
    std::memcpy(p, &v, sizeof(v));
}

// out[k] = {a[k], b[k], c[k], e[k]}: four rows of four entries into four columns.
void Transpose4(Float4 a, Float4 b, Float4 c, Float4 e, Float4* out)
{
    const Float4 ab0 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const Float4 ab1 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const Float4 ce0 = __builtin_shufflevector(c, e, 0, 4, 1, 5);
    const Float4 ce1 = __builtin_shufflevector(c, e, 2, 6, 3, 7);
    out[0] = __builtin_shufflevector(ab0, ce0, 0, 1, 4, 5);
    out[1] = __builtin_shufflevector(ab0, ce0, 2, 3, 6, 7);
    out[2] = __builtin_shufflevector(ab1, ce1, 0, 1, 4, 5);
    out[3] = __builtin_shufflevector(ab1, ce1, 2, 3, 6, 7);
}

// The first index from which b may be non-zero; n when all of b is zero. Eight entries at a time by their bits
// (shifted left so that a negative zero counts as zero), then one by one.
SInt32 LeadingZeros(const Float* b, SInt32 n)
{
    SInt32 k = 0;
    for (; k + 8 <= n; k += 8)
    {
        UInt32 bits[8];
        std::memcpy(bits, b + k, sizeof(bits));
        UInt32 any = 0;
        for (UInt32 t = 0; t < 8; ++t)
        {
            any |= bits[t] << 1;
        }
        if (any != 0)
        {
            break;
        }
    }
    while (k < n && b[k] == 0)
    {
        ++k;
    }
    return k;
}
} // namespace

// Rows i..i+3 at once, when their band (from their first possibly non-zero column to i) is at most kBandLimit
// wide: the four rows' entries of each column are held together, so that one product with an entry of L serves all
// four rows and no sum runs across a row. False, with nothing changed, for a wider band. With b, b[i..i+3] are
// taken through L^-1 as well (b before i already is).
constexpr SInt32 kBandLimit = 128;

// kSolving: whether b is given (not null); the loops then need no test for it.
template <Bool kSolving>
Bool FactorFourRows(Float* matrix, Float* d, SInt32 i, SInt32 nskip, SInt32* first, Float* b, const SInt32* start)
{
    Float* rows[4];
    SInt32 leading[4];
    SInt32 from = i;
    for (SInt32 t = 0; t < 4; ++t)
    {
        rows[t] = matrix + (i + t) * nskip;
        // Counted up to the row's own diagonal: a row's leading zeros may reach into the block.
        const SInt32 known = start != nullptr ? start[i + t] : 0;
        leading[t] = known + LeadingZeros(rows[t] + known, i + t - known);
        from = leading[t] < from ? leading[t] : from;
    }
    if (i - from > kBandLimit)
    {
        return false;
    }
    // Room for the last group of four columns, which may reach past i.
    Float4 z[kBandLimit + 4];
    for (SInt32 k = from; k < i; k += 4)
    {
        Transpose4(Load4(rows[0] + k), Load4(rows[1] + k), Load4(rows[2] + k), Load4(rows[3] + k), z + (k - from));
    }
    // Forward substitution against rows from..i-1 of L; a row of L is zero before its own first column. Four rows
    // of L at a time share the loop over the columns before them (each column's z read once for the four), then
    // take each other's new entries; every sum keeps the order of the one-row loop below.
    SInt32 j = from;
    for (; j + 4 <= i; j += 4)
    {
        const Float* l0 = matrix + j * nskip;
        const Float* l1 = l0 + nskip;
        const Float* l2 = l1 + nskip;
        const Float* l3 = l2 + nskip;
        SInt32 start = from;
        if (first != nullptr)
        {
            const SInt32 f01 = first[j] < first[j + 1] ? first[j] : first[j + 1];
            const SInt32 f23 = first[j + 2] < first[j + 3] ? first[j + 2] : first[j + 3];
            const SInt32 f = f01 < f23 ? f01 : f23;
            start = f > from ? f : from;
        }
        Float4 s0 = z[j - from];
        Float4 s1 = z[j + 1 - from];
        Float4 s2 = z[j + 2 - from];
        Float4 s3 = z[j + 3 - from];
        for (SInt32 k = start; k < j; ++k)
        {
            const Float4 zk = z[k - from];
            s0 -= l0[k] * zk;
            s1 -= l1[k] * zk;
            s2 -= l2[k] * zk;
            s3 -= l3[k] * zk;
        }
        s1 -= l1[j] * s0;
        s2 -= l2[j] * s0;
        s2 -= l2[j + 1] * s1;
        s3 -= l3[j] * s0;
        s3 -= l3[j + 1] * s1;
        s3 -= l3[j + 2] * s2;
        z[j - from] = s0;
        z[j + 1 - from] = s1;
        z[j + 2 - from] = s2;
        z[j + 3 - from] = s3;
    }
    for (; j < i; ++j)
    {
        const Float* l = matrix + j * nskip;
        const SInt32 start = first != nullptr && first[j] > from ? first[j] : from;
        Float4 sum = z[j - from];
        for (SInt32 k = start; k < j; ++k)
        {
            sum -= l[k] * z[k - from];
        }
        z[j - from] = sum;
    }
    // Scale into L, and gather what the block at the diagonal needs: per row its z . L, and per block row u the
    // products of L(i + u, j) with the other rows' z.
    Float4 diagonal = {0, 0, 0, 0};
    Float4 cross[3] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    // Per row, its entries of L before i times b.
    Float4 forward = {0, 0, 0, 0};
    j = from;
    // Four columns at a time, written back to the four rows as one group each.
    for (; j + 4 <= i; j += 4)
    {
        Float4 scaled[4];
        for (SInt32 t = 0; t < 4; ++t)
        {
            const Float4 zj = z[j + t - from];
            scaled[t] = zj * d[j + t];
            diagonal += zj * scaled[t];
            if (kSolving)
            {
                forward += scaled[t] * b[j + t];
            }
            cross[0] += scaled[t][0] * zj;
            cross[1] += scaled[t][1] * zj;
            cross[2] += scaled[t][2] * zj;
        }
        Float4 byRow[4];
        Transpose4(scaled[0], scaled[1], scaled[2], scaled[3], byRow);
        for (SInt32 t = 0; t < 4; ++t)
        {
            Store4(rows[t] + j, byRow[t]);
        }
    }
    for (; j < i; ++j)
    {
        const Float4 zj = z[j - from];
        const Float4 scaled = zj * d[j];
        rows[0][j] = scaled[0];
        rows[1][j] = scaled[1];
        rows[2][j] = scaled[2];
        rows[3][j] = scaled[3];
        diagonal += zj * scaled;
        if (kSolving)
        {
            forward += scaled * b[j];
        }
        cross[0] += scaled[0] * zj;
        cross[1] += scaled[1] * zj;
        cross[2] += scaled[2] * zj;
    }
    // The block itself, row by row: row t's entries in columns i..i+t-1, then its pivot.
    for (SInt32 t = 0; t < 4; ++t)
    {
        Float* row = rows[t];
        Float zs[3];
        Float sum = diagonal[t];
        for (SInt32 u = 0; u < t; ++u)
        {
            Float value = row[i + u] - cross[u][t];
            for (SInt32 v = 0; v < u; ++v)
            {
                value -= rows[u][i + v] * zs[v];
            }
            zs[u] = value;
            row[i + u] = value * d[i + u];
            sum += value * row[i + u];
        }
        d[i + t] = Float(1) / (row[i + t] - sum);
        if (first != nullptr)
        {
            first[i + t] = leading[t];
        }
        if (kSolving)
        {
            Float y = b[i + t] - forward[t];
            for (SInt32 u = 0; u < t; ++u)
            {
                y -= row[i + u] * b[i + u];
            }
            b[i + t] = y;
        }
    }
    return true;
}

namespace
{
// A row's first possibly non-zero column, read from its known start.
SInt32 LeadingZerosFrom(const Float* row, SInt32 i, const SInt32* start)
{
    const SInt32 known = start != nullptr ? start[i] : 0;
    return known + LeadingZeros(row + known, i - known);
}

void Factor(Float* matrix, Float* d, SInt32 n, SInt32 nskip, SInt32* first, Float* b, const SInt32* start)
{
    SInt32 i = 0;
    while (i + 4 <= n && (b != nullptr ? FactorFourRows<true>(matrix, d, i, nskip, first, b, start)
                                       : FactorFourRows<false>(matrix, d, i, nskip, first, b, start)))
    {
        i += 4;
    }
    // Two rows at a time: both solve against the same rows of L, read once. Row i + 1 then takes row i's new
    // entry as the last step of its own substitution.
    for (; i + 2 <= n; i += 2)
    {
        Float* row0 = matrix + i * nskip;
        Float* row1 = row0 + nskip;
        // Leading zeros of a row stay zero in its z and in L, so a banded matrix costs only its band.
        const SInt32 from0 = LeadingZerosFrom(row0, i, start);
        const SInt32 from1 = LeadingZerosFrom(row1, i + 1, start);
        const SInt32 from = from0 < from1 ? from0 : from1;
        // Entries before from are zero in both rows, so the products may start at the multiple of 4 below it.
        const SInt32 from4 = from & ~3;
        for (SInt32 j = from + 1; j < i; ++j)
        {
            const Float* l = matrix + j * nskip;
            Float4 s0 = {0, 0, 0, 0};
            Float4 s1 = {0, 0, 0, 0};
            SInt32 k = from4;
            for (; k + 4 <= j; k += 4)
            {
                const Float4 lk = Load4(l + k);
                s0 += lk * Load4(row0 + k);
                s1 += lk * Load4(row1 + k);
            }
            Float t0 = (s0[0] + s0[1]) + (s0[2] + s0[3]);
            Float t1 = (s1[0] + s1[1]) + (s1[2] + s1[3]);
            for (; k < j; ++k)
            {
                t0 += l[k] * row0[k];
                t1 += l[k] * row1[k];
            }
            row0[j] -= t0;
            row1[j] -= t1;
        }
        Float sum0 = 0;
        Float sum1 = 0;
        Float cross = 0;
        Float forward0 = 0;
        Float forward1 = 0;
        for (SInt32 j = from; j < i; ++j)
        {
            const Float z0 = row0[j];
            const Float z1 = row1[j];
            row0[j] = z0 * d[j];
            row1[j] = z1 * d[j];
            sum0 += z0 * row0[j];
            sum1 += z1 * row1[j];
            // Row i + 1's entry in column i: z1 of it needs L(i, j) = row0[j] scaled.
            cross += z1 * row0[j];
            if (b != nullptr)
            {
                forward0 += row0[j] * b[j];
                forward1 += row1[j] * b[j];
            }
        }
        d[i] = Float(1) / (row0[i] - sum0);
        const Float z = row1[i] - cross;
        row1[i] = z * d[i];
        sum1 += z * row1[i];
        d[i + 1] = Float(1) / (row1[i + 1] - sum1);
        if (b != nullptr)
        {
            b[i] -= forward0;
            b[i + 1] -= forward1 + row1[i] * b[i];
        }
        if (first != nullptr)
        {
            first[i] = from0;
            first[i + 1] = from1;
        }
    }
    for (; i < n; ++i)
    {
        Float* row = matrix + i * nskip;
        const SInt32 from = LeadingZerosFrom(row, i, start);
        SolveL1(matrix, row, i, nskip, from);
        Float sum = 0;
        Float forward = 0;
        for (SInt32 j = from; j < i; ++j)
        {
            const Float z = row[j];
            row[j] = z * d[j];
            sum += z * row[j];
            if (b != nullptr)
            {
                forward += row[j] * b[j];
            }
        }
        d[i] = Float(1) / (row[i] - sum);
        if (first != nullptr)
        {
            first[i] = from;
        }
        if (b != nullptr)
        {
            b[i] -= forward;
        }
    }
}
} // namespace

void FactorLdlt(Float* matrix, Float* d, SInt32 n, SInt32 nskip, SInt32* first)
{
    Factor(matrix, d, n, nskip, first, nullptr, nullptr);
}

void FactorLdltSolving(Float* matrix, Float* d, SInt32 n, SInt32 nskip, SInt32* first, Float* b, const SInt32* start)
{
    Factor(matrix, d, n, nskip, first, b, start);
}

void SolveL1(const Float* lower, Float* b, SInt32 n, SInt32 nskip, const SInt32* first)
{
    SInt32 from = LeadingZeros(b, n);
    for (SInt32 i = from + 1; i < n; ++i)
    {
        const SInt32 start = first[i] > from ? first[i] : from;
        b[i] -= DotProduct(lower + i * nskip + start, b + start, i - start);
    }
}

void SolveL1(const Float* lower, Float* b, SInt32 n, SInt32 nskip)
{
    SolveL1(lower, b, n, nskip, LeadingZeros(b, n));
}

void SolveL1(const Float* lower, Float* b, SInt32 n, SInt32 nskip, SInt32 from)
{
    for (SInt32 i = from + 1; i < n; ++i)
    {
        b[i] -= DotProduct(lower + i * nskip + from, b + from, i - from);
    }
}

void SolveL1Transposed(const Float* lower, Float* b, SInt32 n, SInt32 nskip, const SInt32* first)
{
    // Row by row from the bottom: once b[k] is final, row k of L (column k of L^T) is taken off the entries above
    // it. Rows are read along their length, from their first possibly non-zero column when that is known. Four
    // rows at a time where there are: their own entries of b first, then one pass over the columns before them,
    // each entry taking the four rows off in the order of the row-by-row loop.
    SInt32 k = n - 1;
    for (; k >= 4; k -= 4)
    {
        const Float* r0 = lower + k * nskip;
        const Float* r1 = r0 - nskip;
        const Float* r2 = r1 - nskip;
        const Float* r3 = r2 - nskip;
        const Float b0 = b[k];
        b[k - 1] -= r0[k - 1] * b0;
        b[k - 2] -= r0[k - 2] * b0;
        b[k - 3] -= r0[k - 3] * b0;
        const Float b1 = b[k - 1];
        b[k - 2] -= r1[k - 2] * b1;
        b[k - 3] -= r1[k - 3] * b1;
        const Float b2 = b[k - 2];
        b[k - 3] -= r2[k - 3] * b2;
        const Float b3 = b[k - 3];
        if (b0 == 0 && b1 == 0 && b2 == 0 && b3 == 0)
        {
            continue;
        }
        SInt32 from = 0;
        if (first != nullptr)
        {
            const SInt32 f01 = first[k] < first[k - 1] ? first[k] : first[k - 1];
            const SInt32 f23 = first[k - 2] < first[k - 3] ? first[k - 2] : first[k - 3];
            from = f01 < f23 ? f01 : f23;
        }
        for (SInt32 j = from; j < k - 3; ++j)
        {
            b[j] = b[j] - r0[j] * b0 - r1[j] * b1 - r2[j] * b2 - r3[j] * b3;
        }
    }
    for (; k > 0; --k)
    {
        const Float bk = b[k];
        if (bk == 0)
        {
            continue;
        }
        const Float* row = lower + k * nskip;
        for (SInt32 j = first != nullptr ? first[k] : 0; j < k; ++j)
        {
            b[j] -= row[j] * bk;
        }
    }
}

void ScaleVector(Float* a, const Float* d, SInt32 n)
{
    for (SInt32 k = 0; k < n; ++k)
    {
        a[k] *= d[k];
    }
}

Float DotProduct(const Float* a, const Float* b, SInt32 n)
{
    // Four partial sums let the compiler keep four lanes busy.
    Float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    SInt32 k = 0;
    for (; k + 4 <= n; k += 4)
    {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k)
    {
        s0 += a[k] * b[k];
    }
    return (s0 + s1) + (s2 + s3);
}

void AddToFirstRowColumn(Float* L, Float* d, const Float* a, SInt32 n, SInt32 nskip, Float* scratch)
{
    if (n < 2)
    {
        return;
    }
    if (scratch == nullptr)
    {
        System::DebugPrint("%s", "LCP error");
        return;
    }
    // The update is the difference of two rank-one updates, W1 W1^T - W2 W2^T, applied column by column.
    Float* W1 = scratch;
    Float* W2 = scratch + nskip;
    const Float r = 0.70710677f;
    W1[0] = W2[0] = 0;
    for (SInt32 j = 1; j < n; ++j)
    {
        W1[j] = W2[j] = a[j] * r;
    }
    const Float W11 = (Float(0.5) * a[0] + 1) * r;
    const Float W21 = (Float(0.5) * a[0] - 1) * r;
    Float alpha1 = 1;
    Float alpha2 = 1;
    {
        Float dee = d[0];
        const Float alphanew1 = alpha1 + W11 * W11 * dee;
        dee /= alphanew1;
        const Float gamma1 = W11 * dee;
        dee *= alpha1;
        alpha1 = alphanew1;
        alpha2 = alpha2 - W21 * W21 * dee;
        const Float k1 = 1 - W21 * gamma1;
        const Float k2 = W21 * gamma1 * W11 - W21;
        for (SInt32 p = 1; p < n; ++p)
        {
            const Float ell = L[p * nskip];
            const Float old = W1[p];
            W1[p] = old - W11 * ell;
            W2[p] = k1 * old + k2 * ell;
        }
    }
    for (SInt32 j = 1; j < n; ++j)
    {
        const Float k1 = W1[j];
        const Float k2 = W2[j];
        Float dee = d[j];
        const Float alphanew1 = alpha1 + k1 * k1 * dee;
        dee /= alphanew1;
        const Float gamma1 = k1 * dee;
        dee *= alpha1;
        alpha1 = alphanew1;
        const Float alphanew2 = alpha2 - k2 * k2 * dee;
        dee /= alphanew2;
        const Float gamma2 = k2 * dee;
        dee *= alpha2;
        d[j] = dee;
        alpha2 = alphanew2;
        for (SInt32 p = j + 1; p < n; ++p)
        {
            Float& element = L[p * nskip + j];
            Float ell = element;
            W1[p] -= k1 * ell;
            ell += gamma1 * W1[p];
            W2[p] -= k2 * ell;
            ell -= gamma2 * W2[p];
            element = ell;
        }
    }
}

namespace
{
// Element (i, j) of the symmetric matrix behind row pointers that hold its lower triangle.
Float LowerElement(Float* const* rows, SInt32 i, SInt32 j)
{
    return i >= j ? rows[i][j] : rows[j][i];
}
} // namespace

void LdltRemoveRowColumn(Float* const* rows, const SInt32* C, Float* L, Float* d, SInt32 n, SInt32 m, SInt32 r,
                         SInt32 nskip, Float* scratch, WorkMemory& memory)
{
    if (r == m - 1)
    {
        return;
    }
    Float* own = nullptr;
    if (scratch == nullptr)
    {
        own = reinterpret_cast<Float*>(memory.Allocate(static_cast<UInt32>(2 * nskip + m) * 4, false));
        scratch = own;
    }
    // The trailing block from r changes by a rank update whose first row and column are a; t borrows the space
    // of the update's own scratch, which it no longer needs once a is made.
    Float* a = scratch + 2 * nskip;
    if (r == 0)
    {
        for (SInt32 k = 0; k < m; ++k)
        {
            a[k] = -LowerElement(rows, C[k], C[0]);
        }
        a[0] += 1;
        AddToFirstRowColumn(L, d, a, m, nskip, scratch);
    }
    else
    {
        Float* t = scratch;
        const Float* rowR = L + r * nskip;
        for (SInt32 k = 0; k < r; ++k)
        {
            t[k] = rowR[k] / d[k];
        }
        for (SInt32 k = 0; k < m - r; ++k)
        {
            a[k] = DotProduct(L + (r + k) * nskip, t, r) - LowerElement(rows, C[r + k], C[r]);
        }
        a[0] += 1;
        AddToFirstRowColumn(L + r * nskip + r, d + r, a, m - r, nskip, scratch);
    }
    // Close the gap of row and column r in the lower triangle and in d.
    for (SInt32 i = r; i < m - 1; ++i)
    {
        Float* to = L + i * nskip;
        const Float* from = to + nskip;
        for (SInt32 j = 0; j < r; ++j)
        {
            to[j] = from[j];
        }
        for (SInt32 j = r; j < i; ++j)
        {
            to[j] = from[j + 1];
        }
        d[i] = d[i + 1];
    }
    memory.Free(own);
    (void)n;
}

void SwapRowsAndColumns(Float** R, SInt32 n, SInt32 i1, SInt32 i2, Bool fast)
{
    if (i1 > i2)
    {
        std::swap(i1, i2);
    }
    Float* A1 = R[i1];
    Float* A2 = R[i2];
    for (SInt32 k = i1 + 1; k < i2; ++k)
    {
        Float* Ak = R[k];
        A1[k] = Ak[i1];
        Ak[i1] = A2[k];
    }
    A1[i2] = A1[i1];
    A1[i1] = A2[i1];
    A2[i1] = A2[i2];
    if (fast)
    {
        R[i1] = A2;
        R[i2] = A1;
    }
    else
    {
        for (SInt32 k = 0; k <= i2; ++k)
        {
            std::swap(A1[k], A2[k]);
        }
    }
    for (SInt32 j = i2 + 1; j < n; ++j)
    {
        Float* Aj = R[j];
        std::swap(Aj[i1], Aj[i2]);
    }
}
} // namespace Vesk::Physics::Builtin
