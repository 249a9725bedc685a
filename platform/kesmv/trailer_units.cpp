#include "platform/kesmv/trailer_units.h"

#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/path.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kCm = 100.0;
// Steps of the towing model along the line: fine enough that a unit's turn per step stays small, and at most this
// many, so that a long line costs no more.
constexpr double kZugSchritt = 5.0;
constexpr int kMaxZugSchritte = 4000;
// A unit turning about a point nearer to its coupling than this keeps the heading of the unit before.
constexpr double kMinAchse = 1.0;

// A drawbar trailer: the drawbar with the front axle, then the body on the turntable. `coupling` is the drawbar's
// coupling in the coordinates of the unit before.
void AddDrawbarTrailer(std::vector<TrailerUnit>& units, const CAnhaengerDaten& a, MvPoint coupling, const char* name)
{
    const double drawbar = std::max(a.mDeichsel * kCm, 0.0);
    const double radius = std::clamp(a.mRadRadiusVorn * kCm, 1.0, std::max(drawbar, 1.0));
    TrailerUnit bar;
    bar.name = name;
    bar.deichsel = true;
    bar.coupling = coupling;
    // The front axle, drawn as a narrow box across the drawbar's end.
    bar.front = std::max(drawbar - radius, 0.0);
    bar.length = 2.0 * radius;
    bar.width = std::max((a.mSpurVorn + a.mRadBreiteVorn) * kCm, 1.0);
    bar.axle = drawbar;
    units.push_back(bar);
    TrailerUnit body;
    body.name = name;
    body.coupling = MvPoint{-drawbar, 0.0};
    body.length = std::max(a.mLaenge * kCm, 1.0);
    body.width = std::max(a.mBreite * kCm, 1.0);
    body.front = a.mUeberhangVorn * kCm;
    body.axle = std::max(a.mDrehpunktRueck * kCm, 0.0);
    units.push_back(body);
}

// A semi-trailer, or a tandem trailer when its record's distances are negative. `rear` is the x of the towing
// unit's rear in its own coordinates.
void AddSemiTrailer(std::vector<TrailerUnit>& units, const CSattelDaten& s, double rear, const char* name)
{
    TrailerUnit unit;
    unit.name = name;
    unit.coupling = MvPoint{rear + s.mZugAbstand * kCm, 0.0};
    unit.length = std::max(s.mLaenge * kCm, 1.0);
    unit.width = std::max(s.mBreite * kCm, 1.0);
    unit.front = s.mFrontAbstand * kCm;
    unit.axle = std::max(s.mDrehpunkt * kCm, 0.0);
    units.push_back(unit);
}

// The x of a body unit's rear in its own coordinates.
double RearOf(const TrailerUnit& unit)
{
    return unit.front - unit.length;
}

// The towing vehicle's middle and heading at distance s along the path; before the path's start the vehicle comes
// straight along the heading the path starts with.
void VehicleAt(const CPath& path, double s, MvPoint& middle, double& heading)
{
    path.PointAt(std::max(s, 0.0), middle, heading);
    if (s < 0.0)
    {
        middle = MvPoint{middle.x + s * std::cos(heading), middle.y + s * std::sin(heading)};
    }
}
} // namespace

bool HasTrailer(const CKfzDaten& kfz)
{
    return kfz.mAnhaengerFlag || kfz.mSattelFlag || kfz.mTandemFlag;
}

std::vector<TrailerUnit> TrailerUnits(const CKfzDaten& kfz, double towingLengthCm)
{
    std::vector<TrailerUnit> units;
    const double rear = -towingLengthCm / 2.0;
    if (kfz.mAnhaengerFlag)
    {
        const CAnhaengerDaten& a = kfz.mAnhaenger[0];
        AddDrawbarTrailer(units, a, MvPoint{rear - a.mKupplungAbstand * kCm, 0.0}, "Anh\xC3\xA4nger");
    }
    else if (kfz.mSattelFlag || kfz.mTandemFlag)
    {
        AddSemiTrailer(units, kfz.mSattel[0], rear, kfz.mSattelFlag ? "Sattelauflieger" : "Tandem-Anh\xC3\xA4nger");
    }
    if (units.empty())
    {
        return units;
    }
    const double last = RearOf(units.back());
    if (kfz.mZweiterAnhaenger)
    {
        const CAnhaengerDaten& a = kfz.mAnhaenger[1];
        AddDrawbarTrailer(units, a, MvPoint{last - a.mKupplungAbstand * kCm, 0.0}, "Anh\xC3\xA4nger 2");
    }
    else if (kfz.mZweiterSattel)
    {
        AddSemiTrailer(units, kfz.mSattel[1], last, "Anh\xC3\xA4nger 2");
    }
    return units;
}

std::vector<double> TrailerHeadings(const CPath& path, double weg, const std::vector<TrailerUnit>& units)
{
    MvPoint middle;
    double heading = 0.0;
    VehicleAt(path, 0.0, middle, heading);
    std::vector<double> headings(units.size(), heading);
    if (path.GetNodeCount() == 0 || units.empty())
    {
        return headings;
    }
    // The lead-in: long enough that every unit has come straight behind the vehicle at the path's start.
    double chain = 0.0;
    for (const TrailerUnit& unit : units)
    {
        chain += std::hypot(unit.coupling.x, unit.coupling.y) + unit.axle;
    }
    const double from = -chain;
    const double to = std::max(weg, 0.0);
    const int steps = MvStepCount(to - from, kZugSchritt, kMaxZugSchritte);
    // Where each unit's turning point is: it is dragged toward the unit's coupling.
    std::vector<MvPoint> axles(units.size());
    for (int k = 0; k <= steps; ++k)
    {
        VehicleAt(path, from + (to - from) * k / steps, middle, heading);
        MvPoint origin = middle;
        double parent = heading;
        for (size_t u = 0; u < units.size(); ++u)
        {
            const MvPoint d = Rotated(units[u].coupling, parent);
            const MvPoint coupling{origin.x + d.x, origin.y + d.y};
            double& h = headings[u];
            if (units[u].axle < kMinAchse)
            {
                h = parent;
            }
            else if (k > 0)
            {
                const double dx = coupling.x - axles[u].x;
                const double dy = coupling.y - axles[u].y;
                if (std::hypot(dx, dy) > 1e-9)
                {
                    h = std::atan2(dy, dx);
                }
            }
            axles[u] = MvPoint{coupling.x - units[u].axle * std::cos(h), coupling.y - units[u].axle * std::sin(h)};
            origin = coupling;
            parent = h;
        }
    }
    return headings;
}
