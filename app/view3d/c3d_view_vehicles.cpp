// The 3D view's vehicle items: the vehicle data read into the view's caches, the body, wheel, trailer and drawbar
// items made through the item interface and fitted to the vehicle, hiding, deleting and rebuilding them, and the
// choice of the vehicles that the scene shows when it is built.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object_helpers.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/vehicle_item_fit.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/basilo/ube_parameter.h"
#include "platform/basilo/weg_zeit_rech_dat.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_object.h"
#include "platform/mfc/afx.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{
constexpr int kCollisionList = 4;

std::array<int, 3> ColourOf(const CKesData& data, int n)
{
    const COLORREF colour = data.GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(n));
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

void SetTint(ItemData& item, const std::array<int, 3>& colour)
{
    item.tintColour = {colour[0], colour[1], colour[2]};
}

void SetScales(ItemData& item, const VehicleBodyFit& fit, double divisor)
{
    item.scaleX = fit.scale[0] / divisor;
    item.scaleY = fit.scale[1] / divisor;
    item.scaleZ = fit.scale[2] / divisor;
}

// A model named by a file: whether the file is there. Registered model names (".mdl") are not files.
bool ModelFileOpens(const CString& path)
{
    std::string name = path.GetString();
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".mdl") == 0)
    {
        return true;
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    std::error_code error;
    return std::filesystem::is_regular_file(name, error);
}

void DeleteItem(ItemData*& item)
{
    if (item != nullptr)
    {
        Delete3DItem(item);
        item = nullptr;
    }
}

// The vehicle data's material of a body or trailer model into its item.
void ApplyMaterial(ItemData& item, const CModellMaterial& material)
{
    item.ambient = material.mDiffus;
    item.shininess = material.mGlanz;
    item.specular = {material.mGlanzGrau, material.mGlanzGrau, material.mGlanzGrau};
    item.brightness = 2.0 * material.mHelligkeit - 100.0;
}

void SetShift(LampGeometry& group, double x, double y, double z)
{
    group.ShiftX = x;
    group.ShiftY = y;
    group.ShiftZ = z;
}

// Scooters and motorcycles bring the places of their lamps on the standard models.
void SetTwoWheelerLamps(CKfzDaten& kfz)
{
    if (kfz.mFzgArt == CKfzDaten::Motorroller || kfz.mFzgArt == CKfzDaten::RollerScooter)
    {
        SetShift(kfz.BrakeLightGeometry, -9, 30, 50);
        kfz.BrakeLightGeometry.Width = 8;
        kfz.BrakeLightGeometry.Height = 5;
        SetShift(kfz.FrontSignalGeometryB, 44, 5, -62);
        kfz.FrontSignalGeometryB.Orientation = 30;
        SetShift(kfz.RearSignalGeometryB, 3, 20, 50);
        kfz.RearSignalGeometryB.Orientation = 30;
    }
    else if (kfz.mFzgArt == CKfzDaten::Motorrad)
    {
        SetShift(kfz.BrakeLightGeometry, 3, 35, -11);
        kfz.BrakeLightGeometry.Width = 10;
        kfz.BrakeLightGeometry.Height = 5;
        SetShift(kfz.FrontSignalGeometryB, 30, 5, -4);
        kfz.FrontSignalGeometryB.Orientation = 30;
        SetShift(kfz.RearSignalGeometryB, 3, 20, -11);
        kfz.RearSignalGeometryB.Orientation = 30;
    }
}

void SetMarkerColours(ItemData& marker, const std::array<double, 3>& colour, const std::array<double, 3>& emissive)
{
    marker.flags = 0;
    marker.colour = colour;
    marker.specular = colour;
    marker.emissive = emissive;
}

// A marker's size: the group's depth, width and height (centimetres) over the x extent of the marker model.
void ScaleMarker(ItemData& marker, const LampGeometry& group, double extent)
{
    if (extent == 0.0)
    {
        return;
    }
    marker.scaleX = group.Depth / extent;
    marker.scaleY = group.Width / extent;
    marker.scaleZ = group.Height / extent;
}

double ExtentX(const ItemData& item)
{
    return item.boundsMax[0] - item.boundsMin[0];
}
} // namespace

const VehicleCache& C3D_View::GetVehicleCache(int n) const
{
    return mVehicles[static_cast<size_t>(C3D_Engine::IsVehicle(n) ? n : 0)];
}

CMvObject* C3D_View::GetFzgObject(int n) const
{
    if (!C3D_Engine::IsVehicle(n) || mData == nullptr)
    {
        return nullptr;
    }
    // Looked up at each use: the 2D view may make its vehicle objects again.
    CMvList* list = mData->mListen[mData->m3DQuelle == kSourceMovie ? 0 : kCollisionList];
    return list != nullptr ? list->FindByObjId(static_cast<int>(GetVehicleItemId(static_cast<unsigned>(n)))) : nullptr;
}

// A model the document names is taken as named when it is there, else looked for where its document and the
// program keep models (a document carried to another place with its models beside it still shows them); a name
// found nowhere stays as it is.
CString C3D_View::LocateVehicleModel(const CString& path, CString& reported, bool report)
{
    if (ModelFileOpens(path))
    {
        return path;
    }
    const CString located = C3D_Engine::LocateModelFile(path, mData);
    if (!located.IsEmpty())
    {
        return located;
    }
    if (report && reported != path)
    {
        reported = path;
        FehlerMeldung(this, 1028, path.GetString());
    }
    return path;
}

