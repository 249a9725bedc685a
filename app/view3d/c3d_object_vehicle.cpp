// Vehicle bodies and trailers among the scene's live objects: what a 2D vehicle and the trailer units it tows
// become, how a body or trailer model is fitted to the vehicle data and placed where the 2D scene puts the vehicle,
// and the objects of a 2D vehicle with its train.
//
// Roles of the vehicle data (CKfzDaten) in the fit: the tyre values are the wheel radii (a wheel is twice its tyre
// value long); the 2D vehicle's origin is the middle of its body, so the body's middle lies no distance ahead of it;
// the vehicle data keeps no width correction (the model's own margin stands, as for the view's vehicle items), no
// roll, pitch or yaw offset and no ground clearance (all 0).
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "app/view3d/c3d_object_helpers.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/vehicle_cache.h"
#include "app/view3d/vehicle_item_fit.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_trailer.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
// Models whose names end alike in this many characters are the same model.
constexpr std::size_t kSameModelTail = 11;
// How far up the 2D parents a trailer looks for its vehicle.
constexpr int kMaxTrain = 64;

std::array<double, 2> Turned(double x, double y, double angle)
{
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

bool SameTail(const CString& a, const CString& b)
{
    const std::string x = a.GetString();
    const std::string y = b.GetString();
    return x.size() > kSameModelTail && y.size() > kSameModelTail &&
           x.compare(x.size() - kSameModelTail, kSameModelTail, y, y.size() - kSameModelTail, kSameModelTail) == 0;
}

} // namespace

int C3D_Object::TrailerIndex(const CMvObject* unit)
{
    int bodies = 0;
    const CMvObject* parent = unit != nullptr ? unit->GetParent() : nullptr;
    for (int step = 0; parent != nullptr && step < kMaxTrain; ++step, parent = parent->GetParent())
    {
        if (dynamic_cast<const CMvFzg*>(parent) != nullptr)
        {
            return bodies == 0 ? 1 : bodies == 1 ? 2 : 0;
        }
        const auto* before = dynamic_cast<const CMvTrailer*>(parent);
        if (before == nullptr)
        {
            return 0;
        }
        bodies += before->IsDeichsel() ? 0 : 1;
    }
    return 0;
}

CMvFzg* C3D_Object::FindVehicle() const
{
    if (dynamic_cast<const CMvTrailer*>(Obj2D) == nullptr)
    {
        return nullptr;
    }
    CMvObject* parent = Obj2D->GetParent();
    for (int step = 0; parent != nullptr && step < kMaxTrain; ++step, parent = parent->GetParent())
    {
        if (auto* vehicle = dynamic_cast<CMvFzg*>(parent))
        {
            return vehicle;
        }
    }
    return nullptr;
}

CKfzDaten* C3D_Object::VehicleData() const
{
    const CMvFzg* vehicle = dynamic_cast<const CMvFzg*>(Obj2D);
    if (vehicle == nullptr)
    {
        vehicle = FindVehicle();
    }
    if (vehicle == nullptr)
    {
        return nullptr;
    }
    CKesData* data = Doc != nullptr ? Doc : vehicle->GetKesData();
    return data != nullptr ? &data->KfzDat(vehicle->GetFzgNr()) : nullptr;
}

int C3D_Object::CreateVehicleBody(CMvFzg* vehicle)
{
    Kind = kVehicleBodyKind;
    Obj2D = vehicle;
    CKfzDaten* kfz = VehicleData();
    if (kfz == nullptr || Engine == nullptr)
    {
        return 0;
    }
    // A name that no longer leads to a file stays in the vehicle data: the body then shows the default model.
    const CString located = C3D_Engine::LocateModelFile(kfz->mModellDatei, Doc);
    if (!located.IsEmpty())
    {
        kfz->mModellDatei = located;
    }
    ModelPath = located;
    Colour = static_cast<int>(vehicle->GetPaintAttr().GetFgRGBColor());
    const int kind = kfz->mFzgArt;
    if (ModelPath.IsEmpty())
    {
        ModelPath = C3D_Engine::DefaultModelPath(kind, kfz->mFussgaengerOption, kfz->mTierOption);
    }
    if (LoadModel(ModelPath, CString(), 0) == 0)
    {
        return 0;
    }
    Item->flags = Engine->DrawShadows == 1 ? kShadowFlags : 0;
    if (kind != CKfzDaten::Fussgaenger && kind != CKfzDaten::Tier && !kfz->IsHindernis())
    {
        BuildVehicleWheels();
    }
    PlaceVehicleBody(1);
    return 1;
}

