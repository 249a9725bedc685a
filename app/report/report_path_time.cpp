// The path-time sections of the report: the phase overview, the kinematic calculation of every phase with the
// formulas used, and the table of path, speed and acceleration at a fixed time step.
#include "app/ids/kes_ids.h"
#include "app/report/report_creator_dlg.h"
#include "app/report/report_strings.h"
#include "platform/basilo/kes_data.h"
#include "platform/plog/log.h"

#include <cmath>

namespace
{
std::string PhaseName(int kind)
{
    return ReportString(IDS_PHASEN_ART + static_cast<unsigned>(kind)).GetString();
}

int Colour(BYTE flag)
{
    return flag ? CPDFGenerator::kCalculated : CPDFGenerator::kGiven;
}

// Kinds the calculation passes over; 1 and 14 also end the time-step table.
bool IsSkipped(int kind)
{
    return kind == 1 || kind == 12 || kind == 14;
}

// The most rows of the time-step table: far more than the motion of any accident gives (at the smallest step the
// dialog takes, 0.01 s, they span more than a quarter of an hour), so that path-time data of a damaged document, with
// a phase of endless or huge duration, end the table instead of filling the disk.
constexpr int kMaxTableRows = 100000;
// Time steps are taken off one by one, so the shown time reaches the earliest time only up to rounding; a time this
// close to it is the earliest time, which the closing row shows.
constexpr double kTimeTolerance = 1e-6;
} // namespace

void CReportCreatorDlg::WritePathTimeOverview(const std::shared_ptr<CPDFGenerator>& writer)
{
    const CWegZeitDat& wz = mData->WZDat(static_cast<int>(mFahrzeug));
    if (!wz.DatenVorhanden(static_cast<int>(mLetztePhase)) || mRech == nullptr)
    {
        return;
    }
    CPDFGenerator& w = *writer;
    w.WriteTitle(w.LoadResourceText(IDS_REP_UEBERSICHT));
    w.BeginPhaseTable();
    for (LONGLONG i = mErstePhase; i <= mLetztePhase; ++i)
    {
        const RechPhase p = ReadRechPhase(*mRech, static_cast<int>(i));
        const PhaseFlags& f = mFlags[i];
        w.AddPhaseColumn({static_cast<int32_t>(i), CPDFGenerator::kGiven}, {PhaseName(p.kind), CPDFGenerator::kGiven},
                         {p.vE * mSpeedFactor, i == mErstePhase ? Colour(f.vE) : CPDFGenerator::kCalculated},
                         {p.s * mDistanceFactor, Colour(f.s)}, {p.deceleration * mAccelerationFactor, Colour(f.a)},
                         {p.t, Colour(f.t)}, {p.vA * mSpeedFactor, Colour(f.vA)},
                         {p.sumS * mDistanceFactor, CPDFGenerator::kCalculated}, {p.sumT, CPDFGenerator::kCalculated});
    }
    w.FlushPhaseTable();
    w.WriteParagraph(w.LoadResourceText(IDS_REP_GRAU), true);
    w.WriteParagraph("<br>", true);
}