void C3D_View::LoadVehiclePackage(int n)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    VehicleCache& c = mVehicles[v];
    CKfzDaten& kfz = mData->KfzDat(n);
    scene->VehicleRecords[v].Active = 1;
    c.Lamps.BrakePresent = c.Lamps.BrakeOn = 0;
    c.Lamps.SignalBPresent = c.Lamps.SignalBOn = 0;
    c.Lamps.SignalAPresent = c.Lamps.SignalAOn = 0;
    c.DriverVisible = 1;
    // The vehicle data keeps no sign of a mirrored model scale.
    c.MirrorX = false;
    c.MirrorY = false;
    std::string model = kfz.mModellDatei.GetString();
    if (ToConvertedModelPackage(model))
    {
        c.CacheHeadingOffset = 0;
        c.BodyFit.headingOffset = 0;
        kfz.mModellDatei = model.c_str();
    }
    scene->VehicleModelPath[v] = kfz.mModellDatei;
    scene->VehicleRecords[v].VehicleKind = kfz.mFzgArt;
    c.CacheLength = kfz.mLaenge;
    c.CacheWidth = kfz.mBreite;
    c.CacheHeight = kfz.mHoehe;
    // The driving views hand over the pose of the loaded centre of gravity.
    c.CacheRefHeight = kfz.mSchwerpunktBeladen[2];
    c.CacheOverhang = kfz.mUeberhangVorn;
    c.CacheTurnPoint = kfz.mDrehpunktAbstand;
    c.CacheWheelbase = kfz.mRadstand;
    c.CacheAxle3Distance = kfz.mAchsabstand2;
    c.CacheAxle4Distance = kfz.mAchsabstand3;
    c.CacheFrontAxle2Distance = kfz.mAchsabstand4;
    c.CacheFrontRadius = kfz.mRadRadiusVorn;
    c.CacheFrontWidth = kfz.mRadBreiteVorn;
    c.CacheRearRadius = kfz.mRadRadiusHinten;
    c.CacheRearWidth = kfz.mRadBreiteHinten;
    c.CacheAxle3Width = kfz.mRadBreite3;

    auto fromDrawbarTrailer = [](TrailerCache& t, const CAnhaengerDaten& a)
    {
        t.TrLength = a.mLaenge;
        t.TrWidth = a.mBreite;
        t.TrHeight = a.mHoehe;
        t.TrFrontTrack = a.mSpurVorn;
        t.TrRearTrack = a.mSpurHinten;
        t.TrOverhang = a.mUeberhangVorn;
        t.TrDrawbar = a.mDeichsel;
        t.TrCoupling = a.mKupplungAbstand;
        if (a.mAchse2 != 0 && a.mRadstand12 > 0.0)
        {
            t.TrWheelbase = a.mRadstand12;
            t.TrWheelbase2 = a.mAchse3 != 0 ? a.mRadstand13 - a.mRadstand12 : 0.0;
            t.Kind = 1;
        }
        else
        {
            t.TrWheelbase = 0;
            t.TrWheelbase2 = 0;
            t.Kind = 3;
        }
        t.TrFrontRadius = a.mRadRadiusVorn;
        t.TrRearRadius = a.mRadRadiusHinten;
        t.TrFrontWidth = a.mRadBreiteVorn;
        t.TrRearWidth = a.mRadBreiteHinten;
        t.TrAxle1 = t.TrAxle2 = t.TrAxle3 = 1;
        t.TrTwin1 = a.mZwilling[0];
        t.TrTwin2 = a.mZwilling[1];
        t.TrTwin3 = a.mZwilling[2];
    };
    // A semi-trailer or tandem trailer: the body front to the middle axle is the overhang, the kingpin behind the
    // body front the drawbar.
    auto fromSemiTrailer = [](TrailerCache& t, const CSattelDaten& s, int kind)
    {
        t.Kind = kind;
        t.TrLength = s.mLaenge;
        t.TrWidth = s.mBreite;
        t.TrHeight = s.mHoehe;
        t.TrFrontTrack = t.TrRearTrack = s.mSpur;
        t.TrOverhang = s.mFrontMittelachse;
        t.TrDrawbar = std::abs(s.mFrontAbstand);
        t.TrCoupling = std::abs(s.mZugAbstand);
        t.TrWheelbase = s.mAchse12;
        t.TrWheelbase2 = s.mAchse23;
        t.TrFrontRadius = t.TrRearRadius = s.mRadRadius;
        t.TrFrontWidth = t.TrRearWidth = s.mRadBreite;
        t.TrAxle1 = s.mAchse[0];
        t.TrAxle2 = s.mAchse[1];
        t.TrAxle3 = s.mAchse[2];
        t.TrTwin1 = s.mZwilling[0];
        t.TrTwin2 = s.mZwilling[1];
        t.TrTwin3 = s.mZwilling[2];
    };
    // A trailer the vehicle data no longer has: kind and sizes 0, so that nothing is made or placed for it; the
    // fit stays with the vehicle data's fit-done flag.
    auto clear = [](TrailerCache& t)
    {
        const TrailerCache kept = t;
        t = TrailerCache();
        t.Fit = kept.Fit;
        t.DrawbarFit = kept.DrawbarFit;
        t.FitMade = kept.FitMade;
        t.ReportedPath = kept.ReportedPath;
    };
    TrailerCache& t1 = c.Trailers[0];
    TrailerCache& t2 = c.Trailers[1];
    if (kfz.mAnhaengerFlag != 0)
    {
        fromDrawbarTrailer(t1, kfz.mAnhaenger[0]);
        scene->Trailer1ModelPath[v] = kfz.mAnhaenger[0].mModellDatei;
        if (kfz.mZweiterAnhaenger != 0)
        {
            fromDrawbarTrailer(t2, kfz.mAnhaenger[1]);
            scene->Trailer2ModelPath[v] = kfz.mAnhaenger[1].mModellDatei;
        }
        else
        {
            clear(t2);
        }
    }
    else if (kfz.mSattelFlag != 0 || kfz.mTandemFlag != 0)
    {
        const int kind = kfz.mSattelFlag != 0 ? 2 : 3;
        fromSemiTrailer(t1, kfz.mSattel[0], kind);
        scene->Trailer1ModelPath[v] = kfz.mSattel[0].mModellDatei;
        if (kfz.mZweiterSattel != 0)
        {
            fromSemiTrailer(t2, kfz.mSattel[1], kind);
            scene->Trailer2ModelPath[v] = kfz.mSattel[1].mModellDatei;
        }
        else
        {
            clear(t2);
        }
    }
    else
    {
        clear(t1);
        clear(t2);
    }
    // A trailer taken off the vehicle leaves the scene with its drawbar and wheels: nothing places them any more.
    for (int which = 1; which <= 2; ++which)
    {
        if (c.Trailers[static_cast<size_t>(which - 1)].Kind == 0)
        {
            DeleteItem(which == 1 ? scene->Trailer1Items[v] : scene->Trailer2Items[v]);
            DeleteItem(which == 1 ? scene->Drawbar1Items[v] : scene->Drawbar2Items[v]);
            DeleteTrailerWheels(n, which);
        }
    }
}

