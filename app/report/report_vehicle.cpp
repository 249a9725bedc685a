// The vehicle, collision and run-out sections of the report: the vehicle's data sheet, the analysis of its collision
// with one other vehicle (data table, momentum and energy balances) and its run-out (driver inputs and wheel
// factors).
#include "app/ids/kes_ids.h"
#include "app/report/html_text.h"
#include "app/report/report_creator_dlg.h"
#include "app/report/report_strings.h"
#include "app/report/report_units.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kolli_zustand.h"
#include "platform/basilo/units_system_configuration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

std::string Text(const CString& text)
{
    return text.GetString();
}

// The entries of a schedule that are shown: from the first on, up to the first entry whose time goes back, or that
// is 0 after the first.
int ScheduleLength(const double* times, int count)
{
    double previous = -1.0;
    for (int k = 0; k < count; ++k)
    {
        if (times[k] < previous || (k > 0 && times[k] == 0.0))
        {
            return k;
        }
        previous = times[k];
    }
    return count;
}

// A pedal position in whole per cent, truncated toward zero. The positions come from the document file: one beyond
// the range of an int is shown at the range's end, and one that is not a number as 0.
int32_t WholePercent(double percent)
{
    if (std::isnan(percent))
    {
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(std::clamp(percent, kLowest, kHighest)));
}
} // namespace

void CReportCreatorDlg::WriteVehicleData(const std::shared_ptr<CPDFGenerator>& writer)
{
    const CKfzDaten& kfz = mData->KfzDat(static_cast<int>(mFahrzeug));
    CPDFGenerator& w = *writer;
    const double d = mDistanceFactor;
    w.WriteTitle(w.LoadResourceText(IDS_REP_FAHRZEUGDATEN));
    const std::string type =
        Text(kfz.mTyp) + " " + w.LoadResourceText(IDS_FZG_ART + static_cast<unsigned>(kfz.mFzgArt));
    w.WriteVehicleTable(Text(kfz.mName), Text(kfz.mKennzeichen), type, Text(kfz.mHersteller), kfz.mLaenge * d,
                        kfz.mBreite * d, kfz.mRadstand * d, kfz.mUeberhangVorn * d, kfz.mHoehe * d, kfz.mSpurVorn * d,
                        kfz.mSpurHinten * d, kfz.mLeerMasse * mMassFactor, kfz.GesMasse() * mMassFactor,
                        kfz.mRadRadiusVorn * d, kfz.mRadBreiteVorn * d, kfz.mRadRadiusHinten * d,
                        kfz.mRadBreiteHinten * d);
}

namespace
{
// The report's vehicle (A) and the other one (B) of a collision record: their places in the record.
struct Pair
{
    int a;
    int b;
    int vehicleA;
    int vehicleB;
};

Pair PairOf(const Kollisionsdaten& collision, int vehicle)
{
    const bool second = collision.GetFzg_i(vehicle) == 1;
    return second ? Pair{1, 0, collision.mFzg2, collision.mFzg1} : Pair{0, 1, collision.mFzg1, collision.mFzg2};
}
} // namespace

void CReportCreatorDlg::WriteCollisionAnalysis(const std::shared_ptr<CPDFGenerator>& writer,
                                               const Kollisionsdaten& collision)
{
    CPDFGenerator& w = *writer;
    const Pair pair = PairOf(collision, static_cast<int>(mFahrzeug));
    auto describe = [&](int vehicle)
    {
        const CKfzDaten& kfz = mData->KfzDat(vehicle);
        return w.LoadResourceText(IDS_REP_FAHRZEUG) + " " + w.IntegerToText(vehicle + 1) + " (" +
               EscapeHtml(Text(kfz.mTyp + " " + kfz.mHersteller)) + ")";
    };
    w.WriteTitle(w.LoadResourceText(IDS_REP_KOLLISIONSANALYSE));
    w.WriteParagraph(w.LoadResourceText(IDS_REP_KOLLISIONSANALYSE) + " " + describe(pair.vehicleA) + " vs " +
                         describe(pair.vehicleB) + "<br><br>",
                     true);

    const KolliTeilnehmer& a = collision.mTeil[pair.a];
    const KolliTeilnehmer& b = collision.mTeil[pair.b];
    const double speed = 3.6 * mSpeedFactor;
    auto both = [](double x, double y, double(&out)[2])
    {
        out[0] = x;
        out[1] = y;
    };
    CPDFGenerator::CollisionValues v{};
    both(a.mV * speed, b.mV * speed, v.speed);
    both(a.mKurs * kDegPerRad, b.mKurs * kDegPerRad, v.course);
    const SimFzgDaten* states = collision.mZustand;
    const bool known = collision.mZustandGueltig && pair.vehicleA >= 0 && pair.vehicleB >= 0;
    both(known ? states[pair.vehicleA].mSchwimm * kDegPerRad : 0.0,
         known ? states[pair.vehicleB].mSchwimm * kDegPerRad : 0.0, v.sideslip);
    both(a.mGier * kDegPerRad, b.mGier * kDegPerRad, v.yawRate);
    both(a.mEES * speed, b.mEES * speed, v.ees);
    // The structural stiffness is the vehicles' own (N/m), shown in kN/m of the unit system.
    const double stiffness = UnitsSystemConfiguration::GetInstance().ConvertMetricToUnit(UnitStiffness, 1.0) * 0.001;
    both(mData->KfzDat(pair.vehicleA).mStruktursteifigkeit * stiffness,
         mData->KfzDat(pair.vehicleB).mStruktursteifigkeit * stiffness, v.stiffness);
    // The collision records keep no impact height or duration yet.
    v.impactHeight = 0.0;
    v.duration = 0.0;
    both(a.mDeltaV * speed, b.mDeltaV * speed, v.deltaV);
    v.friction = collision.mMu;
    v.kFactor = collision.mK;
    both(a.mVNach * speed, b.mVNach * speed, v.exitSpeed);
    both(a.mKursNach * kDegPerRad, b.mKursNach * kDegPerRad, v.exitCourse);
    both(a.mGierNach * kDegPerRad, b.mGierNach * kDegPerRad, v.exitYawRate);
    w.WriteCollisionTable(pair.vehicleA + 1, pair.vehicleB + 1, v);
    w.WriteParagraph("<br>", true);
    w.WriteParagraph(w.LoadResourceText(IDS_REP_GRAU), true);
    w.WriteParagraph("<br>", true);
}

