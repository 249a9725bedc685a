#include "platform/kesmv/path.h"

#include "platform/kesmv/mv_archive.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Calls f(a, b) for every straight segment that a drawing of the path strokes, closing ones included.
template <class F> void ForEachSegment(const std::vector<CPath::Node>& nodes, F&& f)
{
    bool havePoint = false;
    MvPoint current;
    MvPoint figureStart;
    for (const CPath::Node& n : nodes)
    {
        if (!CPath::IsDrawn(n.kind))
        {
            continue;
        }
        const MvPoint p{n.x, n.y};
        if ((n.kind & ~CPath::CLOSEFIGURE) == CPath::MOVETO || !havePoint)
        {
            current = figureStart = p;
            havePoint = true;
            continue;
        }
        f(current, p);
        current = p;
        if (n.kind & CPath::CLOSEFIGURE)
        {
            if (!(current == figureStart))
            {
                f(current, figureStart);
            }
            current = figureStart;
        }
    }
}
} // namespace

void CPath::CloseFigure()
{
    for (auto it = mNodes.rbegin(); it != mNodes.rend(); ++it)
    {
        if (IsDrawn(it->kind))
        {
            if ((it->kind & ~CLOSEFIGURE) != MOVETO)
            {
                it->kind |= CLOSEFIGURE;
            }
            return;
        }
    }
}

void CPath::RemoveAt(int index)
{
    if (index >= 0 && index < GetNodeCount())
    {
        mNodes.erase(mNodes.begin() + index);
    }
}

void CPath::DeleteLeadingLines()
{
    const auto closing = std::find_if(mNodes.begin(), mNodes.end(),
                                      [](const Node& n) { return IsDrawn(n.kind) && (n.kind & CLOSEFIGURE) != 0; });
    if (closing == mNodes.end())
    {
        return;
    }
    const auto start = std::find_if(std::make_reverse_iterator(closing), mNodes.rend(),
                                    [](const Node& n) { return n.kind == MOVETO; });
    if (start == mNodes.rend())
    {
        return;
    }
    const auto figure = std::prev(start.base());
    mNodes.erase(std::remove_if(mNodes.begin(), figure, [](const Node& n) { return IsDrawn(n.kind); }), figure);
}

MvRect CPath::GetMaxRect() const
{
    MvRect r;
    for (const Node& n : mNodes)
    {
        if (IsDrawn(n.kind))
        {
            r.Include(MvPoint{n.x, n.y});
        }
    }
    return r;
}

double CPath::GetMaxDistance(double angle) const
{
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    double best = 0.0;
    ForEachSegment(mNodes,
                   [&](MvPoint a, MvPoint b)
                   {
                       // Solve a + u (b - a) = t d for u in [0, 1], t >= 0.
                       const double ex = b.x - a.x;
                       const double ey = b.y - a.y;
                       const double den = ex * dy - ey * dx;
                       if (std::fabs(den) < 1e-12)
                       {
                           // Parallel: a segment lying on the ray counts with its far end.
                           if (std::fabs(a.x * dy - a.y * dx) < 1e-9)
                           {
                               best = std::max({best, a.x * dx + a.y * dy, b.x * dx + b.y * dy});
                           }
                           return;
                       }
                       const double u = (a.y * dx - a.x * dy) / den;
                       if (u < -1e-12 || u > 1.0 + 1e-12)
                       {
                           return;
                       }
                       const double t = (a.x + u * ex) * dx + (a.y + u * ey) * dy;
                       best = std::max(best, t);
                   });
    return best;
}

int CPath::GetSegmentCount() const
{
    int count = 0;
    ForEachSegment(mNodes, [&](MvPoint, MvPoint) { ++count; });
    return count;
}

double CPath::GetLength() const
{
    double length = 0.0;
    ForEachSegment(mNodes, [&](MvPoint a, MvPoint b) { length += std::hypot(b.x - a.x, b.y - a.y); });
    return length;
}

bool CPath::PointAt(double s, MvPoint& point, double& heading) const
{
    bool found = false;
    bool any = false;
    double walked = 0.0;
    MvPoint lastA;
    MvPoint lastB;
    ForEachSegment(mNodes,
                   [&](MvPoint a, MvPoint b)
                   {
                       const double len = std::hypot(b.x - a.x, b.y - a.y);
                       if (!any)
                       {
                           any = true;
                           if (s <= 0.0)
                           {
                               point = a;
                               heading = std::atan2(b.y - a.y, b.x - a.x);
                               found = true;
                           }
                       }
                       lastA = a;
                       lastB = b;
                       if (!found && len > 0.0 && s <= walked + len)
                       {
                           const double u = (s - walked) / len;
                           point = MvPoint{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
                           heading = std::atan2(b.y - a.y, b.x - a.x);
                           found = true;
                       }
                       walked += len;
                   });
    if (any && !found)
    {
        point = lastB;
        heading = std::atan2(lastB.y - lastA.y, lastB.x - lastA.x);
        found = true;
    }
    return found;
}

void CPath::Transform(const CMvTransf& transf)
{
    for (Node& n : mNodes)
    {
        if (IsDrawn(n.kind))
        {
            const MvPoint p = transf.DirectTransf(MvPoint{n.x, n.y});
            n.x = p.x;
            n.y = p.y;
        }
    }
}

void CPath::Serialize(CArchive& ar)
{
    // Version 2 keeps each node's phase; nodes of version 1 carry none.
    const WORD version = MvArchive::Version(ar, 2);
    if (ar.IsStoring())
    {
        ar << static_cast<DWORD>(mNodes.size());
        for (const Node& n : mNodes)
        {
            ar << n.x << n.y << static_cast<LONG>(n.kind) << static_cast<LONG>(n.phase);
        }
        return;
    }
    const DWORD count = MvArchive::ReadCount(ar, kMaxNodes);
    std::vector<Node> nodes(count);
    for (Node& n : nodes)
    {
        LONG kind = 0;
        LONG phase = -1;
        ar >> n.x >> n.y >> kind;
        if (version >= 2)
        {
            ar >> phase;
        }
        MvArchive::RequireFinite(ar, {n.x, n.y});
        if (kind < CLOSEFIGURE || kind > STROBE_MARK || phase < -1 || phase >= 48)
        {
            MvArchive::Fail(ar);
        }
        n.kind = static_cast<int>(kind);
        n.phase = static_cast<int>(phase);
    }
    mNodes = std::move(nodes);
}

int MvStepCount(double span, double step, int maxSteps)
{
    const double steps = std::ceil(span / step);
    if (!(steps > 1.0))
    {
        return 1;
    }
    return steps < static_cast<double>(maxSteps) ? static_cast<int>(steps) : std::max(maxSteps, 1);
}

int MvPointsUpTo(double first, double last, double step, int maxCount)
{
    const double n = std::floor((last - first) / step) + 1.0;
    if (!(n >= 1.0))
    {
        return 0;
    }
    return n < static_cast<double>(maxCount) ? static_cast<int>(n) : std::max(maxCount, 0);
}
