// The 3D options dialog: day sky, night sky, shadows and the ambient brightness of the 3D scene. Every change acts
// on the scene object at once; OK keeps what was applied, Cancel puts the scene object's four values back (the body
// items keep the shadow flags last set). A dialog taller than the desktop's work area scrolls vertically.
#pragma once

#include "app/dialogs/mask_scroller.h"
#include "app/view3d/scene_dialog.h"

class C3D_Engine;

class COptionsDlg : public C3DSceneDialog
{
public:
    static constexpr UINT kIDD = 485;
    enum Control : UINT
    {
        kDaySky = 12171,
        kNightSky = 12709,
        kShadows = 12174,
        kAmbient = 12176,
        kOk = 100,
    };
    // Flag word of a body item that casts and receives shadows.
    static constexpr int kShadowFlags = 0x840000;

    // Borrows the parent (the 3D view) and the scene object (the scene anchor's); without a scene object the dialog
    // closes at once.
    explicit COptionsDlg(CWnd* parent);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void IncValue(int id) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnUpdateDialog() override;
    void OnValueChanged(UINT id) override;
    void OnCancelButton() override;
    void OnVScroll(UINT code, UINT position);
    int GetScrollPosition() const { return mScroller.GetPos().y; }

private:
    struct Values
    {
        LONGLONG Ambient = 0; // percent
        int DaySky = 0;
        int NightSky = 0;
        int Shadows = 0;
    };
    void SetShadows(int on);
    void SetScrollRange();

    C3D_Engine* mScene;
    Values mValues;
    Values mCancelCopy;
    CMaskScroller mScroller;
    int mPageSize = 0;
    bool mScrollReady = false;
};

// Registers the templates of the options dialog and of the adapter dialog (idempotent).
void RegisterView3DOptionTemplates();
