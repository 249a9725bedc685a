// The wheels of the scene's vehicle bodies and trailers: the wheel objects made for a body, their sizes and places,
// the placement of a wheel's item on its body's item, the mean wheel radius, the angles of a body or trailer on the
// terrain and the contour fit of a two-wheeler's model.
//
// A wheel object keeps in `Pos` its place in the 2D coordinates of its body (centimetres): the 2D wheel's centre,
// moved sideways for twin tyres. The 2D trailer units of the scene carry no wheel objects; their wheels stand where
// the trailer data puts the axles.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_data.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/vehicle_item_fit.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/mv_wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kShadowFlags = 0x840000;
constexpr int kWheelSlots = 12;
constexpr int kTrailerWheelSlots = 6;
// A two-wheeler's slot that is neither front nor rear, and a trailer wheel without tyre values.
constexpr double kPlainTyre = 0.3;
constexpr double kPlainTyreWidth = 0.2;
constexpr int kVehiclePasses = 15;
constexpr int kTrailerPasses = 4;

// The 2D wheel of a vehicle's wheel slot: the wheel of the slot's index, else the wheel whose running number among
// the vehicle's wheels is the slot.
const CMvWheel* WheelOfSlot(const CMvObject& vehicle, int slot)
{
    int index = slot;
    switch (slot)
    {
    case 1:
        index = 3;
        break;
    case 2:
        index = 1;
        break;
    case 3:
    case 11:
        index = 2;
        break;
    case 10:
        index = 0;
        break;
    default:
        break;
    }
    const CMvWheel* running = nullptr;
    int count = 0;
    for (int i = 0; i < vehicle.GetChildCount(); ++i)
    {
        const auto* wheel = dynamic_cast<const CMvWheel*>(vehicle.GetChild(i));
        if (wheel == nullptr)
        {
            continue;
        }
        if (wheel->GetWheelNr() == index)
        {
            return wheel;
        }
        if (count++ == slot)
        {
            running = wheel;
        }
    }
    return running;
}

// Where the vehicle data puts a vehicle wheel slot in the body's 2D coordinates (the origin in the body's middle):
// the front axle behind the front by the overhang, the further axles behind it by their distances.
std::array<double, 3> VehicleWheelPlace(const CKfzDaten& kfz, int slot)
{
    const double frontAxle = kfz.mLaenge / 2.0 - kfz.mUeberhangVorn;
    double x = frontAxle;
    double track = kfz.mSpurVorn;
    switch (slot / 2)
    {
    case 0:
        break;
    case 1:
        x = frontAxle - kfz.mRadstand;
        track = kfz.mSpurHinten;
        break;
    case 2:
        x = frontAxle - kfz.mRadstand - kfz.mAchsabstand2;
        track = kfz.mSpurHinten;
        break;
    case 3:
        x = frontAxle - kfz.mRadstand - kfz.mAchsabstand2 - kfz.mAchsabstand3;
        track = kfz.mSpurHinten;
        break;
    case 4:
        x = frontAxle - kfz.mAchsabstand4;
        break;
    case 5:
        x = slot == 10 ? frontAxle : frontAxle - kfz.mRadstand;
        track = 0;
        break;
    default:
        break;
    }
    return {x * 100.0, (slot % 2 == 0 ? 0.5 : -0.5) * track * 100.0, 0.0};
}
} // namespace

double C3D_Object::MeanWheelRadius(const CKfzDaten* extra) const
{
    if (extra == nullptr)
    {
        return 0.0;
    }
    std::vector<double> values;
    if (Kind == kVehicleBodyKind)
    {
        values = {extra->mRadRadiusVorn, extra->mRadRadiusHinten};
        if (extra->mAchsabstand2 > 0.0)
        {
            values.push_back(extra->mRadRadius3 > 0.0 ? extra->mRadRadius3 : extra->mRadRadiusHinten);
        }
    }
    else if (IsTrailerKind(Kind))
    {
        const int number = TrailerIndex(Obj2D);
        if (number == 0)
        {
            return 0.0;
        }
        const auto t = static_cast<std::size_t>(number - 1);
        if (extra->mAnhaengerFlag != 0)
        {
            values = {extra->mAnhaenger[t].mRadRadiusVorn, extra->mAnhaenger[t].mRadRadiusHinten};
        }
        else
        {
            values = {extra->mSattel[t].mRadRadius};
        }
    }
    double sum = 0.0;
    int count = 0;
    for (double value : values)
    {
        if (value > 0.0)
        {
            sum += value;
            ++count;
        }
    }
    return count > 0 ? sum * 0.5 / count : 0.0;
}

