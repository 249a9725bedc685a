#include "platform/kesmv/mv_view.h"

#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_draw_tool.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_preview_view.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/document.h"
#include "platform/mfc/file_dialog.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

IMPLEMENT_DYNAMIC(CMvView, CScrollView)

BEGIN_MESSAGE_MAP(CMvView, CScrollView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(UM_GEODAT_CHANGED, &CMvView::OnGeoDatMessage)
ON_MESSAGE(UM_WZDAT_CHANGED, &CMvView::OnWZDatMessage)
ON_MESSAGE(UM_UPA_CHANGED, &CMvView::OnUPaMessage)
ON_MESSAGE(UM_TIME_CHANGED, &CMvView::OnTimeMessage)
END_MESSAGE_MAP()

CMvView::CMvView() = default;

CMvView::~CMvView()
{
    if (mList && mList->GetView() == this)
    {
        mList->SetView(nullptr);
    }
    SetPrtOptDlg(nullptr);
}

CMvFrame* CMvView::GetFrame() const
{
    return DYNAMIC_DOWNCAST(CMvFrame, GetParentFrame());
}

int CMvView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScrollView::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    if (CKesData* data = GetKesData())
    {
        data->RegisterBroadcastWnd(this);
        mRegistered = true;
    }
    return 0;
}

void CMvView::OnDestroy()
{
    // The document's list outlives the view; it must not keep pointing at it. The document may go with its last
    // view before this view is deleted, so the destructor must not reach the list again.
    if (CMvList* list = GetMvList(); list && list->GetView() == this)
    {
        list->SetView(nullptr);
    }
    mList = nullptr;
    if (CKesData* data = GetKesData(); data && mRegistered)
    {
        data->UnregisterBroadcastWnd(this);
        mRegistered = false;
    }
    CScrollView::OnDestroy();
}

void CMvView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    SetClientSize(cx, cy);
}

void CMvView::OnInitialUpdate()
{
    SetScrollSizes(MM_TEXT, CSize(100, 100));
    CRect client;
    GetClientRect(&client);
    SetClientSize(client.Width(), client.Height());
    InitialUpdate();
    CScrollView::OnInitialUpdate();
}

void CMvView::OnDraw(CDC* pDC)
{
    cairo_t* cr = pDC ? pDC->GetCairoContext() : nullptr;
    if (!cr)
    {
        return;
    }
    CRect client;
    GetClientRect(&client);
    SetClientSize(client.Width(), client.Height());
    cairo_save(cr);
    cairo_identity_matrix(cr);
    Render(cr);
    cairo_restore(cr);
}

void CMvView::OnGlobalGeoDatChanged(int n)
{
    CMvList* list = GetMvList();
    if (!list)
    {
        return;
    }
    int pos = 0;
    while (CMvObject* o = list->GetNextKindOf(pos, RUNTIME_CLASS(CMvFzg)))
    {
        auto* fzg = static_cast<CMvFzg*>(o);
        if (fzg->GetFzgNr() != n)
        {
            continue;
        }
        fzg->ReBuild();
        // Wheels and lamps take their places from the body.
        for (int c = 0; c < fzg->GetChildCount(); ++c)
        {
            fzg->GetChild(c)->ReBuild();
        }
    }
    mNeedsRepaint = true;
}

LRESULT CMvView::OnGeoDatMessage(WPARAM wParam, LPARAM)
{
    OnGlobalGeoDatChanged(static_cast<int>(wParam));
    RedrawIfWindow();
    return 0;
}

LRESULT CMvView::OnWZDatMessage(WPARAM wParam, LPARAM)
{
    GlobalWZDatChanged(static_cast<int>(wParam));
    RedrawIfWindow();
    return 0;
}

LRESULT CMvView::OnUPaMessage(WPARAM wParam, LPARAM)
{
    GlobalUPaChanged(static_cast<int>(wParam));
    RedrawIfWindow();
    return 0;
}

LRESULT CMvView::OnTimeMessage(WPARAM, LPARAM)
{
    TimeChanged();
    RedrawIfWindow();
    return 0;
}

void CMvView::RedrawIfWindow()
{
    if (GetSafeHwnd())
    {
        Invalidate(FALSE);
    }
}

