#include "platform/kesxtra/outline.h"

#include <algorithm>
#include <cmath>

namespace KesXtra
{
namespace
{
Umriss Platziere(int anzahl, const CDPoint& bezug, const CDPoint& pos, double gierWinkel, const auto& punkt)
{
    Umriss u;
    u.reserve(static_cast<size_t>(std::max(anzahl, 0)));
    const double c = std::cos(gierWinkel);
    const double s = std::sin(gierWinkel);
    for (int i = 0; i < anzahl; ++i)
    {
        const CDPoint p = punkt(i) * 0.01 - bezug;
        u.push_back(pos + CDPoint(c * p.x - s * p.y, s * p.x + c * p.y));
    }
    return u;
}

// The crossing of segments a-b and c-d, when they cross.
bool Schnitt(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d, CDPoint& s)
{
    const CDPoint r = b - a;
    const CDPoint q = d - c;
    const double den = Cross(r, q);
    if (den == 0.0)
        return false;
    const double tr = Cross(c - a, q) / den;
    const double tq = Cross(c - a, r) / den;
    if (tr < 0.0 || tr > 1.0 || tq < 0.0 || tq > 1.0)
        return false;
    s = a + r * tr;
    return true;
}

CDPoint Mitte(const Umriss& u)
{
    CDPoint m;
    for (const CDPoint& p : u)
        m += p;
    return u.empty() ? m : m * (1.0 / static_cast<double>(u.size()));
}

struct Box
{
    double x0, y0, x1, y1;
};

Box Grenzen(const Umriss& u)
{
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const CDPoint& p : u)
    {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

bool Getrennt(const Box& a, const Box& b)
{
    return a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0;
}

// The edges (by their first point) of u that reach into the box: only they can cross the other outline.
std::vector<size_t> KantenIn(const Umriss& u, const Box& box)
{
    std::vector<size_t> kanten;
    for (size_t i = 0; i < u.size(); ++i)
    {
        const CDPoint& a = u[i];
        const CDPoint& b = u[(i + 1) % u.size()];
        const Box k{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (!Getrennt(k, box))
            kanten.push_back(i);
    }
    return kanten;
}
} // namespace

Umriss PlatziereUmriss(const double (*kontur)[3], int anzahl, const CDPoint& bezug, const CDPoint& pos,
                       double gierWinkel)
{
    return Platziere(anzahl, bezug, pos, gierWinkel, [&](int i) { return CDPoint(kontur[i][0], kontur[i][1]); });
}

Umriss PlatziereUmriss(const CDPoint* kontur, int anzahl, const CDPoint& bezug, const CDPoint& pos, double gierWinkel)
{
    return Platziere(anzahl, bezug, pos, gierWinkel, [&](int i) { return kontur[i]; });
}

bool PunktInUmriss(const Umriss& u, const CDPoint& p)
{
    bool inside = false;
    const size_t n = u.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        const CDPoint& a = u[i];
        const CDPoint& b = u[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool UmrisseUeberlappen(const Umriss& a, const Umriss& b)
{
    if (a.size() < 3 || b.size() < 3)
        return false;
    const Box boxA = Grenzen(a);
    const Box boxB = Grenzen(b);
    if (Getrennt(boxA, boxB))
        return false;
    CDPoint s;
    const std::vector<size_t> kantenB = KantenIn(b, boxA);
    for (const size_t i : KantenIn(a, boxB))
    {
        const CDPoint& a0 = a[i];
        const CDPoint& a1 = a[(i + 1) % a.size()];
        for (const size_t j : kantenB)
        {
            if (Schnitt(a0, a1, b[j], b[(j + 1) % b.size()], s))
                return true;
        }
    }
    return PunktInUmriss(b, a[0]) || PunktInUmriss(a, b[0]);
}

CDPoint UeberlappungsMitte(const Umriss& a, const Umriss& b)
{
    CDPoint summe;
    int anzahl = 0;
    CDPoint s;
    if (a.size() >= 3 && b.size() >= 3 && !Getrennt(Grenzen(a), Grenzen(b)))
    {
        for (size_t i = 0; i < a.size(); ++i)
        {
            for (size_t j = 0; j < b.size(); ++j)
            {
                if (Schnitt(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], s))
                {
                    summe += s;
                    ++anzahl;
                }
            }
        }
        for (const CDPoint& p : a)
        {
            if (PunktInUmriss(b, p))
            {
                summe += p;
                ++anzahl;
            }
        }
        for (const CDPoint& p : b)
        {
            if (PunktInUmriss(a, p))
            {
                summe += p;
                ++anzahl;
            }
        }
    }
    if (anzahl == 0)
        return (Mitte(a) + Mitte(b)) * 0.5;
    return summe * (1.0 / anzahl);
}
} // namespace KesXtra