void CReportCreatorDlg::WriteCollisionBalances(const std::shared_ptr<CPDFGenerator>& writer,
                                               const Kollisionsdaten& collision)
{
    CPDFGenerator& w = *writer;
    const Pair pair = PairOf(collision, static_cast<int>(mFahrzeug));
    const KolliTeilnehmer& p1 = collision.mTeil[pair.a];
    const KolliTeilnehmer& p2 = collision.mTeil[pair.b];
    auto num = [&](double x) { return w.NumberToText(x); };
    const std::string& mps = mMpsUnit;
    const std::string& mass = mMassUnit;
    const std::string& energy = mEnergyUnit;
    const double m1 = p1.mMasse;
    const double m2 = p2.mMasse;

    w.WriteFormulaMomentum();
    w.WriteParagraph("<br>", true);
    w.WriteParagraph("m<sub>1</sub> = " + num(m1 * mMassFactor) + " " + mass +
                         " &emsp; || &emsp; m<sub>2</sub> = " + num(m2 * mMassFactor) + " " + mass,
                     true);
    w.WriteParagraph("v<sub>1</sub> = " + num(p1.mV * mMpsFactor) + " " + mps +
                         " &emsp;||&emsp; v<sub>2</sub> = " + num(p2.mV * mMpsFactor) + " " + mps,
                     true);
    auto component = [&](const char* name1, const char* name2, double (*f)(double), double v1, double phi1, double v2,
                         double phi2, const char* separator)
    {
        w.WriteParagraph(std::string(name1) + " = " + num(f(phi1) * v1 * mMpsFactor) + " " + mps + separator + name2 +
                             " = " + num(f(phi2) * v2 * mMpsFactor) + " " + mps,
                         true);
    };
    double (*cosine)(double) = std::cos;
    double (*sine)(double) = std::sin;
    component("v<sub>1x</sub>", "v<sub>2x</sub>", cosine, p1.mV, p1.mKurs, p2.mV, p2.mKurs, " &emsp;||&emsp; ");
    component("v<sub>1y</sub>", "v<sub>2y</sub>", sine, p1.mV, p1.mKurs, p2.mV, p2.mKurs, " &emsp;||&emsp; ");
    component("v<sub>1x</sub>'", "v<sub>2x</sub>'", cosine, p1.mVNach, p1.mKursNach, p2.mVNach, p2.mKursNach,
              " &emsp;||&emsp; ");
    component("v<sub>1y</sub>'", "v<sub>2y</sub>'", sine, p1.mVNach, p1.mKursNach, p2.mVNach, p2.mKursNach,
              " &emsp;||&emsp; ");
    w.WriteParagraph("<br>", true);
    w.WriteFormulaEnergyBalance();
    w.WriteParagraph("&emsp;||&emsp;", false);
    w.WriteFormulaDeformationEnergy();
    w.WriteParagraph("<br>", true);
    auto energies = [&](const char* name1, double e1, const char* name2, double e2, const char* separator)
    {
        w.WriteParagraph(std::string(name1) + " = " + num(e1 * mEnergyFactor) + " " + energy + separator + name2 +
                             " = " + num(e2 * mEnergyFactor) + " " + energy,
                         true);
    };
    const double j1 = p1.mTraegheit;
    const double j2 = p2.mTraegheit;
    energies("E<sub>T1</sub>", 0.5 * m1 * p1.mV * p1.mV, "E<sub>T2</sub>", 0.5 * m2 * p2.mV * p2.mV,
             " &emsp; || &emsp; ");
    energies("E<sub>R1</sub>", 0.5 * j1 * p1.mGier * p1.mGier, "E<sub>R2</sub>", 0.5 * j2 * p2.mGier * p2.mGier,
             " &emsp;||&emsp; ");
    energies("E<sub>T1</sub>'", 0.5 * m1 * p1.mVNach * p1.mVNach, "E<sub>T2</sub>'", 0.5 * m2 * p2.mVNach * p2.mVNach,
             "&emsp;||&emsp; ");
    energies("E<sub>R1</sub>'", 0.5 * j1 * p1.mGierNach * p1.mGierNach, "E<sub>R2</sub>'",
             0.5 * j2 * p2.mGierNach * p2.mGierNach, "&emsp;||&emsp; ");
    energies("E<sub>D1</sub>", 0.5 * m1 * p1.mEES * p1.mEES, "E<sub>D2</sub>", 0.5 * m2 * p2.mEES * p2.mEES,
             " &emsp;||&emsp; ");
    w.WriteParagraph("<br><br>", true);
}