CMvObject* CMvView::GetRootObj() const
{
    const CMvList* list = GetMvList();
    return list ? list->GetRoot() : nullptr;
}

CMvObject* CMvView::GetBackgroundObj() const
{
    if (mBackground)
    {
        return mBackground;
    }
    const CMvList* list = GetMvList();
    int pos = 0;
    return list ? list->GetNextKindOf(pos, RUNTIME_CLASS(CMvGrid)) : nullptr;
}

void CMvView::InitialUpdate()
{
    CMvList* list = GetMvList();
    if (!list)
    {
        return;
    }
    list->SetView(this);
    if (!list->GetRoot())
    {
        list->SetRoot(CreateRoot());
    }
    InitObjects(list->GetCount() == 0 ? 1 : 0);
    mNeedsRepaint = true;
}

CMvObject* CMvView::CreateRoot()
{
    return new CMvObject(mData, "Root");
}

void CMvView::TimeChanged()
{
    if (CMvList* list = GetMvList())
    {
        for (int i = 0; i < list->GetCount(); ++i)
        {
            list->GetAt(i)->OnTimeChanged(this);
        }
    }
    mNeedsRepaint = true;
}

bool CMvView::Add(CMvObject* pObj, CMvObject* pRef)
{
    (void)pRef;
    CMvList* list = GetMvList();
    if (!list || !list->Add(pObj))
    {
        return false;
    }
    InvalObj(pObj);
    if (CMvView* view3d = Get3DView())
    {
        if (pObj->GetObjId() == 0)
        {
            int id = kFirstFreeObjId;
            for (int i = 0; i < list->GetCount(); ++i)
            {
                id = std::max(id, list->GetAt(i)->GetObjId() + 1);
            }
            pObj->SetObjId(id);
        }
        view3d->SendMessage(UM_3D_OBJECT_ADDED, 0, pObj->GetObjId());
    }
    return true;
}

bool CMvView::Remove(CMvObject* pObj)
{
    CMvList* list = GetMvList();
    if (!pObj || !list || !list->Contains(pObj))
    {
        return false;
    }
    // The 3D object still reads its 2D object while it goes.
    if (pObj->GetID_3D() > 0)
    {
        Delete3DObject(pObj->GetID_3D());
    }
    std::erase_if(mUndoRecords, [pObj](const MvUndoRecord& record) { return record.obj == pObj; });
    pObj->SetWorkMode(CMvObject::WorkModeHidden);
    Deselect(pObj);
    if (mBackground == pObj)
    {
        mBackground = nullptr;
    }
    mNeedsRepaint = true;
    return list->Remove(pObj, true);
}

void CMvView::NewUndoRecord(int kind, CMvObject* pObj)
{
    if (mUndoRecords.size() == kUndoRecords)
    {
        mUndoRecords.erase(mUndoRecords.begin());
    }
    mUndoRecords.push_back(MvUndoRecord{kind, pObj});
}

CMvView* CMvView::Get3DView() const
{
    CDocument* document = GetDocument();
    if (document == nullptr)
    {
        return nullptr;
    }
    POSITION pos = document->GetFirstViewPosition();
    while (pos)
    {
        auto* view = dynamic_cast<CMvView*>(document->GetNextView(pos));
        if (view != nullptr && view != this && view->Is3DView() && view->GetSafeHwnd() != nullptr)
        {
            return view;
        }
    }
    return nullptr;
}

int CMvView::Delete3DObject(int id)
{
    CMvView* view3d = Get3DView();
    return view3d != nullptr ? static_cast<int>(view3d->SendMessage(UM_3D_OBJECT_DELETED, 0, id)) : 0;
}

void CMvView::Tell3DView(CMvObject* pObj, UINT message, bool withChildren)
{
    pObj->UpdateStatus3D(false);
    if (pObj->GetID_3D() > 0)
    {
        if (CMvView* view3d = Get3DView())
        {
            view3d->SendMessage(message, 0, pObj->GetID_3D());
        }
    }
    if (withChildren)
    {
        for (int i = 0; i < pObj->GetChildCount(); ++i)
        {
            Tell3DView(pObj->GetChild(i), message, true);
        }
    }
}