C3D_Object* C3D_Object::AddWheelObject(const CString& model, int number)
{
    auto wheel = std::make_unique<C3D_Object>(this, Engine->NewObjectID(), Engine);
    wheel->Kind = kWheelKind;
    char name[32];
    std::snprintf(name, sizeof name, "Rad %d", number);
    wheel->Name = name;
    wheel->ModelPath = model;
    wheel->LoadModel(model, CString(), 1);
    wheel->Colour = 0xFFFFFF;
    wheel->Visible = Visible;
    C3D_Object* made = wheel.get();
    Engine->Objects.push_back(std::move(wheel));
    AddChildID(made->ID);
    ResolveChildren();
    return made;
}

int C3D_Object::BuildVehicleWheels()
{
    auto* vehicle = dynamic_cast<CMvFzg*>(Obj2D);
    const CKfzDaten* kfz = VehicleData();
    if (vehicle == nullptr || Engine == nullptr || kfz == nullptr)
    {
        return 0;
    }
    const int kind = kfz->mFzgArt;
    SizeZ = kfz->mHoehe;
    SizeX = kind == CKfzDaten::Fahrrad ? kfz->mLaenge2 : kfz->mLaenge;
    SizeY = kfz->mBreite;
    const int level = Item != nullptr ? Item->modelVariant : 0;
    if (Item != nullptr)
    {
        const std::array<double, 3>& low = Item->boundsMin;
        const std::array<double, 3>& high = Item->boundsMax;
        const int source = Doc != nullptr ? Doc->m3DQuelle : 0;
        const double length = source != 0 ? kfz->mLaenge2 : kfz->mLaenge;
        BodyOffset[0] =
            ((length * 0.5 - SizeX * 0.5) * 100.0 - (low[0] + high[0]) / 2.0) * SizeRatio(SizeX, NativeSizeX);
        BodyOffset[1] = -(low[1] + high[1]) / 2.0 * SizeRatio(SizeY, NativeSizeY);
        BodyOffset[2] = -(low[2] + high[2]) / 2.0 * SizeRatio(SizeZ, NativeSizeZ);
    }
    std::vector<int> slots;
    if (kfz->IsZweirad())
    {
        slots = kfz->mSpurHinten > 0.01 ? std::vector<int>{0, 2, 3}
                : level == 0            ? std::vector<int>{0, 2}
                                        : std::vector<int>{10, 11};
    }
    else
    {
        slots = {0, 1, 2, 3};
        for (const auto& [present, first] :
             {std::pair{kfz->mAchsabstand2, 4}, std::pair{kfz->mAchsabstand3, 6}, std::pair{kfz->mAchsabstand4, 8}})
        {
            if (present > 0.0)
            {
                slots.push_back(first);
                slots.push_back(first + 1);
            }
        }
    }
    const CString model = GetRootDirectory() + CString(ObjectWheelModel(kind));
    const double thirdRadius = kfz->mRadRadius3 > 0.0 ? kfz->mRadRadius3 : kfz->mRadRadiusHinten;
    const double thirdWidth = kfz->mRadBreite3 > 0.0 ? kfz->mRadBreite3 : kfz->mRadBreiteHinten;
    int made = 0;
    for (int slot : slots)
    {
        C3D_Object* wheel = AddWheelObject(model, made);
        ++made;
        const CMvWheel* wheel2D = WheelOfSlot(*vehicle, slot);
        wheel->Obj2D = const_cast<CMvWheel*>(wheel2D);
        if (Item != nullptr && level != 0 && slot < kWheelSlots)
        {
            Item->wheels[static_cast<std::size_t>(slot)] = wheel->Item;
            Item->modelWheelsVisible = true;
        }
        const bool front = slot == 0 || slot == 1 || (kfz->IsZweirad() && slot == 10);
        const bool rear = slot == 2 || slot == 3 || slot == 11;
        double d = front ? kfz->mRadRadiusVorn : rear ? kfz->mRadRadiusHinten : thirdRadius;
        double w = front ? kfz->mRadBreiteVorn : rear ? kfz->mRadBreiteHinten : thirdWidth;
        if (kfz->IsZweirad() && !front && !rear)
        {
            d = kPlainTyre;
            w = kPlainTyreWidth;
        }
        const bool twin = ((slot == 2 || slot == 3) && kfz->mZwillingHinten[0] != 0) ||
                          ((slot == 4 || slot == 5) && kfz->mZwillingHinten[1] != 0) ||
                          ((slot == 6 || slot == 7) && kfz->mZwillingHinten[2] != 0);
        if (twin)
        {
            w *= 2.0;
        }
        if (level == 0)
        {
            w *= 0.95;
        }
        const bool carWheel = (kind == CKfzDaten::Pkw || kind == CKfzDaten::Nutzfahrzeug ||
                               kind == CKfzDaten::Sonderfahrzeug || kind == CKfzDaten::Fahrzeug) &&
                              level == 0;
        const double divisor = carWheel ? 0.75 : 1.0;
        wheel->SizeX = wheel->SizeZ = 2.0 * d;
        wheel->SizeY = w / divisor;
        wheel->Pos = wheel2D != nullptr ? std::array<double, 3>{wheel2D->GetOrigin().x, wheel2D->GetOrigin().y, 0.0}
                                        : VehicleWheelPlace(*kfz, slot);
        const double inward = slot % 2 == 1 ? 1.0 : -1.0; // towards the centre line: +y for right wheels
        if (twin)
        {
            wheel->Pos[1] += inward * -wheel->SizeY * 50.0;
        }
        if (kind == CKfzDaten::Bus && level == 0)
        {
            wheel->Pos[0] -= 30.0;
        }
        if (kind == CKfzDaten::Pkw)
        {
            wheel->Pos[1] += inward * 100.0 * (1.0 - divisor) * 0.5 * w;
        }
        wheel->Scale = {SizeRatio(wheel->SizeX, wheel->NativeSizeX), SizeRatio(wheel->SizeY, wheel->NativeSizeY),
                        SizeRatio(wheel->SizeZ, wheel->NativeSizeZ)};
        if (wheel->Item != nullptr)
        {
            const bool right = slot % 2 == 1;
            wheel->Item->turned = (level == 0 ? !right : right) ? 1 : 0;
            if (kfz->IsZweirad() && level != 0)
            {
                wheel->Item->turned = 0;
            }
            wheel->Item->flags = Engine->DrawShadows == 1 ? (wheel->SavedFlags | kShadowFlags) : wheel->SavedFlags;
        }
    }
    return made;
}

