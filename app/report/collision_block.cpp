// The collision block: one collision of the document's collision states as lines of formats from the language
// library, the record's first vehicle (A) and second vehicle (B) side by side. Clipboard and text file get the same
// text.
#include "app/dialogs/round_to_int.h"
#include "app/report/block_strings.h"
#include "app/report/block_text.h"
#include "app/report/checked_format.h"
#include "app/report/data_blocks.h"
#include "app/report/report_creator_dlg.h"
#include "app/report/report_strings.h"
#include "app/report/report_units.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kolli_zustand.h"
#include "platform/basilo/units_system_configuration.h"

#include <cmath>

namespace
{

// Puts the configured system's words in place of the first `times` words of `unit` in `format`.
void ReplaceUnits(CString& format, UnitType unit, int times)
{
    for (int k = 0; k < times; ++k)
    {
        if (!ReportUnits().ConvertStringWithUnitSubstring(unit, format))
        {
            break;
        }
    }
}

// Stiffness in thousands of its unit: "kN/m" becomes "k" and the configured word ("klbf/ft" in system 2).
void ReplaceLargeStiffness(CString& format, int times)
{
    const CString metric = " k" + UnitsSystemConfiguration::GetMetricUnit(UnitStiffness);
    const CString shown = " k" + ReportUnits().GetUnit(UnitStiffness);
    for (int k = 0; k < times && metric != shown; ++k)
    {
        const int at = format.Find(metric);
        if (at < 0)
        {
            break;
        }
        format = format.Left(at) + shown + format.Mid(at + metric.GetLength());
    }
}

// The format of `id` with its first `times` words of `unit` in the configured system's words.
CString WithUnits(unsigned id, UnitType unit, int times)
{
    CString format = ReportString(id);
    ReplaceUnits(format, unit, times);
    return format;
}

CString WithLargeStiffness(unsigned id, int times)
{
    CString format = ReportString(id);
    ReplaceLargeStiffness(format, times);
    return format;
}

// Replaces the first `from` of `format` by `to` while one is found, at most `times` times.
void ReplaceWord(CString& format, const char* from, const char* to, int times)
{
    const CString metric(from);
    for (int k = 0; k < times; ++k)
    {
        const int at = format.Find(metric);
        if (at < 0)
        {
            break;
        }
        format = format.Left(at) + to + format.Mid(at + metric.GetLength());
    }
}

// Collision number n of the menu (0-based) is the collision event numbered n + 1.
const Kollisionsdaten* Event(const CKolliZustand& state, int n)
{
    return state.GetKolisionsDat_Via_HauptKolli(n + 1);
}

// The record of collision n: the first state's, unless the second state's calculated record of that collision fits
// the path-time data of its first vehicle better.
const Kollisionsdaten* ChooseRecord(const CKesData& data, int n)
{
    const Kollisionsdaten* k = Event(data.mKolliZustand[0], n);
    if (k == nullptr)
    {
        return Event(data.mKolliZustand[1], n);
    }
    const Kollisionsdaten* k2 = Event(data.mKolliZustand[1], n);
    if (k2 == nullptr || !k2->mBerechnet)
    {
        return k;
    }
    const int v = k2->mFzg1;
    double kmh = 0.0;
    if (!CollisionPhaseSpeed(data.WZRechDat(v), kmh))
    {
        return k;
    }
    const int i = k2->GetFzg_i(v) < 0 ? 0 : k2->GetFzg_i(v);
    const double newGap = std::fabs(k2->mTeil[i].mV * 3.6 - kmh);
    const double oldGap = std::fabs(k->mTeil[i].mV * 3.6 - kmh);
    return oldGap > newGap ? k2 : k;
}

CString VariantText(int variant)
{
    switch (variant)
    {
    case 0:
        return ReportString(IDS_BLK_KO_VARIANTE_0);
    case 1:
        return ReportString(IDS_BLK_KO_VARIANTE_1);
    case 2:
        return ReportString(IDS_BLK_KO_VARIANTE_2);
    case 3:
        return ReportString(IDS_BLK_KO_VARIANTE_3);
    default:
        return CString();
    }
}

// The speed of A relative to B before the collision, m/s.
double ClosingSpeed(const Kollisionsdaten& k)
{
    const KolliTeilnehmer& a = k.mTeil[0];
    const KolliTeilnehmer& b = k.mTeil[1];
    return std::hypot(a.mV * std::cos(a.mKurs) - b.mV * std::cos(b.mKurs),
                      a.mV * std::sin(a.mKurs) - b.mV * std::sin(b.mKurs));
}

// The longitudinal acceleration of vehicle v when the run met the collision (0 when no state was recorded).
double AccelerationAtCollision(const Kollisionsdaten& k, int v)
{
    return k.mZustandGueltig && v >= 0 && v < Kollisionsdaten::kFzg ? k.mZustand[v].mAx : 0.0;
}

void VehicleLine(CString& out, const CKesData& data, int v)
{
    const CKfzDaten& kfz = data.KfzDat(v);
    out += FormatChecked(ReportString(IDS_BLK_KO_FZG), {v + 1, kfz.mName, kfz.mKennzeichen, kfz.mHersteller, kfz.mTyp});
}

// The vehicle's size and masses for the serial collision; with feet the length words read " ft " and the mass words
// the configured ones.
void SerialVehicleLines(CString& out, const CKesData& data, int v)
{
    const CKfzDaten& kfz = data.KfzDat(v);
    out += FormatChecked(ReportString(IDS_BLK_SK_FZG),
                         {v + 1, kfz.mName, kfz.mKennzeichen, kfz.mHersteller, kfz.mTyp, CString()});
    CString format = ReportString(IDS_BLK_SK_DATEN);
    if (ReportUnits().GetUnitsSystem() == 2)
    {
        ReplaceWord(format, " m ", " ft ", 4);
        ReplaceWord(format, " m\r\n", " ft\r\n", 1);
        for (int k = 0; k < 4 && ReportUnits().ConvertStringWithUnitSubstring_Mass(format); ++k)
        {
        }
    }
    const double dist = DistanceFactor();
    const double mass = MassFactor();
    out +=
        FormatChecked(format, {kfz.mLaenge * dist, kfz.mLeerMasse * mass, kfz.mBreite * dist, kfz.mGesamtMasse * mass,
                               kfz.mRadstand * dist, kfz.mEesMasse * mass, kfz.mUeberhangVorn * dist});
}

// A vehicle's collision results: deformation, stiffness, speed and deceleration.
void SerialResultLine(CString& out, unsigned id, const CKesData::SerienErgebnis& r)
{
    CString format = ReportString(id);
    ReplaceUnits(format, UnitLengthCM, 1);
    ReplaceUnits(format, UnitSpeed, 1);
    ReplaceLargeStiffness(format, 1);
    ReplaceUnits(format, UnitAcceleration, 1);
    out += FormatChecked(format, {r.mLaenge * MetricToUnitFactor(UnitLengthCM),
                                  r.mSteifigkeit * MetricToUnitFactor(UnitStiffness), r.mGeschw * SpeedFactor(),
                                  r.mVerzoegerung * AccelerationFactor()});
}

// The mass sitting where the occupant sits: the driver, the front passenger, the three rear seats or the load.
double SeatMass(const CKfzDaten& kfz, int seat)
{
    return seat >= 0 && seat < 6 ? kfz.mZuladung[seat] : 0.0;
}

// An acceleration in g to a tenth.
double TenthsOfG(double acceleration)
{
    return RoundToInt(acceleration / 0.981) * 0.1;
}
} // namespace

