// The path-time block: the phases of one vehicle as a column table (up to seven phases, one column per phase) or
// a row table (eight or more, one row per phase).
//
// The path-time data keep their phases from the end: phase 0 ends at the vehicle's last moment, and each phase's
// stored speed is the one at its end. So the block is always the one "from the end" (Rückwärtsrechnung): the first
// speed row is the end speed, the second the start speed, and the phases keep their own numbers.
#include "app/ids/kes_ids.h"
#include "app/report/block_strings.h"
#include "app/report/block_text.h"
#include "app/report/data_blocks.h"
#include "app/report/report_strings.h"
#include "platform/basilo/kes_data.h"

#include <vector>

namespace
{
struct PhaseValues
{
    int kind;
    double speed1; // km/h at the phase's end
    double distance;
    double deceleration;
    double duration;
    double speed2; // km/h at the phase's start
    double distanceSum;
    double timeSum;
};

PhaseValues Phase(CWegZeitDat& wz, int k)
{
    PhaseValues p{};
    p.kind = wz.m_nArt[k];
    p.speed1 = wz.mV0[k];
    p.distance = wz.mWeg[k];
    p.deceleration = wz.mA[k];
    p.duration = wz.mDauer[k];
    double s = 0.0;
    double v = 0.0;
    if (wz.m_nArt[k] != 0)
    {
        wz.WegGeschwRechnen(wz.mZeitPunkt[k + 1], s, v, k, 0);
    }
    p.speed2 = v;
    p.distanceSum = wz.mWegPunkt[k + 1] - wz.mWegPunkt[0];
    p.timeSum = wz.m_dZeitEnde[k];
    return p;
}

CString KindName(int kind)
{
    return BlockText(IDS_PHASEN_ART + static_cast<unsigned>(kind));
}
} // namespace