void C3D_View::CreateVehicleItem(int n)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    VehicleCache& c = mVehicles[v];
    const CKfzDaten& kfz = mData->KfzDat(n);
    const int kind = kfz.mFzgArt;
    scene->VehicleItemsBuilt[v] = 1;
    mHighestVehicle = std::max(mHighestVehicle, n);
    ItemData*& body = scene->BodyItems[v];
    if (body != nullptr)
    {
        body->flags = c.BodyItemFlags;
    }
    if (body == nullptr || c.BodyFitDone != 1)
    {
        scene->VehicleRecords[v].Colour = ColourOf(*mData, n);
        CString path;
        int itemKind = 1;
        if (!scene->VehicleModelPath[v].IsEmpty())
        {
            scene->VehicleModelPath[v] =
                LocateVehicleModel(scene->VehicleModelPath[v], c.ReportedPath, !kfz.IsHindernis());
            path = scene->VehicleModelPath[v];
        }
        else
        {
            path = C3D_Engine::DefaultModelPath(kind, kfz.mFussgaengerOption, kfz.mTierOption);
            itemKind = DefaultBodyItemKind(kind, kfz.mFussgaengerOption, kfz.mTierOption);
        }
        scene->CurrentModelPath = path;
        if (body == nullptr)
        {
            body = Create3DItem(path.GetString(), itemKind, nullptr);
        }
        if (body == nullptr)
        {
            FehlerMeldung(this, 1027);
            return;
        }
        SetTint(*body, scene->VehicleRecords[v].Colour);
        if (c.BodyFitDone == 0)
        {
            BodyFitInput in;
            in.kind = kind;
            in.modelVariant = body->modelVariant;
            in.plainModel = body->plainModel;
            in.source = mData->m3DQuelle;
            in.length = c.CacheLength;
            in.width = c.CacheWidth;
            in.height = c.CacheHeight;
            in.refHeight = c.CacheRefHeight;
            in.overhang = c.CacheOverhang;
            in.turnPoint = c.CacheTurnPoint;
            in.wheelbase = c.CacheWheelbase;
            in.frontRadius = c.CacheFrontRadius;
            in.rearRadius = c.CacheRearRadius;
            // The vehicle data keeps no width correction: the model's own margin stands.
            in.widthCorrection = -0.1;
            in.designationEmpty = kfz.mTyp.IsEmpty();
            in.dataLength = kfz.mLaenge;
            in.dataWidth = kfz.mBreite;
            in.headingOffset = c.CacheHeadingOffset;
            in.boundsMin = body->boundsMin;
            in.boundsMax = body->boundsMax;
            const BodyFitResult result = FitVehicleBody(in, c.BodyFit);
            c.CacheLength = in.length;
            c.CacheOverhang = in.overhang;
            c.DriverVisible = result.driverVisible;
            if (result.fitByWheelNodes)
            {
                c.WheelNodeFitPending = 1;
                UpdateTwoWheelerGeometry(n);
            }
            if (result.twoWheelerLamps)
            {
                SetTwoWheelerLamps(mData->KfzDat(n));
            }
            c.BodyFitDone = 1;
            scene->VehicleRecords[v].Active = 0;
            if (c.MirrorX)
            {
                c.BodyFit.scale[0] = -c.BodyFit.scale[0];
            }
            if (c.MirrorY)
            {
                c.BodyFit.scale[1] = -c.BodyFit.scale[1];
            }
        }
    }
    SetScales(*body, c.BodyFit, 100.0);
    body->flags = scene->DrawShadows != 0 ? (body->flags | kShadowFlags) : 0;
    if (scene->VehicleItemsBuilt[v] == 0)
    {
        body->flags |= ItemData::kHidden;
    }
    c.BodyItemFlags = body->flags;
    ApplyMaterial(*body, kfz.m3DMaterial[0]);
    if (c.OwnMaterial == 0)
    {
        const std::array<int, 3>& colour = scene->VehicleRecords[v].Colour;
        body->colour = {static_cast<double>(colour[0]), static_cast<double>(colour[1]), static_cast<double>(colour[2])};
    }
    CreateLampMarkers(n);
    for (const ObjectLink& attached : scene->VehicleRecords[v].AttachedObjects)
    {
        scene->UpdateObject(attached.ID, 0);
    }
}

