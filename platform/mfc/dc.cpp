#include "platform/mfc/dc.h"

#include "platform/mfc/file.h"
#include "platform/mfc/window_surface.h"
#include "platform/mfc/wnd.h"
#include "platform/win32/background_fill.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

namespace
{
std::unordered_map<HDC, CDC*>& DCs()
{
    static std::unordered_map<HDC, CDC*> dcs;
    return dcs;
}

std::unordered_map<HDC, std::unique_ptr<CDC>>& TempDCs()
{
    static std::unordered_map<HDC, std::unique_ptr<CDC>> dcs;
    return dcs;
}

void SetColor(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Units per inch of the fixed mapping modes; the device has 96 pixels per inch.
double UnitsPerInch(int mode)
{
    switch (mode)
    {
    case MM_LOMETRIC:
        return 254.0;
    case MM_HIMETRIC:
        return 2540.0;
    case MM_LOENGLISH:
        return 100.0;
    case MM_HIENGLISH:
        return 1000.0;
    case MM_TWIPS:
        return 1440.0;
    default:
        return 96.0;
    }
}

constexpr int kDpi = 96;

// Strips mnemonic ampersands: "&&" stays one "&", a single "&" goes.
std::string StripPrefix(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '&' && i + 1 < text.size())
        {
            ++i;
        }
        else if (text[i] == '&')
        {
            continue;
        }
        out += text[i];
    }
    return out;
}

class TempWindowDC : public CDC
{
public:
    explicit TempWindowDC(CWnd* pWnd) { AttachWindow(pWnd); }
};

// Draws on a window's pixels without adding to the window's paint record.
class BackgroundDC : public CDC
{
public:
    explicit BackgroundDC(CWnd* pWnd) { BindTarget(pWnd->GetSurface().mImage); }
};
} // namespace

void AfxFillBackground(HDC hDC, HBRUSH hBrush, const RECT& area)
{
    CBrush brush;
    const auto value = reinterpret_cast<UINT_PTR>(hBrush);
    if (value == 0)
    {
        return;
    }
    if (value <= KesWin32::kLastSysColorClassBrush)
    {
        brush.CreateSolidBrush(::GetSysColor(static_cast<int>(value) - 1));
    }
    else
    {
        brush.Attach(hBrush);
    }
    auto own = DCs().find(hDC);
    if (own != DCs().end())
    {
        own->second->FillRect(&area, &brush);
    }
    else if (CWnd* wnd = CWnd::FromHandlePermanent(::WindowFromDC(hDC)))
    {
        BackgroundDC dc(wnd);
        dc.FillRect(&area, &brush);
    }
    if (value > KesWin32::kLastSysColorClassBrush)
    {
        brush.Detach(); // the class owns its brush
    }
}

const std::vector<AfxDrawCall>& AfxGetPaintCalls(CWnd* pWnd)
{
    return pWnd->GetSurface().mCalls;
}

CDC::CDC()
{
    mState.pen = static_cast<CPen*>(CGdiObject::GetStockObject(BLACK_PEN));
    mState.brush = static_cast<CBrush*>(CGdiObject::GetStockObject(WHITE_BRUSH));
    mState.font = static_cast<CFont*>(CGdiObject::GetStockObject(SYSTEM_FONT));
}

CDC::~CDC()
{
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC)
{
    if (!hDC)
    {
        return nullptr;
    }
    auto it = DCs().find(hDC);
    if (it != DCs().end())
    {
        return it->second;
    }
    auto temp = TempDCs().find(hDC);
    if (temp != TempDCs().end())
    {
        return temp->second.get();
    }
    CWnd* wnd = CWnd::FromHandlePermanent(::WindowFromDC(hDC));
    if (!wnd)
    {
        return nullptr;
    }
    return TempDCs().emplace(hDC, std::make_unique<TempWindowDC>(wnd)).first->second.get();
}

void CDC::BindTarget(cairo_surface_t* surface)
{
    if (mCr)
    {
        cairo_destroy(mCr);
    }
    mTarget = surface;
    mCr = cairo_create(surface);
    cairo_set_antialias(mCr, CAIRO_ANTIALIAS_NONE);
}

