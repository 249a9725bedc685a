#include "platform/kesmv/mv_object.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/path.h"

#include <algorithm>

IMPLEMENT_SERIAL(CMvObject, CObject, VERSIONABLE_SCHEMA | 1)

int CMvObject::IsCopyPaste = 0;

CMvObject::CMvObject() = default;

CMvObject::CMvObject(CKesData* pData, const char* name) : mData(pData), mName(name) {}

CMvObject::~CMvObject()
{
    Detach();
    Unlink();
}

bool CMvObject::SetParent(CMvObject* pParent)
{
    for (CMvObject* p = pParent; p; p = p->mParent)
    {
        if (p == this)
        {
            return false;
        }
    }
    if (mParent == pParent)
    {
        return true;
    }
    if (mParent)
    {
        mParent->RemoveChild(this);
    }
    mParent = pParent;
    if (mParent)
    {
        mParent->AddChild(this);
    }
    return true;
}

CMvObject* CMvObject::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? mChildren[static_cast<size_t>(index)] : nullptr;
}

bool CMvObject::RaiseChild(CMvObject* pChild, bool toEnd)
{
    const auto it = std::find(mChildren.begin(), mChildren.end(), pChild);
    if (it == mChildren.end() || it + 1 == mChildren.end())
    {
        return false;
    }
    if (toEnd)
    {
        std::rotate(it, it + 1, mChildren.end());
    }
    else
    {
        std::iter_swap(it, it + 1);
    }
    return true;
}

void CMvObject::Attach()
{
    Invalidate();
    if (mData == nullptr || m3DStatus == Status3D::Attached)
    {
        return;
    }
    m3DStatus = Status3D::Attached;
    mData->mMvObjekteNeu.insert(this);
}

void CMvObject::Detach()
{
    if (m3DStatus == Status3D::Attached)
    {
        LeaveSets3D();
    }
    m3DStatus = Status3D::NotShown;
}

void CMvObject::LeaveSets3D()
{
    if (mData == nullptr)
    {
        return;
    }
    mData->mMvObjekteGeaendert.erase(this);
    // An object announced but not taken in yet has no record to drop.
    if (mData->mMvObjekteNeu.erase(this) == 0)
    {
        mData->mMvObjekteGeloescht.insert(this);
    }
}

void CMvObject::UpdateStatus3D(bool bShow)
{
    if (mData == nullptr || (!bShow && m3DStatus == Status3D::NotShown))
    {
        return;
    }
    if (!ShouldRenderAs2DObject())
    {
        if (m3DStatus == Status3D::Attached)
        {
            LeaveSets3D();
        }
        m3DStatus = Status3D::Hidden;
        return;
    }
    if (m3DStatus == Status3D::Attached)
    {
        mData->mMvObjekteGeaendert.insert(this);
        return;
    }
    Attach();
}

void CMvObject::Unlink()
{
    if (mParent)
    {
        mParent->RemoveChild(this);
        mParent = nullptr;
    }
    for (CMvObject* child : mChildren)
    {
        child->mParent = nullptr;
    }
    mChildren.clear();
}

void CMvObject::RemoveChild(CMvObject* pChild)
{
    mChildren.erase(std::remove(mChildren.begin(), mChildren.end(), pChild), mChildren.end());
}

CMvTransf CMvObject::GetWorldTransf() const
{
    CMvTransf t = mTransf;
    for (const CMvObject* p = mParent; p; p = p->mParent)
    {
        t = t.Combined(p->mTransf);
    }
    return t;
}

CMvTransf CMvObject::GetWorldTransfUntilReference(const CMvObject* reference) const
{
    CMvTransf t = mTransf;
    for (const CMvObject* p = mParent; p != nullptr && p != reference; p = p->mParent)
    {
        t = t.Combined(p->mTransf);
    }
    return t;
}

MvPoint CMvObject::DirectWorldTransf(MvPoint local) const
{
    MvPoint p = local;
    for (const CMvObject* o = this; o; o = o->mParent)
    {
        p = o->mTransf.DirectTransf(p);
    }
    return p;
}

MvPoint CMvObject::InverseWorldTransf(MvPoint world) const
{
    std::vector<const CMvObject*> chain;
    for (const CMvObject* o = this; o; o = o->mParent)
    {
        chain.push_back(o);
    }
    MvPoint p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        p = (*it)->mTransf.InverseTransf(p);
    }
    return p;
}

void CMvObject::SetEvent(int nEvent, MvEventCallback callback)
{
    if (nEvent >= 0 && nEvent < EventCount)
    {
        mEvents[static_cast<size_t>(nEvent)] = std::move(callback);
    }
}

bool CMvObject::FireEvent(int nEvent, CMvView* pView)
{
    if (nEvent < 0 || nEvent >= EventCount || !mEvents[static_cast<size_t>(nEvent)])
    {
        return false;
    }
    // A copy, so that a callback may rebind or drop the event while it runs.
    MvEventCallback callback = mEvents[static_cast<size_t>(nEvent)];
    callback(pView, this);
    return true;
}