void C3D_View::CreateLampMarkers(int n)
{
    C3D_Engine* scene = Scene();
    const auto v = static_cast<size_t>(n);
    VehicleCache& c = mVehicles[v];
    CKfzDaten& kfz = mData->KfzDat(n);
    const CUBEParameter& upa = mData->UPa(n);
    const CString marker = mRootDirectory + "\\Kugel.mdl";
    const CString red = mRootDirectory + "\\Red.jpg";
    const CString yellow = mRootDirectory + "\\Yellow.jpg";
    const auto makePair = [&](ItemData*& first, ItemData*& second, const CString& image)
    {
        DeleteItem(first);
        DeleteItem(second);
        first = Create3DItem(marker.GetString(), 3, image.GetString());
        second = Create3DItem(marker.GetString(), 3, image.GetString());
    };
    constexpr std::array<double, 3> kRed{255, 0, 0};
    constexpr std::array<double, 3> kYellow{255, 255, 0};

    LampGeometry& brake = kfz.BrakeLightGeometry;
    c.Lamps.BrakePresent = upa.mBremslicht != 0 && brake.On != 0 ? 1 : 0;
    if (c.Lamps.BrakePresent == 0)
    {
        DeleteItem(scene->BrakeLampItems1[v]);
        DeleteItem(scene->BrakeLampItems2[v]);
    }
    else
    {
        if (brake.Width == 0.0)
        {
            brake.Width = 30;
            brake.Depth = 10;
            brake.Height = 20;
            brake.Orientation = 20;
        }
        makePair(scene->BrakeLampItems1[v], scene->BrakeLampItems2[v], red);
        if (ItemData* first = scene->BrakeLampItems1[v])
        {
            for (ItemData* item : {first, scene->BrakeLampItems2[v]})
            {
                if (item != nullptr)
                {
                    // The emissive colour is applied third value first: a red glow.
                    SetMarkerColours(*item, kRed, {0, 0, 255});
                    ScaleMarker(*item, brake, ExtentX(*first));
                }
            }
        }
    }

    // The two turn-signal sides: B by the display parameters' first turn-signal flag (left), A by the second.
    struct Side
    {
        int& present;
        int flag;
        LampGeometry& front;
        LampGeometry& rear;
        ItemData*& frontItem;
        ItemData*& rearItem;
    };
    Side sides[] = {
        {c.Lamps.SignalBPresent, upa.mBlinkerLinks, kfz.FrontSignalGeometryB, kfz.RearSignalGeometryB,
         scene->SignalItemsB1[v], scene->SignalItemsB2[v]},
        {c.Lamps.SignalAPresent, upa.mBlinkerRechts, kfz.FrontSignalGeometryA, kfz.RearSignalGeometryA,
         scene->SignalItemsA1[v], scene->SignalItemsA2[v]},
    };
    for (Side& side : sides)
    {
        side.present = side.flag;
        if (side.present == 0)
        {
            DeleteItem(side.frontItem);
            DeleteItem(side.rearItem);
            continue;
        }
        if (side.front.Depth == 0.0)
        {
            for (LampGeometry* group : {&side.front, &side.rear})
            {
                group->Width = 30;
                group->Depth = 10;
                group->Height = 20;
                group->Orientation = 30;
            }
        }
        makePair(side.frontItem, side.rearItem, yellow);
        if (ItemData* second = side.rearItem)
        {
            const double extent = ExtentX(*second);
            if (side.frontItem != nullptr)
            {
                SetMarkerColours(*side.frontItem, kYellow, {0, 255, 255});
                ScaleMarker(*side.frontItem, side.front, extent);
            }
            SetMarkerColours(*second, kYellow, {0, 255, 255});
            ScaleMarker(*second, side.rear, extent);
        }
    }
}

void C3D_View::CreateWheelItem(int n, int k)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || k < 0 || k > 9 || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    VehicleCache& c = mVehicles[v];
    const CKfzDaten& kfz = mData->KfzDat(n);
    ItemData*& wheel = scene->WheelItems[C3D_Engine::WheelSlot(n, k)];
    if (wheel != nullptr)
    {
        wheel->flags = c.WheelItemFlags;
        return;
    }
    if (!HasVehicleWheel(k, c.CacheAxle3Distance, c.CacheAxle4Distance, c.CacheFrontAxle2Distance, kfz.IsZweirad(),
                         kfz.mSpurHinten))
    {
        return;
    }
    scene->SteerAngle1[v] = 0;
    scene->SteerAngle2[v] = 0;
    scene->CurrentWheelModelPath = mRootDirectory + VehicleWheelModel(kfz.mFzgArt);
    wheel = Create3DItem(scene->CurrentWheelModelPath.GetString(), 0, nullptr);
    if (wheel == nullptr)
    {
        wheel = Create3DItem(scene->CurrentWheelModelPath.GetString(), 0, nullptr);
    }
    if (wheel == nullptr)
    {
        AfxMessageBox("Model not found!", MB_OK);
        return;
    }
    WheelFitInput in;
    in.frontRadius = c.CacheFrontRadius;
    in.frontWidth = c.CacheFrontWidth;
    in.rearRadius = c.CacheRearRadius;
    in.rearWidth = c.CacheRearWidth;
    in.axle3Width = c.CacheAxle3Width;
    in.twins = {kfz.mZwillingHinten[0] != 0, kfz.mZwillingHinten[1] != 0, kfz.mZwillingHinten[2] != 0};
    in.boundsMin = wheel->boundsMin;
    in.boundsMax = wheel->boundsMax;
    const WheelFit fit = FitVehicleWheel(k, in);
    wheel->scaleX = fit.scale[0];
    wheel->scaleY = fit.scale[1];
    wheel->scaleZ = fit.scale[2];
    WheelRecord& record = scene->VehicleWheels[C3D_Engine::WheelSlot(n, k)];
    record.Values[0] = fit.offset[0];
    record.Values[1] = fit.offset[1];
    record.Values[2] = fit.offset[2];
    c.WheelItemFlags = wheel->flags;
    const bool even = k % 2 == 0;
    wheel->turned = (mData->m3DQuelle == kSourceMovie ? even : !even) ? 1 : 0;
    wheel->flags = scene->DrawShadows != 0 ? (wheel->flags | kShadowFlags) : c.WheelItemFlags;

    ItemData* body = scene->BodyItems[v];
    CMvObject* fzg = GetFzgObject(n);
    if (body != nullptr && fzg != nullptr && fzg->GetChildCount() > 0)
    {
        const auto id = static_cast<int>(GetVehiclePartItemId(n, k));
        for (int i = 0; i < fzg->GetChildCount(); ++i)
        {
            CMvObject* child = fzg->GetChild(i);
            if (child != nullptr && child->GetObjId() == id)
            {
                body->wheels[static_cast<size_t>(k)] = wheel;
                wheel->flags = child->IsVisible() ? 0 : ItemData::kHidden;
                if (kfz.IsZweirad())
                {
                    wheel->turned = 0;
                }
                break;
            }
        }
        body->modelWheelsVisible = true;
    }
}

