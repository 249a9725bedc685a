// The data list: for one or two vehicles, phase, path, speed and deceleration at times stepped by the increment,
// with an extra row at every phase boundary, and the column header repeated page by page.
#include "app/ids/kes_ids.h"
#include "app/report/block_strings.h"
#include "app/report/block_text.h"
#include "app/report/data_blocks.h"
#include "app/report/report_strings.h"
#include "platform/basilo/kes_data.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <cmath>

DatenListeOptionen LastDatenListeOptionen;

namespace
{
constexpr int kPageFile = 44;
constexpr int kPageClipboard = 2000;
// The manufacturer text of the second header line has room for 79 characters.
constexpr int kMarkeField = 79;
// The most rows a list holds: far more than the motion of any accident gives (at 0.01 s apart they span more than a
// quarter of an hour), so that path-time data of a damaged document, with a phase of endless or huge duration, end
// the list instead of filling the memory.
constexpr int kMaxRows = 100000;

// The times from the earliest to the latest of those taken in; 0 to 0 before the first.
struct Span
{
    void Take(double from, double to)
    {
        lo = any ? std::min(lo, from) : from;
        hi = any ? std::max(hi, to) : to;
        any = true;
    }

    double lo = 0.0;
    double hi = 0.0;
    bool any = false;
};

struct Slot
{
    bool present = false;
    int vehicle = -1;
    bool columns[4] = {}; // phase, s, v, a
    CWegZeitDat wz;
    double t0 = 0.0;
    double s0 = 0.0;
    double duration = 0.0;
    int width = 0;
    // The current time's values.
    bool valid = false;
    double s = 0.0;
    double v = 0.0;
    double a = 0.0;
    int kind = 0;
    double next = 0.0;
};

std::string Utf8Prefix(const std::string& text, int codePoints)
{
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == codePoints)
        {
            return text.substr(0, i);
        }
    }
    return text;
}

void Prepare(Slot& slot, const CKesData& data, int64_t vehicle, const int32_t switches[4], bool curveStart)
{
    slot.present = vehicle >= 0 && vehicle < CKesData::kFahrzeuge;
    if (!slot.present)
    {
        return;
    }
    slot.vehicle = static_cast<int>(vehicle);
    slot.wz = data.WZDat(slot.vehicle);
    slot.wz.BerechneSummen();
    if (curveStart)
    {
        slot.t0 = data.UPa(slot.vehicle).mZeitOffset;
        slot.s0 = data.UPa(slot.vehicle).mWegOffset;
    }
    for (int k = CWegZeitDat::kPhasen - 1; k >= 0; --k)
    {
        if (slot.wz.m_dZeitEnde[k] > 0.0)
        {
            slot.duration = slot.wz.m_dZeitEnde[k];
            break;
        }
    }
    slot.width = 0;
    for (int c = 0; c < 4; ++c)
    {
        slot.columns[c] = switches[c] != 0;
        slot.width += slot.columns[c] ? (c == 0 ? 12 : 7) : 0;
    }
}

