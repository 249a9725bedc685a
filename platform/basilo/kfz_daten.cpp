#include "platform/basilo/kfz_daten.h"

#include "platform/basilo/archive_fields.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/version_tag.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

void CKfzDaten::Uebertragen(CKesData& data, int n, HWND wnd, int flag) const
{
    if (n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    // A write that changes the vehicle changes the document, which then asks to be saved.
    const bool changed = !(data.KfzDat(n) == *this);
    data.KfzDat(n) = *this;
    if (changed || wnd != nullptr)
    {
        data.SetModifiedFlag(TRUE);
    }
    if (wnd != nullptr || flag != 0)
    {
        data.SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(n), 0, wnd);
    }
}

bool CKfzDaten::IsZweirad() const
{
    return mFzgArt == Fahrrad || mFzgArt == Motorroller || mFzgArt == Motorrad || mFzgArt == RollerScooter;
}

bool CKfzDaten::IsHindernis() const
{
    return mFzgArt == FestesHindernis || mFzgArt == Baum || mFzgArt == Leitplanke;
}

CKfzDaten::BodyReach CKfzDaten::Calc_Lv_Lh_HB(bool /*unused1*/, bool /*unused2*/) const
{
    BodyReach reach;
    reach.Front = mRadstand / 2.0 + mUeberhangVorn;
    reach.Rear = mLaenge - reach.Front;
    reach.HalfWidth = mBreite / 2.0;
    return reach;
}

void CKfzDaten::SetShapeRadii(const double x[kKonturPunkte], const double y[kKonturPunkte], bool /*unused*/)
{
    std::copy_n(x, kKonturPunkte, mShapeRadiiX);
    std::copy_n(y, kKonturPunkte, mShapeRadiiY);
}

double CKfzDaten::GesMasse() const
{
    double total = mLeerMasse + mDachlast;
    for (double load : mZuladung)
    {
        total += load;
    }
    return total;
}

void CKfzDaten::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        Basilo::SerializeVersioned(ar, kVersion, *this);
        return;
    }
    const int version = CheckVersion(ar, kVersion);
    VisitMembers(Basilo::ArchiveVisitor(ar, version));
    // Files from before the wheel places were kept: the wheels stand where the vehicle's axles put them.
    if (version < 7)
    {
        CalculateDefaultWheelPos(-1, false);
    }
}

