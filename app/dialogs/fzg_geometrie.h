// The vehicle geometry and data dialog (modeless, one instance): names, kind, dimensions, axles, masses, centre of
// gravity and wheels of one accident party's vehicle, and the hub from which the tyre calculation, the vehicle
// database and the vehicle files are reached.
#pragma once

#include "app/dialogs/fzg_dialog.h"
#include "app/dialogs/mask_scroller.h"

class CScalBmp;

class CFzgGeometrie : public CFzgDialog
{
public:
    static constexpr UINT kIDD = 404;

    CFzgGeometrie(CKesData* pData, int n);
    ~CFzgGeometrie() override;

    // Opens the dialog for vehicle n of the document data (shows the open one instead, vehicle unchanged).
    static void Open(int n, CKesData* pData);
    static CFzgGeometrie* CreateOrShow(CKesData* pData, int n);
    static CFzgGeometrie* GetInstance() { return sInstance; }

    void BuildObjects() override;
    void SetupWindow() override;
    void ShutDownWindow() override;
    UINT GetDlgResIDForAssistant() const override { return kIDD; }

    // Vehicle files (load fills the working copy; an unreadable or damaged file changes nothing).
    virtual BOOL LoadVehicleFile(const CString& path);
    virtual BOOL SaveVehicleFile(const CString& path);
    // The six axle values (tracks, wheel radii and widths of the front and second axle) from and to the working
    // copy; a forklift shows its steered rear axle in the "front" fields.
    virtual void AxleValuesFromData();
    virtual void AxleValuesToData();

    // Kind visibility: the controls and picture of the working copy's kind.
    void ShowKindControls();
    // Takes model `index` of the vehicle database into the working copy and on into the document.
    BOOL ImportFromDatabase(int index);

    const double* GetAxleValues() const { return mAchsWerte; }

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    void OnReadDialog(int id) override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override;
    void SchalteZu(int m, bool select) override;
    void OnPaintPictures();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void MassUpdate();
    void KindChanged();
    void TyreDialog();
    void TruckDialog();
    void Defaults();
    void TrailerBox(UINT id);
    // The first semi-trailer record loaded with the tandem or semi-trailer defaults when it holds the other kind.
    void LoadTowedDefaults(bool tandem, bool viaButton);
    template <class Dialog> void TowedDialog();
    void CopyDialog();
    void DatabaseDialog();
    // What follows a database choice; `emptyMass` is the empty mass before it.
    void TakeImport(double emptyMass);
    void AfterLoad();
    void ShowCtl(UINT id, bool show);

    static CFzgGeometrie* sInstance;

    int mGeladenVon = 0;
    int mAntwort = -1; // answer to message 1105 for this vehicle visit; -1 not asked
    CKfzDaten mSchnappschuss;
    double mAchsWerte[6] = {};
    CScalBmp* mBild = nullptr;
    CMaskScroller mScroller; // vertical only; the range is fixed at set-up
    CScalBmp* mReifenBild = nullptr;
};
