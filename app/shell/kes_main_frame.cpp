#include "app/shell/kes_main_frame.h"

#include "app/dialogs/class_name.h"
#include "app/shell/shell_helpers.h"
#include "app/view3d/c3d_view.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_bitmap_tool.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/open_graphic_dlg.h"

#include <string>

namespace
{
constexpr int kBitmapTool = 20;
constexpr int kOpenGraphicMode = 7;
} // namespace

IMPLEMENT_DYNAMIC(CKesMainFrame, CMainFrame)

BEGIN_MESSAGE_MAP(CKesMainFrame, CMainFrame)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

bool CKesMainFrame::IsPictureFile(const CString& path)
{
    const int dot = path.ReverseFind('.');
    if (dot < 0)
    {
        return false;
    }
    CString ext = path.Mid(dot);
    ext.MakeLower();
    static const char* const pictures[] = {".bmp", ".jpg", ".gif", ".png", ".jpeg", ".dxf", ".emf", ".wmf", ".ico"};
    for (const char* picture : pictures)
    {
        if (ext == picture)
        {
            return true;
        }
    }
    return false;
}

void CKesMainFrame::OnDropFiles(HDROP hDropInfo)
{
    SetActiveWindow();
    const UINT count = ::DragQueryFileA(hDropInfo, 0xFFFFFFFFu, nullptr, 0);
    for (UINT i = 0; i < count; ++i)
    {
        // The whole name, however long: a name cut at the 260 characters of the other desktop would open another
        // file or none.
        const UINT length = ::DragQueryFileA(hDropInfo, i, nullptr, 0);
        std::string buffer(static_cast<size_t>(length) + 1, '\0');
        ::DragQueryFileA(hDropInfo, i, buffer.data(), length + 1);
        const CString path = buffer.c_str();
        if (!IsPictureFile(path))
        {
            AfxGetApp()->OpenDocumentFile(path);
            continue;
        }
        CMDIChildWnd* child = MDIGetActive();
        CDocument* doc = child ? child->GetActiveDocument() : nullptr;
        if (!doc)
        {
            break;
        }
        CView* view = child->GetActiveView();
        // A picture dropped on the 3D view goes into the 2D view whose scene it shows.
        auto* view3D = dynamic_cast<C3D_View*>(view);
        auto* movie = view3D ? view3D->GetSourceView() : dynamic_cast<CMvView*>(view);
        if (!movie || !IsKindOfName(movie, "CMovieView"))
        {
            continue;
        }
        COpenGraphicDlg dialog(kOpenGraphicMode, nullptr, path, movie, movie->GetKesData(), -1, 0, 0);
        dialog.SetFileName(path);
        POINT point{};
        ::DragQueryPoint(hDropInfo, &point);
        if (auto* tool = dynamic_cast<CMvBitmapTool*>(CMvDrawTool::FindTool(kBitmapTool)))
        {
            tool->OpenFile(dialog, movie, CPoint(point.x, point.y));
        }
        if (view3D)
        {
            view3D->Invalidate();
        }
        if (!KesCfg.mBildGeoeffnet && movie->GetKesData())
        {
            KesCfg.mBildGeoeffnet = true;
            movie->GetKesData()->BroadcastMessage(UM_GRAPHIC_OPENED, 0, 0, HWND(nullptr));
        }
    }
    ::DragFinish(hDropInfo);
}