void WriteCollisionBlock(const CKesData& data, CString& text, int n, int)
{
    const Kollisionsdaten* record = ChooseRecord(data, n);
    if (record == nullptr)
    {
        return;
    }
    const Kollisionsdaten& k = *record;
    const int a = k.mFzg1;
    const int b = k.mFzg2;
    const KolliTeilnehmer& ta = k.mTeil[0];
    const KolliTeilnehmer& tb = k.mTeil[1];
    const double speed = 3.6 * SpeedFactor();
    auto pair = [](unsigned id, UnitType unit, int times, double x, double y) {
        return FormatChecked(WithUnits(id, unit, times), {x, y});
    };

    CString out;
    out += FormatChecked(ReportString(IDS_BLK_KO_TITEL), {a + 1, b + 1});
    VehicleLine(out, data, a);
    VehicleLine(out, data, b);
    out += ReportString(IDS_BLK_KO_VARIANTE) + VariantText(k.m_nRechenVariante);
    out += FormatChecked(WithUnits(IDS_BLK_KO_K, UnitSpeed, 1), {k.mK, ClosingSpeed(k) * speed});
    out += FormatChecked(ReportString(IDS_BLK_KO_TANGENTE), {k.mTangentenWinkel * kDegPerRad, k.mMu});
    out += FormatChecked(ReportString(IDS_BLK_KO_KOPF), {a + 1, b + 1});
    const double cm = 100.0 * MetricToUnitFactor(UnitLengthCM);
    out += pair(IDS_BLK_KO_HEBEL, UnitLengthCM, 2, std::hypot(ta.mHebelX, ta.mHebelY) * cm,
                std::hypot(tb.mHebelX, tb.mHebelY) * cm);
    // The structural stiffness is the vehicles' own (N/m), in thousands.
    const double stiffness = 0.001 * MetricToUnitFactor(UnitStiffness);
    out +=
        FormatChecked(WithLargeStiffness(IDS_BLK_KO_STEIFIGKEIT, 2), {data.KfzDat(a).mStruktursteifigkeit * stiffness,
                                                                      data.KfzDat(b).mStruktursteifigkeit * stiffness});
    out += pair(IDS_BLK_KO_EES, UnitSpeed, 2, ta.mEES * speed, tb.mEES * speed);
    out += pair(IDS_BLK_KO_GESCHW, UnitSpeed, 2, ta.mV * speed, tb.mV * speed);
    out += pair(IDS_BLK_KO_AUSLAUF, UnitSpeed, 2, ta.mVNach * speed, tb.mVNach * speed);
    out += pair(IDS_BLK_KO_KURS, UnitNone, 0, ta.mKurs * kDegPerRad, tb.mKurs * kDegPerRad);
    out += pair(IDS_BLK_KO_KURS_AUS, UnitNone, 0, ta.mKursNach * kDegPerRad, tb.mKursNach * kDegPerRad);
    // The impact is instantaneous: the vehicles separate at the heading they collided with.
    out += pair(IDS_BLK_KO_GIERWINKEL, UnitNone, 0, ta.mGierWinkel * kDegPerRad, tb.mGierWinkel * kDegPerRad);
    out += pair(IDS_BLK_KO_GIERWINKEL_AUS, UnitNone, 0, ta.mGierWinkel * kDegPerRad, tb.mGierWinkel * kDegPerRad);
    out += pair(IDS_BLK_KO_GIER, UnitNone, 0, ta.mGier * kDegPerRad, tb.mGier * kDegPerRad);
    out += pair(IDS_BLK_KO_GIER_AUS, UnitNone, 0, ta.mGierNach * kDegPerRad, tb.mGierNach * kDegPerRad);
    out += pair(IDS_BLK_KO_BESCHL, UnitAcceleration, 2, AccelerationAtCollision(k, a) * AccelerationFactor(),
                AccelerationAtCollision(k, b) * AccelerationFactor());
    out += pair(IDS_BLK_KO_DELTA_V, UnitSpeed, 2, ta.mDeltaV * speed, tb.mDeltaV * speed);
    out += "\r\n";
    text = out;
}