void CReportCreatorDlg::WritePathTimeCalculation(const std::shared_ptr<CPDFGenerator>& writer)
{
    const CWegZeitDat& wz = mData->WZDat(static_cast<int>(mFahrzeug));
    if (!wz.DatenVorhanden(static_cast<int>(mLetztePhase)) || mRech == nullptr)
    {
        return;
    }
    CPDFGenerator& w = *writer;
    w.WriteParagraph(w.LoadResourceText(IDS_REP_BASISFORMELN), true);
    w.WriteParagraph("<br>", true);
    w.WriteBasicFormulas();
    w.WriteParagraph("<br>", true);
    const std::string& sv = mSpeedUnit;
    const std::string& mps = mMpsUnit;
    const std::string& su = mDistanceUnit;
    for (LONGLONG i = mErstePhase; i <= mLetztePhase; ++i)
    {
        const RechPhase p = ReadRechPhase(*mRech, static_cast<int>(i));
        if (IsSkipped(p.kind))
        {
            continue;
        }
        const PhaseFlags& f = mFlags[i];
        auto num = [&](double x) { return w.NumberToText(x); };
        const std::string vE = num(p.vE * mMpsFactor / 3.6) + " " + mps + " = " + num(p.vE * mSpeedFactor) + " " + sv;
        const std::string vA = num(p.vA * mMpsFactor / 3.6) + " " + mps + " = " + num(p.vA * mSpeedFactor) + " " + sv;
        const std::string s = num(p.s * mDistanceFactor) + " " + su;
        const std::string a = num(-p.deceleration * mAccelerationFactor) + " " + mps + "&sup2;";
        const std::string t = num(p.t) + " s";

        // Numbered from 1, as the overview table and the phase dialog number the same phase.
        w.WriteParagraph(w.LoadResourceText(IDS_REP_PHASE) + " " + w.IntegerToText(i + 1) + " (" + PhaseName(p.kind) +
                             "): \n<br>",
                         true);
        std::string given[3];
        int filled = 0;
        auto give = [&](BYTE flag, const std::string& text)
        {
            if (flag == 0 && filled < 3)
            {
                given[filled++] = text;
            }
        };
        give(f.vE, " v<sub>E</sub> = " + num(p.vE * mSpeedFactor) + " " + sv + " = " + num(p.vE * mMpsFactor / 3.6) +
                       " " + mps);
        give(f.s, " s = " + s);
        give(f.a, " a = " + a);
        give(f.t, " t = " + t);
        give(f.vA, " v<sub>A</sub> = " + num(p.vA * mSpeedFactor) + " " + sv + " = " + num(p.vA * mMpsFactor / 3.6) +
                       " " + mps);
        w.WriteParagraph(w.LoadResourceText(IDS_REP_VORHANDEN) + " " + given[0] + " || " + given[1] + " || " +
                             given[2] + " \n<br><br>",
                         true);

        if (p.kind == 4)
        {
            w.WriteFormulaARamp();
            w.WriteParagraph("&emsp;||&emsp;", false);
            if (f.vA)
            {
                w.WriteFormulaVERamp();
                w.WriteParagraph("&emsp;||&emsp;", false);
                w.WriteFormulaSRamp();
                w.WriteParagraph("=>  v<sub>E</sub> = " + vE + " &emsp;||&emsp; s = " + s + ";", true);
            }
            else
            {
                w.WriteFormulaVARamp();
                w.WriteParagraph("&emsp;||&emsp;", false);
                w.WriteFormulaSRamp();
                w.WriteParagraph("=>  v<sub>A</sub> = " + vA + " &emsp; || &emsp; s = " + s + ";", true);
            }
            w.WriteParagraph("<br>", true);
            continue;
        }
        if (p.kind == 9)
        {
            w.WriteParagraph("v<sub>A</sub> = v<sub>E</sub> = a = s = 0<br>", true);
            continue;
        }
        if (p.kind == 7 || ((p.kind == 5 || p.kind == 6) && p.deceleration == 0.0))
        {
            if (f.vE && f.vA)
            {
                w.WriteFormulaVConstant();
                w.WriteParagraph("&emsp;||&emsp;=>  v<sub>A</sub> = v<sub>E</sub> = " + vA, false);
            }
            else if (!f.s)
            {
                w.WriteFormulaTConstant();
                w.WriteParagraph("&emsp;||&emsp;=>  t = " + t + ";", false);
            }
            else
            {
                w.WriteFormulaSConstant();
                w.WriteParagraph("&emsp;||&emsp;=>  s = " + s + ";", false);
            }
            continue;
        }

        using Formula = void (CPDFGenerator::*)();
        struct Rule
        {
            bool applies;
            Formula first;
            Formula second;
        };
        const bool gE = !f.vE, gS = !f.s, gA = !f.a, gT = !f.t, gVA = !f.vA;
        const Rule rules[] = {
            {gE && gS && gVA, &CPDFGenerator::WriteFormulaTFromSVEVA, &CPDFGenerator::WriteFormulaAFromVEVAT},
            {gE && gT && gVA, &CPDFGenerator::WriteFormulaAFromVEVAT, &CPDFGenerator::WriteFormulaSFromVATA},
            {gE && gA && gVA, &CPDFGenerator::WriteFormulaTFromVEVAA, &CPDFGenerator::WriteFormulaSFromVATA},
            {gE && gS && gT, &CPDFGenerator::WriteFormulaAFromSVET, &CPDFGenerator::WriteFormulaVAFromVEAT},
            {gE && gS && gA, &CPDFGenerator::WriteFormulaTFromVESA, &CPDFGenerator::WriteFormulaVAFromVEAT},
            {gE && gT && gA, &CPDFGenerator::WriteFormulaVAFromVEAT, &CPDFGenerator::WriteFormulaSFromVATA},
            {gVA && gS && gT, &CPDFGenerator::WriteFormulaAFromSVAT, &CPDFGenerator::WriteFormulaVEFromVAAT},
            {gVA && gS && gA, &CPDFGenerator::WriteFormulaTFromVASA, &CPDFGenerator::WriteFormulaVEFromVAAT},
            {gVA && gT && gA, &CPDFGenerator::WriteFormulaSFromVATA, &CPDFGenerator::WriteFormulaVEFromVAAT},
            {gS && gT && gA, &CPDFGenerator::WriteFormulaVAFromSTA, &CPDFGenerator::WriteFormulaVEFromVAAT},
        };
        for (const Rule& rule : rules)
        {
            if (rule.applies)
            {
                (w.*rule.first)();
                w.WriteParagraph("&emsp;||&emsp;", false);
                (w.*rule.second)();
                w.WriteParagraph("&emsp;=> ", false);
                break;
            }
        }
        const std::pair<BYTE, std::string> results[] = {{f.vE, "v<sub>E</sub> = " + vE},
                                                        {f.s, "s = " + s},
                                                        {f.a, "a = " + a},
                                                        {f.t, "t = " + t},
                                                        {f.vA, "v<sub>A</sub> = " + vA}};
        int written = 0;
        for (const auto& [flag, text] : results)
        {
            if (!flag)
            {
                continue;
            }
            w.WriteParagraph(text, false);
            if (++written == 1)
            {
                w.WriteParagraph("&emsp;||&emsp;", false);
            }
        }
        w.WriteParagraph("<br>", true);
    }
    w.WriteParagraph("<br><br>", true);
}

