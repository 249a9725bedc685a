// The 3D view at each time step of the driving 2D view: the pose of every shown vehicle is stored, the vehicle's
// items are made at the first use, and at each redraw the stored poses are applied to the body, wheel, trailer,
// drawbar and lamp-marker items (vehicle_placement.h does the arithmetic). The play bar and the lamps follow the
// movie's time.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/object_link.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/vehicle_placement.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/basilo/ube_parameter.h"
#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_flash_lights.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_object.h"

#include <vector>

namespace
{
// The lamp states of vehicle n as its 2D vehicle object shows them: its brake lights and its left (side B) and right
// (side A) turn signals, the lamp objects of the vehicle in the movie's list. All off without a 2D vehicle object.
struct LampStates
{
    int brake = 0;
    int sideB = 0;
    int sideA = 0;
};
LampStates LampStatesOf(const CMvObject* fzg, const CMvList* list, int n)
{
    LampStates states;
    if (fzg == nullptr)
    {
        return states;
    }
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
    {
        const CMvObject* object = list->GetAt(i);
        if (const auto* brake = dynamic_cast<const CMvBrakeLights*>(object); brake != nullptr && brake->GetFzgNr() == n)
        {
            states.brake = brake->IsOn() ? 1 : 0;
        }
        else if (const auto* flash = dynamic_cast<const CMvFlashLights*>(object);
                 flash != nullptr && flash->GetFzgNr() == n)
        {
            (flash->GetSide() == 0 ? states.sideB : states.sideA) = flash->IsOn() ? 1 : 0;
        }
    }
    return states;
}

LampShift ShiftOf(const LampGeometry& group)
{
    return {group.ShiftX, group.ShiftY, group.ShiftZ, group.Orientation, group.On};
}

const CGesMesh* TerrainOf(const CKesData* data)
{
    // An empty mesh is flat ground: the placement asks the mesh whether it has points.
    return data != nullptr ? &data->mGesMesh : nullptr;
}
} // namespace

