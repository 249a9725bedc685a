// The application's main frame: the main frame plus the handling of files dropped on the main window.
#pragma once

#include "app/shell/main_frame.h"

class CKesMainFrame : public CMainFrame
{
    DECLARE_DYNAMIC(CKesMainFrame)
public:
    CKesMainFrame() = default;
    // Documents open; pictures and drawings go into the active movie view.
    virtual void OnDropFiles(HDROP hDropInfo);

    // True for the extensions of pictures and drawings (any case), which do not open as documents.
    static bool IsPictureFile(const CString& path);

protected:
    DECLARE_MESSAGE_MAP()
};