int C3D_Object::CreateTrailerBody(CMvTrailer* trailer)
{
    Obj2D = trailer;
    const int index = TrailerIndex(trailer);
    CMvFzg* vehicle = FindVehicle();
    CKfzDaten* kfz = VehicleData();
    if (index == 0 || vehicle == nullptr || kfz == nullptr || Engine == nullptr)
    {
        return 0;
    }
    const auto t = static_cast<std::size_t>(index - 1);
    CString& named = kfz->mAnhaengerFlag != 0 ? kfz->mAnhaenger[t].mModellDatei : kfz->mSattel[t].mModellDatei;
    const CString located = C3D_Engine::LocateModelFile(named, Doc);
    if (!located.IsEmpty())
    {
        named = located;
    }
    if (kfz->mSattelFlag != 0)
    {
        Kind = kSemiTrailerKind;
    }
    else if (kfz->mAnhaengerFlag != 0)
    {
        Kind = kCarTrailerKind;
    }
    else if (kfz->mTandemFlag != 0)
    {
        Kind = kTandemTrailerKind;
    }
    else
    {
        return 0;
    }
    Colour = static_cast<int>(vehicle->GetPaintAttr().GetFgRGBColor());
    // The trailer units of the 2D scene keep no 3D switch of their own: they are shown with their vehicle.
    Visible = trailer->GetShowIn3D() || vehicle->GetShowIn3D() ? 1 : 0;
    ModelPath = located;
    if (ModelPath.IsEmpty())
    {
        ModelPath = GetRootDirectory() + CString(ObjectTrailerModel(kfz->mFzgArt, kfz->mSattelFlag != 0,
                                                                    kfz->mAnhaengerFlag != 0, kfz->mTandemFlag != 0));
    }
    if (LoadModel(ModelPath, CString(), 0) == 0)
    {
        return 0;
    }
    Item->flags = Engine->DrawShadows == 1 ? kShadowFlags : 0;
    const bool complete = Item->modelVariant != 0;
    if (trailer->IsDeichsel())
    {
        // A complete trailer model brings its drawbar; otherwise the drawbar element shows the drawbar model.
        Delete3DItem(Item);
        Item = nullptr;
        if (complete)
        {
            return 1;
        }
        ModelPath = GetRootDirectory() + "\\Standard3D/DEICHSEL.veskpkg";
        Kind = kDrawbarKind;
        if (LoadModel(ModelPath, CString(), 0) == 0)
        {
            return 0;
        }
        Item->flags = Engine->DrawShadows == 1 ? kShadowFlags : 0;
    }
    // The vehicle data keeps no lighting values: the towing vehicle's 2D object gives them.
    Ambient = static_cast<int>(vehicle->GetAmbient());
    Brightness = static_cast<int>(vehicle->GetBrightness());
    BuildTrailerWheels(index, complete ? 1 : 0);
    PlaceTrailer(index, 1);
    trailer->Set3DType(19);
    return 1;
}

