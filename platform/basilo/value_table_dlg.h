// A modeless readout of one document's data: a title line over a table with a heading row and one row per vehicle,
// each row given as texts apart by tabs. Only the vehicles that have a row are shown, in consecutive rows, and the
// window fits them. It follows the document's time and data broadcasts. A readout says its columns, its title and
// its rows, and forgets itself in the document data when its window is gone.
//
// Control ids, counted from the dialog id d: the title d + 1, heading c at d + 2 + c, and the cell of column c in
// vehicle n's row at d + 10 + 16 c + n.
#pragma once

#include "platform/mfc/dialog.h"

#include <vector>

class CKesData;

class CValueTableDlg : public CDialog
{
public:
    struct Column
    {
        const char* heading;
        int width;
    };

    CValueTableDlg(CKesData& data, UINT nIDTemplate, const char* caption, std::vector<Column> columns);

    CKesData& GetKesData() const { return mData; }
    // Vehicle n's row, texts apart by tabs; empty when the vehicle is not shown.
    virtual CString RowText(int n) const = 0;
    virtual CString TitleText() const = 0;
    // Shows the current values, the shown vehicles in consecutive rows, and fits the window to them.
    void Refresh();
    // Creates the window (owned by the application's main window) and shows it; false when it cannot be created.
    bool Open();
    // The readout exists and its window is visible.
    static BOOL IsShown(const CValueTableDlg* dialog);

    static UINT TitleId(UINT nIDTemplate) { return nIDTemplate + 1; }
    static UINT HeadingId(UINT nIDTemplate, int column) { return nIDTemplate + 2 + static_cast<UINT>(column); }
    static UINT CellId(UINT nIDTemplate, int column, int n)
    {
        return nIDTemplate + 10 + static_cast<UINT>(16 * column + n);
    }

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // The document data let go of this readout.
    virtual void Forget() = 0;
    void PostNcDestroy() override;

private:
    int ColumnLeft(int column) const;

    CKesData& mData;
    UINT mTemplate;
    std::vector<Column> mColumns;
};

// A number as the user reads it: printf's format with the configured decimal separator.
CString ShownNumber(const char* format, double value);

// Opens a readout of the data into `slot`, or closes the one there (the data forget it when its window is gone).
template <class Dlg> void SwitchValueTable(CKesData& data, Dlg*& slot)
{
    if (slot)
    {
        slot->DestroyWindow();
        return;
    }
    slot = new Dlg(data);
    if (!slot->Open())
    {
        delete slot;
        slot = nullptr;
    }
}