namespace
{

// The typical vehicle of each kind. Every kind keeps its axles inside its body: front overhang + wheelbase is at
// most the length, the centre of gravity lies between the axles (share of the wheelbase), the track inside the
// width. Fixed obstacles, trees and guard rails have their "wheelbase" over the whole length, no overhang and the
// centre of gravity in the middle.
struct ArtVorgabe
{
    double laenge, breite, hoehe, radstand, ueberhang, schwerpunktAnteil, schwerpunktHoehe, leerMasse, spur, radRadius,
        radBreite;
};
constexpr ArtVorgabe kArtVorgaben[CKfzDaten::AnzahlArten] = {
    {4.50, 1.80, 1.45, 2.70, 0.90, 0.45, 0.55, 1400.0, 1.55, 0.31, 0.205},    // Pkw
    {9.00, 2.50, 3.50, 5.00, 1.40, 0.35, 1.20, 7500.0, 2.00, 0.50, 0.300},    // Lkw
    {9.00, 2.50, 3.50, 5.00, 1.40, 0.35, 1.20, 7500.0, 2.00, 0.50, 0.300},    // Lkw-Zug
    {6.00, 2.50, 3.80, 3.80, 1.40, 0.30, 1.10, 7500.0, 2.00, 0.50, 0.315},    // Sattelschlepper
    {0.30, 0.50, 1.75, 0.30, 0.00, 0.50, 1.00, 75.0, 0.30, 0.05, 0.100},      // Fussgaenger
    {1.80, 0.60, 1.10, 1.10, 0.35, 0.60, 1.00, 15.0, 0.00, 0.35, 0.040},      // Fahrrad
    {1.90, 0.70, 1.20, 1.35, 0.30, 0.50, 0.60, 120.0, 0.00, 0.30, 0.120},     // Motorroller
    {2.10, 0.80, 1.20, 1.45, 0.35, 0.50, 0.60, 200.0, 0.00, 0.32, 0.150},     // Motorrad
    {12.00, 2.55, 3.20, 6.00, 2.70, 0.55, 1.20, 12000.0, 2.10, 0.50, 0.300},  // Bus
    {4.00, 2.20, 2.80, 2.50, 0.90, 0.35, 1.00, 4500.0, 1.80, 0.60, 0.400},    // Traktor
    {5.30, 2.00, 2.50, 3.40, 0.90, 0.45, 0.80, 2100.0, 1.70, 0.35, 0.215},    // Nutzfahrzeug
    {9.00, 2.50, 3.50, 5.00, 1.40, 0.35, 1.20, 7500.0, 2.00, 0.50, 0.300},    // Sonderfahrzeug
    {20.00, 2.40, 3.50, 7.00, 3.00, 0.50, 1.30, 30000.0, 1.43, 0.34, 0.120},  // Strassenbahn
    {5.00, 1.90, 2.00, 3.00, 0.90, 0.45, 0.75, 1900.0, 1.65, 0.33, 0.205},    // Kleinbus
    {1.00, 1.00, 1.00, 1.00, 0.00, 0.50, 0.50, 100000.0, 0.00, 0.00, 0.000},  // Festes Hindernis
    {4.50, 1.80, 1.45, 2.70, 0.90, 0.45, 0.55, 1400.0, 1.55, 0.31, 0.205},    // Fahrzeug
    {18.00, 2.55, 3.00, 5.90, 2.70, 0.55, 1.20, 16000.0, 2.10, 0.50, 0.300},  // Gelenkbus
    {0.50, 0.50, 10.00, 0.50, 0.00, 0.50, 3.00, 100000.0, 0.00, 0.00, 0.000}, // Baum
    {3.20, 1.20, 2.10, 1.60, 0.50, 0.40, 0.70, 3000.0, 1.00, 0.30, 0.180},    // Gabelstapler
    {4.00, 0.30, 0.75, 4.00, 0.00, 0.50, 0.40, 100000.0, 0.00, 0.00, 0.000},  // Leitplanke
    {24.00, 2.55, 3.00, 5.90, 2.70, 0.55, 1.20, 20000.0, 2.10, 0.50, 0.300},  // Doppel-Gelenk-Bus
    {30.00, 2.40, 3.50, 7.00, 3.00, 0.50, 1.30, 40000.0, 1.43, 0.34, 0.120},  // Doppel-Gelenk-Tram
    {1.50, 0.50, 1.00, 1.00, 0.25, 0.50, 0.70, 100.0, 0.30, 0.05, 0.050},     // Tier
    {1.10, 0.45, 1.20, 0.80, 0.15, 0.50, 0.60, 13.0, 0.00, 0.10, 0.050},      // Roller | Scooter
    {1.40, 0.65, 1.30, 1.00, 0.20, 0.50, 0.50, 120.0, 0.55, 0.15, 0.080},     // Seniorenmobil
};

const ArtVorgabe& Vorgabe(int kind)
{
    return kArtVorgaben[kind >= 0 && kind < CKfzDaten::AnzahlArten ? kind : 0];
}
} // namespace

void CKfzDaten::CalcDefaultSchwerpunkt()
{
    // Occupants sit at 35 % (front row) and 75 % (rear row) of the wheelbase, 0.35 m to the side and 0.5 m up;
    // the roof load lies over the middle of the wheelbase.
    const double frontRow = 0.35 * mRadstand;
    const double rearRow = 0.75 * mRadstand;
    struct Mass
    {
        double m, x, y, z;
    };
    const Mass masses[] = {
        {mLeerMasse, mSchwerpunktAbstand, 0.0, mSchwerpunktHoehe},
        {mZuladung[0], frontRow, 0.35, 0.5},
        {mZuladung[1], frontRow, -0.35, 0.5},
        {mZuladung[2], rearRow, 0.35, 0.5},
        {mZuladung[3], rearRow, 0.0, 0.5},
        {mZuladung[4], rearRow, -0.35, 0.5},
        {mZuladung[5], mLadungAbstand, 0.0, mSchwerpunktHoehe},
        {mDachlast, 0.5 * mRadstand, 0.0, mDachlastHoehe},
    };
    double total = 0.0;
    double sum[3] = {0.0, 0.0, 0.0};
    for (const Mass& m : masses)
    {
        total += m.m;
        sum[0] += m.m * m.x;
        sum[1] += m.m * m.y;
        sum[2] += m.m * m.z;
    }
    if (total <= 0.0)
    {
        mSchwerpunktBeladen[0] = mSchwerpunktAbstand;
        mSchwerpunktBeladen[1] = 0.0;
        mSchwerpunktBeladen[2] = mSchwerpunktHoehe;
        return;
    }
    for (int i = 0; i < 3; ++i)
    {
        mSchwerpunktBeladen[i] = sum[i] / total;
    }
}

void CKfzDaten::GesMassenSummen()
{
    mGesamtMasse = GesMasse();
    mGesMasseZug = mGesamtMasse;
    if (mAnhaengerFlag)
    {
        mGesMasseZug += mAnhaenger[0].mLeerMasse + mAnhaenger[0].mBeladung;
    }
    if (mSattelFlag || mTandemFlag)
    {
        mGesMasseZug += mSattel[0].mLeerMasse + mSattel[0].mBeladung;
    }
}