COLORREF CMvObject::GetDrawFgColor() const
{
    const CMvObject* o = this;
    // The depth bound keeps a chain of parent-coloured objects cheap; trees are shallow.
    for (int depth = 0; depth < 64 && o->mPaint.GetFgColorIdx() == CMvPaintAttr::kParentColorIdx && o->mParent; ++depth)
    {
        o = o->mParent;
    }
    // Vehicle colour ids take the vehicle's colour as the document data holds it.
    const int idx = o->mPaint.GetFgColorIdx();
    if (o->mData && idx >= static_cast<int>(KES_COLOR_FZG_FIRST) &&
        idx < static_cast<int>(KES_COLOR_FZG_FIRST) + CKesData::kFahrzeuge)
    {
        return o->mData->GetColor(static_cast<UINT>(idx));
    }
    return o->mPaint.GetFgRGBColor();
}

void CMvObject::SetRotationKeepingLocalCentrePoint(double radians)
{
    const MvRect own = GetMaxRect();
    const MvPoint centre =
        own.IsEmpty() ? MvPoint{} : MvPoint{(own.left + own.right) / 2.0, (own.top + own.bottom) / 2.0};
    const MvPoint before = mTransf.DirectTransf(centre);
    mTransf.SetRotation(radians);
    const MvPoint after = mTransf.DirectTransf(centre);
    const MvPoint origin = mTransf.GetOrigin();
    mTransf.SetOrigin(origin.x + before.x - after.x, origin.y + before.y - after.y);
}

MvRect CMvObject::GetWorldMaxRect() const
{
    MvRect r;
    const MvRect own = GetMaxRect();
    if (!own.IsEmpty())
    {
        const CMvTransf world = GetWorldTransf();
        r.Include(world.MapRects(own));
    }
    for (const CMvObject* child : mChildren)
    {
        if (child->IsVisible())
        {
            r.Include(child->GetWorldMaxRect());
        }
    }
    return r;
}

void CMvObject::Serialize(CArchive& ar)
{
    // Version 2 adds the values the object's 3D counterpart is made from; older records read today's defaults.
    const WORD version = MvArchive::Version(ar, 2);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mObjId) << mName << mVisible << static_cast<DWORD>(mWorkMode) << mBackground
           << static_cast<LONG>(mLayer) << mShowIn3D << static_cast<LONG>(mId3D);
    }
    else
    {
        LONG id = 0, layer = 0, id3D = 0;
        DWORD workMode = 0;
        ar >> id >> mName >> mVisible >> workMode >> mBackground >> layer >> mShowIn3D >> id3D;
        mObjId = static_cast<int>(id);
        mWorkMode = workMode;
        mLayer = static_cast<int>(layer);
        mId3D = static_cast<int>(id3D);
    }
    mTransf.Serialize(ar);
    mPaint.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m3DType) << mElevation << mHeight << mWidth << mAmbient << mBrightness << mModelFile;
    }
    else if (version >= 2)
    {
        LONG type = 0;
        double values[5] = {};
        CString model;
        ar >> type >> values[0] >> values[1] >> values[2] >> values[3] >> values[4] >> model;
        MvArchive::RequireFinite(ar, {values[0], values[1], values[2], values[3], values[4]});
        m3DType = static_cast<int>(type);
        mElevation = values[0];
        mHeight = values[1];
        mWidth = values[2];
        mAmbient = values[3];
        mBrightness = values[4];
        mModelFile = model;
    }
}

MvPoint CMvObject::SceneDeltaToParent(MvPoint sceneDelta) const
{
    if (!mParent)
    {
        return sceneDelta;
    }
    const CMvTransf world = mParent->GetWorldTransf();
    const MvPoint a = world.InverseTransf(MvPoint{0.0, 0.0});
    const MvPoint b = world.InverseTransf(sceneDelta);
    return MvPoint{b.x - a.x, b.y - a.y};
}

void CMvObject::AppendPathContours(const CPath& path, std::vector<MvPoint>& points,
                                   std::vector<MvContour>& contours) const
{
    const CMvTransf world = GetWorldTransf();
    bool open = false;
    for (const CPath::Node& node : path.GetNodes())
    {
        if (!CPath::IsDrawn(node.kind))
        {
            continue;
        }
        const int kind = node.kind & ~CPath::CLOSEFIGURE;
        if (kind == CPath::MOVETO || !open)
        {
            contours.push_back(MvContour{0, static_cast<int>(points.size())});
            open = true;
        }
        points.push_back(world.DirectTransf(MvPoint{node.x, node.y}));
        ++contours.back().count;
        if ((node.kind & CPath::CLOSEFIGURE) != 0)
        {
            contours.back().count = -contours.back().count;
            open = false;
        }
    }
}
