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

namespace
{
constexpr int kRowHeight = 20;
constexpr int kWidth = 420;

constexpr int kColumns = 4;
// Left edge and width of the columns: the vehicle, then s, v and a right-aligned.
constexpr int kColumnLeft[kColumns] = {10, 80, 190, 300};
constexpr int kColumnWidth[kColumns] = {70, 100, 100, 100};
constexpr int kFirstRow = 56;

UINT CellId(int column, int n)
{
    return IDC_KOORD_FZG_FIRST + static_cast<UINT>(16 * column + n);
}

void RegisterTemplate()
{
    if (AfxFindDialogTemplate(IDD_KOORDINATEN) != nullptr)
    {
        return;
    }
    AfxDlgTemplate t;
    t.strCaption = "Koordinatenanzeige";
    t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = CRect(0, 0, kWidth, kFirstRow + CKesData::kFahrzeuge * kRowHeight + 8);
    const auto cell = [&](UINT id, int column, int y, const char* s)
    {
        const DWORD align = column == 0 ? 0 : SS_RIGHT;
        t.items.push_back(
            {id, "Static", static_cast<DWORD>(WS_CHILD | align), s,
             CRect(kColumnLeft[column], y, kColumnLeft[column] + kColumnWidth[column], y + kRowHeight - 2)});
    };
    t.items.push_back({IDC_KOORD_ZEIT, "Static", WS_CHILD, "", CRect(10, 8, kWidth - 10, 8 + kRowHeight - 2)});
    const char* headings[kColumns] = {"Fzg", "s [m]", "v [km/h]", "a [m/s\xC2\xB2]"};
    for (int c = 0; c < kColumns; ++c)
    {
        cell(IDC_KOORD_KOPF + static_cast<UINT>(c), c, 32, headings[c]);
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            cell(CellId(c, n), c, kFirstRow + n * kRowHeight, "");
        }
    }
    AfxSetDialogTemplate(IDD_KOORDINATEN, t);
}

// A number as the user reads it: the configured decimal separator.
std::string Shown(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    std::string s(buffer);
    std::replace(s.begin(), s.end(), '.', KesCfg.mDezimalTrennzeichen);
    return s;
}
} // namespace

CKoordDlg::CKoordDlg(CKesData& data) : CDialog(IDD_KOORDINATEN), mData(data)
{
    RegisterTemplate();
}

CString CKoordDlg::RowText(int n) const
{
    if (n < 0 || n >= CKesData::kFahrzeuge || mData.UPa(n).mEin == 0 || mData.WZDat(n).DatenVorhanden(-1) == 0)
    {
        return CString();
    }
    double s = 0.0;
    double v = 0.0;
    double a = 0.0;
    int phase = -1;
    mData.WZDat(n).WegGeschwRechnen(mData.m_dAktZeit - mData.UPa(n).mZeitOffset, s, v, a, phase, 0);
    char head[16];
    std::snprintf(head, sizeof head, "Fzg %2d", n + 1);
    // Columns apart by tabs.
    const std::string row = std::string(head) + "\t" + Shown("%.2f", mData.m_dAktWeg[n]) + "\t" + Shown("%.2f", v) +
                            "\t" + Shown("%.2f", a);
    return CString(row.c_str());
}

void CKoordDlg::Refresh()
{
    if (!GetSafeHwnd())
    {
        return;
    }
    SetDlgItemText(static_cast<int>(IDC_KOORD_ZEIT), ("t = " + Shown("%.2f", mData.m_dAktZeit) + " s").c_str());
    int y = kFirstRow;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        const std::string row(RowText(n).GetString());
        size_t from = 0;
        for (int c = 0; c < kColumns; ++c)
        {
            CWnd* item = GetDlgItem(static_cast<int>(CellId(c, n)));
            if (!item)
            {
                continue;
            }
            const size_t tab = row.find('\t', from);
            const std::string text =
                from < row.size() ? row.substr(from, tab == std::string::npos ? tab : tab - from) : std::string();
            from = tab == std::string::npos ? row.size() : tab + 1;
            item->SetWindowText(text.c_str());
            item->ShowWindow(row.empty() ? SW_HIDE : SW_SHOW);
            if (!row.empty())
            {
                item->SetWindowPos(nullptr, kColumnLeft[c], y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            }
        }
        y += row.empty() ? 0 : kRowHeight;
    }
    // The window holds the shown rows only.
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - client.Height() + y + 8, SWP_NOMOVE | SWP_NOZORDER);
}

BOOL CKoordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mData.RegisterBroadcastWnd(this);
    Refresh();
    return TRUE;
}

void CKoordDlg::OnCancel()
{
    // Closing the modeless readout destroys it; the data forget it when the window is gone.
    DestroyWindow();
}

BOOL CKoordDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case UM_TIME_CHANGED:
    case UM_WZDAT_CHANGED:
    case UM_UPA_CHANGED:
        Refresh();
        if (pResult)
        {
            *pResult = 0;
        }
        return TRUE;
    case WM_DESTROY:
        mData.UnregisterBroadcastWnd(this);
        break;
    default:
        break;
    }
    return CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CKoordDlg::PostNcDestroy()
{
    if (mData.m_pKoordDlg == this)
    {
        mData.m_pKoordDlg = nullptr;
    }
    delete this;
}

void SwitchKoordinatenDlg(CKesData* pData)
{
    if (!pData)
    {
        return;
    }
    if (pData->m_pKoordDlg)
    {
        pData->m_pKoordDlg->DestroyWindow();
        return;
    }
    auto* dialog = new CKoordDlg(*pData);
    pData->m_pKoordDlg = dialog;
    if (!dialog->Create(IDD_KOORDINATEN, AfxGetMainWnd()))
    {
        pData->m_pKoordDlg = nullptr;
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

BOOL IsKoordinatenDlgVisible(const CKesData* pData)
{
    return pData && pData->m_pKoordDlg && pData->m_pKoordDlg->GetSafeHwnd() && pData->m_pKoordDlg->IsWindowVisible()
               ? TRUE
               : FALSE;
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
