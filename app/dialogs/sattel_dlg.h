// The semi-trailer (on the towing vehicle's fifth wheel) and the tandem trailer (a centre-axle trailer on a rigid
// drawbar) of a vehicle, both modal on the vehicle geometry dialog's working copy. They edit the same record of the
// vehicle data, first or second; a tandem trailer's coupling lies ahead of the body front, so the record keeps its
// two distances negative while the dialog shows them positive.
#pragma once

#include "app/dialogs/fzg_dialog.h"

class CScalBmp;

class CSattelDlg : public CFzgDialog
{
public:
    // mode 0: the first record, 1: the second.
    CSattelDlg(CWnd* pParent, CKesData* pData, int n, int mode);
    ~CSattelDlg() override;

    // The controls of one of the two dialogs.
    struct Ids
    {
        UINT dialog, bild, texte, leer, ist, ees, beladung, traegheit, laenge, breite, hoehe, front, zug, mittelachse,
            achse12, achse23, spur, winkel, schwerpunkt, drehpunkt;
        UINT achse[3];
        UINT zwilling[3];
    };

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override { return CMDIDialog::PreTranslateMessage(pMsg); }
    void IncValue(int id) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    virtual void UpdateModelButtons();
    virtual void CalcMasses();
    virtual void StoreTrailer();
    virtual void LoadTrailer();
    virtual void CalcPivot();

    const CSattelDaten& GetSpiegel() const { return mSpiegel; }

protected:
    CSattelDlg(const Ids& ids, bool tandem, CWnd* pParent, CKesData* pData, int n, int mode);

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
    CSattelDaten& Record() { return mKfz.mSattel[mModus]; }

    const Ids& mIds;
    bool mTandem;
    int mModus = 0;
    CSattelDaten mSpiegel;
    double mFrontAnzeige = 0.0; // tandem: the two distances as shown, with the sign reversed
    double mZugAnzeige = 0.0;
    CScalBmp* mBild = nullptr;
};

class CTandemDlg : public CSattelDlg
{
public:
    CTandemDlg(CWnd* pParent, CKesData* pData, int n, int mode);
};
