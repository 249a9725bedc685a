#include "app/dialogs/vehicle_views.h"

namespace
{
class NoVehicleViews final : public IVehicleViews
{
public:
    CMvFzg* GetMovieFzg(int) override { return nullptr; }
    void MirrorMovieObject(CMvObject*, double, double) override {}
    void RefreshMovie() override {}
    void RemoveMovieTrailers(int) override {}
    bool HasMovieView() override { return false; }
    bool Has3DView() override { return false; }
    void Update3DFzg(int, int) override {}
    void Update3DTwoWheeler(int) override {}
};

class NoCollisionViews final : public ICollisionViews
{
public:
    void StartValuesChanged(int) override {}
};

NoVehicleViews gNoVehicleViews;
NoCollisionViews gNoCollisionViews;
IVehicleViews* gVehicleViews = nullptr;
ICollisionViews* gCollisionViews = nullptr;
} // namespace

void SetVehicleViews(IVehicleViews* views)
{
    gVehicleViews = views;
}

void SetCollisionViews(ICollisionViews* views)
{
    gCollisionViews = views;
}

IVehicleViews& VehicleViews()
{
    return gVehicleViews ? *gVehicleViews : gNoVehicleViews;
}

ICollisionViews& CollisionViews()
{
    return gCollisionViews ? *gCollisionViews : gNoCollisionViews;
}
