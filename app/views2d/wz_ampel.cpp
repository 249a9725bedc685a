#include "app/views2d/wz_ampel.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_axis.h"
#include "platform/kesmv/mv_dc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

IMPLEMENT_SERIAL(CWZAmpel, CMvRectangle, VERSIONABLE_SCHEMA | 1)

namespace
{
// The walk starts at a counter whose phase is Aus (702 mod 7 = 2) with its lower end at the reference time.
constexpr long long kStartCounter = 702;
// A band holds at most this many blocks; a far too wide time range for the cycle draws no more.
constexpr size_t kMaxBlocks = 20000;
// Device pixels between the hatch lines.
constexpr double kHatchSpacing = 5.0;

int PhaseOf(long long k)
{
    return static_cast<int>(((k % CWZAmpel::PhaseCount) + CWZAmpel::PhaseCount) % CWZAmpel::PhaseCount);
}

void ColoursOf(int colour, COLORREF& fill, COLORREF& hatch)
{
    switch (colour)
    {
    case CWZAmpel::Gruen:
        fill = KesCfg.mAmpelGruen, hatch = KesCfg.mAmpelGruenSchraffur;
        break;
    case CWZAmpel::Gelb:
        fill = KesCfg.mAmpelGelb, hatch = KesCfg.mAmpelGelbSchraffur;
        break;
    default:
        fill = KesCfg.mAmpelRot, hatch = KesCfg.mAmpelRotSchraffur;
        break;
    }
}
} // namespace

CWZAmpel::CWZAmpel()
{
    ClearWorkMode(kClearedWorkModes);
}

CWZAmpel::CWZAmpel(CKesData* pData, int nAmpel) : CMvRectangle(pData, ""), m_nAmpel(nAmpel)
{
    ClearWorkMode(kClearedWorkModes);
}

CString CWZAmpel::GetNamePrefix()
{
    CString text;
    if (text.LoadString(16830) && !text.IsEmpty())
    {
        return text;
    }
    return CString("Ampel %i");
}

CString CWZAmpel::GetLetter() const
{
    if (m_nAmpel < 0 || m_nAmpel >= CKesData::kAmpeln)
    {
        return CString();
    }
    const char letter[2] = {static_cast<char>('A' + m_nAmpel), '\0'};
    return CString(letter);
}

bool CWZAmpel::IsVisible() const
{
    const CKesData* data = GetKesData();
    if (!data || m_nAmpel < 0 || m_nAmpel >= CKesData::kAmpeln || HasWorkMode(WorkModeHidden))
    {
        return false;
    }
    return data->mAmpelSchalter[m_nAmpel] != 0;
}

void CWZAmpel::SetVisible(BOOL bVisible)
{
    CKesData* data = GetKesData();
    if (!data || m_nAmpel < 0 || m_nAmpel >= CKesData::kAmpeln)
    {
        return;
    }
    const int flag = bVisible ? 1 : 0;
    if (data->mAmpelSchalter[m_nAmpel] != flag)
    {
        // The shown flag is saved with the document.
        data->mAmpelSchalter[m_nAmpel] = flag;
        data->SetModifiedFlag(TRUE);
    }
}

