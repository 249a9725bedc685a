// Pens, brushes, fonts and bitmaps. Each object owns its description (a bitmap owns its pixels); the
// stock objects are process-wide and never deleted.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/gdi_types.h"
#include "platform/mfc/object.h"
#include "platform/mfc/rect.h"

#include <functional>
#include <memory>

using cairo_surface_t = struct _cairo_surface;
using cairo_t = struct _cairo;
class CDC;

// What a handle of a drawing object points at.
struct AfxGdiData
{
    enum Kind
    {
        Pen,
        Brush,
        Font,
        Bitmap
    } kind = Pen;
    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONT font{};
    cairo_surface_t* image = nullptr; // bitmaps and pattern brushes
    bool stock = false;
    ~AfxGdiData();
};

class CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL DeleteObject();
    // Attach takes over a handle that no other object holds (an object that already holds one refuses); Detach
    // hands the handle back to the caller, who then owns it.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL CreateStockObject(int nIndex);
    AfxGdiData* Data() const { return static_cast<AfxGdiData*>(m_hObject); }
    // The stock object of that index (see the *_PEN, *_BRUSH and *_FONT numbers).
    static CGdiObject* GetStockObject(int nIndex);

protected:
    AfxGdiData* Make(AfxGdiData::Kind kind);
    // Set on the process-wide stock objects, which alone free stock data.
    bool mStockOwner = false;
};

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(const LOGPEN* lpLogPen);
    int GetLogPen(LOGPEN* pLogPen) const;
};

class CBitmap;

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    CBrush(int nIndex, COLORREF crColor) { CreateHatchBrush(nIndex, crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    BOOL CreateSysColorBrush(int nIndex);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    int GetLogBrush(LOGBRUSH* pLogBrush) const;
};

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // Height in tenths of a point at 96 pixels per inch.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* pLogFont) const;
};

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    // 32-bit pixels (0x00RRGGBB) of the given size, white at first.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // Only 32 and 24 bits per pixel are taken; lpBits may be null.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    // Loads the picture registered for the id with SetResource (a PNG file, or drawn by its painter); FALSE when
    // none is registered or readable.
    BOOL LoadBitmap(UINT nIDResource);
    int GetBitmap(BITMAP* pBitMap) const;
    CSize GetBitmapDimension() const;
    cairo_surface_t* GetImage() const { return Data() ? Data()->image : nullptr; }

    static void SetResource(UINT nIDResource, LPCTSTR lpszPngPath);
    // A picture drawn by the program: `paint` draws it into a Cairo context of the size, on a white ground.
    using Painter = std::function<void(cairo_t* cr, int width, int height)>;
    static void SetResource(UINT nIDResource, SIZE size, Painter paint);
    static bool HasResource(UINT nIDResource);
};
