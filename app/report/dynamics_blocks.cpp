// The driving-dynamics and simulation blocks: lines of formats from the language library, each filled with the
// vehicle's values (checked against its arguments). Clipboard and text file get the same text.
#include "app/report/block_strings.h"
#include "app/report/block_text.h"
#include "app/report/checked_format.h"
#include "app/report/data_blocks.h"
#include "app/report/report_strings.h"
#include "app/report/report_units.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/units_system_configuration.h"

namespace
{
// The format of `id` with the words of `unit` replaced by the configured ones, at most `times` words (system 2
// only, unless `always`).
CString Prepared(unsigned id, UnitType unit, int times, bool always)
{
    CString format = ReportString(id);
    if (!always && ReportUnits().GetUnitsSystem() != UnitsSystemConfiguration::American)
    {
        return format;
    }
    const CString metric = UnitsSystemConfiguration::GetMetricUnit(unit);
    const CString shown = ReportUnits().GetUnit(unit);
    // Whole words only, one at a time, as the format's own spacing shows them: " m," " m;" " m\r".
    for (int k = 0; k < times && metric != shown; ++k)
    {
        bool replaced = false;
        for (const char* after : {",", ";", "\r", " ", ")"})
        {
            const CString word = " " + metric + after;
            const int at = format.Find(word);
            if (at >= 0)
            {
                format = format.Left(at) + " " + shown + after + format.Mid(at + word.GetLength());
                replaced = true;
                break;
            }
        }
        if (!replaced)
        {
            break;
        }
    }
    return format;
}

void Heading(CString& out, const CKfzDaten& kfz, int vehicle, unsigned title, unsigned texts)
{
    out += FormatChecked(ReportString(title), {vehicle + 1});
    out += FormatChecked(ReportString(texts), {kfz.mName, kfz.mKennzeichen, kfz.mHersteller, kfz.mTyp});
}
} // namespace

void WriteDrivingDynamicsBlock(const CKesData& data, CString& text, int vehicle, int)
{
    const CKfzDaten& kfz = data.KfzDat(vehicle);
    using W = CKfzDaten;
    CString out;
    Heading(out, kfz, vehicle, IDS_BLK_FD_TITEL, IDS_BLK_FD_TEXTE);
    const double fd = MetricToUnitFactor(UnitLength);
    out += FormatChecked(
        Prepared(IDS_BLK_FD_SCHWERPUNKT, UnitLength, 4, false),
        {kfz.mSchwerpunktBeladen[0] * fd, kfz.mSchwerpunktBeladen[1] * fd, kfz.mSchwerpunktBeladen[2] * fd});
    out += FormatChecked(ReportString(IDS_BLK_FD_GLEITHAFT), {kfz.mGleitHaft});
    const double fk = MetricToUnitFactor(UnitSpring);
    out += FormatChecked(Prepared(IDS_BLK_FD_FEDER_V, UnitSpring, 2, true),
                         {kfz.mFeder[W::VR] * fk, kfz.mFeder[W::VL] * fk});
    out += FormatChecked(Prepared(IDS_BLK_FD_FEDER_H, UnitSpring, 2, true),
                         {kfz.mFeder[W::HL] * fk, kfz.mFeder[W::HR] * fk});
    out += FormatChecked(ReportString(IDS_BLK_FD_REIFENFAKTOR), {kfz.mReifenFaktor});
    const double ff = MetricToUnitFactor(UnitForce);
    out += FormatChecked(Prepared(IDS_BLK_FD_TRAGFAEHIGKEIT, UnitForce, 5, false),
                         {kfz.mTragfaehigkeit[W::HL] * ff, kfz.mTragfaehigkeit[W::VL] * ff,
                          kfz.mTragfaehigkeit[W::VR] * ff, kfz.mTragfaehigkeit[W::HR] * ff});
    out +=
        FormatChecked(ReportString(IDS_BLK_FD_SCHRAEGLAUF), {kfz.mSchraeglaufMax[W::HL], kfz.mSchraeglaufMax[W::VL],
                                                             kfz.mSchraeglaufMax[W::VR], kfz.mSchraeglaufMax[W::HR]});
    out += FormatChecked(ReportString(IDS_BLK_FD_RADVERSATZ_TITEL), {});
    out +=
        FormatChecked(Prepared(IDS_BLK_FD_RADVERSATZ, UnitLength, 9, false),
                      {kfz.mRadVersatz[W::HL][0] * fd, kfz.mRadVersatz[W::HL][1] * fd, kfz.mRadVersatz[W::VL][0] * fd,
                       kfz.mRadVersatz[W::VL][1] * fd, kfz.mRadVersatz[W::HR][0] * fd, kfz.mRadVersatz[W::HR][1] * fd,
                       kfz.mRadVersatz[W::VR][0] * fd, kfz.mRadVersatz[W::VR][1] * fd});
    const unsigned drive = kfz.mAntrieb == 1   ? IDS_BLK_FRONTANTRIEB
                           : kfz.mAntrieb == 2 ? IDS_BLK_HECKANTRIEB
                           : kfz.mAntrieb == 3 ? IDS_BLK_ALLRAD
                                               : 0;
    out += FormatChecked(Prepared(IDS_BLK_FD_ANTRIEB, UnitSpeed, 1, true),
                         {drive ? ReportString(drive) : CString(), kfz.mAntriebsleistung,
                          kfz.mHoechstGeschw * MetricToUnitFactor(UnitSpeed)});
    const unsigned abs = kfz.mAbs == 1 ? IDS_BLK_OHNE_ABS : kfz.mAbs == 2 ? IDS_BLK_MIT_ABS : 0;
    out += FormatChecked(ReportString(IDS_BLK_FD_ABS), {abs ? ReportString(abs) : CString()});
    out += FormatChecked(ReportString(IDS_BLK_FD_WIDERSTAENDE),
                         {kfz.mMotorBremse, kfz.mKnickZ, kfz.mRollWid10, kfz.mRollWid200, kfz.mCw});
    CString air = Prepared(IDS_BLK_FD_LUFT, UnitSpeed, 1, true);
    ReportUnits().ConvertStringWithUnitSubstring(UnitArea, air);
    out += FormatChecked(air, {kfz.mLoadIndex, kfz.mQuerschnitt * MetricToUnitFactor(UnitArea),
                               kfz.mGegenwind * MetricToUnitFactor(UnitSpeed)});
    out += FormatChecked(Prepared(IDS_BLK_FD_LENKUNG, UnitLength, 1, false),
                         {kfz.mLenkuebersetzung, kfz.mWendekreis * fd});
    out += "\r\n";
    text = out;
}