int C3D_Object::BuildTrailerWheels(int trailer, int keep)
{
    const auto* unit = dynamic_cast<const CMvTrailer*>(Obj2D);
    const CMvFzg* vehicle = FindVehicle();
    const CKfzDaten* kfz = VehicleData();
    if (unit == nullptr || Engine == nullptr || vehicle == nullptr || kfz == nullptr || (trailer != 1 && trailer != 2))
    {
        return 0;
    }
    const bool hasTrailer = trailer == 1 ? (kfz->mAnhaengerFlag != 0 || kfz->mSattelFlag != 0 || kfz->mTandemFlag != 0)
                                         : (kfz->mZweiterAnhaenger != 0 || kfz->mZweiterSattel != 0);
    if (!hasTrailer)
    {
        if (Item != nullptr)
        {
            Item->modelWheelsVisible = false;
        }
        return 0;
    }
    const int towing = kfz->mFzgArt;
    const CString model = GetRootDirectory() + (towing == 12 || towing == 21 ? "\\RadStrassenbahn.mdl" : "\\Rad.mdl");
    const auto t = static_cast<std::size_t>(trailer - 1);
    const CAnhaengerDaten& a = kfz->mAnhaenger[t];
    const CSattelDaten& s = kfz->mSattel[t];
    // The axles of this unit (x in its 2D coordinates, centimetres), their tracks (metres), tyres and twin marks.
    struct Axle
    {
        double x;
        double track;
        double radius;
        double width;
        bool twin;
    };
    std::vector<Axle> axles;
    switch (Kind)
    {
    case kDrawbarKind:
        axles.push_back({-a.mDeichsel * 100.0, a.mSpurVorn, a.mRadRadiusVorn, a.mRadBreiteVorn, a.mZwilling[0] != 0});
        break;
    case kCarTrailerKind:
    {
        // The body turns on the drawbar's axle: its own axles lie behind it by the wheelbases, a single one at the
        // pivot.
        const bool second = a.mAchse2 != 0 && a.mRadstand12 > 0.0;
        const double x = second ? -a.mRadstand12 * 100.0 : -a.mDrehpunktRueck * 100.0;
        axles.push_back({x, a.mSpurHinten, a.mRadRadiusHinten, a.mRadBreiteHinten, a.mZwilling[1] != 0});
        if (a.mAchse3 != 0 && a.mRadstand13 > 0.0)
        {
            axles.push_back(
                {-a.mRadstand13 * 100.0, a.mSpurHinten, a.mRadRadiusHinten, a.mRadBreiteHinten, a.mZwilling[2] != 0});
        }
        break;
    }
    case kSemiTrailerKind:
    case kTandemTrailerKind:
    {
        const double middle = unit->GetDrawbar() - s.mFrontMittelachse * 100.0;
        const double places[3] = {middle + s.mAchse12 * 100.0, middle, middle - s.mAchse23 * 100.0};
        for (std::size_t i = 0; i < 3; ++i)
        {
            if (s.mAchse[i] == 1)
            {
                axles.push_back({places[i], s.mSpur, s.mRadRadius, s.mRadBreite, s.mZwilling[i] != 0});
            }
        }
        break;
    }
    default:
        return 0;
    }
    int made = 0;
    for (std::size_t i = 0; i < axles.size() && 2 * i + 1 < kTrailerWheelSlots; ++i)
    {
        const Axle& axle = axles[i];
        for (int side = 0; side < 2; ++side)
        {
            const int slot = static_cast<int>(2 * i) + side;
            C3D_Object* wheel = AddWheelObject(model, made);
            ++made;
            const bool known = axle.radius > 0.0 && axle.width > 0.0;
            const double d = known ? axle.radius : kPlainTyre;
            const double w = (known ? axle.width : kPlainTyreWidth) * (axle.twin ? 2.0 : 1.0);
            wheel->SizeX = wheel->SizeZ = 2.0 * d;
            wheel->SizeY = w;
            wheel->Scale = {SizeRatio(wheel->SizeX, wheel->NativeSizeX), SizeRatio(wheel->SizeY, wheel->NativeSizeY),
                            SizeRatio(wheel->SizeZ, wheel->NativeSizeZ)};
            wheel->Pos = {axle.x, (side == 0 ? 0.5 : -0.5) * axle.track * 100.0, 0.0};
            if (wheel->Item != nullptr)
            {
                wheel->Item->turned = side == 0 ? 1 : 0;
                wheel->Item->flags = Engine->DrawShadows == 1 ? (wheel->SavedFlags | kShadowFlags) : wheel->SavedFlags;
                if (Item != nullptr)
                {
                    Item->wheels[static_cast<std::size_t>(slot)] = wheel->Item;
                }
            }
        }
    }
    if (keep != 0 && Item != nullptr)
    {
        Item->modelWheelsVisible = true;
    }
    return made;
}