void CDC::AttachWindow(CWnd* pWnd)
{
    mWnd = pWnd;
    BindTarget(pWnd->GetSurface().mImage);
    m_hDC = reinterpret_cast<HDC>(this);
    m_hAttribDC = m_hDC;
    DCs()[m_hDC] = this;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (mCr)
    {
        return FALSE;
    }
    mDefaultBitmap.CreateCompatibleBitmap(nullptr, 1, 1);
    mBitmap = &mDefaultBitmap;
    BindTarget(mDefaultBitmap.GetImage());
    m_hDC = reinterpret_cast<HDC>(this);
    m_hAttribDC = m_hDC;
    DCs()[m_hDC] = this;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!mCr)
    {
        return FALSE;
    }
    cairo_surface_flush(mTarget);
    cairo_destroy(mCr);
    mCr = nullptr;
    mTarget = nullptr;
    DCs().erase(m_hDC);
    m_hDC = m_hAttribDC = nullptr;
    return TRUE;
}

int CDC::GetDeviceCaps(int nIndex) const
{
    int width = mTarget ? cairo_image_surface_get_width(mTarget) : 0;
    int height = mTarget ? cairo_image_surface_get_height(mTarget) : 0;
    switch (nIndex)
    {
    case TECHNOLOGY:
        return m_bPrinting ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES:
        return width;
    case VERTRES:
        return height;
    case HORZSIZE:
        return static_cast<int>(std::lround(width * 25.4 / kDpi));
    case VERTSIZE:
        return static_cast<int>(std::lround(height * 25.4 / kDpi));
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kDpi;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT;
    default:
        return 0;
    }
}

void CDC::Record(const char* op, std::initializer_list<int> args, const char* text)
{
    AfxDrawCall call{op, std::vector<int>(args), text ? text : ""};
    mCalls.push_back(call);
    if (mWnd && mWnd->m_hWnd)
    {
        mWnd->GetSurface().mCalls.push_back(std::move(call));
    }
}

int CDC::SetMapMode(int nMapMode)
{
    int old = mState.mapMode;
    mState.mapMode = nMapMode;
    if (nMapMode == MM_TEXT)
    {
        mState.winExt = CSize(1, 1);
        mState.vpExt = CSize(1, 1);
    }
    else if (nMapMode != MM_ISOTROPIC && nMapMode != MM_ANISOTROPIC)
    {
        auto upi = static_cast<int>(UnitsPerInch(nMapMode));
        mState.winExt = CSize(upi, upi);
        mState.vpExt = CSize(kDpi, -kDpi);
    }
    Record("SetMapMode", {nMapMode});
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return ReplaceOrg(mState.winOrg, x, y, "SetWindowOrg");
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    return SetWindowOrg(mState.winOrg.x + nWidth, mState.winOrg.y + nHeight);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    return ReplaceExt(mState.winExt, cx, cy, "SetWindowExt");
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return ReplaceOrg(mState.vpOrg, x, y, "SetViewportOrg");
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    return SetViewportOrg(mState.vpOrg.x + nWidth, mState.vpOrg.y + nHeight);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return ReplaceExt(mState.vpExt, cx, cy, "SetViewportExt");
}

CPoint CDC::ReplaceOrg(CPoint& org, int x, int y, const char* op)
{
    CPoint old = org;
    org = CPoint(x, y);
    Record(op, {x, y});
    return old;
}