void WriteSimulationBlock(const CKesData& data, CString& text, int vehicle, int)
{
    const CKfzDaten& kfz = data.KfzDat(vehicle);
    using W = CKfzDaten;
    CString out;
    Heading(out, kfz, vehicle, IDS_BLK_SIM_TITEL, IDS_BLK_SIM_TEXTE);
    struct Schedule
    {
        unsigned format;
        const double* times;
        const double (*values)[W::kRadPhasen];
    };
    const Schedule schedules[3] = {{IDS_BLK_SIM_REIFEN, kfz.mReifenzustandBeginn, kfz.mReifenzustand},
                                   {IDS_BLK_SIM_TEILBREMS, kfz.mTeilbremsBeginn, kfz.mTeilbremsfaktor},
                                   {IDS_BLK_SIM_REIBWERT, kfz.mReibwertBeginn, kfz.mReibwert}};
    for (const Schedule& s : schedules)
    {
        for (int i = 0; i < 4 && (i == 0 || s.times[i] != 0.0); ++i)
        {
            out += FormatChecked(ReportString(s.format), {s.times[i], s.values[W::VL][i], s.values[W::VR][i],
                                                          s.values[W::HL][i], s.values[W::HR][i]});
        }
    }
    // The seven arrays of the steering and pedal table in their stored order (S1 to S7).
    const double* table[7] = {kfz.mLenkBeginn, kfz.mLenkradWinkel, kfz.mAnstiegsdauer, kfz.mPedalBeginn,
                              kfz.mBremspedal, kfz.mGaspedal,      kfz.mPhasenWert};
    for (int i = 0; i < 4 && (i == 0 || table[4][i] != 0.0); ++i)
    {
        out += FormatChecked(ReportString(IDS_BLK_SIM_PEDALE), {table[4][i], table[5][i], table[6][i]});
    }
    for (int i = 0; i < 4 && (i == 0 || table[4][i] != 0.0); ++i)
    {
        out += FormatChecked(ReportString(IDS_BLK_SIM_LENKUNG),
                             {table[4][i], table[0][i], table[1][i], table[2][i], table[3][i]});
    }
    for (int i = 0; i < W::kLenkPhasen && (i == 0 || kfz.mRadLenkWinkel[0][i] != 0.0); ++i)
    {
        out += FormatChecked(ReportString(IDS_BLK_SIM_RADLENK), {kfz.mRadLenkWinkel[0][i], kfz.mRadLenkWinkel[1][i],
                                                                 kfz.mRadLenkWinkel[2][i], kfz.mRadLenkWinkel[3][i]});
    }
    out += "\r\n";
    text = out;
}