void C3D_View::CreateFirstTrailerItems(int n)
{
    CreateTrailerItems(n, 1);
}

void C3D_View::CreateSecondTrailerItems(int n)
{
    CreateTrailerItems(n, 2);
}

void C3D_View::CreateTrailerItems(int n, int which)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    VehicleCache& c = mVehicles[v];
    TrailerCache& t = c.Trailers[static_cast<size_t>(which - 1)];
    CKfzDaten& kfz = mData->KfzDat(n);
    const bool first = which == 1;
    ItemData*& body = first ? scene->Trailer1Items[v] : scene->Trailer2Items[v];
    ItemData*& drawbar = first ? scene->Drawbar1Items[v] : scene->Drawbar2Items[v];
    VehicleRecord& bodyRecord = first ? scene->Trailer1PartRecords[v] : scene->Trailer2Records[v];
    VehicleRecord& drawbarRecord = first ? scene->Trailer1Records[v] : scene->Trailer2PartRecords[v];
    const int noBodyMessage = first ? 1029 : 1031;
    const int noDrawbarMessage = first ? 1030 : 1032;

    scene->VehicleItemsBuilt[v] = 1;
    const bool exists = first ? body != nullptr : (body != nullptr && drawbar != nullptr);
    if (exists)
    {
        body->flags = t.ItemFlags;
        if (t.Kind == 1 && drawbar != nullptr)
        {
            drawbar->flags = t.DrawbarItemFlags;
        }
        return;
    }
    bodyRecord.Colour = ColourOf(*mData, n);
    drawbarRecord.Colour = bodyRecord.Colour;
    CString path = first ? scene->Trailer1ModelPath[v] : scene->Trailer2ModelPath[v];
    if (!first && path.IsEmpty())
    {
        path = scene->Trailer1ModelPath[v];
    }
    if (!path.IsEmpty())
    {
        const CString located = ModelFileOpens(path) ? path : C3D_Engine::LocateModelFile(path, mData);
        if (!located.IsEmpty())
        {
            path = located;
        }
        else
        {
            if (t.ReportedPath != path)
            {
                t.ReportedPath = path;
                FehlerMeldung(this, 1028, path.GetString());
            }
            path = mRootDirectory + "\\Standard3D/pkw_anhaenger.veskpkg";
        }
        (first ? scene->Trailer1ModelPath[v] : scene->Trailer2ModelPath[v]) = path;
    }
    else
    {
        path = mRootDirectory +
               DefaultTrailerModel(kfz.mFzgArt, which, kfz.mTandemFlag != 0, kfz.mSattelFlag != 0).c_str();
    }
    scene->CurrentTrailerModelPath = path;
    DeleteItem(body);
    body = Create3DItem(path.GetString(), 1, nullptr);
    if (body == nullptr)
    {
        FehlerMeldung(this, noBodyMessage);
        return;
    }
    SetTint(*body, bodyRecord.Colour);
    if (t.Kind == 1 && body->modelVariant == 0)
    {
        DeleteItem(drawbar);
        scene->CurrentDrawbarModelPath = mRootDirectory + "\\Standard3D/DEICHSEL.veskpkg";
        drawbar = Create3DItem(scene->CurrentDrawbarModelPath.GetString(), 1, nullptr);
        if (drawbar == nullptr)
        {
            FehlerMeldung(this, noDrawbarMessage);
        }
        else
        {
            SetTint(*drawbar, drawbarRecord.Colour);
        }
    }
    int& fitDone = kfz.m3DFitDone[which - 1];
    if (fitDone == 0 || t.FitMade == 0)
    {
        TrailerFitInput in;
        in.vehicleKind = kfz.mFzgArt;
        in.trailerKind = t.Kind;
        in.modelVariant = body->modelVariant;
        in.length = t.TrLength;
        in.width = t.TrWidth;
        in.height = t.TrHeight;
        in.frontTrack = t.TrFrontTrack;
        in.overhang = t.TrOverhang;
        in.drawbar = t.TrDrawbar;
        in.coupling = t.TrCoupling;
        in.wheelbase = t.TrWheelbase;
        in.frontRadius = t.TrFrontRadius;
        in.rearRadius = t.TrRearRadius;
        in.frontWidth = t.TrFrontWidth;
        in.refHeight = c.CacheRefHeight;
        in.vehicleFit = c.BodyFit;
        in.boundsMin = body->boundsMin;
        in.boundsMax = body->boundsMax;
        in.hasDrawbarItem = drawbar != nullptr;
        if (drawbar != nullptr)
        {
            in.drawbarMin = drawbar->boundsMin;
            in.drawbarMax = drawbar->boundsMax;
        }
        FitTrailerBody(in, t.Fit, t.DrawbarFit);
        fitDone = 1;
        t.FitMade = 1;
    }
    SetScales(*body, t.Fit, 1.0);
    body->flags = scene->DrawShadows != 0 ? kShadowFlags : 0;
    if (drawbar != nullptr)
    {
        SetScales(*drawbar, t.DrawbarFit, 1.0);
        drawbar->flags = body->flags;
    }
    if (scene->VehicleItemsBuilt[v] == 0)
    {
        body->flags |= ItemData::kHidden;
        if (drawbar != nullptr)
        {
            drawbar->flags |= ItemData::kHidden;
        }
    }
    t.ItemFlags = body->flags;
    t.DrawbarItemFlags = drawbar != nullptr ? drawbar->flags : 0;
    ApplyMaterial(*body, kfz.m3DMaterial[which]);
    if (c.OwnMaterial == 0)
    {
        const std::array<int, 3>& colour = scene->VehicleRecords[v].Colour;
        body->colour = {static_cast<double>(colour[0]), static_cast<double>(colour[1]), static_cast<double>(colour[2])};
    }
    if (drawbar != nullptr)
    {
        drawbar->ambient = body->ambient;
        drawbar->shininess = body->shininess;
        drawbar->colour = body->colour;
        drawbar->specular = body->specular;
        drawbar->brightness = body->brightness;
    }
}

