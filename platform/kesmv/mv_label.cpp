#include "platform/kesmv/mv_label.h"
#include "platform/basilo/kes_messages.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_SERIAL(CMvLabel, CMvRectangle, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMvFzgLabel, CMvLabel, VERSIONABLE_SCHEMA | 1)

namespace
{
// Colour index of vehicle 0 in the document's colour table.
constexpr UINT kFzgColorIdx = KES_COLOR_FZG_FIRST;
} // namespace

CMvLabel::CMvLabel()
{
    // Labels are texts, not frames: no outline unless asked, centred.
    GetPaintAttr().SetPenStyle(CMvPaintAttr::PenNull);
    GetPaintAttr().SetAlign(1);
}

CMvLabel::CMvLabel(CKesData* pData, const char* name) : CMvRectangle(pData, name)
{
    GetPaintAttr().SetPenStyle(CMvPaintAttr::PenNull);
    GetPaintAttr().SetAlign(1);
}

void CMvLabel::SetText(const char* text, bool bByUser)
{
    const CString next(text ? text : "");
    const bool changed = next != mText;
    mText = next;
    Invalidate();
    if (bByUser && changed && mOnTextChanged)
    {
        mOnTextChanged(this, mText);
    }
}

double CMvLabel::TextPixelHeight(const CMvDC& dc) const
{
    if (GetPaintAttr().GetScaleToFit())
    {
        const MvRect r = GetMaxRect();
        if (r.IsEmpty())
        {
            return 0.0;
        }
        const MvPoint a = dc.UserToDevice(MvPoint{r.left, r.bottom});
        const MvPoint b = dc.UserToDevice(MvPoint{r.left, r.top});
        return std::abs(b.y - a.y) * std::clamp(mFontScale, 0.0, 1.0);
    }
    return GetPaintAttr().GetFontSize() * dc.GetPixelsPerPoint();
}

double CMvLabel::MeasureTextWidth(const CMvDC& dc) const
{
    return dc.MeasureText(DisplayText(), TextPixelHeight(dc), mFontName, mBold);
}

void CMvLabel::Paint(CMvDC& dc) const
{
    CMvRectangle::Paint(dc);
    const MvRect r = GetMaxRect();
    if (r.IsEmpty())
    {
        return;
    }
    const int align = GetPaintAttr().GetAlign() & CMvPaintAttr::kAlignMask;
    const double y = (r.top + r.bottom) / 2.0;
    MvPoint at{r.left, y};
    if (align == 1)
    {
        at.x = (r.left + r.right) / 2.0;
    }
    else if (align == 2)
    {
        at.x = r.right;
    }
    // A small inset keeps side-aligned texts off the rectangle's edge.
    MvPoint device = dc.UserToDevice(at);
    device.x += align == 0 ? 3.0 : (align == 2 ? -3.0 : 0.0);
    CMvPaintAttr attr = GetPaintAttr();
    dc.SetPaint(attr, TextColor());
    dc.DrawTextAtDevice(device, DisplayText(), TextPixelHeight(dc), mFontName, mBold, align);
}

void CMvLabel::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvRectangle::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mText << mFontName << mFontScale << mLastFontSize << mBold << mFixedSize << mLayoutLabel;
        return;
    }
    ar >> mText >> mFontName >> mFontScale >> mLastFontSize >> mBold >> mFixedSize >> mLayoutLabel;
    MvArchive::RequireFinite(ar, {mFontScale, mLastFontSize});
}

CMvFzgLabel::CMvFzgLabel(CKesData* pData, int nFzg, const char* word)
    : CMvLabel(pData, ""), mFzg(std::clamp(nFzg, 0, CKesData::kFahrzeuge - 1))
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %d", word ? word : "", mFzg + 1);
    SetText(text);
}

COLORREF CMvFzgLabel::TextColor() const
{
    const CKesData* data = GetKesData();
    return data ? data->GetColor(kFzgColorIdx + static_cast<UINT>(mFzg)) : GetDrawFgColor();
}

void CMvFzgLabel::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvLabel::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg);
        return;
    }
    LONG n = 0;
    ar >> n;
    if (n < 0 || n >= CKesData::kFahrzeuge)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
}