void CMvView::InvalObj(CMvObject* pObj)
{
    if (pObj)
    {
        pObj->Invalidate();
        mNeedsRepaint = true;
        RedrawIfWindow();
    }
}

bool CMvView::Select(CMvObject* pObj, int bAdd)
{
    if (!pObj || !pObj->IsVisible() || pObj->HasWorkMode(CMvObject::WorkModeNoSelect))
    {
        return false;
    }
    if (!bAdd)
    {
        mSelection.clear();
    }
    if (!IsSelected(pObj))
    {
        mSelection.push_back(pObj);
    }
    DropStaleRotationHandle();
    mNeedsRepaint = true;
    return true;
}

void CMvView::AddToSelection(CMvObject* pObj)
{
    if (pObj && !IsSelected(pObj))
    {
        mSelection.push_back(pObj);
    }
    DropStaleRotationHandle();
}

void CMvView::Deselect(CMvObject* pObj)
{
    mSelection.erase(std::remove(mSelection.begin(), mSelection.end(), pObj), mSelection.end());
    DropStaleRotationHandle();
    mNeedsRepaint = true;
}

void CMvView::DeselectAll()
{
    mSelection.clear();
    DropStaleRotationHandle();
    mNeedsRepaint = true;
}

bool CMvView::IsSelected(const CMvObject* pObj) const
{
    return std::find(mSelection.begin(), mSelection.end(), pObj) != mSelection.end();
}

CMvObject* CMvView::GetSingleSelection() const
{
    return mSelection.size() == 1 ? mSelection.front() : nullptr;
}

bool CMvView::MoveObject(CMvObject* pObj, MvPoint delta)
{
    if (!pObj || pObj->HasWorkMode(CMvObject::WorkModeNoMove))
    {
        return false;
    }
    pObj->MoveBy(delta, this);
    InvalObj(pObj);
    pObj->FireEvent(CMvObject::EventMoved, this);
    Tell3DView(pObj, UM_3D_OBJECT_REFRESH, true);
    // The view's objects are the document's stored lists: a moved one is a change of the case.
    if ((delta.x != 0.0 || delta.y != 0.0) && IsCaseObject(pObj))
    {
        MarkCaseChanged();
    }
    return true;
}

bool CMvView::RotateObject(CMvObject* pObj, double angle)
{
    if (!pObj || pObj->HasWorkMode(CMvObject::WorkModeNoRotate))
    {
        return false;
    }
    pObj->SetRotation(pObj->GetRotation() + angle);
    InvalObj(pObj);
    pObj->FireEvent(CMvObject::EventTurned, this);
    Tell3DView(pObj, UM_3D_OBJECT_REFRESH, true);
    if (angle != 0.0 && IsCaseObject(pObj))
    {
        MarkCaseChanged();
    }
    return true;
}

void CMvView::MarkCaseChanged()
{
    if (CKesData* data = GetKesData())
    {
        data->SetModifiedFlag(TRUE);
    }
}

bool CMvView::DeleteRequest(CMvObject* pObj)
{
    if (!pObj || pObj->HasWorkMode(CMvObject::WorkModeNoDelete))
    {
        return false;
    }
    // The callback sees the object before it goes.
    pObj->FireEvent(CMvObject::EventDelete, this);
    if (!Remove(pObj))
    {
        return false;
    }
    MarkCaseChanged();
    return true;
}

bool CMvView::ChangeAttributes(CMvObject* pObj, const CMvPaintAttr& attr)
{
    if (!pObj || pObj->HasWorkMode(CMvObject::WorkModeNoProperties))
    {
        return false;
    }
    pObj->SetPaintAttr(attr);
    InvalObj(pObj);
    pObj->FireEvent(CMvObject::EventAttrChanged, this);
    Tell3DView(pObj, UM_3D_OBJECT_CHANGED, false);
    MarkCaseChanged();
    return true;
}

