// The marked-point dialog ("Markanten Punkt definieren"): the user marks one moment of the accident as the document's
// marked point, either the start of a phase of a vehicle, the end of that vehicle's phases, or a fixed time.
// "Ansehen" jumps the active movie there; OK stores the point in the document data, where the movie frame's
// marked-point button finds it. Modeless, at most one at a time (Open shows the existing one again).
#pragma once

#include "platform/basilo/mdi_dialog.h"

class CSonderPunkt : public CMDIDialog
{
public:
    static constexpr int kFzg = 16;
    static constexpr int kPhasen = 48;
    static constexpr int kModusPhase = 12598;
    static constexpr int kModusZeit = 12599;

    // Shows the one dialog on the document's marked point, creating it modeless under the main window first.
    static CSonderPunkt* Open(CKesData* pData);
    // The open dialog, or null.
    static CSonderPunkt* GetInstance();
    // Closes the open dialog when it works on this document data, which is about to go.
    static void CloseFor(const CKesData* pData);

    explicit CSonderPunkt(CKesData* pData);
    ~CSonderPunkt() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SetupWindow() override;
    void IncValue(int id) override;
    void BuildObjects() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void OnAnsehen();
    virtual void OnPhaseMode();
    virtual void OnFixedTimeMode();
    void OnOKButton();

    // Lists the vehicles with phases; returns how many.
    int FillVehicleList();
    // Lists the phases of vehicle n (0 to 15) after the end item; rule 0 selects the end item, rule 1 the dialog's
    // phase (the last one when it is 0) or the end item when the phase end is chosen.
    void FillPhaseList(int n, int rule);

    // The dialog's copy of the marked point.
    double mZeit = 0.0;
    int mFahrzeug = 0;
    int mModus = kModusZeit;
    int mPhase = 0;
    BYTE mDefiniert = 0;
    BYTE mDatenEnde = 0;

private:
    void LoadFromDocument();
    void StoreToDocument() const;
    void StorePoint();
    // Vehicle and phase from the combos' texts.
    void ReadCombos();
    // Over the vehicles' path-time data: the smallest start time and the largest time, each with 0 included.
    void TimeBounds(double& lo, double& hi) const;
};

void RegisterSonderPunktTemplate();
