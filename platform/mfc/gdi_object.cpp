#include "platform/mfc/gdi_object.h"

#include "platform/mfc/file.h"

#include <cairo.h>
#include <cstring>
#include <map>
#include <string>

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace
{
std::map<UINT, std::string>& BitmapResources()
{
    static std::map<UINT, std::string> resources;
    return resources;
}

struct PaintedBitmap
{
    CSize size;
    CBitmap::Painter paint;
};

std::map<UINT, PaintedBitmap>& PaintedResources()
{
    static std::map<UINT, PaintedBitmap> resources;
    return resources;
}

// A white image, or null when the size is more than an image can hold (its pixels would not exist).
cairo_surface_t* NewImage(int width, int height)
{
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width < 1 ? 1 : width, height < 1 ? 1 : height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(image);
        return nullptr;
    }
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return image;
}
} // namespace

AfxGdiData::~AfxGdiData()
{
    if (image)
    {
        cairo_surface_destroy(image);
    }
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    AfxGdiData* data = Data();
    if (!data)
    {
        return FALSE;
    }
    if (!data->stock || mStockOwner)
    {
        delete data;
    }
    m_hObject = nullptr;
    return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == nullptr || m_hObject != nullptr)
    {
        return FALSE;
    }
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    m_hObject = nullptr;
    return handle;
}

AfxGdiData* CGdiObject::Make(AfxGdiData::Kind kind)
{
    DeleteObject();
    auto* data = new AfxGdiData;
    data->kind = kind;
    m_hObject = data;
    return data;
}

CGdiObject* CGdiObject::GetStockObject(int nIndex)
{
    static std::map<int, std::unique_ptr<CGdiObject>> stock;
    auto it = stock.find(nIndex);
    if (it != stock.end())
    {
        return it->second.get();
    }
    std::unique_ptr<CGdiObject> object;
    switch (nIndex)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
    {
        static const COLORREF kColors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                           RGB(64, 64, 64),    RGB(0, 0, 0),       RGB(0, 0, 0)};
        auto brush = std::make_unique<CBrush>();
        LOGBRUSH lb{static_cast<UINT>(nIndex == NULL_BRUSH ? BS_NULL : BS_SOLID), kColors[nIndex], 0};
        brush->CreateBrushIndirect(&lb);
        object = std::move(brush);
        break;
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        object = std::make_unique<CPen>(nIndex == NULL_PEN ? PS_NULL : PS_SOLID, 0,
                                        nIndex == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0));
        break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
    case ANSI_VAR_FONT:
    {
        auto font = std::make_unique<CFont>();
        font->CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Sans");
        object = std::move(font);
        break;
    }
    default:
        return nullptr;
    }
    object->Data()->stock = true;
    object->mStockOwner = true;
    return stock.emplace(nIndex, std::move(object)).first->second.get();
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    CGdiObject* stock = GetStockObject(nIndex);
    if (!stock)
    {
        return FALSE;
    }
    DeleteObject();
    m_hObject = stock->m_hObject;
    return TRUE;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    AfxGdiData* data = Make(AfxGdiData::Pen);
    data->pen = LOGPEN{static_cast<UINT>(nPenStyle), POINT{nWidth, 0}, crColor};
    return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen)
{
    AfxGdiData* data = Make(AfxGdiData::Pen);
    data->pen = *lpLogPen;
    return TRUE;
}