void CKfzDaten::GesMasseUpdate()
{
    GesMassenSummen();
    if (!mTraegheitGegeben)
    {
        // A plate of the vehicle's length and width: m (l^2 + b^2) / 12.
        mTraegheitsmoment = mGesamtMasse * (mLaenge * mLaenge + mBreite * mBreite) / 12.0;
    }
    if (!mSchwerpunktGesetzt)
    {
        CalcDefaultSchwerpunkt();
    }
}

void CKfzDaten::Reifen_RollRate_Init()
{
    // Springs tuned to a body frequency of 1.2 Hz for the static wheel loads of the empty vehicle; dampers at 30 %
    // of critical damping.
    const double omega = 2.0 * 3.14159265358979323846 * 1.2;
    const double wb = mRadstand > 0.0 ? mRadstand : 1.0;
    const double rearShare = std::clamp(mSchwerpunktAbstand / wb, 0.0, 1.0);
    const double wheelMass[4] = {mLeerMasse * (1.0 - rearShare) / 2.0, mLeerMasse * (1.0 - rearShare) / 2.0,
                                 mLeerMasse * rearShare / 2.0, mLeerMasse * rearShare / 2.0};
    for (int i = 0; i < 4; ++i)
    {
        mFeder[i] = std::round(wheelMass[i] * omega * omega);
        mDaempfung[i] = std::round(2.0 * 0.3 * std::sqrt(mFeder[i] * wheelMass[i]));
    }
}

void CKfzDaten::SetDefaultsForKfzArt(CKesData& /*data*/, int /*n*/)
{
    const ArtVorgabe& v = Vorgabe(mFzgArt);
    mLaenge = mLaenge2 = v.laenge;
    mBreite = mBreite2 = v.breite;
    mHoehe = v.hoehe;
    mRadstand = mDrehpunktAbstand = v.radstand;
    mUeberhangVorn = v.ueberhang;
    mUeberhangHinten = v.laenge - v.radstand - v.ueberhang;
    mSchwerpunktAbstand = IsHindernis() ? v.laenge / 2.0 : v.schwerpunktAnteil * v.radstand;
    mSchwerpunktHoehe = v.schwerpunktHoehe;
    mLeerMasse = mEesMasse = v.leerMasse;
    mSpurVorn = mSpurHinten = v.spur;
    mRadRadiusVorn = mRadRadiusHinten = v.radRadius;
    mRadBreiteVorn = mRadBreiteHinten = v.radBreite;
    mTraegheitGegeben = 0;
    mSchwerpunktGesetzt = 0;
    GesMasseUpdate();
    Init_KP_Umrisse(true, false);
}

void CKfzDaten::SwitchKfzArt(int kind, CKesData& data, int n, bool defaults)
{
    if (kind < 0 || kind >= AnzahlArten)
    {
        return;
    }
    mFzgArt = kind;
    if (defaults)
    {
        SetDefaultsForKfzArt(data, n);
    }
}

void CKfzDaten::DefaultSimulationsDat()
{
    // Every phase starts at 0 with optimal tyres on a dry road and no braking; no steering, braking or throttle.
    constexpr double kReibwertTrocken = 0.8;
    for (int wheel = 0; wheel < 4; ++wheel)
    {
        std::fill_n(mReifenzustand[wheel], kRadPhasen, 1.0);
        std::fill_n(mReibwert[wheel], kRadPhasen, kReibwertTrocken);
        std::fill_n(mTeilbremsfaktor[wheel], kRadPhasen, 0.0);
        std::fill_n(mRadLenkWinkel[wheel], kLenkPhasen, 0.0);
    }
    for (double* row : {mReifenzustandBeginn, mReibwertBeginn, mTeilbremsBeginn})
    {
        std::fill_n(row, kRadPhasen, 0.0);
    }
    for (double* row : {mLenkBeginn, mLenkradWinkel, mAnstiegsdauer, mPedalBeginn, mBremspedal, mGaspedal, mPhasenWert})
    {
        std::fill_n(row, kLenkPhasen, 0.0);
    }
    mSimuZahl[0] = mSimuZahl[1] = 0;
    mKursverfolgung = 0;
    mSimuOption = 0;
}

void CKfzDaten::Default_Trailer_Vars()
{
    mAnhaenger[0] = mAnhaenger[1] = CAnhaengerDaten{};
    mSattel[0] = mSattel[1] = CSattelDaten{};
    mAnhaengerFlag = mSattelFlag = mTandemFlag = 0;
    mZweiterAnhaenger = mZweiterSattel = 0;
    m3DFitDone[0] = m3DFitDone[1] = 0;
}

