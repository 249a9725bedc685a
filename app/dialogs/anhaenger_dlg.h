// The drawbar trailer of a vehicle (modal, on the vehicle geometry dialog's working copy): names, masses,
// dimensions, axles, tyres, start angles and the 2D and 3D models of the first trailer, or of the second one hitched
// behind it (opened from the first with ">>"). Every store reaches the document at once.
#pragma once

#include "app/dialogs/trailer_dialog.h"

class CAnhaengerDlg : public CTrailerDialog<CAnhaengerDaten>
{
public:
    // mode 0: the first trailer, 1: the second.
    CAnhaengerDlg(CWnd* pParent, CKesData* pData, int n, int mode);

    void BuildObjects() override;
    void SetupWindow() override;
    void ShutDownWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override { return CMDIDialog::PreTranslateMessage(pMsg); }
    void IncValue(int id) override { OnValueChanged(id, 0); }

    virtual void CalcMasses();
    void StoreTrailer() override;
    void LoadTrailer() override;
    virtual void CalcPivot();

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    void OnReadDialog(int id) override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override;
    void SchalteZu(int, bool) override {}
    void OnGeoDatChanged(int) override {}
    CAnhaengerDaten& Record() override { return mKfz.mAnhaenger[mModus]; }
    void CopyTrailers(const CKfzDaten& from, CKfzDaten& to, bool withFlags) override;

private:
    void ReadTexts();
    void OnModel(bool model3D) override;
    void OnSecondTrailer() override;
    void AxleBox(UINT id);

    int mAchsenGelesen = -1; // the axle flags (bit 0 second, bit 1 third) the centre of gravity was last set for
};