int CPen::GetLogPen(LOGPEN* pLogPen) const
{
    if (!Data())
    {
        return 0;
    }
    *pLogPen = Data()->pen;
    return sizeof(LOGPEN);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    AfxGdiData* data = Make(AfxGdiData::Brush);
    data->brush = LOGBRUSH{BS_SOLID, crColor, 0};
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    AfxGdiData* data = Make(AfxGdiData::Brush);
    data->brush = LOGBRUSH{BS_HATCHED, crColor, static_cast<ULONG_PTR>(nIndex)};
    return TRUE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    if (!pBitmap || !pBitmap->GetImage())
    {
        return FALSE;
    }
    AfxGdiData* data = Make(AfxGdiData::Brush);
    data->brush = LOGBRUSH{BS_PATTERN, 0, 0};
    data->image = cairo_surface_reference(pBitmap->GetImage());
    return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int nIndex)
{
    // The fixed system colours of the desktop: window white, faces light grey, text black.
    COLORREF color = nIndex == 5 ? RGB(255, 255, 255) : (nIndex == 8 ? RGB(0, 0, 0) : RGB(240, 240, 240));
    return CreateSolidBrush(color);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    AfxGdiData* data = Make(AfxGdiData::Brush);
    data->brush = *lpLogBrush;
    return TRUE;
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const
{
    if (!Data())
    {
        return 0;
    }
    *pLogBrush = Data()->brush;
    return sizeof(LOGBRUSH);
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    std::strncpy(lf.lfFaceName, lpszFacename ? lpszFacename : "", LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    AfxGdiData* data = Make(AfxGdiData::Font);
    data->font = *lpLogFont;
    data->font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC*)
{
    int height = -(nPointSize * 96 + 360) / 720;
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, lpszFaceName);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (!Data())
    {
        return 0;
    }
    *pLogFont = Data()->font;
    return sizeof(LOGFONT);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight)
{
    cairo_surface_t* image = NewImage(nWidth, nHeight);
    if (!image)
    {
        return FALSE;
    }
    AfxGdiData* data = Make(AfxGdiData::Bitmap);
    data->image = image;
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    if (nWidth <= 0 || nHeight <= 0 || nPlanes != 1 || (nBitcount != 32 && nBitcount != 24 && nBitcount != 1))
    {
        return FALSE;
    }
    cairo_surface_t* image = NewImage(nWidth, nHeight);
    if (!image)
    {
        return FALSE;
    }
    AfxGdiData* data = Make(AfxGdiData::Bitmap);
    data->image = image;
    if (lpBits && nBitcount != 1)
    {
        cairo_surface_flush(data->image);
        unsigned char* dst = cairo_image_surface_get_data(data->image);
        int stride = cairo_image_surface_get_stride(data->image);
        const auto* src = static_cast<const BYTE*>(lpBits);
        // Rows of the source are padded to whole 16-bit words, as bitmap bits are.
        int bytesPerPixel = static_cast<int>(nBitcount / 8);
        int srcStride = (nWidth * bytesPerPixel + 1) & ~1;
        for (int y = 0; y < nHeight; ++y)
        {
            auto* row = reinterpret_cast<std::uint32_t*>(dst + y * stride);
            for (int x = 0; x < nWidth; ++x)
            {
                const BYTE* p = src + y * srcStride + x * bytesPerPixel;
                row[x] = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                         (static_cast<std::uint32_t>(p[2]) << 16);
            }
        }
        cairo_surface_mark_dirty(data->image);
    }
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    if (auto painted = PaintedResources().find(nIDResource); painted != PaintedResources().end())
    {
        const CSize size = painted->second.size;
        if (size.cx <= 0 || size.cy <= 0 || !painted->second.paint)
        {
            return FALSE;
        }
        cairo_surface_t* image = NewImage(size.cx, size.cy);
        if (!image)
        {
            return FALSE;
        }
        AfxGdiData* data = Make(AfxGdiData::Bitmap);
        data->image = image;
        cairo_t* cr = cairo_create(data->image);
        painted->second.paint(cr, size.cx, size.cy);
        cairo_destroy(cr);
        cairo_surface_flush(data->image);
        return TRUE;
    }
    auto it = BitmapResources().find(nIDResource);
    if (it == BitmapResources().end())
    {
        return FALSE;
    }
    cairo_surface_t* png = cairo_image_surface_create_from_png(it->second.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(png);
        return FALSE;
    }
    cairo_surface_t* image = NewImage(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    if (!image)
    {
        cairo_surface_destroy(png);
        return FALSE;
    }
    AfxGdiData* data = Make(AfxGdiData::Bitmap);
    data->image = image;
    cairo_t* cr = cairo_create(data->image);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    cairo_surface_t* image = GetImage();
    if (!image)
    {
        return 0;
    }
    *pBitMap = BITMAP{0,
                      cairo_image_surface_get_width(image),
                      cairo_image_surface_get_height(image),
                      cairo_image_surface_get_stride(image),
                      1,
                      32,
                      cairo_image_surface_get_data(image)};
    return sizeof(BITMAP);
}

CSize CBitmap::GetBitmapDimension() const
{
    cairo_surface_t* image = GetImage();
    return image ? CSize(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)) : CSize();
}

void CBitmap::SetResource(UINT nIDResource, LPCTSTR lpszPngPath)
{
    PaintedResources().erase(nIDResource);
    BitmapResources()[nIDResource] = AfxPosixPath(lpszPngPath).Str();
}

void CBitmap::SetResource(UINT nIDResource, SIZE size, Painter paint)
{
    BitmapResources().erase(nIDResource);
    PaintedResources()[nIDResource] = PaintedBitmap{CSize(size), std::move(paint)};
}

bool CBitmap::HasResource(UINT nIDResource)
{
    return BitmapResources().count(nIDResource) != 0 || PaintedResources().count(nIDResource) != 0;
}
