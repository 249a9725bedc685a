// What the drawbar trailer's and the semi-trailer's dialogs share: the record they edit (a mirror of the first or
// second record of the working copy), their picture, the choice from the trailer database and the copy of another
// vehicle's trailers.
#pragma once

#include "app/dialogs/fzg_dialog.h"

class CScalBmp;

template <class Daten> class CTrailerDialog : public CFzgDialog
{
public:
    ~CTrailerDialog() override;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The dialog's record into the working copy, and back.
    virtual void StoreTrailer() = 0;
    virtual void LoadTrailer() = 0;
    // The model buttons enabled as the record has a 2D and a 3D model.
    void UpdateModelButtons();

    const Daten& GetSpiegel() const { return mSpiegel; }

protected:
    // mode 0: the first record, 1: the second.
    CTrailerDialog(UINT idd, CWnd* pParent, CKesData* pData, int n, int mode);

    // The record of the working copy that the dialog edits.
    virtual Daten& Record() = 0;
    // The trailers of `from` into `to`; with their flags where `to` is another vehicle's data.
    virtual void CopyTrailers(const CKfzDaten& from, CKfzDaten& to, bool withFlags) = 0;
    // The 2D outline or the 3D model of the record chosen from a file.
    virtual void OnModel(bool model3D) = 0;
    // The second record edited in a dialog of its own, opened from this one.
    virtual void OnSecondTrailer() = 0;

    // The buttons both dialogs have: a model deleted or chosen, the database (`databaseKind` as OnDatabase takes
    // it), the copy and the second record. True when `id` is one of them; it is then done.
    bool OnTrailerButton(UINT id, int databaseKind);

    // A trailer chosen from the database (kind as the database dialog takes it) into the dialog, the working copy
    // and, where its model changed, the document.
    void OnDatabase(int kind);
    // The trailers of the vehicle chosen as the source into the one chosen as the target.
    void OnCopy();

    // The vehicle's number as the user counts (from 1).
    static CString VehicleNumber(LONGLONG n);

    int mModus = 0;
    Daten mSpiegel;
    CScalBmp* mBild = nullptr;
};

extern template class CTrailerDialog<CAnhaengerDaten>;
extern template class CTrailerDialog<CSattelDaten>;