void C3D_Object::PlaceWheelOnVehicle()
{
    if (Kind != kWheelKind || Parent == nullptr || Parent->Item == nullptr || Parent->Obj2D == nullptr ||
        Item == nullptr)
    {
        return;
    }
    const ItemData& body = *Parent->Item;
    const CKfzDaten* kfz = Parent->VehicleData();
    const double roll = body.roll * kRadiansPerDegree;
    const double pitch = body.pitch * kRadiansPerDegree;
    const double yaw = body.yaw * kRadiansPerDegree;
    auto turned = [&](const std::array<double, 3>& v)
    {
        std::array<double, 3> out{};
        RotateVector(out, v, roll, -pitch, yaw);
        return out;
    };
    // The body's item stands at its 2D origin moved by its offset (sideways against the document's y): the wheel's
    // place is taken relative to it.
    const std::array<double, 3> local = {Pos[0] - Parent->BodyOffset[0], Pos[1] + Parent->BodyOffset[1], 0.0};
    const std::array<double, 3> r = turned(local);

    double tyre = SizeZ / 2.0;
    if (const auto* wheel2D = dynamic_cast<const CMvWheel*>(Obj2D); wheel2D != nullptr && kfz != nullptr)
    {
        const int index = wheel2D->GetWheelNr();
        // A wheel of a unit further down the train than the first trailer body is one of the second trailer.
        const int number = TrailerIndex(Parent->Obj2D) == 1 ? 1 : 2;
        const auto t = static_cast<std::size_t>(number - 1);
        tyre = 0.0;
        switch (Parent->Kind)
        {
        case kVehicleBodyKind:
            if (index == 1 || index == 2)
            {
                tyre = kfz->mRadRadiusHinten;
            }
            else if (index >= 4 && index <= 7)
            {
                tyre = kfz->mRadRadius3 > 0.0 ? kfz->mRadRadius3 : kfz->mRadRadiusHinten;
            }
            else if (index <= 9)
            {
                tyre = kfz->mRadRadiusVorn;
            }
            break;
        case kDrawbarKind:
            tyre = kfz->mAnhaenger[t].mRadRadiusVorn;
            break;
        case kCarTrailerKind:
            tyre = index >= 2 && index <= 5 ? kfz->mAnhaenger[t].mRadRadiusHinten : kfz->mAnhaenger[t].mRadRadiusVorn;
            break;
        default:
            tyre = kfz->mSattel[t].mRadRadius;
            break;
        }
    }
    double zc = tyre * 100.0;
    if (Doc != nullptr && body.plainModel)
    {
        zc -= Parent->Pos[2] - Parent->Obj2D->GetElevation() * 100.0;
    }
    // The wheel's middle goes onto its place. A wheel whose place the body model's own wheel takes (the model's
    // wheel nodes sit at the wheels' middles) stands there with its origin; a wheel shown itself stands there with
    // its model's box middle, turned with the item (the wheel models' boxes list height, width and length, and the
    // models stand on their tyre).
    Item->yaw = body.yaw;
    Item->pitch = body.pitch;
    Item->roll = body.roll + (body.modelVariant != 0 ? 180.0 : 0.0);
    const bool modelWheel =
        body.modelVariant != 0 && std::find(body.wheels.begin(), body.wheels.end(), Item) != body.wheels.end();
    const std::array<double, 3> middle =
        modelWheel ? std::array<double, 3>{}
                   : std::array<double, 3>{(Item->boundsMax[2] + Item->boundsMin[2]) / 2.0 * Scale[0],
                                           (Item->boundsMax[1] + Item->boundsMin[1]) / 2.0 * Scale[1],
                                           (Item->boundsMax[0] + Item->boundsMin[0]) / 2.0 * Scale[2]};
    std::array<double, 3> turnedMiddle{};
    RotateVector(turnedMiddle, middle, Item->roll * kRadiansPerDegree, -pitch, yaw);
    const std::array<double, 3> lift = turned({0.0, 0.0, zc});
    Item->x = body.x + r[0] + lift[0] - turnedMiddle[0];
    Item->y = body.y + r[1] + lift[1] - turnedMiddle[1];
    Item->z = body.z + r[2] + lift[2] - turnedMiddle[2];
    Item->scaleX = Scale[0];
    Item->scaleY = Scale[1];
    Item->scaleZ = Scale[2];
    Item->brightness = 2.0 * Brightness - 100.0;
    const CMvObject* decides = Obj2D != nullptr ? Obj2D : Parent->Obj2D;
    const bool hiddenBy2D = !decides->IsVisible();
    SavedFlags = Visible == 0 ? ItemData::kHidden : 0;
    Item->flags = SavedFlags | (hiddenBy2D ? ItemData::kHidden : 0);
    if (Engine != nullptr && Engine->DrawShadows == 1)
    {
        Item->flags |= kShadowFlags;
    }
}

