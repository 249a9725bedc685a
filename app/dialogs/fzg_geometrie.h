// The vehicle geometry and data dialog (modeless, one instance): names, kind, dimensions, axles, masses, centre of
// gravity and wheels of one accident party's vehicle, and the hub from which the tyre calculation, the vehicle
// database and the vehicle files are reached.
#pragma once

#include "app/dialogs/fzg_dialog.h"
#include "app/dialogs/mask_scroller.h"

#include <memory>

class CMvDxf;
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
    // The outline drawing (125: measured, fitted and shown on the movie view's vehicle) and the 3D model (127)
    // chosen with the file question.
    void ChooseOutline();
    void Choose3DModel();
    void PlaceDrawingOnMovieFzg(std::unique_ptr<CMvDxf> dxf);
    // The outline drawing and the 3D model deleted (the movie view's vehicle drops its drawing too).
    void DeleteOutline();
    void Delete3DModel();
    // The delete buttons: the outline's while the vehicle or the movie view's vehicle has a drawing.
    void EnableModelButtons();
    // The 3D view positions its vehicles again and takes a two-wheeler's geometry from its model.
    void Update3D();
    void TrailerBox(UINT id);
    // The first semi-trailer record loaded with the tandem or semi-trailer defaults when it holds the other kind.
    void LoadTowedDefaults(bool tandem, bool viaButton);
    template <class Dialog> void TowedDialog();
    void CopyDialog();
    void DatabaseDialog();
    // What follows a database choice; `before` is the working copy before it.
    void TakeImport(const CKfzDaten& before);
    // Fits the contour table to the outline drawing (the movie view's vehicle shows the result).
    void FitContourFromDxf();
    // With left-hand traffic the movie view's vehicle and the outline are mirrored across the vehicle's axis.
    void MirrorForLeftHandTraffic();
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