void WritePathTimeBlock(const CKesData& data, CString& text, int vehicle, int tabs)
{
    // A private copy: evaluating the data records the last phase in them.
    CWegZeitDat wz = data.WZDat(vehicle);
    wz.BerechneSummen();
    BlockStream out;
    out << "\r\n"
        << "\r\n";
    out.Precision(2);
    out.AlignLeft();

    int first = 0;
    int last = 0;
    if (wz.DatenVorhanden(-1))
    {
        first = CWegZeitDat::kPhasen - 1;
        for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
        {
            if (wz.DatenVorhanden(k))
            {
                first = std::min(first, k);
                last = k;
            }
        }
    }
    out << BlockText(IDS_BLK_RUECKWAERTS) << "\r\n";
    out << BlockText(IDS_BLK_BETEILIGTER) << " " << (vehicle + 1) << "\r\n"
        << "\r\n";

    std::vector<PhaseValues> phases;
    for (int k = first; k <= last; ++k)
    {
        phases.push_back(Phase(wz, k));
    }
    const char* sep = tabs ? "\t" : "";
    const char* spacer = tabs ? "" : "   ";
    const double fv = SpeedFactor();
    const double fs = DistanceFactor();
    const double fa = AccelerationFactor();

    if (last - first > 6)
    {
        const int width = tabs ? 0 : 12;
        out.AlignRight();
        auto field = [&](const auto& value, bool endsLine)
        {
            out.Width(width) << value;
            out << (endsLine ? "\r\n" : sep);
        };
        field("N", false);
        field(BlockText(IDS_BLK_PHASE), false);
        const unsigned titles[9] = {IDS_BLK_ZT_ENDGESCHW,  IDS_BLK_ZT_STRECKE,       IDS_BLK_ZT_VERZOEGERUNG,
                                    IDS_BLK_ZT_DAUER,      IDS_BLK_ZT_ANFANGSGESCHW, IDS_BLK_ZT_SUMME_WEG,
                                    IDS_BLK_ZT_SUMME_ZEIT, IDS_BLK_ZT_POS_WEG,       IDS_BLK_ZT_POS_ZEIT};
        for (int k = 0; k < 9; ++k)
        {
            field(BlockText(titles[k]), k == 8);
        }
        for (int k = first; k <= last; ++k)
        {
            const PhaseValues& p = phases[static_cast<size_t>(k - first)];
            field(k, false);
            field(KindName(p.kind), false);
            field(p.speed1 * fv, false);
            field(p.distance * fs, false);
            field(p.deceleration * fa, false);
            field(p.duration, false);
            field(p.speed2 * fv, false);
            field(p.distanceSum * fs, false);
            field(p.timeSum, false);
            field(wz.mWegPunkt[k] * fs, false);
            field(wz.mZeitPunkt[k], true);
        }
        text = out.Text().c_str();
        return;
    }

    const int labelWidth = tabs ? 0 : 17;
    const int positionLabelWidth = tabs ? 0 : 10;
    const int valueWidth = tabs ? 0 : 9;
    auto label = [&](const CString& name, int width)
    {
        out.AlignLeft();
        out.Width(width) << name;
    };
    auto unit = [&](const CString& word) { out << sep << spacer << word; };
    auto row = [&](unsigned labelId, double PhaseValues::*member, double factor, const CString& word)
    {
        label(BlockText(labelId), labelWidth);
        for (const PhaseValues& p : phases)
        {
            out << sep;
            out.Width(valueWidth) << p.*member * factor;
        }
        unit(word);
        out << "\r\n";
    };

    label(BlockText(IDS_BLK_PHASEN_NR), labelWidth);
    out.AlignRight();
    for (int k = first; k <= last; ++k)
    {
        out << sep;
        out.Width(valueWidth) << std::to_string(k + 1);
    }
    unit(BlockText(IDS_BLK_EINHEIT));
    out << "\r\n"
        << "\r\n";
    label(BlockText(IDS_BLK_PHASE), labelWidth);
    for (const PhaseValues& p : phases)
    {
        out << sep;
        out.Width(valueWidth) << KindName(p.kind);
    }
    out << "\r\n"
        << "\r\n";
    const CString speedWord = BlockText(IDS_BLK_UNIT_SPEED);
    const CString distanceWord = BlockText(IDS_BLK_UNIT_DISTANCE);
    const CString seconds = BlockText(IDS_BLK_SEKUNDEN);
    row(IDS_BLK_ENDGESCHW, &PhaseValues::speed1, fv, speedWord);
    row(IDS_BLK_STRECKE, &PhaseValues::distance, fs, distanceWord);
    row(IDS_BLK_VERZOEGERUNG, &PhaseValues::deceleration, fa, BlockText(IDS_BLK_UNIT_ACCELERATION));
    row(IDS_BLK_DAUER, &PhaseValues::duration, 1.0, seconds);
    row(IDS_BLK_ANFANGSGESCHW, &PhaseValues::speed2, fv, speedWord);
    out << "\r\n";
    row(IDS_BLK_SUMME_WEG, &PhaseValues::distanceSum, fs, distanceWord);
    row(IDS_BLK_SUMME_ZEIT, &PhaseValues::timeSum, 1.0, seconds);
    out << "\r\n";
    auto positions = [&](unsigned labelId, const double* entries, double factor, const CString& word)
    {
        label(BlockText(labelId), positionLabelWidth);
        if (first == 0)
        {
            out << sep;
            out.Width(valueWidth) << entries[0] * factor;
        }
        for (int k = first; k <= last; ++k)
        {
            out << sep;
            out.Width(valueWidth) << entries[k + 1] * factor;
        }
        unit(word);
        out << "\r\n";
    };
    positions(IDS_BLK_POS_WEG, wz.mWegPunkt, fs, distanceWord);
    positions(IDS_BLK_POS_ZEIT, wz.mZeitPunkt, 1.0, seconds);
    out << "\r\n";
    text = out.Text().c_str();
}
