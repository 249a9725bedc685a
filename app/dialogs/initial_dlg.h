// The splash window that stands while the program starts: its picture, the title and a line of status text.
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/mfc/afx.h"

class CScalBmp;

class CInitialDlg : public CDialog
{
public:
    static constexpr UINT kIdTemplate = IDD_SPLASH;
    static constexpr UINT kIdFrame = IDC_SPLASH_PICTURE;
    static constexpr UINT kIdSmallBitmap = IDC_SPLASH_BITMAP;
    static constexpr UINT kIdTitle = IDC_SPLASH_TITLE;
    static constexpr UINT kIdStatus = IDC_SPLASH_STATUS;

    explicit CInitialDlg(CWnd* pParent = nullptr);
    ~CInitialDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    virtual void SetStatusText(const char* text);

    CStatic mBitmap;
    CFont mFont;
    // The picture in the large frame; made when the window is initialised, deleted with the window.
    CScalBmp* mPicture = nullptr;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
