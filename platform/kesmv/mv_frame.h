// Base of the MDI child frames of the scene views: builds its tool bars when it is created, keeps
// them in a list and stores their positions in the profile under a section named after the frame
// class, from which the next frame of that class takes them again.
#pragma once

#include "platform/mfc/mdi_frame_wnd.h"

#include <vector>

class CControlBar;
class CMvView;

class CMvFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CMvFrame)
public:
    CMvFrame() = default;

    // The active view when it is a scene view.
    CMvView* GetView() const;
    // Creates the frame's tool bars and adds them with AddToolbar; the base has none.
    virtual BOOL BuildControlBars() { return TRUE; }
    const std::vector<CControlBar*>& GetToolbarList() const { return mToolbars; }
    // Writes the bar state of the frame under its bar-state section.
    void SaveToolbarPosition() const;
    // Takes the bar state that SaveToolbarPosition wrote, unless Shift is held (the bars then keep their default
    // places); a state that cannot be read is ignored.
    void LoadToolbarPosition();
    // Profile name of the frame: "MvBars-" and the frame's class name.
    virtual CString GetToolbarProfileName() const;
    // Section of the bar state: the profile name, a backslash and the string "Toolbars" (16956).
    CString GetBarStateSection() const;
    // Brings the state of the frame's tool bar buttons up to date; the base has nothing to update.
    virtual void OnUpdateMvToolBars() {}

    int OnCreate(LPCREATESTRUCT lpCreateStruct);

protected:
    // Registers a bar built by BuildControlBars; the frame docks it and lists it.
    void AddToolbar(CControlBar* pBar);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CControlBar*> mToolbars;
};
