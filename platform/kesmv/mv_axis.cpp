#include "platform/kesmv/mv_axis.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CMvAxis, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// Grid lines are drawn in a light grey under the curves.
constexpr COLORREF kGridColor = 0x00D8D8D8;
// More ticks than this along one axis are not drawn (a range far too wide for its step).
constexpr double kMaxTicks = 400.0;
// Device pixels between an axis line and its tick labels.
constexpr double kLabelGap = 6.0;

CDRect Ordered(const CDRect& r)
{
    CDRect o = r;
    if (o.left > o.right)
    {
        std::swap(o.left, o.right);
    }
    if (o.top > o.bottom)
    {
        std::swap(o.top, o.bottom);
    }
    return o;
}

// The fewest decimals that show every multiple of the step exactly (2.5 needs one, 0.05 two).
int DecimalsFor(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
    {
        return 0;
    }
    for (int d = 0; d < 6; ++d)
    {
        const double scaled = step * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
        {
            return d;
        }
    }
    return 6;
}

// The first multiple of step at or above a value, so that ticks stand on round numbers.
double FirstTick(double from, double step)
{
    return std::ceil(from / step - 1e-9) * step;
}

// The ticks of one axis: the multiples of step from the first at or above `from` up to `to`; none when off.
std::vector<double> Ticks(bool on, double from, double to, double step)
{
    std::vector<double> ticks;
    if (!on)
    {
        return ticks;
    }
    const double first = FirstTick(from, step);
    const int count = MvPointsUpTo(first, to + 1e-9, step, static_cast<int>(kMaxTicks) + 2);
    for (int i = 0; i < count; ++i)
    {
        ticks.push_back(first + i * step);
    }
    return ticks;
}
} // namespace

MvRect CDRect::ToMvRect() const
{
    MvRect r;
    r.Include(MvPoint{left, top});
    r.Include(MvPoint{right, bottom});
    return r;
}

CMvAxis::CMvAxis() = default;

CMvAxis::CMvAxis(CKesData* pData, const char* name) : CMvObject(pData, name) {}

void CMvAxis::SetStep(double dx, double dy)
{
    mStep = MvPoint{std::abs(dx), std::abs(dy)};
}

double CMvAxis::NiceStep(double span, double ticks)
{
    span = std::abs(span);
    if (!(span > 0.0) || !std::isfinite(span) || !(ticks > 0.0))
    {
        return 1.0;
    }
    const double raw = span / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
    {
        if (m * magnitude >= raw * (1.0 - 1e-9))
        {
            return m * magnitude;
        }
    }
    return 10.0 * magnitude;
}

void CMvAxis::CalcBestSteps(const CDRect& range, double marginPercent)
{
    CDRect r = Ordered(range);
    if (!std::isfinite(r.left) || !std::isfinite(r.right) || !std::isfinite(r.top) || !std::isfinite(r.bottom))
    {
        return;
    }
    if (r.Width() == 0.0)
    {
        r.left -= 0.5, r.right += 0.5;
    }
    if (r.Height() == 0.0)
    {
        r.top -= 0.5, r.bottom += 0.5;
    }
    const double mx = r.Width() * marginPercent / 100.0;
    const double my = r.Height() * marginPercent / 100.0;
    r.left -= mx, r.right += mx, r.top -= my, r.bottom += my;
    mRange = r;
    mStep = MvPoint{NiceStep(r.Width(), 8.0), NiceStep(r.Height(), 8.0)};
    Invalidate();
}

CMvTransf CMvAxis::RangeToClipTransf() const
{
    const double sx = mRange.Width() != 0.0 ? mClip.Width() / mRange.Width() : 1.0;
    const double sy = mRange.Height() != 0.0 ? mClip.Height() / mRange.Height() : 1.0;
    return CMvTransf(MvPoint{mClip.left - mRange.left * sx, mClip.top - mRange.top * sy}, 0.0, sx, sy);
}

void CMvAxis::SetLegends(double xPos, double yPos, const char* xLegend, double yxPos, double yyPos, const char* yLegend)
{
    mLegendXPos = MvPoint{xPos, yPos};
    mLegendYPos = MvPoint{yxPos, yyPos};
    mLegendX = xLegend ? xLegend : "";
    mLegendY = yLegend ? yLegend : "";
    Invalidate();
}

void CMvAxis::FormatAxisCoordX(CString& text, double x) const
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", DecimalsFor(mStep.x), x == 0.0 ? 0.0 : x);
    text = buf;
}

