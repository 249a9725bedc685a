// The traffic-light dialog of a path-time diagram ("Ampeln"): switches the display of the ten traffic lights A to J
// (the document's shown flags) and opens a light's settings in the scene's property sheet. Every switch takes
// effect at once and marks the document changed.
#pragma once

#include "platform/basilo/mdi_dialog.h"

class CMvObject;
class CWZDiaView;

class CAmpelnDlg : public CMDIDialog
{
public:
    static constexpr int kAmpeln = 10;
    static UINT BoxId(int k) { return 10452u + static_cast<UINT>(k); }
    static UINT EinstellenId(int k) { return 10462u + static_cast<UINT>(k); }

    // The dialog for `pView` (also its parent); run with DoModal.
    explicit CAmpelnDlg(CWZDiaView* pView);

    void UpdateDialog() override;
    void ReadData() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnEinstellen(int k);
    // Shows the settings of the light `pObj` (nothing without one); OK marks the document changed.
    virtual void EditAmpel(CMvObject* pObj);

private:
    CWZDiaView* mView;
};

void RegisterAmpelnTemplate();