void C3D_Object::FitVehicleToTerrain()
{
    const auto* vehicle = dynamic_cast<const CMvFzg*>(Obj2D);
    const CKfzDaten* kfz = VehicleData();
    if (vehicle == nullptr || kfz == nullptr || Engine == nullptr || Doc == nullptr)
    {
        return;
    }
    const int kind = kfz->mFzgArt;
    if (kind == CKfzDaten::Fussgaenger || kind == CKfzDaten::Gelenkbus || kind == CKfzDaten::Tier)
    {
        return;
    }
    VehicleObjectState& state = Engine->VehicleObjects[static_cast<std::size_t>(vehicle->GetFzgNr())];
    if (Doc->mGesMesh.IsEmpty())
    {
        state.BodyPitch = 0.0;
        state.BodyRoll = 0.0;
        return;
    }
    // Front left, front right, rear left, rear right.
    std::array<std::array<double, 3>, 4> wheels{};
    const int order[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i)
    {
        const CMvWheel* wheel = WheelOfSlot(*vehicle, order[i]);
        wheels[static_cast<std::size_t>(i)] =
            wheel != nullptr ? std::array<double, 3>{wheel->GetOrigin().x, wheel->GetOrigin().y, 0.0}
                             : VehicleWheelPlace(*kfz, order[i]);
    }
    const std::array<double, 3> origin = ToWorld({0.0, 0.0, 0.0});
    const double rotation = GetWorldRotation();
    const double length = ((wheels[0][0] + wheels[1][0]) - (wheels[2][0] + wheels[3][0])) / 2.0;
    const double track = ((wheels[0][1] + wheels[2][1]) - (wheels[1][1] + wheels[3][1])) / 2.0;
    double pitch = 0.0;
    double roll = 0.0;
    std::array<double, 4> heights{};
    for (int pass = 0; pass < kVehiclePasses; ++pass)
    {
        for (std::size_t i = 0; i < 4; ++i)
        {
            std::array<double, 3> p{};
            RotateVector(p, wheels[i], roll, -pitch, rotation);
            heights[i] = Doc->mGesMesh.Calc_z(origin[0] + p[0], origin[1] + p[1], -1, 0);
        }
        const double measuredPitch =
            length != 0.0 ? std::atan(((heights[0] + heights[1]) - (heights[2] + heights[3])) / 2.0 / length) : 0.0;
        const double measuredRoll =
            track != 0.0 ? std::atan(((heights[1] + heights[3]) - (heights[0] + heights[2])) / 2.0 / track) : 0.0;
        const double newPitch = 0.001 * RoundToInt(500.0 * (pitch + measuredPitch));
        const double newRoll = 0.001 * RoundToInt(500.0 * (roll + measuredRoll));
        const bool settled = newPitch == pitch && newRoll == roll;
        pitch = newPitch;
        roll = newRoll;
        if (settled)
        {
            break;
        }
    }
    TerrainZ = (heights[0] + heights[1] + heights[2] + heights[3]) / 4.0;
    state.BodyPitch = pitch / kRadiansPerDegree;
    if (!kfz->IsZweirad())
    {
        state.BodyRoll = -roll / kRadiansPerDegree;
    }
}