void CMvAxis::FormatAxisCoordY(CString& text, double y) const
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", DecimalsFor(mStep.y), y == 0.0 ? 0.0 : y);
    text = buf;
}

void CMvAxis::Paint(CMvDC& dc) const
{
    const CDRect r = Ordered(mRange);
    if (r.Width() <= 0.0 || r.Height() <= 0.0)
    {
        return;
    }
    const bool ticksX = mStep.x > 0.0 && r.Width() / mStep.x <= kMaxTicks;
    const bool ticksY = mStep.y > 0.0 && r.Height() / mStep.y <= kMaxTicks;
    CMvPaintAttr gridPen;
    gridPen.SetPenWidth(1);
    if (GetShowGitter())
    {
        dc.SetPaint(gridPen, kGridColor);
        for (double x : Ticks(ticksX, r.left, r.right, mStep.x))
        {
            dc.DrawLine(MvPoint{x, r.top}, MvPoint{x, r.bottom});
        }
        for (double y : Ticks(ticksY, r.top, r.bottom, mStep.y))
        {
            dc.DrawLine(MvPoint{r.left, y}, MvPoint{r.right, y});
        }
    }
    const COLORREF fg = GetDrawFgColor();
    CMvPaintAttr pen = GetPaintAttr();
    pen.SetBrushStyle(CMvPaintAttr::BrushNull);
    dc.SetPaint(pen, fg);
    const double textPx = GetPaintAttr().GetFontSize() * dc.GetPixelsPerPoint();
    CString label;
    if (GetPaintAxisX())
    {
        dc.DrawLine(MvPoint{r.left, r.top}, MvPoint{r.right, r.top});
        for (double x : Ticks(ticksX, r.left, r.right, mStep.x))
        {
            MvPoint d = dc.UserToDevice(MvPoint{x, r.top});
            FormatAxisCoordX(label, std::abs(x) < mStep.x * 1e-9 ? 0.0 : x);
            dc.DrawTextAtDevice(MvPoint{d.x, d.y + kLabelGap + textPx / 2.0}, label, textPx, mFontName, false, 1);
        }
    }
    if (GetPaintAxisY())
    {
        dc.DrawLine(MvPoint{r.left, r.top}, MvPoint{r.left, r.bottom});
        for (double y : Ticks(ticksY, r.top, r.bottom, mStep.y))
        {
            MvPoint d = dc.UserToDevice(MvPoint{r.left, y});
            FormatAxisCoordY(label, std::abs(y) < mStep.y * 1e-9 ? 0.0 : y);
            dc.DrawTextAtDevice(MvPoint{d.x - kLabelGap, d.y}, label, textPx, mFontName, false, 2);
        }
    }
    // The box around the range closes the diagram on the top and right.
    dc.DrawLine(MvPoint{r.right, r.top}, MvPoint{r.right, r.bottom});
    dc.DrawLine(MvPoint{r.left, r.bottom}, MvPoint{r.right, r.bottom});
    const double legendPx = textPx * 1.1;
    const MvPoint lx{r.left + r.Width() * mLegendXPos.x / 100.0, r.top + r.Height() * mLegendXPos.y / 100.0};
    dc.DrawTextAt(lx, mLegendX, legendPx, mFontName, true, 1);
    const MvPoint ly{r.left + r.Width() * mLegendYPos.x / 100.0, r.top + r.Height() * mLegendYPos.y / 100.0};
    if (mYCaptionLeft)
    {
        // Turned upright beside the axis, left of its tick labels.
        MvPoint d = dc.UserToDevice(ly);
        const double labelWidth = dc.MeasureText("0000.0", textPx, mFontName, false);
        d.x = std::min(d.x, dc.UserToDevice(MvPoint{r.left, r.top}).x - kLabelGap * 2.0 - labelWidth);
        dc.DrawTextAtDevice(d, mLegendY, legendPx, mFontName, true, 1, 90.0);
    }
    else
    {
        dc.DrawTextAt(ly, mLegendY, legendPx, mFontName, true, 1, 90.0);
    }
}