void CKfzDaten::FillDefaultKarosserie(int kind, bool keepDrawing)
{
    if (keepDrawing && !mDxfDatei.IsEmpty())
    {
        return;
    }
    // A rectangle of the vehicle's length and width with rounded corners (radius a fifth of the width; pedestrians,
    // animals and two-wheelers are rounder), sampled in 96 directions from its centre. Points are in centimetres
    // with the origin in the middle of the wheelbase.
    const bool round = kind == Fussgaenger || kind == Tier || IsZweirad();
    const double halfL = std::max(mLaenge, 0.01) / 2.0;
    const double halfB = std::max(mBreite, 0.01) / 2.0;
    const double radius = std::min(halfL, halfB) * (round ? 1.0 : 0.4);
    const double front = mRadstand / 2.0 + mUeberhangVorn;
    const double centreX = front - halfL;
    for (int i = 0; i < kKonturPunkte; ++i)
    {
        const double a = 2.0 * 3.14159265358979323846 * i / kKonturPunkte;
        const double dx = std::cos(a);
        const double dy = std::sin(a);
        // Ray from the centre to the rounded rectangle: bisect on the inside test.
        double lo = 0.0;
        double hi = halfL + halfB;
        for (int step = 0; step < 60; ++step)
        {
            const double mid = (lo + hi) / 2.0;
            const double x = std::fabs(mid * dx);
            const double y = std::fabs(mid * dy);
            const double qx = std::max(x - (halfL - radius), 0.0);
            const double qy = std::max(y - (halfB - radius), 0.0);
            const bool inside = x <= halfL && y <= halfB && qx * qx + qy * qy <= radius * radius;
            (inside ? lo : hi) = mid;
        }
        mKontur[i][0] = (centreX + lo * dx) * 100.0;
        mKontur[i][1] = lo * dy * 100.0;
    }
    mUmrissMarke = 0;
}

void CKfzDaten::DefaultSekKolUmrisse()
{
    mDxfDatei2.Empty();
}

void CKfzDaten::CalculateDefaultWheelPos(int record, bool force)
{
    const double front = mRadstand / 2.0;
    const double rear = -mRadstand / 2.0;
    // Per record: the axle's distance from the middle of the wheelbase, its track and the side.
    struct Platz
    {
        double x;
        double spur;
        double seite; // +1 left, -1 right
    };
    const double rear2 = rear - mAchsabstand2;
    const Platz plaetze[kRadRecords] = {
        {front, mSpurVorn, 1.0},
        {rear, mSpurHinten, 1.0},
        {rear, mSpurHinten, -1.0},
        {front, mSpurVorn, -1.0},
        {rear2, mSpurHinten, 1.0},
        {rear2, mSpurHinten, -1.0},
        {rear2 - mAchsabstand3, mSpurHinten, 1.0},
        {rear2 - mAchsabstand3, mSpurHinten, -1.0},
        {front - mAchsabstand4, mSpurVorn, 1.0},
        {front - mAchsabstand4, mSpurVorn, -1.0},
    };
    for (int i = 0; i < kRadRecords; ++i)
    {
        if ((record >= 0 && i != record) || (mRadFlags[i] != 0 && !force))
        {
            continue;
        }
        mRadPos[i][0] = plaetze[i].x;
        mRadPos[i][1] = plaetze[i].seite * plaetze[i].spur / 2.0;
        mRadFlags[i] = 0;
    }
}

void CKfzDaten::Init_KP_Umrisse(bool /*rebuild*/, bool keepDrawing)
{
    FillDefaultKarosserie(mFzgArt, keepDrawing);
}

void CKfzDaten::CalcConturFitAngles(double angles[kKonturPunkte], double front, double rear, bool /*unused*/)
{
    constexpr double kPi = 3.14159265358979323846;
    if (!(front > 0.0 && front < rear && rear < kPi))
    {
        front = kPi / 4.0;
        rear = 3.0 * kPi / 4.0;
    }
    constexpr int kStep = kKonturPunkte / 6; // steps per face on one half
    const double corners[4] = {0.0, front, rear, kPi};
    for (int i = 0; i <= kKonturPunkte / 2; ++i)
    {
        const int face = std::min(i / kStep, 2);
        const double t = static_cast<double>(i - face * kStep) / kStep;
        angles[i] = corners[face] + t * (corners[face + 1] - corners[face]);
    }
    for (int i = kKonturPunkte / 2 + 1; i < kKonturPunkte; ++i)
    {
        angles[i] = -angles[kKonturPunkte - i];
    }
}
