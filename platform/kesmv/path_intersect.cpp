// Crossings of two closed outlines (vehicle outlines in a collision position): where one reaches into the other,
// and the point of contact between them.
#include "platform/kesmv/path.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Crossing
{
    int edge = 0;   // edge of the walked outline: from point edge to point edge + 1
    double t = 0.0; // where along that edge
    bool entering = false;
    MvPoint at;
};

struct Run
{
    int first = -1; // index of the first point inside
    int end = -1;   // index after the last point inside (wrapping)
    int length = -1;
    MvPoint enter;
    MvPoint leave;
};

// Number of distinct points of a closed outline (the repeated last point left out); 0 when it is no outline.
int Distinct(const CPath::Outline& o)
{
    return o.size() >= 4 ? static_cast<int>(o.size()) - 1 : 0;
}

bool Inside(const CPath::Outline& o, MvPoint p)
{
    bool in = false;
    const int n = Distinct(o);
    for (int i = 0, j = n - 1; i < n; j = i++)
    {
        const MvPoint& a = o[static_cast<size_t>(i)];
        const MvPoint& b = o[static_cast<size_t>(j)];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
        {
            in = !in;
        }
    }
    return in;
}

// The boundary crossings met while walking `walked` once round, in walking order. Half-open edges on both sides
// keep a crossing through a corner from being counted twice.
std::vector<Crossing> Crossings(const CPath::Outline& other, const CPath::Outline& walked)
{
    std::vector<Crossing> found;
    const int n = Distinct(walked);
    const int m = Distinct(other);
    if (n == 0 || m == 0)
    {
        return found;
    }
    bool inside = Inside(other, walked[0]);
    for (int k = 0; k < n; ++k)
    {
        const MvPoint a = walked[static_cast<size_t>(k)];
        const MvPoint b = walked[static_cast<size_t>(k + 1)];
        std::vector<Crossing> onEdge;
        for (int j = 0; j < m; ++j)
        {
            const MvPoint c = other[static_cast<size_t>(j)];
            const MvPoint d = other[static_cast<size_t>(j + 1)];
            const double rx = b.x - a.x, ry = b.y - a.y;
            const double sx = d.x - c.x, sy = d.y - c.y;
            const double den = rx * sy - ry * sx;
            if (std::fabs(den) < 1e-12)
            {
                continue;
            }
            const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
            const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
            if (t >= 0.0 && t < 1.0 && u >= 0.0 && u < 1.0)
            {
                onEdge.push_back(Crossing{k, t, false, MvPoint{a.x + t * rx, a.y + t * ry}});
            }
        }
        std::sort(onEdge.begin(), onEdge.end(), [](const Crossing& l, const Crossing& r) { return l.t < r.t; });
        for (Crossing& c : onEdge)
        {
            inside = !inside;
            c.entering = inside;
            found.push_back(c);
        }
    }
    return found;
}

// The longest run of `walked` inside `other`, from the crossings.
Run LongestRun(const std::vector<Crossing>& crossings, int n)
{
    Run best;
    const int count = static_cast<int>(crossings.size());
    for (int i = 0; i < count; ++i)
    {
        const Crossing& in = crossings[static_cast<size_t>(i)];
        if (!in.entering)
        {
            continue;
        }
        const Crossing& out = crossings[static_cast<size_t>((i + 1) % count)];
        Run run;
        run.first = (in.edge + 1) % n;
        run.end = (out.edge + 1) % n;
        run.length = ((out.edge - in.edge) % n + n) % n;
        if (run.length == 0 && (out.edge != in.edge || out.t < in.t))
        {
            run.length = n; // leaves on the edge it entered, after going all the way round
        }
        run.enter = in.at;
        run.leave = out.at;
        if (run.length > best.length)
        {
            best = run;
        }
    }
    return best;
}

bool Reaches(const CPath::Outline& outer, const CPath::Outline& inner, int& i1, int& i2, int& crossings,
             bool wholeCounts)
{
    i1 = i2 = -1;
    crossings = 0;
    const int n = Distinct(inner);
    if (n == 0 || Distinct(outer) == 0)
    {
        return false;
    }
    const std::vector<Crossing> found = Crossings(outer, inner);
    crossings = static_cast<int>(found.size());
    if (crossings >= 2)
    {
        const Run run = LongestRun(found, n);
        i1 = run.first;
        i2 = run.end;
        return true;
    }
    if (wholeCounts && crossings == 0 && Inside(outer, inner[0]))
    {
        i1 = 0;
        i2 = n - 1;
        return true;
    }
    return false;
}

MvPoint Mean(const CPath::Outline& o)
{
    MvPoint c;
    const int n = Distinct(o);
    for (int i = 0; i < n; ++i)
    {
        c.x += o[static_cast<size_t>(i)].x / n;
        c.y += o[static_cast<size_t>(i)].y / n;
    }
    return c;
}

// The point of a run farthest from the line PQ; the middle of PQ for an empty run.
MvPoint Deepest(const CPath::Outline& o, int first, int end, MvPoint P, MvPoint Q)
{
    const int n = Distinct(o);
    MvPoint best{(P.x + Q.x) / 2.0, (P.y + Q.y) / 2.0};
    const double lx = Q.x - P.x, ly = Q.y - P.y;
    const double len = std::hypot(lx, ly);
    double depth = -1.0;
    for (int i = first, steps = 0; i != end && steps < n; i = (i + 1) % n, ++steps)
    {
        const MvPoint p = o[static_cast<size_t>(i)];
        const double d = len > 0.0 ? std::fabs((p.x - P.x) * ly - (p.y - P.y) * lx) / len : 0.0;
        if (d > depth)
        {
            depth = d;
            best = p;
        }
    }
    return best;
}
} // namespace

bool CPath::Intersects(const Outline& outer, const Outline& inner, int& i1, int& i2, bool, int& crossings)
{
    return Reaches(outer, inner, i1, i2, crossings, false);
}

bool CPath::IntersectsUsingGrenzGeraden(const Outline& outer, const Outline& inner, int& i1, int& i2, bool,
                                        int& crossings)
{
    return Reaches(outer, inner, i1, i2, crossings, true);
}

int CPath::GetCenterOfIntersection(const Outline& a, const Outline& b, double q, int a1, int a2, int b1, int b2,
                                   double& cx, double& cy, MvPoint& P, MvPoint& Q, int, int)
{
    const int na = Distinct(a);
    const int nb = Distinct(b);
    auto valid = [](int i, int n) { return i >= 0 && i < n; };
    if (!valid(a1, na) || !valid(a2, na))
    {
        return -1;
    }
    const std::vector<Crossing> found = Crossings(b, a);
    if (found.size() < 2)
    {
        // One outline inside the other: no crossing points, the contact is the middle of the inner one.
        P = Q = Mean(a);
        cx = P.x, cy = P.y;
        return 0;
    }
    const Run run = LongestRun(found, na);
    P = run.enter;
    Q = run.leave;
    const MvPoint dA = Deepest(a, a1, a2, P, Q);
    const MvPoint dB =
        valid(b1, nb) && valid(b2, nb) ? Deepest(b, b1, b2, P, Q) : MvPoint{(P.x + Q.x) / 2.0, (P.y + Q.y) / 2.0};
    const double share = std::isfinite(q) && q >= 0.0 ? q / (1.0 + q) : 0.5;
    cx = dA.x + (dB.x - dA.x) * share;
    cy = dA.y + (dB.y - dA.y) * share;
    return 0;
}
