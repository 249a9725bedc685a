#include "app/views2d/ampeln_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/wz_dia_strings.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/win_app.h"

#include <string>

void RegisterAmpelnTemplate()
{
    CDlgLayout d("Ampeln", 300, 400);
    d.Group(12, 8, 276, 330, "Darstellung");
    for (int k = 0; k < CAmpelnDlg::kAmpeln; ++k)
    {
        const std::string text = std::string("Ampel &") + static_cast<char>('A' + k);
        d.Check(CAmpelnDlg::BoxId(k), 28, 30 + 30 * k, 120, text.c_str());
        d.Button(CAmpelnDlg::EinstellenId(k), 160, 28 + 30 * k, 110, "Einstellen", 24);
    }
    d.Button(IDOK, 12, 356, 130, "OK");
    d.Button(IDC_DLG_HILFE, 158, 356, 130, "&Hilfe");
    d.Register(IDD_AMPELN);
}

CAmpelnDlg::CAmpelnDlg(CWZDiaView* pView) : CMDIDialog(IDD_AMPELN, pView), mView(pView)
{
    CDlgLayout::RegisterOnce(IDD_AMPELN, RegisterAmpelnTemplate);
    SetKesData(mView->GetKesData());
}

void CAmpelnDlg::UpdateDialog()
{
    if (const CKesData* data = GetKesData())
    {
        for (int k = 0; k < kAmpeln; ++k)
        {
            CheckDlgButton(static_cast<int>(BoxId(k)), data->mAmpelSchalter[k] ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    CMDIDialog::UpdateDialog();
}

void CAmpelnDlg::ReadData()
{
    CMDIDialog::ReadData();
    CKesData* data = GetKesData();
    if (!data)
    {
        return;
    }
    for (int k = 0; k < kAmpeln; ++k)
    {
        const int shown = IsDlgButtonChecked(static_cast<int>(BoxId(k))) != 0 ? 1 : 0;
        if (shown != data->mAmpelSchalter[k])
        {
            // The shown flags are saved with the document.
            data->mAmpelSchalter[k] = shown;
            data->SetModifiedFlag(TRUE);
            if (mView->GetSafeHwnd())
            {
                mView->Invalidate(TRUE);
            }
        }
    }
}

BOOL CAmpelnDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
    {
        if (id >= BoxId(0) && id < BoxId(kAmpeln))
        {
            ReadData();
        }
        else if (id >= EinstellenId(0) && id < EinstellenId(kAmpeln))
        {
            OnEinstellen(static_cast<int>(id - EinstellenId(0)));
            return TRUE;
        }
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CAmpelnDlg::OnEinstellen(int k)
{
    CMvList* list = mView->GetMvList();
    if (!list)
    {
        return;
    }
    if (CMvObject* light = list->FindByObjId(CWZDiaView::kAmpelTagFirst + k))
    {
        EditAmpel(light);
    }
}

void CAmpelnDlg::EditAmpel(CMvObject* pObj)
{
    if (!pObj)
    {
        return;
    }
    CMvPropertySheet sheet(DiaString(IDS_WZ_DIA_EINSTELLUNGEN), AfxGetMainWnd(), mView, mView->GetMvList(), pObj);
    if (sheet.DoModal() == IDOK)
    {
        if (CKesData* data = GetKesData())
        {
            data->SetModifiedFlag(TRUE);
        }
    }
}
