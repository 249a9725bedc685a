#include "platform/kesxtra/kes_xtra_masks.h"

#include "platform/kesxtra/kolli_dlg.h"
#include "platform/mfc/win_app.h"
#include "platform/plog/log.h"

namespace
{
std::function<void(int, CKesData*)>& Beobachter()
{
    static std::function<void(int, CKesData*)> beobachter;
    return beobachter;
}
} // namespace

void SetKesXtraMaskObserver(std::function<void(int number, CKesData* data)> observer)
{
    Beobachter() = std::move(observer);
}

CMDIRechDialog* ExecuteKesXtraRechnungsMaske(int number, CKesData* data)
{
    if (Beobachter())
        Beobachter()(number, data);
    if (number != static_cast<int>(CKolliDlg::kMaskeGross) && number != static_cast<int>(CKolliDlg::kMaskeMittel) &&
        number != static_cast<int>(CKolliDlg::kMaskeKlein))
    {
        PLOG_INFO_("KesXtra") << "Calculation mask " << number << " is not available in this build yet.";
        return nullptr;
    }
    if (CMDIRechDialog* offen = CMDIRechDialog::FindMDIRechDialogByDlgId(data, number))
    {
        offen->ShowWindow(SW_SHOW);
        return offen;
    }
    auto* dlg = new CKolliDlg(data, static_cast<UINT>(number), AfxGetMainWnd());
    if (!dlg->DoModeless(AfxGetMainWnd()))
    {
        delete dlg;
        return nullptr;
    }
    return dlg;
}