void CReportCreatorDlg::WriteRunOutAnalysis(const std::shared_ptr<CPDFGenerator>& writer)
{
    const CKfzDaten& kfz = mData->KfzDat(static_cast<int>(mFahrzeug));
    CPDFGenerator& w = *writer;
    w.WriteTitle(w.LoadResourceText(IDS_REP_AUSLAUFANALYSE));
    w.BeginPedalTable();
    const int pedals = ScheduleLength(kfz.mPedalBeginn, CKfzDaten::kLenkPhasen);
    for (int k = 0; k < pedals; ++k)
    {
        w.WritePedalRow(kfz.mPedalBeginn[k], WholePercent(kfz.mBremspedal[k]), WholePercent(kfz.mGaspedal[k]),
                        kfz.mPhasenWert[k]);
    }
    w.EndPedalRows();
    w.BeginSteeringRows();
    const int steering = ScheduleLength(kfz.mLenkBeginn, CKfzDaten::kLenkPhasen);
    for (int k = 0; k < steering; ++k)
    {
        w.WriteSteeringRow(kfz.mLenkBeginn[k], kfz.mLenkradWinkel[k], kfz.mAnstiegsdauer[k]);
    }
    w.EndPedalTable();
    w.BeginTyreTable();
    struct Schedule
    {
        unsigned label;
        const double* times;
        const double (*values)[CKfzDaten::kRadPhasen];
    };
    const Schedule schedules[3] = {{IDS_REP_REIFENZUSTAND, kfz.mReifenzustandBeginn, kfz.mReifenzustand},
                                   {IDS_REP_TEILBREMS, kfz.mTeilbremsBeginn, kfz.mTeilbremsfaktor},
                                   {IDS_REP_REIBWERT, kfz.mReibwertBeginn, kfz.mReibwert}};
    for (const Schedule& schedule : schedules)
    {
        const int entries = ScheduleLength(schedule.times, CKfzDaten::kRadPhasen);
        for (int k = 0; k < entries; ++k)
        {
            // The wheels in the table's order: front left, rear left, front right, rear right.
            w.WriteTyreRow(k == 0 ? w.LoadResourceText(schedule.label) : std::string(), schedule.times[k],
                           schedule.values[CKfzDaten::VL][k], schedule.values[CKfzDaten::HL][k],
                           schedule.values[CKfzDaten::VR][k], schedule.values[CKfzDaten::HR][k]);
        }
    }
    w.EndTyreTable();
    // One table per run-out chain, up to the first chain without its rest position and its first position.
    const CSpV& spv = mData->SpV(static_cast<int>(mFahrzeug));
    for (int chain = 0; chain < CSpV::kKetten; ++chain)
    {
        if (spv.DatenVorhanden(0, chain) == 0 && spv.DatenVorhanden(1, chain) == 0)
        {
            break;
        }
        w.BeginRunOutPositionTable();
        for (int k = 0; k < CSpV::kPositionen; ++k)
        {
            if (spv.DatenVorhanden(k, chain) == 0)
            {
                continue;
            }
            const CSpV::Position& p = spv.At(k, chain);
            w.WriteRunOutPositionRow(
                {k,
                 {p.mGeschwStufe * mSpeedFactor, p.mX * mDistanceFactor, p.mY * mDistanceFactor, p.mGierWinkel,
                  p.mVerzoegerung / 9.81, p.mTeilbremsFaktor, p.mAbstand * mDistanceFactor, p.mZeit, p.mKurs,
                  p.mGeschw * mSpeedFactor, p.mWinkelGeschw, p.mSchwimmWinkel,
                  p.mMittlereVerzoegerung * mAccelerationFactor}});
        }
        w.EndRunOutPositionTable();
        w.WriteParagraph("<br>", true);
    }
    w.WriteRunOutLegend();
    w.WriteApproximation();
}