// Extents only count in the scalable modes, and a zero extent would make the scale undefined.
CSize CDC::ReplaceExt(CSize& ext, int cx, int cy, const char* op)
{
    CSize old = ext;
    if ((mState.mapMode == MM_ISOTROPIC || mState.mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0)
    {
        ext = CSize(cx, cy);
        AdjustIsotropic();
    }
    Record(op, {cx, cy});
    return old;
}

void CDC::AdjustIsotropic()
{
    if (mState.mapMode != MM_ISOTROPIC)
    {
        return;
    }
    // Equal scale on both axes: the larger scale shrinks to the smaller, keeping each sign.
    double sx = std::fabs(static_cast<double>(mState.vpExt.cx) / mState.winExt.cx);
    double sy = std::fabs(static_cast<double>(mState.vpExt.cy) / mState.winExt.cy);
    if (sx > sy)
    {
        int cx = static_cast<int>(std::lround(sy * std::abs(mState.winExt.cx)));
        mState.vpExt.cx = mState.vpExt.cx < 0 ? -cx : cx;
    }
    else if (sy > sx)
    {
        int cy = static_cast<int>(std::lround(sx * std::abs(mState.winExt.cy)));
        mState.vpExt.cy = mState.vpExt.cy < 0 ? -cy : cy;
    }
}

double CDC::ScaleX() const
{
    return static_cast<double>(mState.vpExt.cx) / mState.winExt.cx;
}

double CDC::ScaleY() const
{
    return static_cast<double>(mState.vpExt.cy) / mState.winExt.cy;
}

void CDC::ToDevice(double& x, double& y) const
{
    x = (x - mState.winOrg.x) * ScaleX() + mState.vpOrg.x;
    y = (y - mState.winOrg.y) * ScaleY() + mState.vpOrg.y;
}

CDC::DeviceBox CDC::ToDeviceBox(double left, double top, double right, double bottom) const
{
    DeviceBox box{left, top, right, bottom};
    ToDevice(box.left, box.top);
    ToDevice(box.right, box.bottom);
    return box;
}

void CDC::AddBoxPath(const DeviceBox& box)
{
    cairo_rectangle(mCr, std::min(box.left, box.right), std::min(box.top, box.bottom), std::fabs(box.right - box.left),
                    std::fabs(box.bottom - box.top));
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i)
    {
        double x = lpPoints[i].x;
        double y = lpPoints[i].y;
        ToDevice(x, y);
        lpPoints[i].x = static_cast<LONG>(std::lround(x));
        lpPoints[i].y = static_cast<LONG>(std::lround(y));
    }
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i)
    {
        double x = (lpPoints[i].x - mState.vpOrg.x) / ScaleX() + mState.winOrg.x;
        double y = (lpPoints[i].y - mState.vpOrg.y) / ScaleY() + mState.winOrg.y;
        lpPoints[i].x = static_cast<LONG>(std::lround(x));
        lpPoints[i].y = static_cast<LONG>(std::lround(y));
    }
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

CPen* CDC::SelectObject(CPen* pPen)
{
    CPen* old = mState.pen;
    if (pPen && pPen->m_hObject)
    {
        mState.pen = pPen;
    }
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    CBrush* old = mState.brush;
    if (pBrush && pBrush->m_hObject)
    {
        mState.brush = pBrush;
    }
    return old;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    CFont* old = mState.font;
    if (pFont && pFont->m_hObject)
    {
        mState.font = pFont;
    }
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    // Only memory DCs take bitmaps.
    if (mWnd || !mCr || !pBitmap || !pBitmap->GetImage())
    {
        return nullptr;
    }
    CBitmap* old = mBitmap;
    mBitmap = pBitmap;
    BindTarget(pBitmap->GetImage());
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (!pObject || !pObject->Data())
    {
        return nullptr;
    }
    switch (pObject->Data()->kind)
    {
    case AfxGdiData::Pen:
        return SelectObject(static_cast<CPen*>(pObject));
    case AfxGdiData::Brush:
        return SelectObject(static_cast<CBrush*>(pObject));
    case AfxGdiData::Font:
        return SelectObject(static_cast<CFont*>(pObject));
    default:
        return SelectObject(static_cast<CBitmap*>(pObject));
    }
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return SelectObject(CGdiObject::GetStockObject(nIndex));
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return std::exchange(mState.textColor, crColor);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return std::exchange(mState.bkColor, crColor);
}

int CDC::SetBkMode(int nBkMode)
{
    return std::exchange(mState.bkMode, nBkMode);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return std::exchange(mState.textAlign, nFlags);
}

int CDC::SetROP2(int nDrawMode)
{
    return std::exchange(mState.rop2, nDrawMode);
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return COLORONCOLOR;
}