// Evaluates the slot at list time t; returns whether the slot crosses a phase boundary before the next step.
bool Evaluate(Slot& slot, double t, double lastGrid, double step, bool forward)
{
    slot.valid = false;
    slot.next = 0.0;
    if (!slot.present)
    {
        return false;
    }
    const double tau = t - slot.t0;
    double a = 0.0;
    int m = -1;
    slot.valid = slot.wz.WegGeschwRechnen(tau, slot.s, slot.v, a, m, 0) != 0 && m >= 0;
    if (!slot.valid)
    {
        slot.next = lastGrid + step;
        return false;
    }
    CWegZeitDat& wz = slot.wz;
    slot.s += slot.s0;
    slot.kind = wz.m_nArt[m];
    slot.a = wz.mA[m];
    if (wz.m_nArt[m] == 4 && m < CWegZeitDat::kPhasen - 1)
    {
        double aNext = wz.mA[m + 1];
        if ((wz.m_nArt[m + 1] == 12 || wz.m_nArt[m + 1] == 1) && m < CWegZeitDat::kPhasen - 2)
        {
            aNext = wz.mA[m + 2];
        }
        const double tA = m == 0 ? 0.0 : wz.m_dZeitEnde[m - 1];
        const double tE = wz.m_dZeitEnde[m];
        if (tE != tA)
        {
            slot.a += (aNext - slot.a) * (tau - tA) / (tE - tA);
        }
    }
    bool boundary = false;
    double b = 0.0;
    if (forward)
    {
        // A boundary at the current time (within the tolerance the backward list grants too) is the one whose row
        // is being written: the time there already belongs to the phase that begins at it.
        b = wz.mZeitPunkt[m] + slot.t0;
        boundary = t > b + 0.005 && b >= lastGrid + step;
    }
    else
    {
        b = wz.mZeitPunkt[m + 1] + slot.t0;
        boundary = b > t + 0.005 && lastGrid + step - 0.005 > b;
    }
    slot.next = boundary ? b : lastGrid + step;
    return boundary;
}
} // namespace

