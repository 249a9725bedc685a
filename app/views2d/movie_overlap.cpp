#include "app/views2d/movie_overlap.h"

#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/path.h"

#include <cmath>

namespace
{

// A vehicle's outline placed in the scene: its contour points turned and moved, the first point repeated at the end.
CPath::Outline OutlineAt(const CKfzDaten& kfz, MvPoint origin, double rot)
{
    const CMvTransf place(origin, rot);
    CPath::Outline outline;
    outline.reserve(kOutlinePoints + 1);
    for (int i = 0; i < kOutlinePoints; ++i)
    {
        outline.push_back(place.DirectTransf(MvPoint{kfz.mKontur[i][0], kfz.mKontur[i][1]}));
    }
    outline.push_back(outline.front());
    return outline;
}

bool ValidIndex(int i)
{
    return i >= 0 && i <= kOutlinePoints;
}

// The points of an outline from i1 up to i2 (excluded), counting on past the last point to the first; a run
// never goes round more than twice.
void AppendRun(std::vector<MvPoint>& points, const CPath::Outline& outline, int i1, int i2)
{
    for (int i = i1, wraps = 0; i != i2;)
    {
        points.push_back(outline[static_cast<size_t>(i)]);
        if (++i >= kOutlinePoints)
        {
            i = 0;
            if (++wraps == 2)
            {
                break;
            }
        }
    }
}
} // namespace

MovieUeberlapp BerechneUeberlapp(const CKfzDaten& kfzA, MvPoint posA, double rotA, const CKfzDaten& kfzB, MvPoint posB,
                                 double rotB, bool grenzGeraden)
{
    MovieUeberlapp u;
    const CPath::Outline outlineA = OutlineAt(kfzA, posA, rotA);
    const CPath::Outline outlineB = OutlineAt(kfzB, posB, rotB);
    int a1 = -1, a2 = -1, b1 = -1, b2 = -1, nA = 0, nB = 0;
    const auto test = grenzGeraden ? &CPath::IntersectsUsingGrenzGeraden : &CPath::Intersects;
    const bool rA = test(outlineB, outlineA, a1, a2, false, nA);
    const bool rB = test(outlineA, outlineB, b1, b2, false, nB);

    const int whole = kOutlinePoints - 1;
    int kase = 0;
    if (rA)
    {
        kase = a1 == 0 && a2 == whole ? 10 : 0;
        kase = b1 == 0 && b2 == whole ? 11 : kase;
    }
    else if (!rB)
    {
        return u;
    }
    u.beruehren = true;

    double cx = (posA.x + posB.x) / 2.0;
    double cy = (posA.y + posB.y) / 2.0;
    MvPoint P, Q;
    if (kase == 0)
    {
        // The stiffer vehicle gives way less: the ratio of the stiffnesses places the point of contact.
        const double wA = kfzA.mStruktursteifigkeit;
        const double wB = kfzB.mStruktursteifigkeit;
        const double q = wA > 0.0 && wB > 0.0 ? wB / wA : 1.0;
        if (a1 == -1 || a2 == -1)
        {
            kase = CPath::GetCenterOfIntersection(outlineB, outlineA, 1.0 / q, b1, b2, a1, a2, cx, cy, Q, P, nB, nA);
        }
        else
        {
            kase = CPath::GetCenterOfIntersection(outlineA, outlineB, q, a1, a2, b1, b2, cx, cy, P, Q, nA, nB);
        }
    }
    else if (kase == 10 || kase == 11)
    {
        // One outline lies wholly inside the other: the contact is placed from the inner vehicle's origin and
        // length against the outer vehicle's heading.
        const MvPoint origin = kase == 10 ? posA : posB;
        const double length = (kase == 10 ? kfzA : kfzB).mLaenge;
        const double r = kase == 10 ? rotB : rotA;
        cx = origin.x + 50.0 * length * -std::cos(r);
        cy = origin.y + 50.0 * length * -std::sin(r);
        P = MvPoint{origin.x + 100.0 * std::sin(r), origin.y - 100.0 * std::cos(r)};
        Q = MvPoint{origin.x - 100.0 * std::sin(r), origin.y + 100.0 * std::cos(r)};
    }
    u.fall = kase;
    u.mitte = MvPoint{cx, cy};
    u.P = P;
    u.Q = Q;

    // Without crossings one outline lies wholly inside the other, and the overlap is that outline.
    const CPath::Outline* inner = rA && nA == 0 ? &outlineA : (rB && nB == 0 ? &outlineB : nullptr);
    if (inner)
    {
        u.flaeche.push_back((*inner)[0]);
        AppendRun(u.flaeche, *inner, 1, 0);
    }
    else if (ValidIndex(a1) && ValidIndex(a2) && ValidIndex(b1) && ValidIndex(b2))
    {
        u.flaeche.push_back(P);
        AppendRun(u.flaeche, outlineA, a1, a2);
        u.flaeche.push_back(Q);
        u.flaeche.push_back(Q);
        AppendRun(u.flaeche, outlineB, b1, b2);
        u.flaeche.push_back(P);
    }
    return u;
}
