// The semi-trailer (on the towing vehicle's fifth wheel) and the tandem trailer (a centre-axle trailer on a rigid
// drawbar) of a vehicle, both modal on the vehicle geometry dialog's working copy. They edit the same record of the
// vehicle data, first or second; a tandem trailer's coupling lies ahead of the body front, so the record keeps its
// two distances negative while the dialog shows them positive.
#pragma once

#include "app/dialogs/trailer_dialog.h"

class CSattelDlg : public CTrailerDialog<CSattelDaten>
{
public:
    // mode 0: the first record, 1: the second.
    CSattelDlg(CWnd* pParent, CKesData* pData, int n, int mode);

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

    virtual void CalcMasses();
    void StoreTrailer() override;
    void LoadTrailer() override;
    virtual void CalcPivot();

protected:
    CSattelDlg(const Ids& ids, bool tandem, CWnd* pParent, CKesData* pData, int n, int mode);

    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    void OnReadDialog(int id) override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override;
    void SchalteZu(int, bool) override {}
    void OnGeoDatChanged(int) override {}
    CSattelDaten& Record() override { return mKfz.mSattel[mModus]; }
    void CopyTrailers(const CKfzDaten& from, CKfzDaten& to, bool withFlags) override;

private:
    void ReadTexts();
    void OnModel(bool model3D) override;
    void OnSecondTrailer() override;

    const Ids& mIds;
    bool mTandem;
    double mFrontAnzeige = 0.0; // tandem: the two distances as shown, with the sign reversed
    double mZugAnzeige = 0.0;
};

class CTandemDlg : public CSattelDlg
{
public:
    CTandemDlg(CWnd* pParent, CKesData* pData, int n, int mode);
};