int CDC::SaveDC()
{
    mSaved.push_back(mState);
    if (mCr)
    {
        cairo_save(mCr);
    }
    return static_cast<int>(mSaved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    int depth = static_cast<int>(mSaved.size());
    int target = nSavedDC < 0 ? depth + nSavedDC + 1 : nSavedDC;
    if (target < 1 || target > depth)
    {
        return FALSE;
    }
    while (static_cast<int>(mSaved.size()) >= target)
    {
        mState = mSaved.back();
        mSaved.pop_back();
        if (mCr)
        {
            cairo_restore(mCr);
        }
    }
    return TRUE;
}

bool CDC::SetPenSource()
{
    const LOGPEN& pen = mState.pen->Data()->pen;
    if (pen.lopnStyle == PS_NULL)
    {
        return false;
    }
    double width = std::max(1.0, std::round(std::fabs(pen.lopnWidth.x * ScaleX())));
    cairo_set_line_width(mCr, width);
    SetColor(mCr, mState.rop2 == R2_NOT ? RGB(255, 255, 255) : pen.lopnColor);
    if (mState.rop2 == R2_NOT || mState.rop2 == R2_XORPEN)
    {
        cairo_set_operator(mCr, CAIRO_OPERATOR_DIFFERENCE);
    }
    static const double kDash[] = {18, 6};
    static const double kDot[] = {3, 3};
    static const double kDashDot[] = {9, 6, 3, 6};
    static const double kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (pen.lopnStyle)
    {
    case PS_DASH:
        cairo_set_dash(mCr, kDash, 2, 0);
        break;
    case PS_DOT:
        cairo_set_dash(mCr, kDot, 2, 0);
        break;
    case PS_DASHDOT:
        cairo_set_dash(mCr, kDashDot, 4, 0);
        break;
    case PS_DASHDOTDOT:
        cairo_set_dash(mCr, kDashDotDot, 6, 0);
        break;
    default:
        cairo_set_dash(mCr, nullptr, 0, 0);
        break;
    }
    return true;
}

bool CDC::SetBrushSource(CBrush* pBrush)
{
    const AfxGdiData* data = pBrush ? pBrush->Data() : nullptr;
    if (!data || data->brush.lbStyle == BS_NULL)
    {
        return false;
    }
    if (data->brush.lbStyle == BS_PATTERN && data->image)
    {
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(data->image);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_set_source(mCr, pattern);
        cairo_pattern_destroy(pattern);
        return true;
    }
    if (data->brush.lbStyle == BS_HATCHED)
    {
        // An 8 x 8 tile: background colour (opaque mode) with the hatch lines in the brush colour.
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* t = cairo_create(tile);
        cairo_set_antialias(t, CAIRO_ANTIALIAS_NONE);
        if (mState.bkMode == OPAQUE)
        {
            SetColor(t, mState.bkColor);
            cairo_paint(t);
        }
        SetColor(t, data->brush.lbColor);
        cairo_set_line_width(t, 1);
        auto hatch = static_cast<int>(data->brush.lbHatch);
        for (int i = 0; i < 8; ++i)
        {
            if (hatch == HS_HORIZONTAL || hatch == HS_CROSS)
            {
                cairo_rectangle(t, i, 3, 1, 1);
            }
            if (hatch == HS_VERTICAL || hatch == HS_CROSS)
            {
                cairo_rectangle(t, 3, i, 1, 1);
            }
            if (hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS)
            {
                cairo_rectangle(t, i, i, 1, 1);
            }
            if (hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS)
            {
                cairo_rectangle(t, 7 - i, i, 1, 1);
            }
        }
        cairo_fill(t);
        cairo_destroy(t);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_set_source(mCr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(tile);
        return true;
    }
    SetColor(mCr, data->brush.lbColor);
    return true;
}

void CDC::FillAndStroke(bool closed)
{
    cairo_save(mCr);
    if (closed && SetBrushSource(mState.brush))
    {
        cairo_set_fill_rule(mCr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(mCr);
    }
    if (SetPenSource())
    {
        cairo_stroke_preserve(mCr);
    }
    cairo_new_path(mCr);
    cairo_restore(mCr);
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old = mState.current;
    mState.current = CPoint(x, y);
    Record("MoveTo", {x, y});
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    Record("LineTo", {x, y});
    if (mCr)
    {
        double x0 = mState.current.x;
        double y0 = mState.current.y;
        double x1 = x;
        double y1 = y;
        ToDevice(x0, y0);
        ToDevice(x1, y1);
        cairo_move_to(mCr, std::floor(x0) + 0.5, std::floor(y0) + 0.5);
        cairo_line_to(mCr, std::floor(x1) + 0.5, std::floor(y1) + 0.5);
        FillAndStroke(false);
    }
    mState.current = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    Record("Rectangle", {x1, y1, x2, y2});
    if (!mCr)
    {
        return FALSE;
    }
    auto [l, t, r, b] = ToDeviceBox(x1, y1, x2, y2);
    if (l > r)
    {
        std::swap(l, r);
    }
    if (t > b)
    {
        std::swap(t, b);
    }
    cairo_save(mCr);
    if (SetBrushSource(mState.brush))
    {
        cairo_rectangle(mCr, l, t, r - l, b - t);
        cairo_fill(mCr);
    }
    if (SetPenSource())
    {
        // The outline lies inside the rectangle, as the right and bottom edges are outside it.
        double w = cairo_get_line_width(mCr);
        cairo_rectangle(mCr, l + w / 2, t + w / 2, r - l - w, b - t - w);
        cairo_stroke(mCr);
    }
    cairo_restore(mCr);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    Record("Ellipse", {x1, y1, x2, y2});
    if (!mCr)
    {
        return FALSE;
    }
    auto [l, t, r, b] = ToDeviceBox(x1, y1, x2, y2);
    double cx = (l + r) / 2;
    double cy = (t + b) / 2;
    double rx = std::fabs(r - l) / 2;
    double ry = std::fabs(b - t) / 2;
    if (rx <= 0 || ry <= 0)
    {
        return TRUE;
    }
    cairo_save(mCr);
    cairo_translate(mCr, cx, cy);
    cairo_scale(mCr, rx, ry);
    cairo_arc(mCr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(mCr);
    FillAndStroke(true);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    return PointPath("Polygon", lpPoints, nCount, true);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return PointPath("Polyline", lpPoints, nCount, false);
}

// Records the call with every point, then draws through the points on whole-pixel centres; closed also closes
// the path and fills it.
BOOL CDC::PointPath(const char* name, const POINT* lpPoints, int nCount, bool closed)
{
    mCalls.push_back(AfxDrawCall{name, {}, ""});
    for (int i = 0; i < nCount; ++i)
    {
        mCalls.back().args.push_back(lpPoints[i].x);
        mCalls.back().args.push_back(lpPoints[i].y);
    }
    if (mWnd && mWnd->m_hWnd)
    {
        mWnd->GetSurface().mCalls.push_back(mCalls.back());
    }
    if (!mCr || nCount < 2)
    {
        return FALSE;
    }
    for (int i = 0; i < nCount; ++i)
    {
        double x = lpPoints[i].x;
        double y = lpPoints[i].y;
        ToDevice(x, y);
        if (i == 0)
        {
            cairo_move_to(mCr, std::floor(x) + 0.5, std::floor(y) + 0.5);
        }
        else
        {
            cairo_line_to(mCr, std::floor(x) + 0.5, std::floor(y) + 0.5);
        }
    }
    if (closed)
    {
        cairo_close_path(mCr);
    }
    FillAndStroke(closed);
    return TRUE;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    Record("FillRect", {lpRect->left, lpRect->top, lpRect->right, lpRect->bottom});
    if (!mCr)
    {
        return;
    }
    const DeviceBox box = ToDeviceBox(*lpRect);
    cairo_save(mCr);
    if (SetBrushSource(pBrush))
    {
        AddBoxPath(box);
        cairo_fill(mCr);
    }
    cairo_restore(mCr);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    Record("FillSolidRect", {lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, static_cast<int>(clr)});
    if (!mCr)
    {
        return;
    }
    const DeviceBox box = ToDeviceBox(*lpRect);
    cairo_save(mCr);
    SetColor(mCr, clr);
    AddBoxPath(box);
    cairo_fill(mCr);
    cairo_restore(mCr);
    // The background colour follows, as it does for this call.
    mState.bkColor = clr;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, clr);
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    CRect r(lpRect);
    FillRect(CRect(r.left, r.top, r.right, r.top + 1), pBrush);
    FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), pBrush);
    FillRect(CRect(r.left, r.top, r.left + 1, r.bottom), pBrush);
    FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), pBrush);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    COLORREF bk = mState.bkColor;
    CRect r(lpRect);
    FillSolidRect(r.left, r.top, r.Width() - 1, 1, clrTopLeft);
    FillSolidRect(r.left, r.top, 1, r.Height() - 1, clrTopLeft);
    FillSolidRect(r.right - 1, r.top, 1, r.Height(), clrBottomRight);
    FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, clrBottomRight);
    mState.bkColor = bk;
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    Record("DrawFocusRect", {lpRect->left, lpRect->top, lpRect->right, lpRect->bottom});
    if (!mCr)
    {
        return;
    }
    auto [l, t, r, b] = ToDeviceBox(*lpRect);
    static const double kDots[] = {1, 1};
    cairo_save(mCr);
    cairo_set_operator(mCr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(mCr, 1, 1, 1);
    cairo_set_line_width(mCr, 1);
    cairo_set_dash(mCr, kDots, 2, 0);
    cairo_rectangle(mCr, l + 0.5, t + 0.5, r - l - 1, b - t - 1);
    cairo_stroke(mCr);
    cairo_restore(mCr);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    Record("SetPixel", {x, y, static_cast<int>(crColor)});
    if (!mCr)
    {
        return CLR_INVALID;
    }
    double dx = x;
    double dy = y;
    ToDevice(dx, dy);
    cairo_save(mCr);
    SetColor(mCr, crColor);
    cairo_rectangle(mCr, std::floor(dx), std::floor(dy), 1, 1);
    cairo_fill(mCr);
    cairo_restore(mCr);
    return crColor;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!mTarget)
    {
        return CLR_INVALID;
    }
    double dx = x;
    double dy = y;
    ToDevice(dx, dy);
    int px = static_cast<int>(std::floor(dx));
    int py = static_cast<int>(std::floor(dy));
    if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(mTarget) ||
        py >= cairo_image_surface_get_height(mTarget))
    {
        return CLR_INVALID;
    }
    cairo_surface_flush(mTarget);
    const unsigned char* data = cairo_image_surface_get_data(mTarget);
    std::uint32_t v =
        *reinterpret_cast<const std::uint32_t*>(data + py * cairo_image_surface_get_stride(mTarget) + px * 4);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void CDC::ApplyFont() const
{
    const LOGFONT& lf = mState.font->Data()->font;
    const char* face = lf.lfFaceName[0] ? lf.lfFaceName : "Sans";
    cairo_select_font_face(mCr, face, lf.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           lf.lfWeight >= FW_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double height = std::fabs(lf.lfHeight * ScaleY());
    cairo_set_font_size(mCr, height > 0 ? height : 13.0);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    if (!mCr)
    {
        return CSize();
    }
    std::string text(lpszString, static_cast<size_t>(std::max(nCount, 0)));
    ApplyFont();
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(mCr, text.c_str(), &te);
    cairo_font_extents(mCr, &fe);
    // Device units back to logical ones.
    return CSize(static_cast<int>(std::lround(te.x_advance / std::fabs(ScaleX()))),
                 static_cast<int>(std::lround(fe.height / std::fabs(ScaleY()))));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* lpMetrics) const
{
    if (!mCr)
    {
        return FALSE;
    }
    ApplyFont();
    cairo_font_extents_t fe;
    cairo_font_extents(mCr, &fe);
    double sy = std::fabs(ScaleY());
    double sx = std::fabs(ScaleX());
    *lpMetrics = TEXTMETRIC{static_cast<LONG>(std::lround(fe.height / sy)),
                            static_cast<LONG>(std::lround(fe.ascent / sy)),
                            static_cast<LONG>(std::lround(fe.descent / sy)),
                            0,
                            0,
                            static_cast<LONG>(std::lround(fe.max_x_advance / 2 / sx)),
                            static_cast<LONG>(std::lround(fe.max_x_advance / sx)),
                            mState.font->Data()->font.lfWeight};
    return TRUE;
}

void CDC::DrawTextLine(const std::string& line, double x, double y, UINT align)
{
    // x, y in device units; align as for TextOut.
    ApplyFont();
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(mCr, line.c_str(), &te);
    cairo_font_extents(mCr, &fe);
    UINT horizontal = align & TA_CENTER;
    if (horizontal == TA_CENTER)
    {
        x -= te.x_advance / 2;
    }
    else if (horizontal == TA_RIGHT)
    {
        x -= te.x_advance;
    }
    UINT vertical = align & TA_BASELINE;
    double top = vertical == TA_BASELINE ? y - fe.ascent : (vertical == TA_BOTTOM ? y - fe.height : y);
    cairo_save(mCr);
    if (mState.bkMode == OPAQUE)
    {
        SetColor(mCr, mState.bkColor);
        cairo_rectangle(mCr, x, top, te.x_advance, fe.height);
        cairo_fill(mCr);
    }
    SetColor(mCr, mState.textColor);
    cairo_move_to(mCr, x, top + fe.ascent);
    cairo_show_text(mCr, line.c_str());
    cairo_new_path(mCr);
    cairo_restore(mCr);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    std::string text(lpszString ? lpszString : "", static_cast<size_t>(std::max(nCount, 0)));
    Record("TextOut", {x, y}, text.c_str());
    if (!mCr)
    {
        return FALSE;
    }
    CPoint at = (mState.textAlign & TA_UPDATECP) ? mState.current : CPoint(x, y);
    double dx = at.x;
    double dy = at.y;
    ToDevice(dx, dy);
    DrawTextLine(text, dx, dy, mState.textAlign);
    if (mState.textAlign & TA_UPDATECP)
    {
        mState.current.x += GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
    }
    return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT)
{
    constexpr UINT kOpaque = 2;
    if ((nOptions & kOpaque) && lpRect)
    {
        COLORREF bk = mState.bkColor;
        FillSolidRect(lpRect, bk);
    }
    return TextOut(x, y, lpszString, static_cast<int>(nCount));
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    std::string text =
        lpszString ? (nCount < 0 ? std::string(lpszString) : std::string(lpszString, static_cast<size_t>(nCount)))
                   : std::string();
    if (!(nFormat & DT_NOPREFIX))
    {
        text = StripPrefix(text);
    }
    Record("DrawText", {lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, static_cast<int>(nFormat)},
           text.c_str());
    if (!mCr)
    {
        return 0;
    }
    CRect rect(lpRect);
    // Lines: one for a single line, else split at line breaks and, with DT_WORDBREAK, at blanks to fit.
    std::vector<std::string> lines;
    if (nFormat & DT_SINGLELINE)
    {
        std::string single = text;
        std::replace(single.begin(), single.end(), '\n', ' ');
        single.erase(std::remove(single.begin(), single.end(), '\r'), single.end());
        lines.push_back(single);
    }
    else
    {
        size_t start = 0;
        while (start <= text.size())
        {
            size_t end = text.find('\n', start);
            std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!para.empty() && para.back() == '\r')
            {
                para.pop_back();
            }
            if (nFormat & DT_WORDBREAK)
            {
                std::string current;
                size_t pos = 0;
                while (pos <= para.size())
                {
                    size_t blank = para.find(' ', pos);
                    std::string word = para.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
                    std::string candidate = current.empty() ? word : current + " " + word;
                    if (!current.empty() &&
                        GetTextExtent(candidate.c_str(), static_cast<int>(candidate.size())).cx > rect.Width())
                    {
                        lines.push_back(current);
                        current = word;
                    }
                    else
                    {
                        current = candidate;
                    }
                    if (blank == std::string::npos)
                    {
                        break;
                    }
                    pos = blank + 1;
                }
                lines.push_back(current);
            }
            else
            {
                lines.push_back(para);
            }
            if (end == std::string::npos)
            {
                break;
            }
            start = end + 1;
        }
    }
    int lineHeight = GetTextExtent("", 0).cy;
    int width = 0;
    for (const std::string& line : lines)
    {
        width = std::max(width, static_cast<int>(GetTextExtent(line.c_str(), static_cast<int>(line.size())).cx));
    }
    int height = lineHeight * static_cast<int>(lines.size());
    if (nFormat & DT_CALCRECT)
    {
        lpRect->right = lpRect->left + width;
        lpRect->bottom = lpRect->top + height;
        return height;
    }
    int y = rect.top;
    if (nFormat & DT_SINGLELINE)
    {
        if (nFormat & DT_VCENTER)
        {
            y = rect.top + (rect.Height() - height) / 2;
        }
        else if (nFormat & DT_BOTTOM)
        {
            y = rect.bottom - height;
        }
    }
    cairo_save(mCr);
    if (!(nFormat & DT_NOCLIP))
    {
        AddBoxPath(ToDeviceBox(rect));
        cairo_clip(mCr);
    }
    for (const std::string& line : lines)
    {
        int x = rect.left;
        UINT align = TA_LEFT | TA_TOP;
        if (nFormat & DT_CENTER)
        {
            x = (rect.left + rect.right) / 2;
            align = TA_CENTER | TA_TOP;
        }
        else if (nFormat & DT_RIGHT)
        {
            x = rect.right;
            align = TA_RIGHT | TA_TOP;
        }
        double dx = x;
        double dy = y;
        ToDevice(dx, dy);
        DrawTextLine(line, dx, dy, align);
        y += lineHeight;
    }
    cairo_restore(mCr);
    return height;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    Record("StretchBlt", {x, y, nWidth, nHeight, xSrc, ySrc, nSrcWidth, nSrcHeight, static_cast<int>(dwRop)});
    if (!mCr)
    {
        return FALSE;
    }
    const auto [l, t, r, b] = ToDeviceBox(x, y, x + nWidth, y + nHeight);
    cairo_save(mCr);
    AddBoxPath({l, t, r, b});
    cairo_clip(mCr);
    if (dwRop == BLACKNESS || dwRop == WHITENESS)
    {
        cairo_set_source_rgb(mCr, dwRop == WHITENESS, dwRop == WHITENESS, dwRop == WHITENESS);
        cairo_paint(mCr);
    }
    else if (dwRop == PATCOPY || dwRop == PATINVERT || dwRop == DSTINVERT)
    {
        if (dwRop == DSTINVERT)
        {
            cairo_set_source_rgb(mCr, 1, 1, 1);
        }
        else
        {
            SetBrushSource(mState.brush);
        }
        if (dwRop != PATCOPY)
        {
            cairo_set_operator(mCr, CAIRO_OPERATOR_DIFFERENCE);
        }
        cairo_paint(mCr);
    }
    else if (pSrcDC && pSrcDC->mTarget)
    {
        const auto [sl, st, sr, sb] = pSrcDC->ToDeviceBox(xSrc, ySrc, xSrc + nSrcWidth, ySrc + nSrcHeight);
        cairo_surface_flush(pSrcDC->mTarget);
        cairo_translate(mCr, l, t);
        double sx = (sr - sl) != 0 ? (r - l) / (sr - sl) : 1;
        double sy = (sb - st) != 0 ? (b - t) / (sb - st) : 1;
        cairo_scale(mCr, sx, sy);
        cairo_set_source_surface(mCr, pSrcDC->mTarget, -sl, -st);
        cairo_pattern_set_filter(cairo_get_source(mCr), CAIRO_FILTER_NEAREST);
        switch (dwRop)
        {
        case SRCAND:
            cairo_set_operator(mCr, CAIRO_OPERATOR_MULTIPLY);
            break;
        case SRCPAINT:
            cairo_set_operator(mCr, CAIRO_OPERATOR_LIGHTEN);
            break;
        case SRCINVERT:
            cairo_set_operator(mCr, CAIRO_OPERATOR_DIFFERENCE);
            break;
        default:
            break;
        }
        cairo_paint(mCr);
    }
    cairo_restore(mCr);
    return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return StretchBlt(x, y, nWidth, nHeight, nullptr, 0, 0, nWidth, nHeight, dwRop);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    Record("IntersectClipRect", {x1, y1, x2, y2});
    if (!mCr)
    {
        return ERROR;
    }
    AddBoxPath(ToDeviceBox(x1, y1, x2, y2));
    cairo_clip(mCr);
    return SIMPLEREGION;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    if (!mCr)
    {
        return ERROR;
    }
    double l, t, r, b;
    cairo_clip_extents(mCr, &l, &t, &r, &b);
    CPoint pts[2] = {CPoint(static_cast<int>(l), static_cast<int>(t)),
                     CPoint(static_cast<int>(r), static_cast<int>(b))};
    DPtoLP(pts, 2);
    *lpRect = CRect(pts[0], pts[1]);
    static_cast<CRect*>(lpRect)->NormalizeRect();
    return SIMPLEREGION;
}

