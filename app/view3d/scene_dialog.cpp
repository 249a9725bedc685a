#include "app/view3d/scene_dialog.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/mem_file.h"

C3DSceneDialog::C3DSceneDialog(UINT nIDTemplate, CWnd* pParent) : CMDIDialog(nIDTemplate, pParent)
{
    if (auto* view = dynamic_cast<CMvView*>(pParent))
    {
        SetKesData(view->GetKesData());
    }
}

BOOL C3DSceneDialog::EndCommand(WPARAM wParam, LPARAM lParam, bool okEndsByCancel)
{
    switch (LOWORD(wParam))
    {
    case kOkId:
        if (okEndsByCancel)
        {
            CMDIDialog::OnCancel();
        }
        else
        {
            CMDIDialog::OnOK();
        }
        return TRUE;
    case IDCANCEL:
        OnCancelButton();
        return TRUE;
    default:
        return CMDIDialog::OnCommand(wParam, lParam);
    }
}

BOOL C3DSceneDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DESTROY)
    {
        // Cancel has put its values back by now; the dialog's shut-down follows in the base.
        NoteStoredChanges(true);
        return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (message == UM_UPDATE_DIALOG)
    {
        OnUpdateDialog();
    }
    else if (message == UM_VALUE_CHANGED)
    {
        OnValueChanged(static_cast<UINT>(wParam));
    }
    else
    {
        const BOOL handled = CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
        if (message == WM_INITDIALOG)
        {
            StartTracking();
        }
        else if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == CBN_SELCHANGE))
        {
            // Buttons, switches and lists act at once; typed values arrive as UM_VALUE_CHANGED.
            NoteStoredChanges(false);
        }
        return handled;
    }
    NoteStoredChanges(false);
    if (pResult != nullptr)
    {
        *pResult = 0;
    }
    return TRUE;
}

std::vector<BYTE> C3DSceneDialog::StoredImage() const
{
    CKesData* data = GetKesData();
    if (data == nullptr)
    {
        return {};
    }
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        data->Serialize(ar);
        for (CMvList* list : data->mListen)
        {
            if (list != nullptr)
            {
                list->Serialize(ar);
            }
        }
        if (C3D_Engine* scene = Get3DScene(data))
        {
            scene->Serialize(ar);
        }
        ar.Close();
    }
    return file.Detach();
}

void C3DSceneDialog::StartTracking()
{
    CKesData* data = GetKesData();
    mTracking = data != nullptr && m_hWnd != nullptr;
    if (!mTracking)
    {
        return;
    }
    mModifiedAtOpen = data->IsModified();
    mMarked = false;
    mImageAtOpen = StoredImage();
    mLastImage = mImageAtOpen;
}

void C3DSceneDialog::NoteStoredChanges(bool closing)
{
    CKesData* data = GetKesData();
    if (!mTracking || data == nullptr)
    {
        return;
    }
    if (mMarked && !data->IsModified())
    {
        // Saved while the dialog was open: what the file holds now is the starting point.
        mImageAtOpen = mLastImage;
        mModifiedAtOpen = FALSE;
        mMarked = false;
    }
    const std::vector<BYTE> image = StoredImage();
    if (image != mLastImage)
    {
        data->SetModifiedFlag(TRUE);
        mLastImage = image;
        mMarked = true;
    }
    if (closing)
    {
        if (mMarked && image == mImageAtOpen)
        {
            data->SetModifiedFlag(mModifiedAtOpen);
        }
        mTracking = false;
    }
}