void CMvView::SetScaleLimits(double minPixelsPerCm, double maxPixelsPerCm)
{
    mLimitMin = minPixelsPerCm;
    mLimitMax = maxPixelsPerCm;
    if (minPixelsPerCm > 0.0 && maxPixelsPerCm >= minPixelsPerCm)
    {
        mMinScale = minPixelsPerCm;
        mMaxScale = maxPixelsPerCm;
        ApplyScale();
    }
}

void CMvView::SetViewScale(double pixelsPerCm)
{
    SaveRotationHandlePos();
    mPixelsPerCm = pixelsPerCm;
    ApplyScale();
}

void CMvView::SaveViewTransf()
{
    if (mViewHistory.size() == kViewHistory)
    {
        mViewHistory.erase(mViewHistory.begin());
    }
    mViewHistory.emplace_back(mPixelsPerCm, mCentre);
}

bool CMvView::RetrieveLastViewTransf()
{
    if (mViewHistory.empty())
    {
        return false;
    }
    SaveRotationHandlePos();
    mPixelsPerCm = mViewHistory.back().first;
    mCentre = mViewHistory.back().second;
    mViewHistory.pop_back();
    ApplyScale();
    RedrawIfWindow();
    return true;
}

void CMvView::Zoom(double factor, MvPoint fixed)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
    {
        return;
    }
    SaveViewTransf();
    SaveRotationHandlePos();
    const double before = mPixelsPerCm;
    mPixelsPerCm *= factor;
    ApplyScale();
    // The fixed point keeps its pixel: its distance to the centre shrinks by the scale's growth.
    const double k = before / mPixelsPerCm;
    mCentre = MvPoint{fixed.x + (mCentre.x - fixed.x) * k, fixed.y + (mCentre.y - fixed.y) * k};
    RedrawIfWindow();
}

BOOL CMvView::OnMouseWheel(UINT, short zDelta, CPoint pt)
{
    if (zDelta == 0)
    {
        return FALSE;
    }
    // The wheel reports screen coordinates.
    if (GetSafeHwnd())
    {
        ScreenToClient(&pt);
    }
    Zoom(zDelta > 0 ? 1.25 : 0.8, ClientToDoc(pt));
    return TRUE;
}

void CMvView::ApplyFzgFilled()
{
    CMvList* list = GetMvList();
    if (!list)
    {
        return;
    }
    int pos = 0;
    while (CMvObject* o = list->GetNextKindOf(pos, RUNTIME_CLASS(CMvFzg)))
    {
        if (KesCfg.mFzgAusgefuellt != o->HasWorkMode(CMvObject::WorkModeFilled))
        {
            KesCfg.mFzgAusgefuellt ? o->SetWorkMode(CMvObject::WorkModeFilled)
                                   : o->ClearWorkMode(CMvObject::WorkModeFilled);
            o->Invalidate();
        }
    }
    mNeedsRepaint = true;
}

void CMvView::SetUpLevel(CMvObject* pObj)
{
    RaiseLevel(pObj, false);
}

void CMvView::SetTopLevel(CMvObject* pObj)
{
    RaiseLevel(pObj, true);
}

void CMvView::RaiseLevel(CMvObject* pObj, bool toTop)
{
    if (!pObj)
    {
        return;
    }
    CMvList* list = GetMvList();
    if (pObj->GetParent() ? pObj->GetParent()->RaiseChild(pObj, toTop) : list && list->RaiseTop(pObj, toTop))
    {
        pObj->Invalidate();
        // The drawing order is the stored order of the list.
        MarkCaseChanged();
    }
}

void CMvView::OnFzg_filled()
{
    KesCfg.mFzgAusgefuellt = !KesCfg.mFzgAusgefuellt;
    KesCfg.ChangeVariablen("Movie", "FzgAusgefuellt", KesCfg.mFzgAusgefuellt);
    ApplyFzgFilled();
    RedrawIfWindow();
}

bool CMvView::OnBMPSave()
{
    CFileDialog dialog(FALSE, "png", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "PNG (*.png)|*.png||", this);
    if (dialog.DoModal() != IDOK)
    {
        return false;
    }
    const CString path = dialog.GetPathName();
    if (!SaveRenderTargetAsPng(path))
    {
        FehlerMeldung(this, kMeldungDateiNichtGeschrieben, path);
        return false;
    }
    return true;
}