int C3D_Object::PlaceVehicleBody(int fitToTerrain)
{
    const auto* vehicle = dynamic_cast<const CMvFzg*>(Obj2D);
    CKfzDaten* kfz = VehicleData();
    if (vehicle == nullptr || Engine == nullptr || Doc == nullptr || Item == nullptr || kfz == nullptr)
    {
        return 0;
    }
    VehicleObjectState& state = Engine->VehicleObjects[static_cast<std::size_t>(vehicle->GetFzgNr())];
    const int kind = kfz->mFzgArt;
    const bool figure = kind == CKfzDaten::Fussgaenger || kind == CKfzDaten::Tier;
    const std::array<double, 3> low = Item->boundsMin;
    const std::array<double, 3> high = Item->boundsMax;
    const double extentZ = high[2] - low[2];
    const double r = MeanWheelRadius(kfz);
    const double elevation = Obj2D->GetElevation();
    const double rotation = GetWorldRotation();

    SizeX = kfz->mLaenge;
    SizeY = kfz->mBreite;
    if (fitToTerrain != 0)
    {
        FitVehicleToTerrain();
    }
    const CString standard = C3D_Engine::DefaultModelPath(kind, kfz->mFussgaengerOption, kfz->mTierOption);
    const bool fitted = Item->modelVariant != 0 || SameTail(kfz->mModellDatei, standard);
    if (!fitted && kind == CKfzDaten::Fahrrad)
    {
        SizeX = kfz->mLaenge2;
    }
    else if (!fitted && kind == CKfzDaten::Motorrad)
    {
        SizeX -= 0.05;
    }
    ContourFit& contour = state.Body;
    if (fitted && kfz->IsZweirad() && contour.Done == 0)
    {
        double lengthScale = 1;
        double lengthShift = 0;
        double widthScale = 1;
        double heightScale = 1;
        double heightOffset = 0;
        if (FitRider(vehicle, lengthScale, lengthShift, widthScale, heightScale, heightOffset))
        {
            contour.Scale = {lengthScale, widthScale, heightScale};
            contour.Offset = {lengthShift, 0.0, heightOffset};
            contour.Done = 1;
        }
        else
        {
            Engine->RetryPlacement = 1;
        }
    }
    const bool contoured = contour.Done == 1;
    BodyOffset = contoured ? contour.Offset
                           : std::array<double, 3>{-(low[0] + high[0]) / 2.0, -(low[1] + high[1]) / 2.0,
                                                   -(low[2] + high[2]) / 2.0};
    // The model's width beyond the vehicle's: derived from a vehicle-variant model's box, else a 10 cm margin.
    const double extentX = high[0] - low[0];
    const double extentY = high[1] - low[1];
    double widthAddition = 0.1;
    if (Item->modelVariant != 0 && kfz->mLaenge != 0.0 && kfz->mBreite != 0.0 && extentX != 0.0)
    {
        const double perMetre = extentX / kfz->mLaenge;
        widthAddition = (extentY - kfz->mBreite * perMetre) / perMetre;
    }
    if (contoured)
    {
        Scale = {contour.Scale[0] / 100.0, contour.Scale[1] / 100.0, contour.Scale[2] / 100.0};
    }
    else
    {
        Scale[0] = SizeRatio(SizeX, NativeSizeX);
        Scale[1] = SizeRatio(widthAddition + SizeY, NativeSizeY);
        Scale[2] = SizeRatio(SizeZ, NativeSizeZ);
        BodyOffset[1] *= Scale[1];
    }
    const int source = Doc->m3DQuelle;
    if ((!contoured || figure) && (source == 0 || source == 1))
    {
        const double length = source == 0 ? kfz->mLaenge : kfz->mLaenge2;
        BodyOffset[0] = (length * 0.5 - SizeX * 0.5) * 100.0 + Scale[0] * BodyOffset[0];
    }
    const std::array<double, 3> origin = ToWorld({0.0, 0.0, 0.0});
    const std::array<double, 2> shift = Turned(BodyOffset[0], -BodyOffset[1], rotation);
    Pos[0] = origin[0] + shift[0];
    Pos[1] = origin[1] + shift[1];
    const double h = kfz->mHoehe;
    if (!Item->plainModel)
    {
        Pos[2] = elevation * 100.0;
    }
    else if (!contoured)
    {
        SizeZ = h - r;
        Scale[2] = SizeRatio(SizeZ, NativeSizeZ);
        BodyOffset[2] *= Scale[2];
        Pos[2] = SizeZ * 50.0 + BodyOffset[2] + elevation * 100.0 + r * 100.0;
    }
    else if (!figure)
    {
        SizeZ = h - r;
        const double middle = (low[2] + high[2]) * 0.5;
        Pos[2] = SizeRatio(SizeZ, NativeSizeZ) * BodyOffset[2] -
                 ((-middle - extentZ * 0.5) * contour.Scale[2] / 100.0 + h * 100.0) - middle + SizeZ * 50.0 +
                 elevation * 100.0 + r * 100.0;
    }
    if (!fitted && !figure)
    {
        Scale[2] = SizeRatio(SizeZ, NativeSizeZ);
    }
    Roll = state.BodyRoll;
    Pitch = state.BodyPitch;
    Yaw = rotation / kRadiansPerDegree;
    if (!contoured || figure)
    {
        const double front = kfz->mRadRadiusVorn;
        auto moveBack = [&](double cm)
        {
            Pos[0] -= std::cos(rotation) * cm;
            Pos[1] -= std::sin(rotation) * cm;
        };
        auto placeAtOffset = [&]()
        {
            const std::array<double, 2> p = Turned(BodyOffset[0], -BodyOffset[1], rotation);
            Pos[0] = origin[0] + p[0];
            Pos[1] = origin[1] + p[1];
        };
        switch (kind)
        {
        case 5:
            Scale[0] *= 1.06;
            moveBack(front * 100.0 + 3.0);
            Pos[2] = elevation * 100.0 + r * 100.0 - (front * 100.0 - 23.0);
            break;
        case 6:
        case 23:
            Scale[0] *= 1.06;
            moveBack(3.0);
            Pos[2] = elevation * 100.0 + r * 100.0 - front * 100.0;
            break;
        case 19:
            BodyOffset[0] = (low[0] + high[0]) * 0.5 * Scale[0];
            BodyOffset[1] = (low[1] + high[1]) * 0.5 * Scale[1];
            placeAtOffset();
            break;
        case 21:
            BodyOffset[0] = -(low[0] + high[0]) * 0.5 * Scale[0] - 100.0 * Scale[0];
            BodyOffset[1] = -(low[1] + high[1]) * 0.5 * Scale[1];
            placeAtOffset();
            break;
        default:
            if (figure)
            {
                TerrainZ = Doc->mGesMesh.Calc_z(Pos[0], Pos[1], -1, 0);
            }
            break;
        }
    }
    if (fitted && contoured && kfz->IsZweirad())
    {
        Pos[2] = contour.Offset[2] + elevation * 100.0;
    }
    ApplyToItem();
    return 1;
}

