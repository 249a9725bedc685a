// The graphics adapter dialog of the 3D view: the report of the adapter query (driver, device, description, display
// mode, device limits) for an adapter number chosen in a list. Choosing a number runs the query again.
#pragma once

#include "app/view3d/scene_dialog.h"

#include <cstdint>

class C3D_Engine;

class CAdapterDlg : public C3DSceneDialog
{
public:
    static constexpr UINT kIDD = 482;
    enum Control : UINT
    {
        kAdapter = 2392,
        kDriver = 2380,
        kDeviceName = 2381,
        kDescription = 2382,
        kModeWidth = 2384, // then height, refresh rate, format, hardware support, texture width and height,
                           // anisotropic filtering up to 2391
    };

    // Borrows the parent (the 3D view) and the scene object (the scene anchor's), whose adapter index is the highest
    // number listed; without a scene object the dialog closes at once.
    explicit CAdapterDlg(CWnd* parent);

    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnUpdateDialog() override;
    void OnValueChanged(UINT id) override;
    std::uint64_t GetChosen() const { return mChosen; }
    std::uint64_t GetHighest() const { return mHighest; }

private:
    void FillList();

    C3D_Engine* mScene;
    std::uint64_t mChosen = 0;
    std::uint64_t mHighest;
};