void WriteDataListBlock(const CKesData& data, CString& text, const DatenListeOptionen& options, int tabs)
{
    const double delta = options.mZeitInkrement;
    if (!(delta > 0.0))
    {
        text.Empty();
        return;
    }
    Slot slots[2];
    const int32_t switchesA[4] = {options.mPhaseA, options.mWegA, options.mGeschwA, options.mBeschlA};
    const int32_t switchesB[4] = {options.mPhaseB, options.mWegB, options.mGeschwB, options.mBeschlB};
    Prepare(slots[0], data, options.mFzgA, switchesA, options.mKurvenstart != 0);
    Prepare(slots[1], data, options.mFzgB, switchesB, options.mKurvenstart != 0);

    BlockStream out;
    out << "\r\n"
        << "\r\n";
    const bool forward = options.mVorwaerts != 0;
    // Only the listed vehicles span the time range: an absent slot would pull the range to time 0, outside the data
    // of a vehicle that does not reach it.
    Span listed;
    for (const Slot& slot : slots)
    {
        if (slot.present)
        {
            listed.Take(slot.t0, slot.t0 + slot.duration);
        }
    }
    const double start = forward ? listed.hi : listed.lo;
    const double end = forward ? listed.lo : listed.hi;
    const double step = forward ? -delta : delta;
    double grid = start;
    if (options.mRunden)
    {
        const double cells = start / delta;
        grid = delta * (start > 0.0 ? std::floor(cells) : std::ceil(cells));
    }
    double lastGrid = forward ? grid + delta : grid;

    const CString beteiligter = BlockText(IDS_BLK_BETEILIGTER);
    out.AlignLeft();
    out.Width(12) << " ";
    for (const Slot& slot : slots)
    {
        if (!slot.present)
        {
            continue;
        }
        out << beteiligter << " ";
        if (beteiligter.GetLength() + 5 < slot.width)
        {
            out.Width(slot.width - beteiligter.GetLength() - 1) << (slot.vehicle + 1);
        }
        else
        {
            out << (slot.vehicle + 1) << "  ";
        }
    }
    out << "\r\n";
    out.AlignLeft();
    out.Width(12) << " ";
    for (const Slot& slot : slots)
    {
        if (!slot.present)
        {
            continue;
        }
        const CKfzDaten& kfz = data.KfzDat(slot.vehicle);
        const std::string marke = Utf8Prefix(
            std::string((BlockText(IDS_BLK_MARKE) + kfz.mHersteller + " " + kfz.mTyp).GetString()), kMarkeField);
        out.Width(slot.width - 2) << marke;
        out << "  ";
    }
    out << "\r\n"
        << "\r\n";

    const int page = tabs ? kPageClipboard : kPageFile;
    const char* sep = tabs ? "\t" : "";
    auto width = [tabs](int w) { return tabs ? 0 : w; };
    double t = start;
    int lines = 0;
    bool stop = false;
    bool firstStep = true;
    bool previousBoundary = false;
    int rows = 0;
    for (;;)
    {
        bool valid = false;
        bool boundary = false;
        for (Slot& slot : slots)
        {
            boundary = Evaluate(slot, t, lastGrid, step, forward) || boundary;
            valid = valid || slot.valid;
        }
        if (lines % page == 0 || lines % page == 1 || firstStep)
        {
            out << "\r\n"
                << "\r\n";
            out.AlignRight();
            out.Width(width(6)) << BlockText(IDS_BLK_T);
            const unsigned titles[4] = {IDS_BLK_PHASE, IDS_BLK_S, IDS_BLK_V, IDS_BLK_A};
            for (const Slot& slot : slots)
            {
                for (int c = 0; slot.present && c < 4; ++c)
                {
                    if (slot.columns[c])
                    {
                        out << sep;
                        out.Width(width(c == 0 ? 11 : 7)) << BlockText(titles[c]);
                        if (c == 0)
                        {
                            out << " ";
                        }
                    }
                }
            }
            out << "\r\n"
                << "\r\n";
            lines = firstStep ? 9 : 4;
        }
        if (valid)
        {
            out.Precision(2);
            out.Width(6) << t;
            out.Precision(1);
            for (const Slot& slot : slots)
            {
                for (int c = 0; slot.present && c < 4; ++c)
                {
                    if (!slot.columns[c])
                    {
                        continue;
                    }
                    out << sep;
                    out.Width(width(c == 0 ? 12 : 7));
                    if (!slot.valid)
                    {
                        out << " ";
                    }
                    else if (c == 0)
                    {
                        out << BlockText(IDS_PHASEN_ART + static_cast<unsigned>(slot.kind));
                    }
                    else
                    {
                        out << (c == 1 ? slot.s : (c == 2 ? slot.v : slot.a));
                    }
                }
            }
            out << "\r\n";
            ++lines;
            ++rows;
        }
        if (rows == kMaxRows)
        {
            PLOG_WARNING_("WriteDataListBlock") << "The data list ends after " << kMaxRows << " rows at " << t
                                                << " s; the path-time data reach further.";
            break;
        }
        const bool goOn = valid && !stop;
        double tNext = 0.0;
        if (!boundary)
        {
            lastGrid += step;
            tNext = lastGrid;
        }
        else
        {
            // Only the slots listed at this time offer a next time: an absent one standing in with 0 kept the
            // backward list from ever reaching a boundary of a single vehicle.
            Span offered;
            for (const Slot& slot : slots)
            {
                if (slot.valid)
                {
                    offered.Take(slot.next, slot.next);
                }
            }
            const double lo = offered.lo;
            const double hi = offered.hi;
            if (forward)
            {
                tNext = lo > t ? lo : (t > hi ? hi : t);
            }
            else
            {
                tNext = t > hi ? hi : (lo > t ? lo : t);
            }
        }
        if (std::fabs(t - tNext) < 0.0001)
        {
            tNext += step;
            lastGrid += step;
        }
        // Standing on the end time, its row is written already: the list ends instead of writing it again.
        bool atEnd = false;
        if (forward ? end > tNext : tNext > end)
        {
            atEnd = std::fabs(t - end) < 0.0001;
            tNext = end;
            stop = true;
        }
        if (forward ? boundary : previousBoundary)
        {
            out << "\r\n";
            ++lines;
        }
        previousBoundary = boundary;
        firstStep = false;
        // An increment below the resolution of the times would list the same time for ever.
        if (!goOn || tNext == t || atEnd)
        {
            break;
        }
        t = tNext;
    }
    text = out.Text().c_str();
}