std::vector<CWZAmpel::Block> CWZAmpel::WalkPhases(const int d[PhaseCount], double R, double tMin, double tMax)
{
    std::vector<Block> blocks;
    double cycle = 0.0;
    for (int p = 0; p < PhaseCount; ++p)
    {
        cycle += std::max(0, d[p]);
    }
    if (cycle <= 0.0 || !(tMax >= tMin) || !std::isfinite(R) || !std::isfinite(tMin) || !std::isfinite(tMax))
    {
        return blocks;
    }
    auto dur = [&](long long k) { return static_cast<double>(std::max(0, d[PhaseOf(k)])); };
    // The pattern repeats every cycle: a reference time far from the range is brought next to it first, so that
    // the walk to the range's top takes a few steps whatever the distance.
    const double cycles = std::floor((R - tMax) / cycle);
    if (std::abs(cycles) > 1.0)
    {
        R -= cycles * cycle;
    }
    long long k = kStartCounter;
    double o = R;
    while (o > tMax)
    {
        ++k;
        o -= dur(k);
    }
    o += dur(k);
    while (tMax >= o)
    {
        --k;
        o += dur(k);
    }
    // Every cycle that draws anything adds a block; one that only switches the light off adds none, so the phases
    // walked are bounded as well as the blocks.
    size_t steps = 0;
    while (o > tMin && blocks.size() < kMaxBlocks && steps++ < (kMaxBlocks + 1) * PhaseCount)
    {
        const int p = PhaseOf(k);
        const int n = std::max(0, d[p]);
        if (n == 0)
        {
            // A phase without duration leaves neither block nor gap.
        }
        else if (p == GruenBlink || p == GelbBlink)
        {
            for (int i = 0; i < n && blocks.size() < kMaxBlocks; ++i)
            {
                blocks.push_back(Block{o - 0.5, o - 1.0, p == GruenBlink ? Gruen : Gelb});
                o -= 1.0;
            }
        }
        else
        {
            if (p != Aus)
            {
                blocks.push_back(Block{o, o - n, p});
            }
            o -= n;
        }
        ++k;
    }
    return blocks;
}

const CMvAxis* CWZAmpel::FindAxes() const
{
    const CMvObject* parent = GetParent();
    if (!parent)
    {
        return nullptr;
    }
    for (int c = 0; c < parent->GetChildCount(); ++c)
    {
        if (const auto* axes = dynamic_cast<const CMvAxis*>(parent->GetChild(c)); axes && axes->GetObjId() == kAchseTag)
        {
            return axes;
        }
    }
    return nullptr;
}

MvRect CWZAmpel::GetPhaseBlockRect(const CMvAxis& axes, double a, double b) const
{
    const CDRect range = axes.GetRange();
    const MvPoint upper = axes.DirectWorldTransf(MvPoint{range.left, a});
    const MvPoint lower = axes.DirectWorldTransf(MvPoint{range.left, b});
    const MvRect band = GetWorldMaxRect();
    MvRect r;
    if (band.IsEmpty())
    {
        return r;
    }
    // Inside the band, one unit in from its sides; the times clamped to the band's height.
    auto clampY = [&](double y) { return std::clamp(y, band.bottom, band.top); };
    r.left = band.left + 1.0;
    r.right = band.right - 1.0;
    r.top = clampY(std::max(upper.y, lower.y));
    r.bottom = clampY(std::min(upper.y, lower.y));
    if (r.left > r.right)
    {
        r.left = r.right = (band.left + band.right) / 2.0;
    }
    return r;
}

