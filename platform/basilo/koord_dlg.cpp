#include "platform/basilo/koord_dlg.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_render.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

CKoordDlg::CKoordDlg(CKesData& data)
    : CValueTableDlg(data, IDD_KOORDINATEN, "Koordinatenanzeige",
                     {{"Fzg", 70}, {"s [m]", 110}, {"v [km/h]", 110}, {"a [m/s\xC2\xB2]", 110}})
{
}

CString CKoordDlg::RowText(int n) const
{
    CKesData& data = GetKesData();
    if (n < 0 || n >= CKesData::kFahrzeuge || data.UPa(n).mEin == 0 || data.WZDat(n).DatenVorhanden(-1) == 0)
    {
        return CString();
    }
    double s = 0.0;
    double v = 0.0;
    double a = 0.0;
    int phase = -1;
    data.WZDat(n).WegGeschwRechnen(data.m_dAktZeit - data.UPa(n).mZeitOffset, s, v, a, phase, 0);
    char head[16];
    std::snprintf(head, sizeof head, "Fzg %2d", n + 1);
    // Columns apart by tabs.
    return CString(head) + "\t" + ShownNumber("%.2f", data.m_dAktWeg[n]) + "\t" + ShownNumber("%.2f", v) + "\t" +
           ShownNumber("%.2f", a);
}

CString CKoordDlg::TitleText() const
{
    return "t = " + ShownNumber("%.2f", GetKesData().m_dAktZeit) + " s";
}

void CKoordDlg::Forget()
{
    if (GetKesData().m_pKoordDlg == this)
    {
        GetKesData().m_pKoordDlg = nullptr;
    }
}

void SwitchKoordinatenDlg(CKesData* pData)
{
    if (pData)
    {
        SwitchValueTable(*pData, pData->m_pKoordDlg);
    }
}

BOOL IsKoordinatenDlgVisible(const CKesData* pData)
{
    return pData ? CValueTableDlg::IsShown(pData->m_pKoordDlg) : FALSE;
}

BOOL CanOpenKoordinatenDlg(const CKesData* pData)
{
    if (!pData)
    {
        return FALSE;
    }
    if (pData->m_pKoordDlg)
    {
        return TRUE;
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (pData->UPa(n).mEin != 0 && pData->WZDat(n).DatenVorhanden(-1) != 0)
        {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CloneDlgInBmp(CWnd* pWnd, CBitmap& bitmap, bool withFrame)
{
    cairo_surface_t* picture = AfxRenderWindow(pWnd, withFrame);
    if (!picture)
    {
        return FALSE;
    }
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    // Rows of 32-bit pixels, blue first, as bitmap bits are.
    std::string bits(static_cast<size_t>(width) * 4 * static_cast<size_t>(height), '\0');
    const unsigned char* data = cairo_image_surface_get_data(picture);
    for (int y = 0; y < height; ++y)
    {
        std::copy_n(data + static_cast<ptrdiff_t>(y) * stride, width * 4,
                    bits.data() + static_cast<ptrdiff_t>(y) * width * 4);
    }
    cairo_surface_destroy(picture);
    bitmap.DeleteObject();
    return bitmap.CreateBitmap(width, height, 1, 32, bits.data());
}
