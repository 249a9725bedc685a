// The curve positioning dialog ("Kurvenpositionierung"): places a vehicle's path-time curve so that a chosen point
// of it (point 0 before all phases, or the boundary after one of its phases) lies on a target, either typed path
// and time values or the same kind of point on another vehicle's curve. It also switches the curve's visibility and
// drawing side. "Ansehen" and every switch act on the document at once; "Abbrechen" restores the offsets and sides
// of all vehicles as they were when the dialog opened (the visibility changes stay).
#pragma once

#include "platform/basilo/mdi_dialog.h"

#include <array>

class CKesData;

class CStartWerteDlg : public CMDIDialog
{
public:
    static constexpr int kFzg = 16;
    static constexpr int kPunkte = 49;

    // The dialog for vehicle n (-1: the first shown one) and point p (-1: none yet), under the main window.
    CStartWerteDlg(CKesData* pData, int n, int point);

    void BuildObjects() override;
    void SetupWindow() override;
    void UpdateDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnVehicleChanged();
    void OnPointChanged();
    void OnRefVehicleChanged();
    void OnRefPointChanged();
    // Moves the curve's point onto the target and tells the views.
    void ApplyPosition();

    // Fills a vehicle combo with the vehicles that have data, leaving one out; the chosen one (-1: the first
    // listed) is selected. Returns the chosen vehicle when it is below 16, else -1.
    int FillVehicleCombo(UINT id, int selected, int excluded);
    // Fills a point combo with "0" and the running numbers of the phases with data; map[item] = phase slot.
    int FillPointCombo(UINT id, std::array<int, kPunkte>& map, int n, int point);
    int FirstShownVehicle(int excluded) const;
    // Path and time of point p of vehicle n with its current offsets.
    void PositionOf(int n, int p, double& path, double& time) const;

    // Sends a message to control `id`; CB_ERR when there is no such control.
    LRESULT SendItemMessage(UINT id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    int GetMode() const { return mMode; }
    int GetVehicle() const { return mFzg; }
    int GetPoint() const { return mPunkt; }
    int GetRefVehicle() const { return mRefFzg; }
    int GetRefPoint() const { return mRefPunkt; }
    double mZielWeg = 0.0;
    double mZielZeit = 0.0;

private:
    int SelectedNumber(UINT comboId) const;

    CKesData* mData;
    int mMode = 1;
    int mFzg;
    int mPunkt;
    int mRefMoeglich = 0;
    bool mClosing = false;
    int mRefFzg = -1;
    int mRefPunkt = -1;
    std::array<int, kPunkte> mMap1{};
    std::array<int, kPunkte> mMap2{};
    struct Saved
    {
        double weg;
        double zeit;
        int richtung;
    };
    std::array<Saved, kFzg> mSaved{};
};

// Lays out and registers the template of the dialog.
void RegisterStartWerteTemplate();