void UpdateVehicleAtTime(CKesData* data, int n, double t, const VehicleTimePose& pose)
{
    C3D_Engine* scene = Get3DScene(data);
    if (scene == nullptr || scene->View == nullptr || data == nullptr || !C3D_Engine::IsVehicle(n))
    {
        return;
    }
    C3D_View& view = *scene->View;
    scene->Main.SetTime(t);
    const auto v = static_cast<size_t>(n);
    CMvObject* fzg = view.GetFzgObject(n);
    if (scene->VehicleItemsBuilt[v] == 0 && fzg != nullptr && fzg->IsVisible())
    {
        view.LoadVehiclePackage(n);
        view.CreateVehicleItem(n);
        const VehicleCache& c = view.GetVehicleCache(n);
        if (c.WheelsShown == 1)
        {
            for (int k = 0; k < 10; ++k)
            {
                view.CreateWheelItem(n, k);
            }
        }
        if (c.Trailers[0].Kind < 1)
        {
            if (scene->Trailer1Items[v] != nullptr)
            {
                Delete3DItem(scene->Trailer1Items[v]);
                scene->Trailer1Items[v] = nullptr;
                view.DeleteTrailerWheels(n, 1);
            }
            if (scene->Drawbar1Items[v] != nullptr)
            {
                Delete3DItem(scene->Drawbar1Items[v]);
                scene->Drawbar1Items[v] = nullptr;
                view.DeleteTrailerWheels(n, 1);
            }
        }
        else
        {
            view.CreateFirstTrailerItems(n);
            for (int k = 0; k < 10; ++k)
            {
                if (c.Trailers[0].WheelsShown == 1)
                {
                    view.CreateFirstTrailerWheelItem(n, k);
                }
            }
            if (c.Trailers[0].WheelsShown != 1)
            {
                view.HideFirstTrailerWheelItems(n);
            }
            if (c.Trailers[1].Kind < 1)
            {
                if (scene->Trailer2Items[v] != nullptr)
                {
                    Delete3DItem(scene->Trailer2Items[v]);
                    scene->Trailer2Items[v] = nullptr;
                    view.DeleteTrailerWheels(n, 2);
                }
                if (scene->Drawbar2Items[v] != nullptr)
                {
                    Delete3DItem(scene->Drawbar2Items[v]);
                    scene->Drawbar2Items[v] = nullptr;
                    view.DeleteTrailerWheels(n, 2);
                }
            }
            else
            {
                view.CreateSecondTrailerItems(n);
                for (int k = 0; k < 10 && c.Trailers[1].WheelsShown == 1; ++k)
                {
                    view.CreateSecondTrailerWheelItem(n, k);
                }
                if (c.Trailers[1].WheelsShown != 1)
                {
                    view.HideSecondTrailerWheelItems(n);
                }
            }
        }
        view.UpdateTwoWheelerGeometry(n);
    }
    const VehicleCache& c = view.GetVehicleCache(n);
    StoreVehiclePose(*scene, n, pose, c.Trailers[0].Kind, c.Trailers[1].Kind);
    // Only the movie hands over the trailer units' poses.
    const CKfzDaten& kfz = data->KfzDat(n);
    const bool drawbarUnits = data->m3DQuelle == kThreeDSourceMovie && kfz.mAnhaengerFlag != 0;
    if (drawbarUnits && c.Trailers[0].Kind == 3)
    {
        StoreDrawbarTrailerBodyPose(scene->Trailer1PartRecords[v], pose.trailer1[1], c.Trailers[0].TrDrawbar);
    }
    if (drawbarUnits && kfz.mZweiterAnhaenger != 0 && c.Trailers[1].Kind == 3)
    {
        StoreDrawbarTrailerBodyPose(scene->Trailer2Records[v], pose.trailer2[1], c.Trailers[1].TrDrawbar);
    }
    scene->WheelsReversed[v] = pose.wheelsReversed;
    // Objects that hang below the vehicle's driving line move with it in 2D and follow it here at every step. A
    // placement may change the list, so a copy is walked.
    const std::vector<ObjectLink> attached = scene->VehicleRecords[v].AttachedObjects;
    for (const ObjectLink& link : attached)
    {
        scene->UpdateObject(link.ID, 0);
    }
}

void C3D_View::PlaceVehicles()
{
    C3D_Engine* scene = Scene();
    if (scene == nullptr)
    {
        return;
    }
    for (int n = 0; n <= mHighestVehicle && n < C3D_Engine::kVehicles; ++n)
    {
        const auto v = static_cast<size_t>(n);
        if (scene->VehicleItemsBuilt[v] == 0)
        {
            continue;
        }
        const VehicleCache& c = mVehicles[v];
        if (c.WheelNodeFitPending != 0)
        {
            UpdateTwoWheelerGeometry(n);
        }
        UpdateVehicleTransform(n);
        if (c.Trailers[0].Kind > 0)
        {
            UpdateFirstTrailerTransform(n);
            if (c.Trailers[1].Kind > 0)
            {
                UpdateSecondTrailerTransform(n);
            }
        }
        if (ItemData* body = scene->BodyItems[v])
        {
            body->modelWheelsVisible = c.WheelsShown == 1;
            if (c.WheelsShown == 1)
            {
                for (int k = 0; k < 10; ++k)
                {
                    UpdateWheelTransform(n, k);
                }
            }
        }
        if (c.Trailers[0].Kind > 0)
        {
            for (int k = 0; k < 10 && c.Trailers[0].WheelsShown != 0; ++k)
            {
                UpdateFirstTrailerWheelTransforms(n, k);
            }
            if (c.Trailers[1].Kind > 0)
            {
                for (int k = 0; k < 10 && c.Trailers[1].WheelsShown != 0; ++k)
                {
                    UpdateSecondTrailerWheelTransforms(n, k);
                }
            }
        }
    }
}

