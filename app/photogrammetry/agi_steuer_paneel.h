// CAgiSteuerPaneel: the small modeless control panel beside the import dialog. Its buttons turn the OBJ viewer's
// camera in steps of 10 degrees, jump to four standard views, zoom and switch between perspective and orthographic
// projection. It keeps no camera state: each button reads the logic's value, changes it and writes it back, and
// the logic clamps.
//
// Ownership: the import dialog constructs the panel; a panel whose window was made deletes itself when the window
// goes (its owner dialog may already be gone, or go later), otherwise the dialog deletes it. A panel that goes first
// tells its dialog, so that the dialog never reaches it afterwards. The panel owns its button pictures and borrows the
// frame.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/scal_bmp.h"

#include <array>
#include <memory>

class CAgiFrame;
class CAgiImportDlg;

namespace ObjViewer
{
class VeskLogic;
}

class CAgiSteuerPaneel : public CMDIDialog
{
public:
    // The picture buttons in the order their bitmaps are made, with their bitmaps.
    static constexpr int kPictureButtons = 8;

    CAgiSteuerPaneel(CWnd* parent, int importMode);
    ~CAgiSteuerPaneel() override;

    void SetFrame(CAgiFrame* frame) { mFrame = frame; }
    // The dialog that holds the panel; null once that dialog has let go of it.
    void SetOwner(CAgiImportDlg* owner) { mOwner = owner; }
    CAgiFrame* GetFrame() const { return mFrame; }
    int GetImportMode() const { return mImportMode; }

    virtual void CreateButtonBitmaps();
    virtual ObjViewer::VeskLogic* GetLogic() const;
    const CScalBmp* GetButtonBitmap(int i) const { return mBitmaps[i].get(); }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Return and Escape do not close the panel.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetupWindow() override;
    void ShutDownWindow() override;

private:
    int mImportMode;
    CAgiFrame* mFrame = nullptr;
    CAgiImportDlg* mOwner = nullptr;
    std::array<std::unique_ptr<CScalBmp>, kPictureButtons> mBitmaps;
};

// Registers the panel's template and its eight button pictures (idempotent).
void RegisterAgiPanelResources();