void C3D_View::CreateFirstTrailerWheelItem(int n, int k)
{
    CreateTrailerWheelItem(n, 1, k);
}

void C3D_View::CreateSecondTrailerWheelItem(int n, int k)
{
    CreateTrailerWheelItem(n, 2, k);
}

void C3D_View::CreateTrailerWheelItem(int n, int which, int k)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || k < 0 || k > 9 || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    TrailerCache& t = mVehicles[v].Trailers[static_cast<size_t>(which - 1)];
    const CKfzDaten& kfz = mData->KfzDat(n);
    const bool first = which == 1;
    ItemData*& wheel = (first ? scene->Trailer1WheelItems : scene->Trailer2WheelItems)[C3D_Engine::WheelSlot(n, k)];
    if (wheel != nullptr)
    {
        if (t.WheelsShown == 0)
        {
            HideTrailerWheelItems(n, which);
        }
        else
        {
            wheel->flags = t.WheelItemFlags;
        }
        return;
    }
    TrailerAxles axles;
    axles.kind = t.Kind;
    axles.vehicleKind = kfz.mFzgArt;
    axles.wheelbase = t.TrWheelbase;
    axles.wheelbase2 = t.TrWheelbase2;
    axles.axle1 = t.TrAxle1;
    axles.axle2 = t.TrAxle2;
    axles.axle3 = t.TrAxle3;
    if (!HasTrailerWheel(axles, k))
    {
        return;
    }
    const bool front = k < 2;
    const double radius = front ? t.TrFrontRadius : t.TrRearRadius;
    const double width = front ? t.TrFrontWidth : t.TrRearWidth;
    const int twin = k < 2 ? t.TrTwin1 : (k < 4 ? t.TrTwin2 : t.TrTwin3);
    scene->SteerAngle1[v] = 0;
    scene->SteerAngle2[v] = 0;
    (first ? scene->Trailer1WheelModelPath : scene->Trailer2WheelModelPath) = TrailerWheelModel(kfz.mFzgArt);
    wheel = Create3DItem(TrailerWheelModel(kfz.mFzgArt), 0, nullptr);
    if (wheel == nullptr)
    {
        AfxMessageBox("Model not found!", MB_OK);
        return;
    }
    // The vehicle wheel fit of a front wheel with this trailer wheel's size.
    WheelFitInput in;
    in.frontRadius = radius;
    in.frontWidth = twin == 1 ? width * 2.0 : width;
    in.boundsMin = wheel->boundsMin;
    in.boundsMax = wheel->boundsMax;
    const WheelFit fit = FitVehicleWheel(0, in);
    wheel->scaleX = fit.scale[0];
    wheel->scaleY = fit.scale[1];
    wheel->scaleZ = fit.scale[2];
    WheelRecord& record = (first ? scene->Trailer1Wheels : scene->Trailer2Wheels)[C3D_Engine::WheelSlot(n, k)];
    record.Values[0] = 0;
    record.Values[1] = twin == 1 ? (k % 2 == 0 ? -width * 50.0 : width * 50.0) : 0.0;
    record.Values[2] = radius * 100.0 - mVehicles[v].CacheRefHeight * 100.0;
    t.WheelItemFlags = wheel->flags;
    const bool even = k % 2 == 0;
    wheel->turned = (mData->m3DQuelle == kSourceMovie ? even : !even) ? 1 : 0;
    wheel->flags = scene->DrawShadows != 0 ? (wheel->flags | kShadowFlags) : t.WheelItemFlags;
    if (ItemData* body = first ? scene->Trailer1Items[v] : scene->Trailer2Items[v])
    {
        body->wheels[static_cast<size_t>(k)] = wheel;
    }
}

