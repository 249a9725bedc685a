// The sight lines of the scene (modal, opened by the movie view): a line from any vehicle to any other, the display
// of all of them, and the mirror fields of one vehicle with their settings. It writes the document data at every
// command and announces each change to the views.
#pragma once

#include "platform/basilo/mdi_dialog.h"

class CKesData;
class CMvView;

class CSichtLinDlg : public CMDIDialog
{
public:
    CSichtLinDlg(CKesData* pData, CMvView* pView);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The boxes into the data: every box (id not a box of the matrix) or the one box `id`; then the display and the
    // mirror flags. A line whose state changed is announced.
    virtual void StoreSightLines(UINT id);
    virtual void RedrawView();

    // The id of the box of the line from vehicle i to vehicle j.
    static UINT BoxId(int i, int j);

private:
    void OnSightLine(UINT id);
    void ClearAll();
    void MirrorSettings(int mirror);
    void SetLine(int i, int j, int on);

    CKesData* mData;
    CMvView* mView;
    LONGLONG mSehstrahl = 0;
};