void CReportCreatorDlg::WritePathTimeTable(const std::shared_ptr<CPDFGenerator>& writer)
{
    // A private copy: evaluating the data records the last phase in them.
    CWegZeitDat wz = mData->WZDat(static_cast<int>(mFahrzeug));
    wz.BerechneSummen();
    CPDFGenerator& w = *writer;
    int last = 0;
    for (int k = CWegZeitDat::kPhasen - 1; k >= 0; --k)
    {
        if (wz.DatenVorhanden(k))
        {
            last = k;
            break;
        }
    }
    // A phase's end time on the data's time axis: its boundary toward the past.
    auto endTime = [&](int k) { return wz.mZeitPunkt[k + 1]; };
    struct Value
    {
        double s = 0.0;
        double v = 0.0;
        double a = 0.0;
        int kind = 0;
    };
    // The values at data time tau: of the phase that holds it (phase -1), or of the given phase.
    auto evaluate = [&](double tau, int phase)
    {
        Value value;
        int found = phase;
        if (phase < 0)
        {
            wz.WegGeschwRechnen(tau, value.s, value.v, value.a, found, 0);
        }
        else
        {
            wz.WegGeschwRechnen(tau, value.s, value.v, phase, 0);
            value.a = wz.mA[phase];
        }
        value.kind = found >= 0 ? wz.m_nArt[found] : 0;
        return std::make_pair(value, found);
    };
    auto row = [&](double time, const Value& value)
    {
        w.WriteTimeTableRow({time, PhaseName(value.kind), value.s * mDistanceFactor, value.v * mSpeedFactor,
                             value.a * mAccelerationFactor});
    };

    // Two clocks: the shown time starts at the data's latest time, the data time at the last phase's end; a change
    // of phase kind restarts the rows at the end of the phase entered, on both clocks.
    double shown = wz.ZeitMaxPos();
    double tau = endTime(last);
    int phase = last;
    int current = wz.m_nArt[last];
    w.BeginTimeTable();
    w.WriteTimeTableGap();
    if (!(mZeitschritt > 0.0))
    {
        PLOG_WARNING_("CReportCreatorDlg::WritePathTimeTable")
            << "A time step of " << mZeitschritt << " s gives no rows.";
    }
    else if (wz.ZeitMaxPos() > wz.ZeitMinPos())
    {
        int rows = 0;
        for (;;)
        {
            auto [value, found] = evaluate(tau, -1);
            if (found < 0)
            {
                break;
            }
            if (found != phase)
            {
                if (wz.m_nArt[found] != current)
                {
                    if (wz.m_nArt[found] == 1 || wz.m_nArt[found] == 14)
                    {
                        break;
                    }
                    w.WriteTimeTableGap();
                    const double entered = endTime(found);
                    shown += entered - tau;
                    tau = entered;
                }
                phase = found;
                current = wz.m_nArt[found];
                value = evaluate(tau, phase).first;
            }
            row(shown, value);
            if (++rows == kMaxTableRows)
            {
                PLOG_WARNING_("CReportCreatorDlg::WritePathTimeTable")
                    << "The time-step table ends after " << kMaxTableRows << " rows at " << shown
                    << " s; the path-time data reach further.";
                break;
            }
            const double before = shown;
            shown -= mZeitschritt;
            tau -= mZeitschritt;
            // A time so large that the step no longer moves it (an endless phase) ends the table too.
            if (!(shown > wz.ZeitMinPos() + kTimeTolerance) || shown == before)
            {
                break;
            }
        }
    }
    const double tauS = endTime(phase) - wz.mDauer[phase] + 0.001;
    row(tauS - tau + shown + 0.001, evaluate(tauS, phase).first);
    w.EndTimeTable();
    w.WriteParagraph("<br><br>", true);
}