void CMvAxis::PaintToList(CMvList& list, CMvObject* group) const
{
    const CDRect r = Ordered(mRange);
    if (r.Width() <= 0.0 || r.Height() <= 0.0)
    {
        return;
    }
    const CMvTransf world = GetWorldTransf();
    const CString name = GetName().IsEmpty() ? CString("Achsen") : GetName();
    auto addLine = [&](MvPoint a, MvPoint b)
    {
        auto* line = new CMvRectangle(nullptr, name);
        CPath path;
        const MvPoint wa = world.DirectTransf(a);
        const MvPoint wb = world.DirectTransf(b);
        path.MoveTo(wa.x, wa.y);
        path.LineTo(wb.x, wb.y);
        line->SetPath(path);
        line->SetParent(group);
        list.Add(line);
    };
    // Text height in world units: a share of the axes' height on the page.
    const MvRect page = world.MapRects(r.ToMvRect());
    const double h = page.Height() * 0.025;
    auto addText = [&](MvPoint at, const CString& text)
    {
        auto* label = new CMvLabel(nullptr, name);
        label->SetRect(at.x - h * text.GetLength() * 0.3, at.y + h / 2.0, at.x + h * text.GetLength() * 0.3,
                       at.y - h / 2.0);
        label->SetText(text);
        label->SetParent(group);
        list.Add(label);
    };
    addLine(MvPoint{r.left, r.top}, MvPoint{r.right, r.top});
    addLine(MvPoint{r.left, r.top}, MvPoint{r.left, r.bottom});
    addLine(MvPoint{r.right, r.top}, MvPoint{r.right, r.bottom});
    addLine(MvPoint{r.left, r.bottom}, MvPoint{r.right, r.bottom});
    const bool ticksX = mStep.x > 0.0 && r.Width() / mStep.x <= kMaxTicks;
    const bool ticksY = mStep.y > 0.0 && r.Height() / mStep.y <= kMaxTicks;
    CString label;
    for (double x : Ticks(ticksX, r.left, r.right, mStep.x))
    {
        FormatAxisCoordX(label, std::abs(x) < mStep.x * 1e-9 ? 0.0 : x);
        const MvPoint at = world.DirectTransf(MvPoint{x, r.top});
        addText(MvPoint{at.x, at.y - 1.5 * h}, label);
    }
    for (double y : Ticks(ticksY, r.top, r.bottom, mStep.y))
    {
        FormatAxisCoordY(label, std::abs(y) < mStep.y * 1e-9 ? 0.0 : y);
        const MvPoint at = world.DirectTransf(MvPoint{r.left, y});
        addText(MvPoint{at.x - h * (label.GetLength() * 0.3 + 0.5), at.y}, label);
    }
    addText(world.DirectTransf(
                MvPoint{r.left + r.Width() * mLegendXPos.x / 100.0, r.top + r.Height() * mLegendXPos.y / 100.0}),
            mLegendX);
    addText(world.DirectTransf(
                MvPoint{r.left + r.Width() * mLegendYPos.x / 100.0, r.top + r.Height() * mLegendYPos.y / 100.0}),
            mLegendY);
}

void CMvAxis::Serialize(CArchive& ar)
{
    // Version 2 keeps whether the range follows the curves.
    const WORD version = MvArchive::Version(ar, 2);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mRange.left << mRange.top << mRange.right << mRange.bottom << mStep.x << mStep.y << mClip.left
           << mClip.top << mClip.right << mClip.bottom << mShowGitter << static_cast<LONG>(mPaintX)
           << static_cast<LONG>(mPaintY) << mLegendX << mLegendY << mLegendXPos.x << mLegendXPos.y << mLegendYPos.x
           << mLegendYPos.y << mFixPos.x << mFixPos.y << mTextPos.x << mTextPos.y << mYCaptionLeft << mFontName
           << mAutoRange;
        return;
    }
    LONG paintX = 1, paintY = 1;
    ar >> mRange.left >> mRange.top >> mRange.right >> mRange.bottom >> mStep.x >> mStep.y >> mClip.left >> mClip.top >>
        mClip.right >> mClip.bottom >> mShowGitter >> paintX >> paintY >> mLegendX >> mLegendY >> mLegendXPos.x >>
        mLegendXPos.y >> mLegendYPos.x >> mLegendYPos.y >> mFixPos.x >> mFixPos.y >> mTextPos.x >> mTextPos.y >>
        mYCaptionLeft >> mFontName;
    mAutoRange = true;
    if (version >= 2)
    {
        ar >> mAutoRange;
    }
    MvArchive::RequireFinite(ar, {mRange.left, mRange.top, mRange.right, mRange.bottom, mStep.x, mStep.y, mClip.left,
                                  mClip.top, mClip.right, mClip.bottom, mLegendXPos.x, mLegendXPos.y, mLegendYPos.x,
                                  mLegendYPos.y, mFixPos.x, mFixPos.y, mTextPos.x, mTextPos.y});
    mPaintX = paintX != 0;
    mPaintY = paintY != 0;
    mStep = MvPoint{std::abs(mStep.x), std::abs(mStep.y)};
}