// Until the unit's model fit is done, the body's middle goes where the 2D trailer unit's box has its middle:
// CMvTrailer keeps the box front relative to the coupling (ahead of it for a semi-trailer, behind it for a tandem
// trailer's body on its drawbar and for a drawbar element's axle), and a tandem trailer's model reaches from its
// drawbar's coupling to the body's rear. Once it is done the unit shows the fit, as the 3D view's trailer items do.
int C3D_Object::PlaceTrailer(int trailerIndex, int fitToTerrain)
{
    const auto* trailer = dynamic_cast<const CMvTrailer*>(Obj2D);
    const CMvFzg* vehicle = FindVehicle();
    int index = trailerIndex;
    if (index == -1)
    {
        index = TrailerIndex(trailer);
    }
    CKfzDaten* kfz = VehicleData();
    if ((index != 1 && index != 2) || kfz == nullptr || Item == nullptr || trailer == nullptr || vehicle == nullptr ||
        Engine == nullptr)
    {
        return 0;
    }
    if (fitToTerrain != 0)
    {
        FitTrailerToTerrain(index);
    }
    const auto t = static_cast<std::size_t>(index - 1);
    const VehicleObjectState& state = Engine->VehicleObjects[static_cast<std::size_t>(vehicle->GetFzgNr())];
    const std::array<double, 3> low = Item->boundsMin;
    const std::array<double, 3> high = Item->boundsMax;
    const double extentX = high[0] - low[0];
    const double tx = (low[0] + high[0]) / 2.0;
    const double tz = (low[2] + high[2]) / 2.0;
    const bool plain = Item->modelVariant == 0;
    const double r = plain ? MeanWheelRadius(kfz) : 0.0;
    double lift = r;
    const double elevation = vehicle->GetElevation();
    const double rotation = GetWorldRotation();
    const CAnhaengerDaten& a = kfz->mAnhaenger[t];
    const CSattelDaten& s = kfz->mSattel[t];
    const double front = trailer->IsDeichsel() ? -trailer->GetDrawbar() : trailer->GetDrawbar();
    double middle = front - trailer->GetLength() / 2.0;
    double base = -tz;
    switch (Kind)
    {
    case kCarTrailerKind:
        SizeX = a.mLaenge;
        SizeY = a.mBreite;
        SizeZ = a.mHoehe;
        if (index == 2 || plain)
        {
            SizeZ = a.mHoehe - r / 2.0;
            lift = r - SizeRatio(SizeZ, NativeSizeZ) * 0.065;
        }
        break;
    case kSemiTrailerKind:
        SizeX = s.mLaenge;
        SizeY = s.mBreite;
        SizeZ = s.mHoehe;
        break;
    case kTandemTrailerKind:
        SizeX = s.mLaenge - s.mFrontAbstand;
        SizeY = s.mBreite;
        SizeZ = s.mHoehe - r / 2.0;
        base += r * 100.0;
        middle = (front - trailer->GetLength()) / 2.0;
        break;
    case kDrawbarKind:
        if (kfz->mAnhaengerFlag != 0)
        {
            // The drawbar reaches from the coupling over its axle by the turntable's half.
            SizeX = index == 1 ? a.mDeichsel + 0.93 : Scale[0] * 0.93 + a.mDeichsel;
            SizeY = a.mSpurVorn + a.mRadBreiteVorn;
            SizeZ = 2.0 * a.mRadRadiusVorn;
            middle = -SizeX * 50.0;
        }
        break;
    default:
        return 0;
    }
    const std::array<double, 3> origin = ToWorld({0.0, 0.0, 0.0});
    if (const VehicleBodyFit* fit = TrailerContourFit(*kfz, vehicle->GetFzgNr(), index, Kind == kDrawbarKind))
    {
        // The unit's contour fit is done: its scales, and its offsets from the unit's reference point, the 2D
        // unit's origin at the vehicle's reference height, from which the movie places the unit.
        Scale = fit->scale;
        BodyOffset = fit->offset;
        const std::array<double, 2> shift = Turned(BodyOffset[0], -BodyOffset[1], rotation);
        Pos[0] = origin[0] + shift[0];
        Pos[1] = origin[1] + shift[1];
        Pos[2] = kfz->mSchwerpunktBeladen[2] * 100.0 + BodyOffset[2] + elevation * 100.0;
    }
    else
    {
        Scale[0] = extentX != 0.0 ? SizeX * 100.0 / extentX : 1.0;
        Scale[1] = SizeRatio(SizeY, NativeSizeY);
        Scale[2] = SizeRatio(SizeZ, NativeSizeZ);
        BodyOffset = {-tx * Scale[0], -(low[1] + high[1]) / 2.0 * Scale[1], base * Scale[2]};
        const double zBase = plain ? BodyOffset[2] : -50.0 * SizeZ - elevation * 100.0;
        const std::array<double, 2> shift = Turned(middle + BodyOffset[0], -BodyOffset[1], rotation);
        BodyOffset[0] += middle;
        Pos[0] = origin[0] + shift[0];
        Pos[1] = origin[1] + shift[1];
        Pos[2] = SizeZ * 50.0 + zBase + elevation * 100.0 + lift * 100.0;
    }
    Roll = state.TrailerRoll[t];
    Pitch = state.TrailerPitch[t];
    Yaw = rotation / kRadiansPerDegree;
    ApplyToItem();
    return 1;
}