void C3D_View::UpdateVehicleTransform(int n)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr || scene->BodyItems[static_cast<size_t>(n)] == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    VehicleCache& c = mVehicles[v];
    ItemData& body = *scene->BodyItems[v];
    const VehicleRecord& record = scene->VehicleRecords[v];
    c.Body = BodyAnglesOf(record);
    PlaceBody(body, record, record.Speed, c.BodyFit);
    if (c.Lamps.BrakePresent != 0 || c.Lamps.SignalBPresent != 0 || c.Lamps.SignalAPresent != 0)
    {
        if (mData != nullptr)
        {
            const CKfzDaten& kfz = mData->KfzDat(n);
            c.Lamps.BrakeLight = ShiftOf(kfz.BrakeLightGeometry);
            c.Lamps.FrontSignalA = ShiftOf(kfz.FrontSignalGeometryA);
            c.Lamps.RearSignalA = ShiftOf(kfz.RearSignalGeometryA);
            c.Lamps.FrontSignalB = ShiftOf(kfz.FrontSignalGeometryB);
            c.Lamps.RearSignalB = ShiftOf(kfz.RearSignalGeometryB);
        }
        LampItems items;
        items.trailer1 = scene->Trailer1Items[v];
        items.trailer2 = scene->Trailer2Items[v];
        items.brake1 = scene->BrakeLampItems1[v];
        items.brake2 = scene->BrakeLampItems2[v];
        items.signalB1 = scene->SignalItemsB1[v];
        items.signalB2 = scene->SignalItemsB2[v];
        items.signalA1 = scene->SignalItemsA1[v];
        items.signalA2 = scene->SignalItemsA2[v];
        SwitchLamps(body, items, c.Lamps, c.CacheLength * 50.0, c.CacheWidth * 50.0, c.Body);
    }
    body.driverVisible = c.DriverVisible != 0;
}

void C3D_View::UpdateWheelTransform(int n, int k)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || k < 0 || k > 9 || scene == nullptr ||
        scene->WheelItems[C3D_Engine::WheelSlot(n, k)] == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    const std::array<double, 4> steer = {scene->SteerAngle1[v], scene->SteerAngle2[v], scene->SteerAngle3[v],
                                         scene->SteerAngle4[v]};
    PlaceWheel(*scene->WheelItems[C3D_Engine::WheelSlot(n, k)], scene->VehicleWheels[C3D_Engine::WheelSlot(n, k)],
               scene->VehicleRecords[v], mVehicles[v].Body, WheelSteerAngle(steer, k), scene->WheelsReversed[v]);
    if (ItemData* body = scene->BodyItems[v])
    {
        body->modelWheelsVisible = true;
    }
}

void C3D_View::UpdateFirstTrailerTransform(int n)
{
    UpdateTrailerTransform(n, 1);
}

void C3D_View::UpdateSecondTrailerTransform(int n)
{
    UpdateTrailerTransform(n, 2);
}

void C3D_View::UpdateTrailerTransform(int n, int which)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    const bool first = which == 1;
    ItemData* body = first ? scene->Trailer1Items[v] : scene->Trailer2Items[v];
    if (body == nullptr)
    {
        return;
    }
    TrailerCache& t = mVehicles[v].Trailers[static_cast<size_t>(which - 1)];
    ItemData* drawbar = first ? scene->Drawbar1Items[v] : scene->Drawbar2Items[v];
    if (t.Kind == 1 && drawbar != nullptr)
    {
        PlaceDrawbar(*drawbar, first ? scene->Trailer1Records[v] : scene->Trailer2PartRecords[v], t.DrawbarFit.offset);
    }
    PlaceTrailerBody(*body, first ? scene->Trailer1PartRecords[v] : scene->Trailer2Records[v], t.Fit);
}

void C3D_View::UpdateFirstTrailerWheelTransforms(int n, int k)
{
    UpdateTrailerWheelTransform(n, 1, k);
}

void C3D_View::UpdateSecondTrailerWheelTransforms(int n, int k)
{
    UpdateTrailerWheelTransform(n, 2, k);
}

