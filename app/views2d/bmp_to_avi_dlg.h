// The serial-picture dialog: turns a time span of the movie view, the collision view or the 3D view into numbered
// pictures (PNG) and, optionally, into an AVI video with Motion-JPEG frames. The export steps the view's time in
// fixed steps (the movie from the start time down to the end time, the collision run up from the start time),
// saves one picture per step, builds the video from the pictures, deletes them unless they are to be kept, and can
// show the video in the configured player. Modeless; at most one exists. The collision view and the 3D view are
// reached through app/views2d/export_views.h.
//
// File names: B + four-digit picture number + ".png", B being the folder, the document's name and the view's
// suffix ("_M" movie, "_K" collision view, "_3D_M", "_3D_K" or "_3D_F" for the 3D view by the document's 3D time
// source); the video is B + ".avi", or B + k + ".avi" for the first k = 0, 1, ... whose file does not exist yet.
#pragma once

#include "platform/basilo/mdi_dialog.h"

#include <string>

class CView;

class CBmpToAviDlg : public CMDIDialog
{
public:
    static CBmpToAviDlg* Open(CKesData* pData, CView* pView, const char* folder);
    static CBmpToAviDlg* CreateOrShow(CKesData* pData, CView* pView, const char* folder);
    static void Hide();
    static CBmpToAviDlg* GetInstance();

    CBmpToAviDlg(CKesData* pData, CView* pView, const char* folder);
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
    // The suffix of the 3D view's pictures for the document's 3D time source.
    static const char* Suffix3D(int source);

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
    enum class Kind
    {
        None,
        Movie,
        Collision,
        View3D,
    };
    // How an export turn ended: go on, stopped (the end time is now the time reached) or cancelled.
    enum class Turn
    {
        Go,
        Stop,
        Cancel,
    };

    static Kind KindOf(CView* view);
    // The view to export: the dialog's view while the active document still shows it, else the active document's
    // movie, collision or 3D view; null when it shows none of them.
    CView* ExportView() const;
    void DefaultSpan();
    void SetExporting(int on);
    // Each saves pictures from number 0 with base name `base` and a time step of c per picture; false when the
    // dialog was cancelled meanwhile. `count` is the number of pictures made.
    bool ExportMovie(CView* view, const CString& base, double c, int& count);
    bool ExportCollision(CView* view, const CString& base, double c, int& count);
    bool Export3D(CView* view, const CString& base, double c, int& count);
    // After a picture: pumps messages and reads the stop and cancel flags. A view closed meanwhile (its window,
    // or its document, gone while the messages were pumped) ends the export as stopping it does.
    Turn AfterPicture(double reached);
    bool ViewAlive() const;

    CKesData* mData;
    int mExporting = 0;
    int mStop = 0;
    int mAbgebrochen = 0;
    CView* mView;
    // The window of the view being exported; the view object itself is gone once it is no longer a window.
    HWND mExportWnd = nullptr;
};

void RegisterBmpToAviTemplate();