void CMvView::ApplyScale()
{
    mPixelsPerCm = std::clamp(mPixelsPerCm, mMinScale, mMaxScale);
    if (mRotationSaved && mRotationObj)
    {
        const MvPoint pivot = RotationPivot();
        mRotationGrip = mRotationObj->InverseWorldTransf(
            MvPoint{pivot.x + mRotationSavedPx.x / mPixelsPerCm, pivot.y + mRotationSavedPx.y / mPixelsPerCm});
    }
    mRotationSaved = false;
    mNeedsRepaint = true;
}

void CMvView::SetClientSize(int width, int height)
{
    mWidth = std::max(1, width);
    mHeight = std::max(1, height);
    mNeedsRepaint = true;
}

MvPoint CMvView::ClientToDoc(CPoint point) const
{
    return MvPoint{mCentre.x + (point.x - mWidth / 2.0) / mPixelsPerCm,
                   mCentre.y - (point.y - mHeight / 2.0) / mPixelsPerCm};
}

std::vector<CMvObject*> CMvView::PaintOrder() const
{
    std::vector<CMvObject*> order;
    const CMvList* list = GetMvList();
    if (!list)
    {
        return order;
    }
    std::vector<CMvObject*> tops;
    if (list->GetRoot())
    {
        tops.push_back(list->GetRoot());
    }
    for (int i = 0; i < list->GetCount(); ++i)
    {
        if (!list->GetAt(i)->GetParent())
        {
            tops.push_back(list->GetAt(i));
        }
    }
    // Pre-order without recursion: parents first, children in their order, hidden subtrees left out.
    for (CMvObject* top : tops)
    {
        std::vector<CMvObject*> stack{top};
        while (!stack.empty())
        {
            CMvObject* o = stack.back();
            stack.pop_back();
            if (!o->IsVisible())
            {
                continue;
            }
            order.push_back(o);
            for (int c = o->GetChildCount() - 1; c >= 0; --c)
            {
                stack.push_back(o->GetChild(c));
            }
        }
    }
    return order;
}

CMvObject* CMvView::HitTest(MvPoint scenePoint) const
{
    const std::vector<CMvObject*> order = PaintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        const MvRect own = (*it)->GetMaxRect();
        if (!own.IsEmpty() && (*it)->GetWorldTransf().MapRects(own).Contains(scenePoint))
        {
            return *it;
        }
    }
    return nullptr;
}

void CMvView::PaintObject(CMvObject* pObj, CMvDC& dc)
{
    std::vector<const CMvObject*> chain;
    for (const CMvObject* p = pObj; p; p = p->GetParent())
    {
        chain.push_back(p);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        dc.Push((*it)->GetTransf());
    }
    pObj->Paint(dc);
    for (size_t i = 0; i < chain.size(); ++i)
    {
        dc.Pop();
    }
    pObj->Validate();
}

void CMvView::Render(cairo_t* cr)
{
    CMvDC dc(cr, mWidth, mHeight, mPixelsPerCm, mCentre);
    dc.SetPixelsPerPoint(mPixelsPerPoint);
    dc.Clear(mBkgColor);
    for (CMvObject* o : PaintOrder())
    {
        PaintObject(o, dc);
    }
    PaintXtra(dc);
    if (mDrawMode == DrawScreen)
    {
        PaintRotationHandle(dc);
    }
    mNeedsRepaint = false;
}

void CMvView::RenderPage(cairo_t* cr, int width, int height, double pixelsPerPoint, bool preview)
{
    const int savedWidth = mWidth;
    const int savedHeight = mHeight;
    const double savedPoint = mPixelsPerPoint;
    const int savedMode = mDrawMode;
    mWidth = std::max(1, width);
    mHeight = std::max(1, height);
    mPixelsPerPoint = pixelsPerPoint > 0.0 ? pixelsPerPoint : 1.0;
    mDrawMode = DrawPrinter;
    mPrinting = !preview;
    mPreview = preview;
    Render(cr);
    mPrinting = mPreview = false;
    mDrawMode = savedMode;
    mPixelsPerPoint = savedPoint;
    mWidth = savedWidth;
    mHeight = savedHeight;
}