void CWZAmpel::PaintPhaseBlock(CMvDC& dc, int colour, const MvRect& world, bool solid) const
{
    if (world.IsEmpty() || world.Height() <= 0.0)
    {
        return;
    }
    // The block is given in world coordinates; the device context carries the light's placement.
    const CMvTransf placement = GetWorldTransf();
    auto local = [&](const MvRect& w)
    {
        MvRect r;
        r.Include(placement.InverseTransf(MvPoint{w.left, w.bottom}));
        r.Include(placement.InverseTransf(MvPoint{w.right, w.top}));
        return r;
    };
    auto part = [&](const MvRect& w, int c)
    {
        COLORREF fill = 0;
        COLORREF hatch = 0;
        ColoursOf(c, fill, hatch);
        if (solid)
        {
            dc.FillRect(local(w), fill);
            return;
        }
        CMvPaintAttr pen;
        pen.SetPenWidth(1);
        dc.SetPaint(pen, hatch);
        const MvRect l = local(w);
        const MvPoint d0 = dc.UserToDevice(MvPoint{l.left, l.top});
        const MvPoint d1 = dc.UserToDevice(MvPoint{l.right, l.bottom});
        dc.PushClip(d0.x, d0.y, d1.x, d1.y);
        const double w0 = std::min(d0.x, d1.x);
        const double w1 = std::max(d0.x, d1.x);
        const double h0 = std::min(d0.y, d1.y);
        const double h1 = std::max(d0.y, d1.y);
        for (double x = w0 - (h1 - h0); x < w1; x += kHatchSpacing)
        {
            dc.DrawDeviceLine(MvPoint{x, h1}, MvPoint{x + (h1 - h0), h0});
        }
        dc.PopClip();
        dc.SetPaint(pen, fill);
        dc.DrawDeviceLine(MvPoint{w0, h0}, MvPoint{w1, h0});
        dc.DrawDeviceLine(MvPoint{w0, h1}, MvPoint{w1, h1});
    };
    if (colour == RotGelb)
    {
        const double mid = (world.left + world.right) / 2.0;
        part(MvRect{world.left, world.top, mid, world.bottom}, Rot);
        part(MvRect{mid, world.top, world.right, world.bottom}, Gelb);
        return;
    }
    part(world, colour);
}

void CWZAmpel::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawPath(GetPath());
    const CKesData* data = GetKesData();
    const CMvAxis* axes = FindAxes();
    if (!data || !axes || m_nAmpel < 0 || m_nAmpel >= CKesData::kAmpeln)
    {
        return;
    }
    const CDRect range = axes->GetRange();
    const double tMin = std::min(range.top, range.bottom);
    const double tMax = std::max(range.top, range.bottom);
    for (const Block& b : WalkPhases(data->mAmpelDauer[m_nAmpel], data->mAmpelBezugsZeit[m_nAmpel], tMin, tMax))
    {
        PaintPhaseBlock(dc, b.colour, GetPhaseBlockRect(*axes, b.upper, b.lower), data->mAmpelVoll != 0);
    }
    // The letter under the band's lower end.
    const MvRect band = GetMaxRect();
    if (!band.IsEmpty())
    {
        dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
        const MvPoint at = dc.UserToDevice(MvPoint{(band.left + band.right) / 2.0, band.bottom});
        dc.DrawTextAtDevice(MvPoint{at.x, at.y + 8.0}, GetLetter(), 6.0 * dc.GetPixelsPerPoint(), "", true, 1);
    }
}

void CWZAmpel::MoveBy(MvPoint sceneDelta, CMvView* pView)
{
    if (sceneDelta.x == 0.0 && sceneDelta.y == 0.0)
    {
        return;
    }
    const CMvAxis* axes = FindAxes();
    if (!axes)
    {
        return;
    }
    if (sceneDelta.y != 0.0)
    {
        const CMvTransf world = axes->GetWorldTransf();
        const MvPoint p0 = world.InverseTransf(MvPoint{0.0, 0.0});
        const MvPoint p1 = world.InverseTransf(sceneDelta);
        if (CKesData* data = GetKesData(); data && m_nAmpel >= 0 && m_nAmpel < CKesData::kAmpeln && p1.y != p0.y)
        {
            // The reference time is the document's: the shifted cycle is to be saved.
            data->mAmpelBezugsZeit[m_nAmpel] += p1.y - p0.y;
            data->SetModifiedFlag(TRUE);
        }
        Invalidate();
    }
    // Sideways only, in the parent's units.
    ShiftInParentUnits(MvPoint{sceneDelta.x, 0.0});
}

void CWZAmpel::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nAmpel);
        CMvRectangle::Serialize(ar);
        return;
    }
    LONG n = 0;
    ar >> n;
    if (n < 0 || n >= CKesData::kAmpeln)
    {
        MvArchive::Fail(ar);
    }
    m_nAmpel = static_cast<int>(n);
    CMvRectangle::Serialize(ar);
}
