// The tyre calculation: tyre sizes of up to three axles in the notation width / ratio R rim, the dimensions they
// give (width, sidewall height, rim and tyre diameter, circumference, in centimetres), and the wheel width and
// radius each axle takes from them. Every change reaches the document and the opening vehicle dialog at once.
#pragma once

#include "app/dialogs/fzg_dialog.h"
#include "app/ids/kes_ids.h"

class CFzgGeometrie;
class CScalBmp;

class CDimensionDlg : public CFzgDialog
{
public:
    static constexpr UINT kIDD = IDD_REIFEN;

    CDimensionDlg(CWnd* pParent, CKesData* pData, int n);
    ~CDimensionDlg() override;

    void BuildObjects() override;
    void SetupWindow() override;

    // Results from the sizes.
    void Compute();
    // Metric values from the sizes.
    void ToMetres();
    // Wheels and tyre sizes into the working copy, the document and the vehicle dialog.
    void Store();

    struct Ergebnis
    {
        double breite = 0.0, flanke = 0.0, felge = 0.0, durchmesser = 0.0, umfang = 0.0; // cm
    };
    const Ergebnis& GetErgebnis(int axle) const { return mErgebnis[axle]; }

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CFzgGeometrie* mFzgDlg;
    LONGLONG mBreite[3] = {};
    LONGLONG mVerh[3] = {};
    double mFelge[3] = {};
    Ergebnis mErgebnis[3];
    double mMetrisch[3][3] = {}; // width, sidewall height, rim diameter in metres
    bool mGleich = true;
    // The sketch of the dimensions A, B and C (bitmap 20139) in the frame "Radrechner".
    CScalBmp* mBild = nullptr;
};