void C3D_View::UpdateTwoWheelerGeometry(int n)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    ItemData* body = scene->BodyItems[v];
    const CKfzDaten& kfz = mData->KfzDat(n);
    if (body == nullptr || body->modelVariant <= 0 || !kfz.IsZweirad())
    {
        return;
    }
    VehicleCache& c = mVehicles[v];
    TwoWheelerFitInput in;
    in.hasWheelNodes = body->frontWheelTransform != nullptr && body->rearWheelTransform != nullptr;
    if (in.hasWheelNodes)
    {
        // The translation of a node's transform is its fourth column.
        in.frontWheelX = body->frontWheelTransform->Get(0, 3);
        in.rearWheelX = body->rearWheelTransform->Get(0, 3);
    }
    in.wheelbase = kfz.mRadstand;
    in.width = c.CacheWidth;
    in.height = c.CacheHeight;
    in.refHeight = c.CacheRefHeight;
    in.boundsMin = body->boundsMin;
    in.boundsMax = body->boundsMax;
    FitTwoWheelerByWheelNodes(in, c.BodyFit);
    SetScales(*body, c.BodyFit, 100.0);
    if (in.hasWheelNodes)
    {
        c.WheelNodeFitPending = 0;
    }
}

void C3D_View::HideVehicleWheelItems(int n)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr)
    {
        return;
    }
    for (int k = 0; k < 10; ++k)
    {
        if (ItemData* wheel = scene->WheelItems[C3D_Engine::WheelSlot(n, k)])
        {
            wheel->flags |= ItemData::kHidden;
        }
    }
    if (ItemData* body = scene->BodyItems[static_cast<size_t>(n)])
    {
        for (ItemData* wheel : body->wheels)
        {
            if (wheel != nullptr)
            {
                wheel->flags |= ItemData::kHidden;
            }
        }
        body->modelWheelsVisible = false;
    }
}

void C3D_View::HideFirstTrailerItems(int n)
{
    HideTrailerItems(n, 1);
}

void C3D_View::HideSecondTrailerItems(int n)
{
    HideTrailerItems(n, 2);
}

void C3D_View::HideTrailerItems(int n, int which)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    const bool first = which == 1;
    if (ItemData* body = first ? scene->Trailer1Items[v] : scene->Trailer2Items[v])
    {
        body->flags = ItemData::kHidden;
    }
    ItemData* drawbar = first ? scene->Drawbar1Items[v] : scene->Drawbar2Items[v];
    if (drawbar != nullptr && mVehicles[v].Trailers[static_cast<size_t>(which - 1)].Kind == 1)
    {
        drawbar->flags = ItemData::kHidden;
    }
    scene->VehicleItemsBuilt[v] = 0;
    HideTrailerWheelItems(n, which);
}

void C3D_View::HideFirstTrailerWheelItems(int n)
{
    HideTrailerWheelItems(n, 1);
}

void C3D_View::HideSecondTrailerWheelItems(int n)
{
    HideTrailerWheelItems(n, 2);
}

void C3D_View::HideTrailerWheelItems(int n, int which)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr)
    {
        return;
    }
    auto& items = which == 1 ? scene->Trailer1WheelItems : scene->Trailer2WheelItems;
    for (int k = 0; k < 10; ++k)
    {
        if (ItemData* wheel = items[C3D_Engine::WheelSlot(n, k)])
        {
            wheel->flags = ItemData::kHidden;
        }
    }
}

void C3D_View::DeleteTrailerWheels(int n, int trailer)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr || (trailer != 1 && trailer != 2))
    {
        return;
    }
    auto& items = trailer == 1 ? scene->Trailer1WheelItems : scene->Trailer2WheelItems;
    for (int k = 0; k < 10; ++k)
    {
        DeleteItem(items[C3D_Engine::WheelSlot(n, k)]);
    }
}

void C3D_View::DeleteVehicleItems(int n)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    if (ItemData* body = scene->BodyItems[v])
    {
        body->flags = ItemData::kHidden;
    }
    for (auto* markers : {&scene->BrakeLampItems1, &scene->BrakeLampItems2, &scene->SignalItemsB1,
                          &scene->SignalItemsB2, &scene->SignalItemsA1, &scene->SignalItemsA2})
    {
        DeleteItem((*markers)[v]);
    }
    scene->VehicleItemsBuilt[v] = 0;
    HideVehicleWheelItems(n);
    HideFirstTrailerItems(n);
    HideSecondTrailerItems(n);
    for (int i = C3D_Engine::kVehicles - 1; i >= 0; --i)
    {
        if (scene->VehicleItemsBuilt[static_cast<size_t>(i)] != 0)
        {
            mHighestVehicle = i;
            break;
        }
    }
    for (const ObjectLink& attached : scene->VehicleRecords[v].AttachedObjects)
    {
        scene->UpdateObject(attached.ID, 0);
    }
}

void C3D_View::RecreateVehicleItems(int n)
{
    C3D_Engine* scene = Scene();
    if (!C3D_Engine::IsVehicle(n) || scene == nullptr || mData == nullptr)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    VehicleCache& c = mVehicles[v];
    const int variant = scene->BodyItems[v] != nullptr ? scene->BodyItems[v]->modelVariant : 0;
    DeleteItem(scene->BodyItems[v]);
    Update3DView();
    CreateVehicleItem(n);
    if (variant != 0 && c.WheelsShown == 1)
    {
        for (int k = 0; k < 10; ++k)
        {
            DeleteItem(scene->WheelItems[C3D_Engine::WheelSlot(n, k)]);
            CreateWheelItem(n, k);
        }
        UpdateTwoWheelerGeometry(n);
    }
    if (c.Trailers[0].Kind > 0)
    {
        DeleteItem(scene->Trailer1Items[v]);
        if (c.Trailers[0].Kind == 1)
        {
            DeleteItem(scene->Drawbar1Items[v]);
        }
        CreateFirstTrailerItems(n);
        if (c.Trailers[1].Kind > 0)
        {
            DeleteItem(scene->Trailer2Items[v]);
            if (c.Trailers[1].Kind == 1)
            {
                DeleteItem(scene->Drawbar2Items[v]);
            }
            CreateSecondTrailerItems(n);
        }
    }
    Update3DView();
}