void CMvView::SetPrtOptDlg(CMvPrtOptDlg* pOptions)
{
    if (mPrtOpt && mPrtOpt != pOptions && mPrtOpt->GetView() == this)
    {
        mPrtOpt->SetView(nullptr);
    }
    mPrtOpt = pOptions;
    if (mPrtOpt)
    {
        mPrtOpt->SetView(this);
    }
}

bool CMvView::OnFilePrintPreview()
{
    return CMvPreviewView::Open(this) != nullptr;
}

bool CMvView::SavePrintPreviewAsPng(const char* path, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cairo_t* cr = cairo_create(surface);
    RenderPage(cr, width, height, 96.0 / 72.0, true);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool CMvView::SaveRenderTargetAsPng(const char* path)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, mWidth, mHeight);
    cairo_t* cr = cairo_create(surface);
    const int mode = mDrawMode;
    mDrawMode = DrawBitmap;
    Render(cr);
    mDrawMode = mode;
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

namespace
{
// The copied objects as a stored list; shared by all scene views, as the program's clipboard is.
std::vector<BYTE>& SceneClipboard()
{
    static std::vector<BYTE> bytes;
    return bytes;
}

void CollectSubtree(CMvObject* pObj, CMvList& into)
{
    into.Add(pObj);
    for (int c = 0; c < pObj->GetChildCount(); ++c)
    {
        CollectSubtree(pObj->GetChild(c), into);
    }
}
} // namespace

bool CMvView::OnEditCopy()
{
    if (mSelection.empty())
    {
        return false;
    }
    CMvList copied(0);
    for (CMvObject* o : mSelection)
    {
        CollectSubtree(o, copied);
    }
    SceneClipboard() = copied.ToBytes();
    return true;
}

bool CMvView::OnEditPaste()
{
    CMvList* list = GetMvList();
    CMvObject* background = GetBackgroundObj();
    std::vector<BYTE>& bytes = SceneClipboard();
    if (bytes.empty() || !list || !background)
    {
        return false;
    }
    CMvList pasted;
    if (!pasted.FromBytes(bytes))
    {
        return false;
    }
    // Taking an object out of a list unlinks it from the tree: note the links first.
    std::vector<std::pair<CMvObject*, CMvObject*>> placed;
    for (int i = 0; i < pasted.GetCount(); ++i)
    {
        placed.emplace_back(pasted.GetAt(i), pasted.GetAt(i)->GetParent());
    }
    CMvObject::IsCopyPaste = 1;
    DeselectAll();
    for (auto& [obj, parent] : placed)
    {
        pasted.Remove(obj, false);
    }
    for (auto& [obj, parent] : placed)
    {
        obj->SetObjId(0);
        list->Add(obj);
        if (parent)
        {
            obj->SetParent(parent);
            continue;
        }
        obj->SetParent(background);
        obj->SetBackground(TRUE);
        Select(obj, 1);
    }
    CMvObject::IsCopyPaste = 0;
    mNeedsRepaint = true;
    MarkCaseChanged();
    return true;
}

void CMvView::OnLButtonDown(UINT, CPoint point)
{
    // A drawing tool chosen by a command places its shape with the next click and is done.
    const int shape = CMvDrawTool::c_drawShape;
    if (shape == kShapeAmpel)
    {
        CMvDrawTool::c_drawShape = 0;
        if (CMvAmpel::Place(this, ClientToDoc(point)))
        {
            RedrawIfWindow();
        }
        return;
    }
    if (shape == kShapePunkt)
    {
        CMvDrawTool::c_drawShape = 0;
        PickPoint(ClientToDoc(point));
        RedrawIfWindow();
        return;
    }
    MvPoint grip;
    if (GetRotationHandle(grip))
    {
        const MvPoint at = ClientToDoc(point);
        mTurning = std::hypot(at.x - grip.x, at.y - grip.y) * mPixelsPerCm <= kRotationGripHitPx;
    }
}

