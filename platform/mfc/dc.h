// Device contexts that draw real pixels with Cairo: into a window's surface (CClientDC, CPaintDC,
// CWindowDC) or into the bitmap selected into a memory DC. Coordinates go through the GDI mapping
// (window and viewport origins and extents, mapping modes). Every drawing call is also recorded, with
// its logical coordinates, so that tests can compare geometry; window DCs add their calls to the
// window's paint record.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/rect.h"
#include "platform/win32/win_window.h"

#include <string>
#include <vector>

using cairo_t = struct _cairo;
class CWnd;

struct AfxDrawCall
{
    std::string op;
    std::vector<int> args;
    std::string text;
    bool operator==(const AfxDrawCall& o) const { return op == o.op && args == o.args && text == o.text; }
};

class CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);

    // A DC on a memory bitmap (1 x 1 until a bitmap is selected).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL IsPrinting() const { return m_bPrinting; }
    int GetDeviceCaps(int nIndex) const;

    int SetMapMode(int nMapMode);
    int GetMapMode() const { return mState.mapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const { return mState.winOrg; }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const { return mState.winExt; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint GetViewportOrg() const { return mState.vpOrg; }
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const { return mState.vpExt; }
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;

    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const { return mState.pen; }
    CBrush* GetCurrentBrush() const { return mState.brush; }
    CFont* GetCurrentFont() const { return mState.font; }
    CBitmap* GetCurrentBitmap() const { return mBitmap; }

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return mState.textColor; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return mState.bkColor; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return mState.bkMode; }
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return mState.textAlign; }
    int SetROP2(int nDrawMode);
    int SetStretchBltMode(int nStretchMode);
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const { return mState.current; }
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void DrawFocusRect(LPCRECT lpRect);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths);
    // Returns the height of the text; with DT_CALCRECT only measures and widens or heightens the rectangle.
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
    {
        return DrawText(str, str.GetLength(), lpRect, nFormat);
    }
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
    BOOL GetTextMetrics(TEXTMETRIC* lpMetrics) const;

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect)
    {
        return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    int GetClipBox(LPRECT lpRect) const;

    const std::vector<AfxDrawCall>& GetCalls() const { return mCalls; }
    // The Cairo context of the target, for drawing code that works with Cairo directly; it draws in
    // device pixels and is not recorded. Null until a target is bound.
    cairo_t* GetCairoContext() const { return mCr; }
    void ClearCalls() { mCalls.clear(); }
    // Writes the pixels of the DC's target (window surface or selected bitmap) to a PNG file.
    BOOL SaveToPng(const char* lpszPath) const;

protected:
    // Draws onto a window's surface; its calls are also added to the window's paint record.
    void AttachWindow(CWnd* pWnd);
    void Record(const char* op, std::initializer_list<int> args, const char* text = nullptr);
    void BindTarget(cairo_surface_t* surface);

    struct State
    {
        int mapMode = MM_TEXT;
        CPoint winOrg;
        CSize winExt{1, 1};
        CPoint vpOrg;
        CSize vpExt{1, 1};
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        CFont* font = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
        int rop2 = R2_COPYPEN;
        CPoint current;
    };

    State mState;
    std::vector<State> mSaved;
    CBitmap* mBitmap = nullptr;
    CBitmap mDefaultBitmap;
    cairo_t* mCr = nullptr;
    cairo_surface_t* mTarget = nullptr;
    CWnd* mWnd = nullptr;
    std::vector<AfxDrawCall> mCalls;

private:
    // A box's two corners in device units, mapped as given (not reordered).
    struct DeviceBox
    {
        double left;
        double top;
        double right;
        double bottom;
    };

    void ToDevice(double& x, double& y) const;
    DeviceBox ToDeviceBox(double left, double top, double right, double bottom) const;
    DeviceBox ToDeviceBox(const RECT& rect) const { return ToDeviceBox(rect.left, rect.top, rect.right, rect.bottom); }
    // Adds the box, its corners in either order, to the current path.
    void AddBoxPath(const DeviceBox& box);
    double ScaleX() const;
    double ScaleY() const;
    void AdjustIsotropic();
    CPoint ReplaceOrg(CPoint& org, int x, int y, const char* op);
    CSize ReplaceExt(CSize& ext, int cx, int cy, const char* op);
    bool SetPenSource();
    bool SetBrushSource(CBrush* pBrush);
    void ApplyFont() const;
    void FillAndStroke(bool closed);
    BOOL PointPath(const char* name, const POINT* lpPoints, int nCount, bool closed);
    void DrawTextLine(const std::string& line, double x, double y, UINT align);
};

class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;
};

class CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;
};

// Paints the invalid part of a window: begins the paint on construction (clearing the window's paint
// record) and ends it on destruction.
class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};

// The calls of the last paint of a window plus those of client DCs since.
const std::vector<AfxDrawCall>& AfxGetPaintCalls(CWnd* pWnd);
