#include "platform/kesmv/mv_fzg.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/trailer_units.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CMvFzg, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kMaxBodyCm = 100000.0;
}

CMvFzg::CMvFzg(CKesData* pData, int nFzg, const char* name) : CMvObject(pData, name), mFzg(nFzg)
{
    Build();
}

CMvFzg::~CMvFzg() = default;

void CMvFzg::SetDimensions(double lengthCm, double widthCm)
{
    mLength = std::clamp(lengthCm, 1.0, kMaxBodyCm);
    mWidth = std::clamp(widthCm, 1.0, kMaxBodyCm);
    ReBuild();
}

void CMvFzg::Build()
{
    // The document's vehicle data (metres) is the authority on the body size when the vehicle has it.
    if (const CKesData* data = GetKesData())
    {
        const CKfzDaten& kfz = data->KfzDat(mFzg);
        if (std::isfinite(kfz.mLaenge) && std::isfinite(kfz.mBreite))
        {
            mLength = std::clamp(kfz.mLaenge * 100.0, 1.0, kMaxBodyCm);
            mWidth = std::clamp(kfz.mBreite * 100.0, 1.0, kMaxBodyCm);
        }
    }
    if (mExtern)
    {
        return;
    }
    // A box whose front corners are cut, so that the heading can be seen in the plan view.
    const double hl = mLength / 2.0;
    const double hw = mWidth / 2.0;
    const double cut = std::min(mLength, mWidth) * 0.15;
    mUmriss.Clear();
    mUmriss.MoveTo(-hl, -hw);
    mUmriss.LineTo(hl - cut, -hw);
    mUmriss.LineTo(hl, -hw + cut);
    mUmriss.LineTo(hl, hw - cut);
    mUmriss.LineTo(hl - cut, hw);
    mUmriss.LineTo(-hl, hw);
    mUmriss.CloseFigure();
}

void CMvFzg::SetUmrissExtern(const CPath& outline)
{
    mExtern = outline.GetNodeCount() > 0;
    mUmriss = outline;
    ReBuild();
}

void CMvFzg::InvalidateUmriss(bool bDropExtern)
{
    if (bDropExtern)
    {
        mExtern = false;
    }
    ReBuild();
}

int CMvFzg::GetUmrissArt() const
{
    const CKesData* data = GetKesData();
    if (!mDxf || !data)
    {
        return 1;
    }
    const CString& second = data->KfzDat(mFzg).mDxfDatei2;
    return !second.IsEmpty() && mDxf->GetFileName() == second ? 2 : 1;
}

void CMvFzg::SetDxf(CMvDxf* pDxf)
{
    if (pDxf != mDxf.get())
    {
        mDxf.reset(pDxf);
    }
    Invalidate();
}

MvRect CMvFzg::GetMaxRect() const
{
    if (mDxf)
    {
        return mDxf->GetTransf().MapRects(mDxf->GetMaxRect());
    }
    return mUmriss.GetMaxRect();
}

void CMvFzg::Paint(CMvDC& dc) const
{
    CMvPaintAttr attr = GetPaintAttr();
    if (!HasWorkMode(WorkModeFilled))
    {
        attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    }
    else if (attr.GetBrushStyle() == CMvPaintAttr::BrushNull)
    {
        // Filled without a brush of its own: in the vehicle's colour.
        attr.SetBrushStyle(CMvPaintAttr::BrushSolid);
        attr.SetBgRGBColor(GetDrawFgColor());
    }
    dc.SetPaint(attr, GetDrawFgColor());
    if (mDxf)
    {
        dc.Push(mDxf->GetTransf());
        dc.DrawPath(mDxf->GetPath());
        dc.Pop();
        return;
    }
    dc.DrawPath(mUmriss);
}

void CMvFzg::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << mLength << mWidth << mExtern << (mDxf != nullptr);
        mUmriss.Serialize(ar);
        if (mDxf)
        {
            // Inline rather than as an object reference, so that no other record can claim it.
            mDxf->Serialize(ar);
        }
        return;
    }
    LONG n = 0;
    double length = 0.0;
    double width = 0.0;
    bool hasDxf = false;
    ar >> n >> length >> width >> mExtern >> hasDxf;
    MvArchive::RequireFinite(ar, {length, width});
    if (n < 0 || n > 15)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
    mLength = std::clamp(length, 1.0, kMaxBodyCm);
    mWidth = std::clamp(width, 1.0, kMaxBodyCm);
    mUmriss.Serialize(ar);
    mDxf.reset();
    if (hasDxf)
    {
        auto dxf = std::make_unique<CMvDxf>();
        dxf->Serialize(ar);
        mDxf = std::move(dxf);
    }
    Build();
}

namespace
{
CMvTrailer* FirstTrailerChild(const CMvObject* object)
{
    for (int i = 0; i < object->GetChildCount(); ++i)
    {
        if (auto* trailer = DYNAMIC_DOWNCAST(CMvTrailer, object->GetChild(i)))
        {
            return trailer;
        }
    }
    return nullptr;
}
} // namespace

std::vector<CMvTrailer*> CMvFzg::GetTrailers() const
{
    std::vector<CMvTrailer*> units;
    // The depth bound keeps a damaged tree from looping; a vehicle tows at most four units.
    for (CMvTrailer* unit = FirstTrailerChild(this); unit && units.size() < 16; unit = FirstTrailerChild(unit))
    {
        units.push_back(unit);
    }
    return units;
}

void CMvFzg::RemoveTrailers(CMvView* pView)
{
    if (!pView)
    {
        return;
    }
    // Each unit is the parent of the next: the last goes first, so that none is left without its parent.
    for (std::vector<CMvTrailer*> units = GetTrailers(); !units.empty(); units = GetTrailers())
    {
        if (!pView->Remove(units.back()))
        {
            return;
        }
    }
}

void CMvFzg::SetBremsSpurenColor()
{
    if (auto* line = DYNAMIC_DOWNCAST(CFahrlinie, GetParent()))
    {
        line->SetBremsSpurenColor();
    }
}

void CMvFzg::BuildTrailer(CMvView* pView)
{
    RemoveTrailers(pView);
    CKesData* data = GetKesData();
    if (!pView || !data)
    {
        return;
    }
    CMvObject* parent = this;
    for (const TrailerUnit& unit : TrailerUnits(data->KfzDat(mFzg), mLength))
    {
        auto* trailer = new CMvTrailer(data, mFzg, unit.name, unit.deichsel);
        trailer->SetDimensions(unit.length, unit.width, unit.front);
        trailer->SetOrigin(unit.coupling);
        // Drawn in the vehicle's colour.
        trailer->GetPaintAttr().SetFgColorIdx(CMvPaintAttr::kParentColorIdx);
        if (!pView->Add(trailer))
        {
            delete trailer;
            return;
        }
        trailer->SetParent(parent);
        parent = trailer;
    }
}