void CMvView::PickPoint(MvPoint scenePoint)
{
    CKesData* data = GetKesData();
    if (!data)
    {
        return;
    }
    const CMvObject* background = GetBackgroundObj();
    const MvPoint at = background ? background->InverseWorldTransf(scenePoint) : scenePoint;
    data->mSichtWinkel.mPunktX = at.x / 100.0;
    data->mSichtWinkel.mPunktY = at.y / 100.0;
    data->SetModifiedFlag(TRUE);
}

MvPoint CMvView::RotationPivot() const
{
    return mRotationObj ? mRotationObj->DirectWorldTransf(MvPoint{}) : MvPoint{};
}

void CMvView::RepositionRotationHandle()
{
    CMvObject* obj = GetSingleSelection();
    mRotationObj = obj && !obj->HasWorkMode(CMvObject::WorkModeNoRotate) ? obj : nullptr;
    mRotationSaved = false;
    mTurning = false;
    if (mRotationObj)
    {
        const MvPoint pivot = RotationPivot();
        mRotationGrip = mRotationObj->InverseWorldTransf(MvPoint{pivot.x, pivot.y + kRotationGripPx / mPixelsPerCm});
    }
    mNeedsRepaint = true;
}

void CMvView::SaveRotationHandlePos()
{
    if (!mRotationObj)
    {
        return;
    }
    const MvPoint pivot = RotationPivot();
    const MvPoint grip = mRotationObj->DirectWorldTransf(mRotationGrip);
    mRotationSavedPx = MvPoint{(grip.x - pivot.x) * mPixelsPerCm, (grip.y - pivot.y) * mPixelsPerCm};
    mRotationSaved = true;
}

bool CMvView::GetRotationHandle(MvPoint& grip) const
{
    if (!mRotationObj)
    {
        return false;
    }
    grip = mRotationObj->DirectWorldTransf(mRotationGrip);
    return true;
}

void CMvView::DropStaleRotationHandle()
{
    if (mRotationObj && GetSingleSelection() != mRotationObj)
    {
        mRotationObj = nullptr;
        mRotationSaved = false;
        mTurning = false;
        mNeedsRepaint = true;
    }
}

void CMvView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!mTurning || !mRotationObj || !(nFlags & MK_LBUTTON))
    {
        mTurning = false;
        return;
    }
    const MvPoint pivot = RotationPivot();
    const MvPoint at = ClientToDoc(point);
    const double dx = at.x - pivot.x;
    const double dy = at.y - pivot.y;
    if (dx == 0.0 && dy == 0.0)
    {
        return;
    }
    MvPoint grip;
    GetRotationHandle(grip);
    const double turn = std::atan2(dy, dx) - std::atan2(grip.y - pivot.y, grip.x - pivot.x);
    // A mirrored parent turns its child's rotation the other way on the screen.
    const CMvObject* parent = mRotationObj->GetParent();
    const MvPoint s = parent ? parent->GetWorldTransf().GetScale() : MvPoint{1.0, 1.0};
    const double sense = s.x * s.y < 0.0 ? -1.0 : 1.0;
    // The grip is held in the object's coordinates, so it turns with the object toward the mouse.
    RotateObject(mRotationObj, sense * std::remainder(turn, 2.0 * std::numbers::pi));
}

void CMvView::OnLButtonUp(UINT, CPoint)
{
    mTurning = false;
}

void CMvView::PaintRotationHandle(CMvDC& dc) const
{
    if (!mRotationObj)
    {
        return;
    }
    MvPoint world;
    GetRotationHandle(world);
    // Whole pixels' middles keep the one-pixel line sharp.
    const auto device = [&dc](MvPoint p)
    {
        const MvPoint d = dc.SceneToDevice(p);
        return MvPoint{std::floor(d.x) + 0.5, std::floor(d.y) + 0.5};
    };
    const MvPoint pivot = device(RotationPivot());
    const MvPoint grip = device(world);
    cairo_t* cr = dc.GetCairo();
    cairo_save(cr);
    // Device pixels, whatever placement the scene's drawing left on the context.
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, pivot.x, pivot.y);
    cairo_line_to(cr, grip.x, grip.y);
    cairo_stroke(cr);
    cairo_arc(cr, grip.x, grip.y, kRotationGripRadiusPx, 0.0, 2.0 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.0, 0.6, 0.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}
