// The path line's strobe images and the sight lines drawn from them (see fahrlinie.h).
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_sicht_lin.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// Times closer than this are one moment (an interval image on a phase boundary is drawn once).
constexpr double kSameTime = 1e-6;

// Appends anchor + k x step for k = 0, 1, ... while the moment lies within [lo, hi].
void Walk(std::vector<double>& times, double anchor, double step, double lo, double hi)
{
    for (size_t k = 0; times.size() < CFahrlinie::kMaxStrobos; ++k)
    {
        const double t = anchor + static_cast<double>(k) * step;
        if (t < lo - kSameTime || t > hi + kSameTime)
        {
            return;
        }
        times.push_back(t);
    }
}
} // namespace

bool CFahrlinie::IsStrobosVisible() const
{
    const CKesData* data = GetKesData();
    return data && data->mStrobos != 0 && GetFzgObject() != nullptr;
}

std::vector<double> CFahrlinie::StroboTimes() const
{
    CKesData* data = GetKesData();
    if (!data || mFzg < 0 || mFzg >= CKesData::kFahrzeuge || !data->WZDat(mFzg).DatenVorhanden(-1))
    {
        return {};
    }
    const CWegZeitDat& wz = data->WZDat(mFzg);
    const double offset = data->UPa(mFzg).mZeitOffset;
    const double lo = data->mStroboNurBisNull ? std::max(0.0, wz.ZeitMinPos() + offset) : wz.ZeitMinPos() + offset;
    const double hi = wz.ZeitMaxPos() + offset;
    std::vector<double> times;
    const double dt = data->mStroboIntervall;
    if (dt > 0.0 && std::isfinite(dt))
    {
        data->m_Koord.FillTimeBounds();
        const double movieStart = data->m_Koord.GetStartTime();
        const double movieEnd = data->m_Koord.GetEndTime();
        // The movie's grid of moments, then only those within the vehicle's data.
        std::vector<double> grid;
        switch (data->mStroboBeginn)
        {
        case 1:
            Walk(grid, 0.0, -dt, movieEnd, movieStart);
            Walk(grid, dt, dt, movieEnd, movieStart);
            break;
        case 2:
            Walk(grid, movieEnd, dt, movieEnd, movieStart);
            break;
        default:
            Walk(grid, movieStart, -dt, movieEnd, movieStart);
            break;
        }
        std::copy_if(grid.begin(), grid.end(), std::back_inserter(times),
                     [lo, hi](double t) { return t >= lo - kSameTime && t <= hi + kSameTime; });
    }
    if (KesCfg.mPhaseLimits)
    {
        for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
        {
            if (wz.m_nArt[k] == 0)
            {
                continue;
            }
            for (const double boundary : {wz.mZeitPunkt[k] + offset, wz.mZeitPunkt[k + 1] + offset})
            {
                if (boundary >= lo - kSameTime && boundary <= hi + kSameTime)
                {
                    times.push_back(boundary);
                }
            }
        }
    }
    std::sort(times.begin(), times.end(), std::greater<>());
    times.erase(std::unique(times.begin(), times.end(), [](double a, double b) { return a - b < kSameTime; }),
                times.end());
    if (times.size() > kMaxStrobos)
    {
        times.resize(kMaxStrobos);
    }
    return times;
}

CMvTransf CFahrlinie::PlacementAtTime(double t) const
{
    CMvTransf placement = GetTransfAtWeg(std::clamp(WegAtTime(t), 0.0, GetMaxWeg()));
    if (const CMvFzg* fzg = GetFzgObject())
    {
        const MvPoint scale = fzg->GetTransf().GetScale();
        placement.SetScale(scale.x, scale.y);
    }
    return placement;
}

void CFahrlinie::BuildStrobos()
{
    mStrobos.clear();
    const CMvFzg* fzg = GetFzgObject();
    if (IsStrobosVisible() && mPath.GetNodeCount() > 0)
    {
        if (mStroboUmriss.GetNodeCount() == 0)
        {
            mStroboUmriss = fzg->GetUmriss();
        }
        for (const double t : StroboTimes())
        {
            mStrobos.push_back(Strobo{t, PlacementAtTime(t)});
        }
    }
    SetSLStrobosModified();
    BuildSichtLinForStrobos();
    Invalidate();
}

void CFahrlinie::ForceTotalStrobosReBuild()
{
    mStrobos.clear();
    mSLStrobos.clear();
    mStroboUmriss = CPath();
    Invalidate();
}

void CFahrlinie::BuildSichtLinForStrobos()
{
    if (!mSLStrobosModified)
    {
        return;
    }
    mSLStrobosModified = false;
    mSLStrobos.clear();
    const CMvFzg* fzg = GetFzgObject();
    if (!fzg || mStrobos.empty())
    {
        Invalidate();
        return;
    }
    for (int c = 0; c < fzg->GetChildCount(); ++c)
    {
        const auto* line = DYNAMIC_DOWNCAST(CMvSichtLin, fzg->GetChild(c));
        MvPoint a;
        MvPoint b;
        if (!line || !line->IsVisible() || !line->GetWorldLinkPoints(a, b))
        {
            continue;
        }
        // The start moves with this vehicle; the end with this vehicle (no target), with the target vehicle along
        // its own path line, or stays where it is (any other target).
        const MvPoint startLocal = fzg->InverseWorldTransf(a);
        const CMvObject* target = line->GetTarget();
        const CFahrlinie* targetLine = target && target->IsKindOf(RUNTIME_CLASS(CMvFzg))
                                           ? DYNAMIC_DOWNCAST(CFahrlinie, target->GetParent())
                                           : nullptr;
        const MvPoint endLocal =
            !target ? fzg->InverseWorldTransf(b) : (targetLine ? target->InverseWorldTransf(b) : InverseWorldTransf(b));
        for (const Strobo& s : mStrobos)
        {
            MvPoint end = endLocal;
            if (!target)
            {
                end = s.transf.DirectTransf(endLocal);
            }
            else if (targetLine)
            {
                const MvPoint world = targetLine->GetWorldTransf().DirectTransf(
                    targetLine->PlacementAtTime(s.time).DirectTransf(endLocal));
                end = InverseWorldTransf(world);
            }
            mSLStrobos.push_back(StroboLine{s.transf.DirectTransf(startLocal), end, line->GetDrawFgColor()});
        }
    }
    Invalidate();
}

void CFahrlinie::PaintStrobos(CMvDC& dc) const
{
    const CMvFzg* fzg = GetFzgObject();
    if (!fzg || !fzg->IsVisible() || (mStrobos.empty() && mSLStrobos.empty()))
    {
        return;
    }
    CMvPaintAttr attr = fzg->GetPaintAttr();
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    attr.SetPenStyle(KesCfg.mStrobosDashed ? CMvPaintAttr::PenDash : CMvPaintAttr::PenSolid);
    for (const Strobo& s : mStrobos)
    {
        dc.SetPaint(attr, fzg->GetDrawFgColor());
        dc.Push(s.transf);
        dc.DrawPath(mStroboUmriss);
        dc.Pop();
    }
    CMvPaintAttr lineAttr;
    for (const StroboLine& l : mSLStrobos)
    {
        dc.SetPaint(lineAttr, l.color);
        dc.DrawLine(l.start, l.end);
    }
}
