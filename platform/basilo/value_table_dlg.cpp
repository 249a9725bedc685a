#include "platform/basilo/value_table_dlg.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
constexpr int kRowHeight = 20;
constexpr int kMargin = 10;
constexpr int kTitleTop = 8;
constexpr int kHeadingTop = 32;
constexpr int kFirstRow = 56;

AfxDlgTemplate TableTemplate(UINT id, const char* caption, const std::vector<CValueTableDlg::Column>& columns)
{
    int width = 2 * kMargin;
    for (const auto& column : columns)
    {
        width += column.width;
    }
    AfxDlgTemplate t;
    t.strCaption = caption;
    t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = CRect(0, 0, width, kFirstRow + CKesData::kFahrzeuge * kRowHeight + 8);
    t.items.push_back({CValueTableDlg::TitleId(id), "Static", WS_CHILD, "",
                       CRect(kMargin, kTitleTop, width - kMargin, kTitleTop + kRowHeight - 2)});
    int left = kMargin;
    for (size_t c = 0; c < columns.size(); ++c)
    {
        const int column = static_cast<int>(c);
        // The first column names the vehicle; the values are right-aligned.
        const DWORD style = static_cast<DWORD>(WS_CHILD | (c == 0 ? 0 : SS_RIGHT));
        const int right = left + columns[c].width;
        t.items.push_back({CValueTableDlg::HeadingId(id, column), "Static", style, columns[c].heading,
                           CRect(left, kHeadingTop, right, kHeadingTop + kRowHeight - 2)});
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            const int top = kFirstRow + n * kRowHeight;
            t.items.push_back({CValueTableDlg::CellId(id, column, n), "Static", style, "",
                               CRect(left, top, right, top + kRowHeight - 2)});
        }
        left = right;
    }
    return t;
}

void RegisterTemplate(UINT id, const char* caption, const std::vector<CValueTableDlg::Column>& columns)
{
    AfxRegisterDialogTemplateOnce(id, [&] { return TableTemplate(id, caption, columns); });
}
} // namespace

CString ShownNumber(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    std::string s(buffer);
    std::replace(s.begin(), s.end(), '.', KesCfg.mDezimalTrennzeichen);
    return CString(s.c_str());
}

CValueTableDlg::CValueTableDlg(CKesData& data, UINT nIDTemplate, const char* caption, std::vector<Column> columns)
    : CDialog(nIDTemplate), mData(data), mTemplate(nIDTemplate), mColumns(std::move(columns))
{
    RegisterTemplate(mTemplate, caption, mColumns);
}

int CValueTableDlg::ColumnLeft(int column) const
{
    int left = kMargin;
    for (int c = 0; c < column; ++c)
    {
        left += mColumns[static_cast<size_t>(c)].width;
    }
    return left;
}

void CValueTableDlg::Refresh()
{
    if (!GetSafeHwnd())
    {
        return;
    }
    SetDlgItemText(static_cast<int>(TitleId(mTemplate)), TitleText());
    int y = kFirstRow;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        const std::string row(RowText(n).GetString());
        size_t from = 0;
        for (size_t c = 0; c < mColumns.size(); ++c)
        {
            const int column = static_cast<int>(c);
            CWnd* item = GetDlgItem(static_cast<int>(CellId(mTemplate, column, n)));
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
                item->SetWindowPos(nullptr, ColumnLeft(column), y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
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

bool CValueTableDlg::Open()
{
    if (!Create(mTemplate, AfxGetMainWnd()))
    {
        return false;
    }
    ShowWindow(SW_SHOW);
    return true;
}

BOOL CValueTableDlg::IsShown(const CValueTableDlg* dialog)
{
    return dialog && dialog->GetSafeHwnd() && dialog->IsWindowVisible() ? TRUE : FALSE;
}

BOOL CValueTableDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mData.RegisterBroadcastWnd(this);
    Refresh();
    return TRUE;
}

void CValueTableDlg::OnCancel()
{
    // Closing a modeless readout destroys it; the data forget it when the window is gone.
    DestroyWindow();
}

BOOL CValueTableDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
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

void CValueTableDlg::PostNcDestroy()
{
    Forget();
    delete this;
}
