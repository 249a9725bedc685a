// Base of the 2D scene views: holds the scene (an object list with its root), the zoom and pan,
// the selection, and paints the object tree with Cairo. Derived views create their objects in
// InitObjects and answer the virtual operations below.
//
// The desktop layer has no view window class yet, so this base carries the scene part of a view:
// the owning window calls InitialUpdate once and Render on every paint.
#pragma once

#include "platform/kesmv/mv_list.h"
#include "platform/mfc/object.h"
#include "platform/mfc/rect.h"

#include <vector>

class CKesData;
class CMvDC;

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

class CMvView : public CObject
{
    DECLARE_DYNAMIC(CMvView)
public:
    CMvView();
    ~CMvView() override;
    CMvView(const CMvView&) = delete;
    CMvView& operator=(const CMvView&) = delete;

    void SetKesData(CKesData* pData) { mData = pData; }
    CKesData* GetKesData() const { return mData; }
    // The list the view shows; derived views answer their document's list. The view does not own it.
    void SetMvList(CMvList* pList) { mList = pList; }
    virtual CMvList* GetMvList() const { return mList; }
    CMvObject* GetRootObj() const;
    // The object background pictures are put under: the one set, else the first grid of the list.
    void SetBackgroundObj(CMvObject* pObj) { mBackground = pObj; }
    CMvObject* GetBackgroundObj() const;

    // Installs the root (CreateRoot) when the list has none, then InitObjects; bNew is set for a list
    // that held no objects yet.
    void InitialUpdate();
    virtual CMvObject* CreateRoot();
    virtual void InitObjects(int bNew) {}
    virtual double GetTime() const { return 0.0; }
    // Tells every object of the list that the view's time moved.
    void TimeChanged();

    // Adds an object to the list (its reference object is where the caller placed it in the tree).
    bool Add(CMvObject* pObj, CMvObject* pRef = nullptr);
    // Marks the object as going (work mode 0x40), drops it from the selection and deletes it from the list.
    bool Remove(CMvObject* pObj);
    void InvalObj(CMvObject* pObj);
    bool NeedsRepaint() const { return mNeedsRepaint; }

    // Selects the object; with bAdd the selection grows, else it is replaced. Objects that refuse
    // selection (work mode 0x4) or are hidden are not selected.
    bool Select(CMvObject* pObj, int bAdd = 0);
    void Deselect(CMvObject* pObj);
    void DeselectAll();
    bool IsSelected(const CMvObject* pObj) const;
    // The selected object when exactly one is selected, else null.
    CMvObject* GetSingleSelection() const;

    // User actions on objects: they respect the work-mode locks and fire the object's events.
    bool MoveObject(CMvObject* pObj, MvPoint delta);
    bool RotateObject(CMvObject* pObj, double angle);
    bool DeleteRequest(CMvObject* pObj);
    bool ChangeAttributes(CMvObject* pObj, const CMvPaintAttr& attr);

    // Zoom in device pixels per scene centimetre, held within the limits by ApplyScale.
    void SetScaleLimits(double minPixelsPerCm, double maxPixelsPerCm);
    void SetViewScale(double pixelsPerCm);
    double GetViewScale() const { return mPixelsPerCm; }
    void ApplyScale();
    void SetViewCentre(MvPoint centre) { mCentre = centre; }
    MvPoint GetViewCentre() const { return mCentre; }
    void SetClientSize(int width, int height);
    CSize GetClientSize() const { return CSize(mWidth, mHeight); }
    // Scene point under a client pixel.
    MvPoint ClientToDoc(CPoint point) const;
    // The topmost visible object whose drawn extent holds the scene point, or null.
    CMvObject* HitTest(MvPoint scenePoint) const;

    void SetBkgColor(COLORREF color) { mBkgColor = color; }
    // Paints the scene into a Cairo context of the client size: background, then the object tree
    // parents before children, then PaintXtra.
    void Render(cairo_t* cr);
    // Renders into a new image of the client size and writes it as PNG; false when writing fails.
    bool SaveRenderTargetAsPng(const char* path);

protected:
    // Further drawing of derived views over the scene.
    virtual void PaintXtra(CMvDC& dc) {}

private:
    std::vector<CMvObject*> PaintOrder() const;

    CKesData* mData = nullptr;
    CMvList* mList = nullptr;
    CMvObject* mBackground = nullptr;
    std::vector<CMvObject*> mSelection;
    double mPixelsPerCm = 0.1;
    double mMinScale = 1e-4;
    double mMaxScale = 1e3;
    MvPoint mCentre;
    int mWidth = 640;
    int mHeight = 480;
    COLORREF mBkgColor = 0xFFFFFF;
    bool mNeedsRepaint = true;
};