void C3D_Object::FitTrailerToTerrain(int trailer)
{
    const CMvFzg* vehicle = FindVehicle();
    if ((trailer != 1 && trailer != 2) || vehicle == nullptr || Engine == nullptr)
    {
        return;
    }
    VehicleObjectState& state = Engine->VehicleObjects[static_cast<std::size_t>(vehicle->GetFzgNr())];
    const auto t = static_cast<std::size_t>(trailer - 1);
    state.TrailerRoll[t] = 0.0;
    state.TrailerPitch[t] = 0.0;
    CKesData* data = Doc != nullptr ? Doc : vehicle->GetKesData();
    if (data == nullptr || data->mGesMesh.IsEmpty())
    {
        return;
    }
    // The first axle's wheels: the first two wheel children, the second mirrored to the other side.
    std::vector<std::array<double, 3>> places;
    for (const ObjectLink& link : Children)
    {
        const C3D_Object* wheel = Engine->FindObjectByID(link.ID);
        if (wheel != nullptr && wheel->Kind == kWheelKind && places.size() < 2)
        {
            places.push_back(wheel->Pos);
        }
    }
    if (places.size() < 2)
    {
        return;
    }
    const std::array<double, 3> left = places[0];
    const std::array<double, 3> right = {places[0][0], -places[0][1], 0.0};
    const std::array<double, 3> reference = ToWorld({0.0, 0.0, 0.0});
    const double rotation = GetWorldRotation();
    const double halfTrack = std::fabs(left[1]);
    const double distance = std::fabs(left[0]);
    double roll = 0.0;
    double pitch = 0.0;
    for (int pass = 0; pass < kTrailerPasses; ++pass)
    {
        auto height = [&](const std::array<double, 3>& local)
        {
            std::array<double, 3> p{};
            RotateVector(p, local, roll, -pitch, rotation);
            return data->mGesMesh.Calc_z(reference[0] + p[0], reference[1] + p[1], -1, 0);
        };
        const double hl = height(left);
        const double hr = height(right);
        const double hRef = data->mGesMesh.Calc_z(reference[0], reference[1], -1, 0);
        roll = halfTrack != 0.0 ? std::atan((hr - hl) / (halfTrack * 2.0 * std::cos(roll))) : 0.0;
        pitch = distance != 0.0 ? std::atan((hRef - (hl + hr) / 2.0) / (std::cos(pitch) * distance)) : 0.0;
    }
    state.TrailerRoll[t] = roll / kRadiansPerDegree;
    state.TrailerPitch[t] = pitch / kRadiansPerDegree;
}

