// The sun's position and its rise and set times for the light dialog: a low-precision solar ephemeris (good to a few
// hundredths of a degree over this century), without refraction for the position.
#include "app/view3d/light_dlg.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180.0;

struct Equatorial
{
    double rightAscension; // radians
    double declination;    // radians
    double hourAngle;      // radians
};

// Julian day number at 0 h UT of a date, January and February counted as months 13 and 14 of the year before.
double JulianDayAtMidnight(int year, int month, int day)
{
    if (month < 3)
    {
        year -= 1;
        month += 12;
    }
    const double a = std::trunc(year / 100.0);
    return std::trunc(365.25 * (year + 4716)) + std::trunc(30.6001 * (month + 1)) + day + 2 - a + std::trunc(a * 0.25) -
           1524.5;
}

double ReduceTurns(double angle)
{
    while (angle > kTwoPi)
    {
        angle -= kTwoPi;
    }
    return angle;
}

Equatorial SunAt(double longitude, int year, int month, int day, int hour, int minute, int offset)
{
    const double ut = (hour - offset) + minute / 60.0;
    const double midnight = JulianDayAtMidnight(year, month, day) - 2451545.0;
    const double n = midnight + ut / 24.0;
    const double k = n + 0.0008;
    const double meanLongitude = ReduceTurns(4.894950420143297 + 0.017202792393721557 * k);
    const double anomaly = ReduceTurns(6.240040768070287 + 0.017201970343643867 * k);
    const double eclipticLongitude =
        meanLongitude + 0.03342305517569141 * std::sin(anomaly) + 0.00034854225162326766 * std::sin(2 * anomaly);
    const double obliquity = 0.4090877163936339;
    double alpha = std::atan(std::cos(obliquity) * std::sin(eclipticLongitude) / std::cos(eclipticLongitude));
    if (std::cos(eclipticLongitude) < 0)
    {
        alpha += std::numbers::pi;
    }
    const double delta = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude));
    // Sidereal time at Greenwich: its day term runs from 0 h UT, since the hours of the day enter through the
    // sidereal rate 1.002738; counting them in both terms would turn the sky by 0.04 degrees per hour of UT.
    const double siderealHours = 6.697376 + 2400.05131 * midnight / 36525.0 + 1.002738 * ut;
    const double tau = siderealHours * (std::numbers::pi / 12.0) + longitude * kDegree - alpha;
    return {alpha, delta, tau};
}
} // namespace

double CLightDlg::ComputeSunAzimuth(double longitude, double latitude, int year, int month, int day, int hour,
                                    int minute, int offset)
{
    const Equatorial sun = SunAt(longitude, year, month, day, hour, minute, offset);
    const double phi = latitude * kDegree;
    const double d = std::sin(phi) * std::cos(sun.hourAngle) - std::tan(sun.declination) * std::cos(phi);
    double a = std::atan(std::sin(sun.hourAngle) / d);
    if (d < 0)
    {
        a += std::numbers::pi;
    }
    if (a > std::numbers::pi)
    {
        a -= kTwoPi;
    }
    return a / kDegree;
}

double CLightDlg::ComputeSunElevation(double longitude, double latitude, int year, int month, int day, int hour,
                                      int minute, int offset)
{
    const Equatorial sun = SunAt(longitude, year, month, day, hour, minute, offset);
    const double phi = latitude * kDegree;
    return std::asin(std::cos(sun.hourAngle) * std::cos(sun.declination) * std::cos(phi) +
                     std::sin(phi) * std::sin(sun.declination)) /
           kDegree;
}

namespace
{
struct SunOfDay
{
    double declination;    // radians
    double equationOfTime; // minutes
};

// Declination (radians) and equation of time (minutes) at `t` Julian centuries since J2000.0.
SunOfDay SunOfDayAt(double t)
{
    const double l0 = std::fmod(280.46646 + t * (36000.76983 + 0.0003032 * t), 360.0);
    const double ms = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double omega = 125.04 - 1934.136 * t;
    const double epsilon = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - 0.001813 * t))) / 60.0) / 60.0 +
                           0.00256 * std::cos(omega * kDegree);
    const double c = std::sin(ms * kDegree) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                     std::sin(2 * ms * kDegree) * (0.019993 - 0.000101 * t) + std::sin(3 * ms * kDegree) * 0.000289;
    const double apparentLongitude = l0 + c - 0.00569 - 0.00478 * std::sin(omega * kDegree);
    const double y = std::pow(std::tan(epsilon * kDegree / 2.0), 2);
    const double l0r = l0 * kDegree, msr = ms * kDegree;
    SunOfDay sun;
    sun.declination = std::asin(std::sin(epsilon * kDegree) * std::sin(apparentLongitude * kDegree));
    sun.equationOfTime =
        4.0 / kDegree *
        (y * std::sin(2 * l0r) - 2 * e * std::sin(msr) + 4 * e * y * std::sin(msr) * std::cos(2 * l0r) -
         0.5 * y * y * std::sin(4 * l0r) - 1.25 * e * e * std::sin(2 * msr));
    return sun;
}
} // namespace

CString CLightDlg::ComputeRiseSetTime(double longitude, double latitude, int year, int month, int day, int offset,
                                      bool rise, double zenith)
{
    const double midnight = JulianDayAtMidnight(year, month, day) - 2451545.0;
    const double phi = latitude * kDegree;
    // The sun is taken at the event itself: first at 0 h UT of the day, then twice more at the time found. Taken at
    // midnight only, its declination runs ahead by up to half a day, which puts rise and set several minutes off
    // at high latitudes in spring and autumn.
    double event = std::nan("");
    double ut = 0.0; // days
    for (int pass = 0; pass < 3; ++pass)
    {
        const SunOfDay sun = SunOfDayAt((midnight + ut) / 36525.0);
        const double noon = (720.0 - 4.0 * longitude - sun.equationOfTime + 60.0 * offset) / 1440.0;
        // acos of a value beyond [-1, 1] is not a number: the sun does not reach the zenith angle that day (a
        // grazing refinement keeps the time found before).
        const double hourAngle = std::acos(std::cos(zenith * kDegree) / (std::cos(phi) * std::cos(sun.declination)) -
                                           std::tan(phi) * std::tan(sun.declination));
        if (std::isnan(hourAngle))
        {
            break;
        }
        const double f = hourAngle / kDegree * 4.0 / 1440.0;
        event = rise ? noon - f : noon + f;
        ut = event - offset / 24.0;
    }
    return FormatDayFraction(event);
}

CString CLightDlg::FormatDayFraction(double fraction)
{
    if (std::isnan(fraction))
    {
        return "--:--";
    }
    if (fraction > 1)
    {
        fraction -= 1;
    }
    // A rise before local midnight belongs to the evening before, just as a set after midnight to the next morning;
    // left negative it would print as a negative time.
    if (fraction < 0)
    {
        fraction += 1;
    }
    const double hours = fraction * 24.0;
    const int h = static_cast<int>(std::trunc(hours));
    const int m = static_cast<int>(std::trunc((hours - h) * 60.0));
    CString text;
    text.Format(h < 10 ? "0%d:" : "%d:", h);
    CString minutes;
    minutes.Format(m > 9 ? "%d" : "0%d", m);
    return text + minutes;
}
