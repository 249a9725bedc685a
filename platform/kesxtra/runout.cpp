#include "platform/kesxtra/runout.h"

#include <algorithm>
#include <cmath>

namespace KesXtra
{
namespace
{
constexpr double kRuheV = 0.005;      // m/s
constexpr double kRuheGier = 0.005;   // rad/s
constexpr double kGleitEps = 1e-3;    // m/s: below this the sliding force falls linearly to 0 (no chatter at rest)
constexpr double kSchraeglaufV = 1.0; // m/s: the smallest longitudinal speed a slip angle is taken against

struct Hang
{
    double cosA = 1.0;
    double sinA = 0.0;
    CDPoint bergab; // unit vector downhill, (0, 0) on level ground
};

Hang HangVon(const Gelaende& g)
{
    Hang h;
    const double gm = std::hypot(g.mGradientX, g.mGradientY);
    if (gm > 0.0)
    {
        const double norm = std::sqrt(1.0 + gm * gm);
        h.cosA = 1.0 / norm;
        h.sinA = gm / norm;
        h.bergab = CDPoint(-g.mGradientX / gm, -g.mGradientY / gm);
    }
    return h;
}

double Vorzeichen(double v, double eps)
{
    return std::clamp(v / eps, -1.0, 1.0);
}
} // namespace

void AuslaufKraefte(const AuslaufFahrzeug& fzg, const Gelaende& g, const AuslaufZustand& z, CDPoint& kraft,
                    double& moment, CDPoint* radKraefte)
{
    const Hang h = HangVon(g);
    const double normal = fzg.mMasse * kG * h.cosA;
    kraft = h.bergab * (fzg.mMasse * kG * h.sinA);
    moment = 0.0;
    const CDPoint ex(std::cos(z.mGierWinkel), std::sin(z.mGierWinkel));
    const CDPoint ey(-ex.y, ex.x);
    for (int w = 0; w < 4; ++w)
    {
        const RadParameter& rad = fzg.mRad[w];
        const CDPoint hebel = rad.mHebel.Rotated(z.mGierWinkel);
        const CDPoint vRad = z.mV + CDPoint(-hebel.y, hebel.x) * z.mGier;
        const double fz = normal * rad.mLastAnteil;
        const double grenze = std::max(rad.mMu, 0.0) * fz;
        CDPoint f;
        if (rad.mZustand == RadZustand::Blockiert)
        {
            const double betrag = vRad.Length();
            f = betrag > kGleitEps ? vRad * (-grenze / betrag) : vRad * (-grenze / kGleitEps);
        }
        else
        {
            const double vl = Dot(vRad, ex);
            const double vq = Dot(vRad, ey);
            const double fl = rad.mZustand == RadZustand::Gebremst
                                  ? -std::clamp(rad.mBremsFaktor, 0.0, 1.0) * grenze * Vorzeichen(vl, kGleitEps)
                                  : -rad.mRollWiderstand * fz * Vorzeichen(vl, kGleitEps);
            const double schraeglauf = std::atan2(vq, std::max(std::fabs(vl), kSchraeglaufV));
            const double fq = -grenze * std::clamp(schraeglauf / std::max(rad.mSchraeglaufMax, 1e-6), -1.0, 1.0);
            double fx = fl;
            double fy = fq;
            const double summe = std::hypot(fx, fy);
            if (summe > grenze && summe > 0.0)
            {
                fx *= grenze / summe;
                fy *= grenze / summe;
            }
            f = ex * fx + ey * fy;
        }
        kraft += f;
        moment += Cross(hebel, f);
        if (radKraefte != nullptr)
            radKraefte[w] = f;
    }
}

bool HaeltAmHang(const AuslaufFahrzeug& fzg, const Gelaende& g, double gierWinkel)
{
    const Hang h = HangVon(g);
    if (h.sinA == 0.0)
        return true;
    const double normal = fzg.mMasse * kG * h.cosA;
    const CDPoint ex(std::cos(gierWinkel), std::sin(gierWinkel));
    const CDPoint ey(-ex.y, ex.x);
    const double dl = Dot(h.bergab, ex);
    const double dq = Dot(h.bergab, ey);
    double halten = 0.0;
    for (const RadParameter& rad : fzg.mRad)
    {
        const double fz = normal * rad.mLastAnteil;
        const double grenze = std::max(rad.mMu, 0.0) * fz;
        const double laengs = rad.mZustand == RadZustand::Blockiert  ? grenze
                              : rad.mZustand == RadZustand::Gebremst ? std::clamp(rad.mBremsFaktor, 0.0, 1.0) * grenze
                                                                     : rad.mRollWiderstand * fz;
        const double quer = grenze;
        // The friction ellipse of the wheel in the downhill direction.
        const double a = laengs > 0.0 ? dl / laengs : (std::fabs(dl) > 1e-12 ? 1e300 : 0.0);
        const double b = quer > 0.0 ? dq / quer : (std::fabs(dq) > 1e-12 ? 1e300 : 0.0);
        const double nenner = std::hypot(a, b);
        if (nenner > 0.0 && nenner < 1e299)
            halten += 1.0 / nenner;
    }
    return halten >= fzg.mMasse * kG * h.sinA * (1.0 - 1e-9);
}

void AuslaufSchritt(const AuslaufFahrzeug& fzg, const Gelaende& g, AuslaufZustand& z, double d)
{
    if (z.mInRuhe || d <= 0.0)
        return;
    const double speed = z.mV.Length();
    const bool haelt = HaeltAmHang(fzg, g, z.mGierWinkel);
    if (speed < kRuheV && std::fabs(z.mGier) < kRuheGier && haelt)
    {
        z.mV = CDPoint();
        z.mGier = 0.0;
        z.mBeschl = CDPoint();
        z.mGierBeschl = 0.0;
        z.mInRuhe = true;
        return;
    }
    CDPoint kraft;
    double moment = 0.0;
    AuslaufKraefte(fzg, g, z, kraft, moment);
    const CDPoint a = kraft * (1.0 / fzg.mMasse);
    const double e = moment / fzg.mTraegheit;
    z.mBeschl = a;
    z.mGierBeschl = e;

    const CDPoint vNeu = z.mV + a * d;
    if (speed > 0.0 && Dot(vNeu, z.mV) <= 0.0 && haelt)
    {
        // The vehicle comes to a stop inside the step: it moves |v|^2 / (2 |a_v|) along v.
        const CDPoint richtung = z.mV * (1.0 / speed);
        const double verzoegerung = -Dot(a, richtung);
        const double weg = verzoegerung > 0.0 ? std::min(speed * speed / (2.0 * verzoegerung), speed * d) : speed * d;
        z.mPos += richtung * weg;
        z.mWeg += weg;
        z.mV = CDPoint();
    }
    else
    {
        const CDPoint schritt = (z.mV + vNeu) * (0.5 * d);
        z.mPos += schritt;
        z.mWeg += schritt.Length();
        z.mV = vNeu;
    }
    const double gierNeu = z.mGier + e * d;
    if (z.mGier != 0.0 && gierNeu * z.mGier <= 0.0 && haelt)
    {
        const double verzoegerung = std::fabs(e);
        const double winkel = verzoegerung > 0.0
                                  ? std::min(z.mGier * z.mGier / (2.0 * verzoegerung), std::fabs(z.mGier) * d)
                                  : std::fabs(z.mGier) * d;
        z.mGierWinkel += z.mGier > 0.0 ? winkel : -winkel;
        z.mGier = 0.0;
    }
    else
    {
        z.mGierWinkel += (z.mGier + gierNeu) * 0.5 * d;
        z.mGier = gierNeu;
    }
    if (z.mV.Length() < kRuheV && std::fabs(z.mGier) < kRuheGier && haelt)
    {
        z.mV = CDPoint();
        z.mGier = 0.0;
        z.mInRuhe = true;
    }
}
} // namespace KesXtra