bool C3D_Object::FitRider(const CMvFzg* vehicle, double& lengthScale, double& lengthShift, double& widthScale,
                          double& heightScale, double& heightOffset) const
{
    if (Doc == nullptr || vehicle == nullptr || Item == nullptr)
    {
        return false;
    }
    const CKfzDaten& kfz = Doc->KfzDat(vehicle->GetFzgNr());
    if (!kfz.IsZweirad() || Item->frontWheelTransform == nullptr || Item->rearWheelTransform == nullptr)
    {
        return false;
    }
    // The translation of a node's transform is its fourth column.
    const double a = Item->frontWheelTransform->Get(0, 3);
    const double b = Item->rearWheelTransform->Get(0, 3);
    if (a != b)
    {
        lengthScale = kfz.mRadstand * 10000.0 / (a - b);
        lengthShift = -lengthScale * (a + b) / 200.0;
    }
    const double extentY = Item->boundsMax[1] - Item->boundsMin[1];
    const double extentZ = Item->boundsMax[2] - Item->boundsMin[2];
    widthScale = extentY != 0.0 ? kfz.mBreite * 10000.0 / extentY : widthScale;
    heightScale = extentZ != 0.0 ? kfz.mHoehe * 10000.0 / extentZ : heightScale;
    heightOffset = -Item->boundsMax[2] * heightScale / 100.0 + kfz.mHoehe * 100.0;
    return true;
}
