// The drawbar trailer of a vehicle (modal, on the vehicle geometry dialog's working copy): names, masses,
// dimensions, axles, tyres, start angles and the 2D and 3D models of the first trailer, or of the second one hitched
// behind it (opened from the first with ">>"). Every store reaches the document at once.
#pragma once

#include "app/dialogs/fzg_dialog.h"

class CScalBmp;

class CAnhaengerDlg : public CFzgDialog
{
public:
    // mode 0: the first trailer, 1: the second.
    CAnhaengerDlg(CWnd* pParent, CKesData* pData, int n, int mode);
    ~CAnhaengerDlg() override;

    void BuildObjects() override;
    void SetupWindow() override;
    void ShutDownWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override { return CMDIDialog::PreTranslateMessage(pMsg); }
    void IncValue(int id) override { OnValueChanged(id, 0); }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    virtual void UpdateModelButtons();
    virtual void CalcMasses();
    virtual void StoreTrailer();
    virtual void LoadTrailer();
    virtual void CalcPivot();

    const CAnhaengerDaten& GetSpiegel() const { return mSpiegel; }

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    void OnReadDialog(int id) override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override;
    void SchalteZu(int, bool) override {}
    void OnGeoDatChanged(int) override {}

private:
    void ReadTexts();
    void OnDatabase();
    void OnCopy();
    void OnModel(bool model3D);
    void OnSecondTrailer();
    void AxleBox(UINT id);
    CAnhaengerDaten& Record() { return mKfz.mAnhaenger[mModus]; }

    int mModus = 0;
    CAnhaengerDaten mSpiegel;
    CScalBmp* mBild = nullptr;
    int mAchsenGelesen = -1; // the axle flags (bit 0 second, bit 1 third) the centre of gravity was last set for
};
