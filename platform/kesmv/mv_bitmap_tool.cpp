#include "platform/kesmv/mv_bitmap_tool.h"

#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_dxf.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/open_graphic_dlg.h"

#include <memory>

CMvObject* CMvBitmapTool::OpenFile(COpenGraphicDlg& dlg, CMvView* pView, CPoint point)
{
    if (!pView || !pView->GetMvList())
    {
        return nullptr;
    }
    const CString path = dlg.GetPathName();
    const CString name = dlg.GetFileName();
    std::unique_ptr<CMvObject> obj;
    if (dlg.GetExtension() == ".dxf")
    {
        auto dxf = std::make_unique<CMvDxf>(pView->GetKesData(), name, path);
        if (!dxf->IsValid())
        {
            return nullptr;
        }
        obj = std::move(dxf);
    }
    else
    {
        auto picture = std::make_unique<CMvBitmap>(pView->GetKesData(), name);
        if (!picture->Open(path))
        {
            return nullptr;
        }
        obj = std::move(picture);
    }
    CMvObject* parent = pView->GetBackgroundObj();
    if (!parent)
    {
        parent = pView->GetRootObj();
    }
    const MvPoint at = pView->ClientToDoc(point);
    obj->SetParent(parent);
    obj->SetOrigin(parent ? parent->InverseWorldTransf(at) : at);
    obj->SetBackground(TRUE);
    CMvObject* placed = obj.get();
    if (!pView->Add(obj.release()))
    {
        delete placed;
        return nullptr;
    }
    pView->Select(placed, 0);
    return placed;
}
