#include "platform/basilo/x_true_color_tool_bar.h"

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>

IMPLEMENT_DYNAMIC(CXTrueColorToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CXTrueColorToolBar, CToolBar)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, &CXTrueColorToolBar::OnMouseLeave)
END_MESSAGE_MAP()

namespace
{
cairo_surface_t* CopyOf(cairo_surface_t* source)
{
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    return copy;
}

// Calls `f` with each pixel (premultiplied ARGB) of an image surface.
template <class F> void ForEachPixel(cairo_surface_t* image, F f)
{
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(image); ++x)
        {
            f(row[x]);
        }
    }
    cairo_surface_mark_dirty(image);
}
} // namespace

CXTrueColorToolBar::~CXTrueColorToolBar()
{
    FreeImages();
}

void CXTrueColorToolBar::FreeImages()
{
    for (cairo_surface_t** image : {&mNormal, &mDisabled, &mHot})
    {
        if (*image)
        {
            cairo_surface_destroy(*image);
            *image = nullptr;
        }
    }
    mAttached = 0;
}

BOOL CXTrueColorToolBar::SetFullColorImage(UINT nBitmapId, COLORREF transparent, int width, int height)
{
    FreeImages();
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nBitmapId) || !bitmap.GetImage())
    {
        return FALSE;
    }
    mNormal = CopyOf(bitmap.GetImage());
    const uint32_t key = (GetRValue(transparent) << 16) | (GetGValue(transparent) << 8) | GetBValue(transparent);
    ForEachPixel(mNormal,
                 [key](uint32_t& p)
                 {
                     if ((p & 0xFFFFFF) == key)
                     {
                         p = 0;
                     }
                 });
    SetImageDimensions(width, height);
    return TRUE;
}

void CXTrueColorToolBar::SetImageDimensions(int width, int height)
{
    mImage = CSize(std::max(width, 1), std::max(height, 1));
    SetSizes(CSize(mImage.cx + 7, mImage.cy + 7), mImage);
}

cairo_surface_t* CXTrueColorToolBar::Brightened(int amount, int limit) const
{
    if (!mNormal)
    {
        return nullptr;
    }
    cairo_surface_t* image = CopyOf(mNormal);
    amount = std::clamp(amount, 0, 255);
    limit = std::clamp(limit, 0, 255);
    ForEachPixel(image,
                 [amount, limit](uint32_t& p)
                 {
                     const uint32_t alpha = p >> 24;
                     if (alpha == 0)
                     {
                         return;
                     }
                     uint32_t out = alpha << 24;
                     for (int shift : {16, 8, 0})
                     {
                         // Premultiplied: brighten the colour itself, then multiply back.
                         const uint32_t c = ((p >> shift) & 0xFF) * 255 / alpha;
                         const uint32_t bright = std::min<uint32_t>(c + (255 - c) * static_cast<uint32_t>(amount) / 255,
                                                                    static_cast<uint32_t>(limit));
                         out |= (bright * alpha / 255) << shift;
                     }
                     p = out;
                 });
    return image;
}

void CXTrueColorToolBar::Brighten_Disabled_LayerBar(int amount)
{
    if (mDisabled)
    {
        cairo_surface_destroy(mDisabled);
    }
    mDisabled = Brightened(amount, 255);
}

void CXTrueColorToolBar::Brighten_Hot_Images(int amount, int limit)
{
    if (mHot)
    {
        cairo_surface_destroy(mHot);
    }
    mHot = Brightened(amount, limit);
}

BOOL CXTrueColorToolBar::AttachImages(int nButtons)
{
    if (!mNormal || nButtons <= 0)
    {
        mAttached = 0;
        return FALSE;
    }
    mAttached = std::min(nButtons, cairo_image_surface_get_width(mNormal) / mImage.cx);
    if (m_hWnd)
    {
        Invalidate();
    }
    return mAttached == nButtons ? TRUE : FALSE;
}

void CXTrueColorToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, 0x00F0F0F0);
    cairo_t* cr = dc.GetCairoContext();
    for (int i = 0; i < GetCount(); ++i)
    {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        GetButtonInfo(i, id, style, image);
        if (style & TBBS_SEPARATOR)
        {
            continue;
        }
        CRect r;
        GetItemRect(i, &r);
        cairo_surface_t* source = (style & TBBS_DISABLED) && mDisabled ? mDisabled : mNormal;
        if (i == mHotItem && !(style & TBBS_DISABLED) && mHot)
        {
            source = mHot;
        }
        // A button held down by the mouse sits sunken, its image a pixel down and to the right.
        const bool pressed = (style & TBBS_PRESSED) != 0;
        if (cr && source && image >= 0 && image < mAttached)
        {
            const double x = r.left + (r.Width() - mImage.cx) / 2.0 + (pressed ? 1 : 0);
            const double y = r.top + (r.Height() - mImage.cy) / 2.0 + (pressed ? 1 : 0);
            cairo_save(cr);
            cairo_rectangle(cr, x, y, mImage.cx, mImage.cy);
            cairo_clip(cr);
            cairo_set_source_surface(cr, source, x - image * mImage.cx, y);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        else if (!pressed)
        {
            // No image for this button: a plain raised face.
            dc.Draw3dRect(&r, 0x00FFFFFF, 0x00A0A0A0);
        }
        if (pressed)
        {
            dc.Draw3dRect(&r, kPressedShadow, 0x00FFFFFF);
        }
        if (id != 0 && id == GlobalTBHighlightedID)
        {
            CRect frame = r;
            for (int ring = 0; ring < 2; ++ring, frame.DeflateRect(1, 1))
            {
                dc.Draw3dRect(&frame, kHighlightColor, kHighlightColor);
            }
        }
    }
}

void CXTrueColorToolBar::OnMouseMove(UINT, CPoint point)
{
    int hot = -1;
    for (int i = 0; i < GetCount() && hot < 0; ++i)
    {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        GetButtonInfo(i, id, style, image);
        CRect r;
        GetItemRect(i, &r);
        if (!(style & (TBBS_SEPARATOR | TBBS_HIDDEN)) && r.PtInRect(point))
        {
            hot = i;
        }
    }
    if (hot != mHotItem)
    {
        mHotItem = hot;
        Invalidate();
    }
}

LRESULT CXTrueColorToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    if (mHotItem != -1)
    {
        mHotItem = -1;
        Invalidate();
    }
    return 0;
}

int CXTrueColorToolBar::RearrangeToolbar(const CRect& bounds)
{
    const int width = bounds.Width() - m_rectBorders.left - m_rectBorders.right;
    int x = 0;
    int rows = 1;
    int last = -1;
    for (int i = 0; i < GetCount(); ++i)
    {
        UINT style = GetButtonStyle(i) & ~TBBS_WRAPPED;
        SetButtonStyle(i, style);
        if (style & TBBS_HIDDEN)
        {
            continue;
        }
        const int w = (style & TBBS_SEPARATOR) ? 8 : m_sizeButton.cx;
        if (last >= 0 && x + w > width)
        {
            SetButtonStyle(last, GetButtonStyle(last) | TBBS_WRAPPED);
            ++rows;
            x = 0;
        }
        x += w;
        last = i;
    }
    Invalidate();
    return rows;
}