BOOL CDC::SaveToPng(const char* lpszPath) const
{
    if (!mTarget)
    {
        return FALSE;
    }
    cairo_surface_flush(mTarget);
    return cairo_surface_write_to_png(mTarget, AfxPosixPath(lpszPath)) == CAIRO_STATUS_SUCCESS;
}

CClientDC::CClientDC(CWnd* pWnd)
{
    AttachWindow(pWnd);
}

CClientDC::~CClientDC() = default;

CWindowDC::CWindowDC(CWnd* pWnd)
{
    AttachWindow(pWnd);
}

CWindowDC::~CWindowDC() = default;

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd)
{
    ::BeginPaint(m_hWnd, &m_ps);
    pWnd->GetSurface().mCalls.clear();
    AttachWindow(pWnd);
    // Only the invalid part is painted.
    CRect paint(m_ps.rcPaint);
    if (!paint.IsRectEmpty())
    {
        // BeginPaint has erased through WM_ERASEBKGND. An erase still pending (fErase: the class has no brush and
        // the window did not erase) leaves the pixels as they are.
        cairo_rectangle(mCr, paint.left, paint.top, paint.Width(), paint.Height());
        cairo_clip(mCr);
    }
}

CPaintDC::~CPaintDC()
{
    DeleteDC();
    ::EndPaint(m_hWnd, &m_ps);
}

CDC* AfxDCFromHandle(HDC hDC)
{
    return CDC::FromHandle(hDC);
}
