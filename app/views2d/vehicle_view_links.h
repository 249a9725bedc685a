// The vehicle dialogs' link to the active document's movie view and 3D view (see app/dialogs/vehicle_views.h).
// The program installs it at start-up; tests of the views may install it around a test.
#pragma once

#include "app/dialogs/vehicle_views.h"

class CMovieVehicleViews final : public IVehicleViews
{
public:
    CMvFzg* GetMovieFzg(int n) override;
    void MirrorMovieObject(CMvObject* object, double fx, double fy) override;
    void RefreshMovie() override;
    void RemoveMovieTrailers(int n) override;
    bool HasMovieView() override;
    bool Has3DView() override;
    void Update3DFzg(int n, int kind) override;
    void Update3DTwoWheeler(int n) override;
};
