// The 3D view's picture commands: the picture to the clipboard and into a file the user chooses; and the view's
// picture for the desktop script.
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_picture_export.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/cmd_target.h"
#include "platform/mfc/cstring.h"

namespace
{
C3D_Vesk* Host(const C3D_Engine* scene)
{
    return scene != nullptr ? scene->Host : nullptr;
}
} // namespace

bool Save3DViewPicture(C3D_View* view, const char* fileName, unsigned int index)
{
    Update3DView();
    C3D_Vesk* host = Host(view != nullptr ? view->Scene() : Get3DScene());
    return host == nullptr || SaveHostPicture(*host, fileName, index);
}

BOOL C3D_View::SavePictureToPng(const char* lpszPath)
{
    Update3DView();
    C3D_Vesk* host = Host(Scene());
    return host != nullptr && SaveHostPictureAsPng(*host, lpszPath);
}

void C3D_View::OnCopyPicture()
{
    CWaitCursor wait;
    Update3DView();
    if (C3D_Vesk* host = Host(Scene()))
    {
        CopyHostPicture(*host);
    }
}

void C3D_View::OnSavePicture()
{
    CWaitCursor wait;
    CKesFileDialog dialog(FALSE, "*.jpg", "*.jpg", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, IDS_FILTER_3D_PICTURE, this);
    dialog.m_ofn.lpstrTitle = LoadStringA(IDS_SAVE_3D_PICTURE);
    dialog.m_ofn.lpstrInitialDir = KesCfg.mPfadBitmap;
    if (dialog.DoModal() != IDOK)
    {
        return;
    }
    // The whole chosen path, as the user chose it: the dialog leaves the current folder alone here, and its paths
    // are separated by "/". A picture that was not written is reported; the picture series stays quiet.
    const CString path = dialog.GetPathName();
    if (!Save3DViewPicture(this, path.GetString(), 0))
    {
        FehlerMeldung(this, kMeldungDateiNichtGeschrieben, path.GetString());
    }
}