void C3D_View::UpdateTrailerWheelTransform(int n, int which, int k)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || k < 0 || k > 9 || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    const bool first = which == 1;
    const TrailerCache& t = mVehicles[v].Trailers[static_cast<size_t>(which - 1)];
    ItemData* wheel = (first ? scene->Trailer1WheelItems : scene->Trailer2WheelItems)[C3D_Engine::WheelSlot(n, k)];
    if (t.WheelsShown == 0 || wheel == nullptr)
    {
        return;
    }
    const CKfzDaten& kfz = mData->KfzDat(n);
    TrailerAxles axles;
    axles.kind = t.Kind;
    axles.vehicleKind = kfz.mFzgArt;
    axles.drawbar = t.TrDrawbar;
    axles.overhang = t.TrOverhang;
    axles.wheelbase = t.TrWheelbase;
    axles.wheelbase2 = t.TrWheelbase2;
    axles.frontTrack = t.TrFrontTrack;
    axles.rearTrack = t.TrRearTrack;
    axles.frontRadius = t.TrFrontRadius;
    axles.rearRadius = t.TrRearRadius;
    axles.axle1 = t.TrAxle1;
    axles.axle2 = t.TrAxle2;
    axles.axle3 = t.TrAxle3;
    axles.semiTrailer = kfz.mSattelFlag != 0;
    const ItemData* body = first ? scene->Trailer1Items[v] : scene->Trailer2Items[v];
    const VehicleRecord& drawbarPose = first ? scene->Trailer1Records[v] : scene->Trailer2PartRecords[v];
    const VehicleRecord& bodyPose = first ? scene->Trailer1PartRecords[v] : scene->Trailer2Records[v];
    PlaceTrailerWheel(*wheel, axles, k,
                      (first ? scene->Trailer1Wheels : scene->Trailer2Wheels)[C3D_Engine::WheelSlot(n, k)], drawbarPose,
                      bodyPose, scene->VehicleRecords[v].Angles[0], body != nullptr ? body->roll : 0.0,
                      scene->VehicleWheels[C3D_Engine::WheelSlot(n, k)].RollingAngle, TerrainOf(mData));
}

void C3D_View::UpdateTimeAndLamps(int position)
{
    C3D_Engine* scene = Scene();
    if (scene == nullptr || mData == nullptr || mData->m3DQuelle > 1)
    {
        return;
    }
    auto* frame = DYNAMIC_DOWNCAST(C3D_Frame, GetParentFrame());
    if (frame == nullptr)
    {
        return;
    }
    frame->ShowTime(position);
    if (mData->m3DQuelle == kSourceMovie)
    {
        for (int n = 0; n <= mHighestVehicle && n < C3D_Engine::kVehicles; ++n)
        {
            VehicleCache& c = mVehicles[static_cast<size_t>(n)];
            const LampStates states = scene->VehicleItemsBuilt[static_cast<size_t>(n)] != 0
                                          ? LampStatesOf(GetFzgObject(n), mData->mListen[0], n)
                                          : LampStates{};
            const CUBEParameter& upa = mData->UPa(n);
            if (scene->VehicleItemsBuilt[static_cast<size_t>(n)] == 0)
            {
                c.Lamps.BrakeOn = c.Lamps.SignalBOn = c.Lamps.SignalAOn = 0;
            }
            if (c.Lamps.BrakePresent != 0)
            {
                c.Lamps.BrakeOn = LampState(states.brake, upa.mBremslicht);
            }
            if (c.Lamps.SignalBPresent != 0)
            {
                c.Lamps.SignalBOn = LampState(states.sideB, upa.mBlinkerLinks);
            }
            if (c.Lamps.SignalAPresent != 0)
            {
                c.Lamps.SignalAOn = LampState(states.sideA, upa.mBlinkerRechts);
            }
            MirrorSignals(c.Lamps, c.MirrorX, c.MirrorY);
        }
    }
    scene->UpdateTrafficLightLamps();
}
