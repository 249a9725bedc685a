#include "app/dialogs/trailer_dialog.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/datenbank_dlg.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/mfc/dc.h"

#include <cmath>
#include <string>

template <class Daten>
CTrailerDialog<Daten>::CTrailerDialog(UINT idd, CWnd* pParent, CKesData* pData, int n, int mode)
    : CFzgDialog(idd, pParent, pData, n), mModus(mode == 1 ? 1 : 0)
{
}

template <class Daten> CTrailerDialog<Daten>::~CTrailerDialog()
{
    delete mBild;
}

template <class Daten> CString CTrailerDialog<Daten>::VehicleNumber(LONGLONG n)
{
    return CString(std::to_string(n + 1).c_str());
}

template <class Daten> void CTrailerDialog<Daten>::OnDatabase(int kind)
{
    const double emptyMass = mSpiegel.mLeerMasse;
    SendMessage(UM_READ_DIALOG, 0, 0);
    StoreTrailer();
    const CString model = Record().mModellDatei;
    CHaengerDB db(this, mKfz, mModus, kind);
    if (db.DoModal() != IDOK)
    {
        return;
    }
    LoadTrailer();
    OnUpdateDialog();
    if (Record().mModellDatei == model)
    {
        return; // the choice stays in the dialog and its working copy
    }
    mKfz.m3DFitDone[mModus] = 0;
    SendMessage(UM_READ_DIALOG, 0, 0);
    if (mSpiegel.mLeerMasse != emptyMass)
    {
        mSpiegel.mEesMasse = mSpiegel.mLeerMasse;
    }
    if (std::fabs(mSpiegel.mLeerMasse) < 1e-9)
    {
        FehlerMeldung(nullptr, kMeldungKeineLeermasse, VehicleNumber(mFzg));
    }
    Record() = mSpiegel;
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), GetSafeHwnd(), 0);
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
}

template <class Daten> void CTrailerDialog<Daten>::OnCopy()
{
    LONGLONG source = 0;
    LONGLONG target = 0;
    if (!ChooseCopy(source, target))
    {
        return;
    }
    const CKfzDaten& from = mData->KfzDat(static_cast<int>(source));
    if (target != mFzg)
    {
        // Another vehicle chosen as the target gets the trailers in the document, which then asks to be saved.
        CKfzDaten other = mData->KfzDat(static_cast<int>(target));
        CopyTrailers(from, other, true);
        other.Uebertragen(*mData, static_cast<int>(target), nullptr, 1);
        return;
    }
    CopyTrailers(from, mKfz, false);
    LoadTrailer();
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

template <class Daten> void CTrailerDialog<Daten>::UpdateModelButtons()
{
    Enable(IDC_MODELL_2D_LOESCHEN, Record().mDxfDatei.IsEmpty() ? FALSE : TRUE);
    Enable(IDC_MODELL_3D_LOESCHEN, Record().mModellDatei.IsEmpty() ? FALSE : TRUE);
}

template <class Daten> bool CTrailerDialog<Daten>::OnTrailerButton(UINT id, int databaseKind)
{
    switch (id)
    {
    case IDC_MODELL_2D_LOESCHEN:
        Record().mDxfDatei.Empty();
        mSpiegel.mDxfDatei.Empty();
        UpdateModelButtons();
        return true;
    case IDC_MODELL_3D_LOESCHEN:
        Record().mModellDatei.Empty();
        mSpiegel.mModellDatei.Empty();
        UpdateModelButtons();
        return true;
    case IDC_DATENBANK:
        OnDatabase(databaseKind);
        return true;
    case IDC_FZG_KOPIEREN:
        OnCopy();
        return true;
    case IDC_MODELL_2D:
    case IDC_MODELL_3D:
        OnModel(id == IDC_MODELL_3D);
        return true;
    case IDC_ANHAENGER_DLG:
        OnSecondTrailer();
        return true;
    default:
        return false;
    }
}

template <class Daten>
BOOL CTrailerDialog<Daten>::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
    if (message == WM_PAINT && mBild != nullptr)
    {
        PaintScalBmps(this, {mBild});
    }
    return handled;
}

template class CTrailerDialog<CAnhaengerDaten>;
template class CTrailerDialog<CSattelDaten>;
