// A view shows (part of) a document in a frame. It paints through OnDraw, and commands reach it first
// and then its document.
#pragma once

#include "platform/mfc/wnd.h"

class CDocument;
class CFrameWnd;

struct CPrintInfo
{
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    CRect m_rectDraw;
};

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) {}
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Draws the whole view into its window's pixels and writes them to a PNG file.
    BOOL RenderToPng(const char* lpszPath);
    // Writes what the view shows as a PNG file (the desktop script's picture): by default its window's pixels after
    // a repaint. A view whose picture is drawn elsewhere (by the engine's OpenGL renderer into a frame buffer of its
    // own) overrides it. FALSE when the picture could not be taken or written.
    virtual BOOL SavePictureToPng(const char* lpszPath);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

protected:
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;
    friend class CDocument;
};