void WriteSerialCollisionBlock(const CKesData& data, CString& text, int a, int b, int)
{
    const int s = data.mSerienSchritt;
    const auto valid = [](int v) { return v >= 0 && v < CKesData::kFahrzeuge; };
    if (!valid(a) || !valid(b) || s < 0 || s >= CKesData::kSerienSchritte)
    {
        return;
    }
    const CKesData::SerienErgebnis& ra = data.mSerienErgebnis[a][s];
    const CKesData::SerienErgebnis& rb = data.mSerienErgebnis[b][s];
    const double speed = SpeedFactor();
    const double accel = AccelerationFactor();

    CString out;
    out += FormatChecked(ReportString(IDS_BLK_SK_TITEL), {a + 1, b + 1});
    SerialVehicleLines(out, data, a);
    SerialResultLine(out, IDS_BLK_SK_ERGEBNIS_A, ra);
    SerialVehicleLines(out, data, b);
    SerialResultLine(out, IDS_BLK_SK_ERGEBNIS_B, rb);
    out +=
        FormatChecked(WithUnits(IDS_BLK_SK_RICHTUNG, UnitSpeed, 2), {ra.mGeschwLaengs * speed, ra.mGeschwQuer * speed});
    CString format = ReportString(IDS_BLK_SK_STOSS);
    ReplaceUnits(format, UnitSpeed, 2);
    ReplaceUnits(format, UnitAcceleration, 2);
    out += FormatChecked(format, {ra.mStosszahl, a + 1, b + 1, ra.mVerzoegerung * accel, rb.mVerzoegerung * accel,
                                  (ra.mGeschwNachher - ra.mGeschwVorher) * speed,
                                  (rb.mGeschwNachher - rb.mGeschwVorher) * speed});
    out +=
        FormatChecked(WithUnits(IDS_BLK_SK_GESCHW, UnitSpeed, 4), {ra.mGeschwNachher * speed, rb.mGeschwNachher * speed,
                                                                   ra.mGeschwVorher * speed, rb.mGeschwVorher * speed});
    const CKesData::SerienInsasse& occupant = data.mSerienInsasse[a];
    out += FormatChecked(ReportString(IDS_BLK_SK_INSASSE), {a + 1});
    format = ReportString(IDS_BLK_SK_INSASSE_WEG);
    ReplaceUnits(format, UnitMass, 1);
    ReplaceUnits(format, UnitLengthCM, 2);
    const double cm = MetricToUnitFactor(UnitLengthCM);
    out += FormatChecked(format, {occupant.mVorverlagerung * cm, occupant.mFreiraum * cm,
                                  SeatMass(data.KfzDat(a), occupant.mSitz) * MassFactor()});
    out += FormatChecked(WithUnits(IDS_BLK_SK_INSASSE_BESCHL, UnitAcceleration, 2),
                         {occupant.mBeschlKopf * accel, TenthsOfG(occupant.mBeschlKopf), occupant.mBeschlBrust * accel,
                          TenthsOfG(occupant.mBeschlBrust)});
    out += "\r\n";
    text = out;
}