LRESULT C3D_View::OnFzgGeometryChanged(WPARAM wParam, LPARAM)
{
    C3D_Engine* scene = Scene();
    const auto n = static_cast<int>(wParam);
    if (wParam >= static_cast<WPARAM>(C3D_Engine::kVehicles) || scene == nullptr || mData == nullptr)
    {
        return 0;
    }
    const auto v = static_cast<size_t>(n);
    DeleteItem(scene->BodyItems[v]);
    DeleteItem(scene->Trailer1Items[v]);
    DeleteItem(scene->Trailer2Items[v]);
    // The drawbars are made again with their trailers; their old items go now rather than stay behind unseen.
    DeleteItem(scene->Drawbar1Items[v]);
    DeleteItem(scene->Drawbar2Items[v]);
    Update3DView();
    // The outline or the trailers changed: the models are fitted anew.
    VehicleCache& c = mVehicles[v];
    c.BodyFitDone = 0;
    LoadVehiclePackage(n);
    CreateVehicleItem(n);
    if (c.Trailers[0].Kind > 0)
    {
        CreateFirstTrailerItems(n);
        if (c.Trailers[1].Kind > 0)
        {
            CreateSecondTrailerItems(n);
        }
    }
    if (c.WheelsShown == 1)
    {
        for (int k = 0; k < 10; ++k)
        {
            DeleteItem(scene->WheelItems[C3D_Engine::WheelSlot(n, k)]);
            CreateWheelItem(n, k);
            DeleteItem(scene->Trailer1WheelItems[C3D_Engine::WheelSlot(n, k)]);
            DeleteItem(scene->Trailer2WheelItems[C3D_Engine::WheelSlot(n, k)]);
            if (c.Trailers[0].Kind > 0)
            {
                CreateFirstTrailerWheelItem(n, k);
            }
            if (c.Trailers[1].Kind > 0)
            {
                CreateSecondTrailerWheelItem(n, k);
            }
        }
        // The new body learns its model's wheel nodes at its first logic step: one frame first, so that a
        // two-wheeler is fitted to its new wheelbase rather than left at its model's own size.
        Update3DView();
        UpdateTwoWheelerGeometry(n);
    }
    Update3DView();
    return 0;
}

void C3D_View::ForgetVehicleItems(C3D_Engine& scene)
{
    for (auto* table : {&scene.BodyItems, &scene.Trailer1Items, &scene.Trailer2Items, &scene.Drawbar1Items,
                        &scene.Drawbar2Items, &scene.BrakeLampItems1, &scene.BrakeLampItems2, &scene.SignalItemsB1,
                        &scene.SignalItemsB2, &scene.SignalItemsA1, &scene.SignalItemsA2})
    {
        table->fill(nullptr);
    }
    for (auto* table : {&scene.WheelItems, &scene.Trailer1WheelItems, &scene.Trailer2WheelItems})
    {
        table->fill(nullptr);
    }
    scene.VehicleItemsBuilt.fill(0);
    mHighestVehicle = 0;
}

void C3D_View::BuildVehicles()
{
    C3D_Engine* scene = Scene();
    if (scene == nullptr || mData == nullptr)
    {
        return;
    }
    for (int n = 0; n < C3D_Engine::kVehicles; ++n)
    {
        mVehicles[static_cast<size_t>(n)].CacheHeadingOffset = 0;
    }
    for (int n = 0; n < C3D_Engine::kVehicles; ++n)
    {
        const auto v = static_cast<size_t>(n);
        const CUBEParameter& upa = mData->UPa(n);
        CMvObject* fzg = GetFzgObject(n);
        bool shown = false;
        if (mData->m3DQuelle == kSourceMovie)
        {
            shown = upa.mMovie != 0 && fzg != nullptr && fzg->IsVisible();
        }
        else if (mData->m3DQuelle == kSourceKolli)
        {
            shown = upa.mKollision != 0 && fzg != nullptr && fzg->IsVisible();
        }
        scene->VehicleItemsBuilt[v] = shown ? 1 : 0;
        const bool pathTime = upa.mWegZeit != 0 && mData->WZRechDat(n).DatenVorhanden(-1) == 1;
        if (shown || pathTime)
        {
            LoadVehiclePackage(n);
            mHighestVehicle = std::max(mHighestVehicle, n);
            if (scene->BodyItems[v] == nullptr)
            {
                const VehicleCache& c = mVehicles[v];
                CreateVehicleItem(n);
                if (c.Trailers[0].Kind > 0)
                {
                    CreateFirstTrailerItems(n);
                    if (c.Trailers[1].Kind > 0)
                    {
                        CreateSecondTrailerItems(n);
                    }
                }
                if (c.WheelsShown == 1)
                {
                    for (int k = 0; k < 10; ++k)
                    {
                        CreateWheelItem(n, k);
                        for (int which = 1; which <= 2; ++which)
                        {
                            const TrailerCache& t = c.Trailers[static_cast<size_t>(which - 1)];
                            if (t.Kind <= 0)
                            {
                                continue;
                            }
                            if (t.WheelsShown != 0)
                            {
                                CreateTrailerWheelItem(n, which, k);
                            }
                            else
                            {
                                HideTrailerItems(n, which);
                            }
                        }
                    }
                }
                UpdateTwoWheelerGeometry(n);
            }
        }
        else if (scene->BodyItems[v] != nullptr)
        {
            DeleteVehicleItems(n);
        }
    }
}