const VehicleBodyFit* C3D_Object::TrailerContourFit(const CKfzDaten& kfz, int n, int index, bool drawbar) const
{
    if (Engine == nullptr || Engine->View == nullptr || (index != 1 && index != 2) || n < 0 ||
        n >= C3D_Engine::kVehicles)
    {
        return nullptr;
    }
    const auto t = static_cast<std::size_t>(index - 1);
    const TrailerCache& cache = Engine->View->GetVehicleCache(n).Trailers[t];
    if (kfz.m3DFitDone[t] != 1 || cache.FitMade == 0)
    {
        return nullptr;
    }
    if (!drawbar)
    {
        return &cache.Fit;
    }
    // A drawbar has a fit of its own only where the view shows the drawbar as an item of its own.
    const auto v = static_cast<std::size_t>(n);
    const ItemData* item = index == 1 ? Engine->Drawbar1Items[v] : Engine->Drawbar2Items[v];
    return item != nullptr ? &cache.DrawbarFit : nullptr;
}

int C3D_Engine::CreateVehicleObjects(CMvObject* obj)
{
    auto* vehicle = dynamic_cast<CMvFzg*>(obj);
    if (vehicle == nullptr || FindObjectFor2D(obj) != nullptr || vehicle->Get3DFlag() != 1)
    {
        return 0;
    }
    // An object that is not built goes with the wheel children it made.
    auto build = [this](CMvObject* source) -> C3D_Object*
    {
        auto object = std::make_unique<C3D_Object>(source, NewObjectID(), this);
        if (object->CreateFrom2DObject(nullptr) != 1)
        {
            object->RemoveItem();
            object->DeleteChildren();
            CompactObjects();
            return nullptr;
        }
        Objects.push_back(std::move(object));
        C3D_Object* made = Objects.back().get();
        made->ResolveChildren();
        return made;
    };
    C3D_Object* body = build(vehicle);
    if (body == nullptr)
    {
        return 0;
    }
    auto firstTrailer = [](const CMvObject* parent) -> CMvTrailer*
    {
        for (int i = 0; parent != nullptr && i < parent->GetChildCount(); ++i)
        {
            if (auto* trailer = dynamic_cast<CMvTrailer*>(parent->GetChild(i)))
            {
                return trailer;
            }
        }
        return nullptr;
    };
    CMvTrailer* unit = firstTrailer(vehicle);
    for (int trailer = 0; trailer < 2 && unit != nullptr; ++trailer)
    {
        build(unit);
        if (unit->IsDeichsel())
        {
            unit = firstTrailer(unit);
            if (unit != nullptr)
            {
                build(unit);
            }
        }
        unit = firstTrailer(unit);
    }
    body->ResolveChildren();
    return 1;
}

int C3D_Engine::AttachIf2D(CMvObject* obj)
{
    if (obj != nullptr && obj->ShouldRenderAs2DObject())
    {
        obj->Attach();
    }
    return 1;
}
