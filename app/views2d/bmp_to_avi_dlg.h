// The serial-picture dialog: turns a time span of the movie view into numbered pictures (PNG) and, optionally,
// into an AVI video with Motion-JPEG frames. The export steps the movie from the start time down to the end time,
// saves one picture per step, builds the video from the pictures, deletes them unless they are to be kept, and can
// show the video in the configured player. Modeless; at most one exists.
//
// File names: B + four-digit picture number + ".png", B being the folder, the document's name and "_M"; the video
// is B + ".avi", or B + k + ".avi" for the first k = 0, 1, ... whose file does not exist yet.
#pragma once

#include "platform/basilo/mdi_dialog.h"

#include <string>

class CMvView;

class CBmpToAviDlg : public CMDIDialog
{
public:
    static CBmpToAviDlg* Open(CKesData* pData, CMvView* pView, const char* folder);
    static CBmpToAviDlg* CreateOrShow(CKesData* pData, CMvView* pView, const char* folder);
    static void Hide();
    static CBmpToAviDlg* GetInstance();

    CBmpToAviDlg(CKesData* pData, CMvView* pView, const char* folder);
    ~CBmpToAviDlg() override;

    void BuildObjects() override;
    void SetupWindow() override;
    void UpdateDialog() override;
    void ReadData() override;
    void IncValue(int id) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnCancel() override;
    UINT GetDlgResIDForAssistant() const override { return 437; }

    void OnStart();
    void OnStop() { mStop = 1; }
    void OnShowVideo();
    void OnChooseFolder();
    // Builds the video from pictures 0 to n - 1 of base name `base`; true when every picture went into it.
    bool MakeVideo(const CString& base, double step, int n);

    // The name of picture i of base name `base`.
    static CString PictureName(const CString& base, int i);

    CString mOrdner;
    CString mBasisName;
    CString mVideoName;
    int mVideo = 1;
    int mBilderBehalten = 0;
    double mStartZeit = 0.0;
    double mEndZeit = 0.0;
    double mSchritt = 0.04;
    LONGLONG mBilderProS = 25;
    LONGLONG mAnzahl = 0;
    LONGLONG mZeitlupe = 1;
    int GetExporting() const { return mExporting; }

private:
    void DefaultSpan();
    void SetExporting(int on);

    CKesData* mData;
    int mExporting = 0;
    int mStop = 0;
    int mAbgebrochen = 0;
    CMvView* mView;
};

void RegisterBmpToAviTemplate();
