// Traffic lights and traffic signs as live objects: a light is a box-shaped housing with its lamps as child objects
// on the middle of one side, a sign a sign plate by its catalogue number; both stand on a pole, a child object of
// their own.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "app/view3d/c3d_object_helpers.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_data.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/sign_models.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_verkzeichen.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Lamps are thin discs of this many times the lamp diameter value, turned to face sideways, at full brightness.
constexpr double kLampDiameterFactor = 1.35;
constexpr double kLampThickness = 0.01;
constexpr double kAppliedLampThickness = 0.03;
constexpr double kLampRoll = 90.0;
constexpr int kLampBrightness = 100;
// Pole diameters (metres), and how far below the housing's middle a light's pole has its own middle above the
// elevation's half (centimetres).
constexpr double kLightPoleDiameter = 0.15;
constexpr double kSignPoleDiameter = 0.05;
constexpr double kLightPoleDrop = 90.0;
// A sign's picture extent (centimetres) to metres at the scale the sign plates are made for, and its plate depth.
constexpr double kSignSizePerCentimetre = 0.01 * 0.5555556;
constexpr double kSignDepth = 0.02;
constexpr int kSignModelType = 24;
constexpr int kHiddenSignType = 1;
constexpr int kSignColour = 0xFFFFFF;
constexpr int kTerrainImageKind = 19;
constexpr int kFlatAreaKind = 51;

struct Lamp
{
    int kind;
    const char* texture;
    int colour; // 0x00BBGGRR
};
constexpr Lamp kRedLamp = {C3D_Object::kRedLampKind, "\\Res/2DResources/Red.jpg", 0x0000FF};
constexpr Lamp kYellowLamp = {C3D_Object::kYellowLampKind, "\\Res/2DResources/Yellow.jpg", 0x00FFFF};
constexpr Lamp kGreenLamp = {C3D_Object::kGreenLampKind, "\\Res/2DResources/Green.jpg", 0x00FF00};

// The lamps of a lamp set, top to bottom; none for an unknown set.
std::vector<Lamp> LampsOfSet(int lampSet)
{
    switch (lampSet)
    {
    case 0:
        return {kRedLamp, kYellowLamp, kGreenLamp};
    case 1:
    case 2:
        return {kGreenLamp};
    case 3:
        return {kYellowLamp};
    case 4:
        return {kRedLamp, kGreenLamp};
    default:
        return {};
    }
}

bool IsLampKind(int kind)
{
    return kind >= C3D_Object::kGreenLampKind && kind <= C3D_Object::kRedLampKind;
}

bool IsSignKind(int kind)
{
    return kind >= kRoundSignKind && kind <= kSpecialSignKind;
}

void FitScale(C3D_Object& object)
{
    object.Scale = {SizeRatio(object.SizeX, object.NativeSizeX), SizeRatio(object.SizeY, object.NativeSizeY),
                    SizeRatio(object.SizeZ, object.NativeSizeZ)};
}

// The lamp set of a traffic light: the operating mode of its number in the document's traffic-light table.
int LampSetOf(const CMvObject* object2D)
{
    const auto* light = dynamic_cast<const CMvAmpel*>(object2D);
    const CKesData* data = light != nullptr ? light->GetKesData() : nullptr;
    const int number = light != nullptr ? light->GetAmpelNr() : -1;
    return data != nullptr && number >= 0 && number < CKesData::kAmpeln ? data->mAmpelModus[number] : 0;
}

// Where a lamp of that kind sits on the housing: the middle of the housing's side, at the height of its place in
// the lamp set (scene centimetres, without terrain).
std::array<double, 3> LampPosition(const C3D_Object& housing, int lampKind, int lampSet)
{
    const double yaw = housing.Yaw * kRadiansPerDegree;
    const double half = housing.SizeX * 50.0;
    double rise = 0.0;
    if (lampSet == 0)
    {
        rise = lampKind == C3D_Object::kRedLampKind ? 33.0 : lampKind == C3D_Object::kGreenLampKind ? -33.0 : 0.0;
    }
    else if (lampSet == 4)
    {
        rise = lampKind == C3D_Object::kRedLampKind ? 25.0 : lampKind == C3D_Object::kGreenLampKind ? -25.0 : 0.0;
    }
    return {half * std::sin(yaw) + housing.Pos[0], housing.Pos[1] - half * std::cos(yaw),
            housing.Pos[2] + housing.SizeZ * rise};
}

// A lamp's item: the lamp's own place, its angles and scale on top of the housing's.
void PlaceLampItem(C3D_Object& lamp, const C3D_Object& housing, const std::array<double, 3>& at)
{
    ItemData& item = *lamp.Item;
    item.x = at[0];
    item.y = at[1];
    item.z = at[2];
    item.yaw = lamp.Yaw + housing.Yaw;
    item.pitch = lamp.Pitch + housing.Pitch;
    item.roll = lamp.Roll + housing.Roll;
    item.scaleX = lamp.Scale[0] * housing.Scale[0];
    item.scaleY = lamp.Scale[1] * housing.Scale[1];
    item.scaleZ = lamp.Scale[2] * housing.Scale[2];
}
} // namespace

C3D_Object* C3D_Object::FindPole() const
{
    return FindChildOfKind(kPoleKind);
}

// The part takes this object as its parent at construction: this object may not be listed yet while it is built.
C3D_Object* C3D_Object::AddPart(const CString& model, const CString& texture)
{
    auto part = std::make_unique<C3D_Object>(this, Engine->NewObjectID(), Engine);
    C3D_Object* made = part.get();
    made->ModelPath = model;
    AddChildID(made->ID);
    Engine->Objects.push_back(std::move(part));
    made->LoadModel(model, texture, 1);
    return made;
}

int C3D_Object::CreateTrafficLight(CMvAmpel* light)
{
    if (Engine == nullptr)
    {
        return 0;
    }
    Obj2D = light;
    ModelPath = GetRootDirectory() + "\\Cube.mdl";
    Visible = 1;
    Colour = static_cast<int>(light->GetPaintAttr().GetBgRGBColor());
    Yaw = GetWorldRotation() / kRadiansPerDegree;
    Kind = kTrafficLightKind;
    const std::array<double, 3> origin = ToWorld({0.0, 0.0, 0.0});
    Pos[0] = origin[0];
    Pos[1] = origin[1];
    SizeX = light->GetHousingLength();
    SizeY = light->GetHousingWidth();
    SizeZ = light->GetHeightValue();
    Pos[2] = light->GetHeightValue() * 50.0 + light->GetElevation() * 100.0;
    Name = light->GetName();
    const double diameter = light->GetLampDiameter() * kLampDiameterFactor;
    LoadModel(ModelPath, CString(), 0);
    FitScale(*this);

    const int lampSet = LampSetOf(light);
    const CString lampModel = GetRootDirectory() + "\\Zylinder.mdl";
    for (const Lamp& lamp : LampsOfSet(lampSet))
    {
        C3D_Object* made = AddPart(lampModel, GetRootDirectory() + lamp.texture);
        made->Roll = kLampRoll;
        made->SizeX = diameter;
        made->SizeY = diameter;
        made->SizeZ = kLampThickness;
        made->Colour = lamp.colour;
        made->Brightness = kLampBrightness;
        FitScale(*made);
        made->SetParent(this);
        made->Kind = lamp.kind;
        if (lampSet == 4)
        {
            made->ApplyToItem();
        }
    }
    ResolveChildren();
    ApplyTrafficLight(lampSet);
    UpdatePole(light->GetShowPole());
    PlaceTrafficLight();
    return 1;
}

void C3D_Object::ApplyTrafficLight(int lampSet)
{
    if (Engine == nullptr || Engine->View == nullptr)
    {
        return;
    }
    if (Item != nullptr)
    {
        PlaceItem(Pos[0], Pos[1], Pos[2], Roll, Pitch, Yaw);
        Item->flags = Engine->DrawShadows == 1 ? kShadowFlags : 0;
        ApplyColourToItem();
        Item->ambient = Ambient;
    }
    for (const ObjectLink& link : Children)
    {
        C3D_Object* lamp = Engine->FindObjectByID(link.ID);
        if (lamp == nullptr || !IsLampKind(lamp->Kind))
        {
            continue;
        }
        lamp->Pos = LampPosition(*this, lamp->Kind, lampSet);
        if (lamp->Item == nullptr)
        {
            continue;
        }
        lamp->Item->flags = 0;
        lamp->SetParent(this);
        lamp->ApplyToItem();
        lamp->Scale[2] = kAppliedLampThickness;
        PlaceLampItem(*lamp, *this, lamp->Pos);
    }
}

int C3D_Object::PlaceTrafficLight()
{
    if (Obj2D == nullptr || Engine == nullptr)
    {
        return 0;
    }
    const auto* light = dynamic_cast<const CMvAmpel*>(Obj2D);
    const std::array<double, 3> origin = ToWorld({0.0, 0.0, 0.0});
    Pos[0] = origin[0];
    Pos[1] = origin[1];
    Yaw = GetWorldRotation() / kRadiansPerDegree;
    Colour = static_cast<int>(Obj2D->GetPaintAttr().GetBgRGBColor());
    if (light != nullptr)
    {
        SizeX = light->GetHousingLength();
        SizeY = light->GetHousingWidth();
    }
    SizeZ = Obj2D->GetHeightValue();
    Pos[2] = Obj2D->GetHeightValue() * 50.0 + Obj2D->GetElevation() * 100.0;
    Visible = Obj2D->GetShowIn3D() && Obj2D->IsVisible() ? 1 : 0;
    FitScale(*this);
    ApplyToItem();
    PlaceLamps();
    Engine->UpdateTrafficLightLamps();
    UpdatePole(light != nullptr ? light->GetShowPole() : 0);
    return 1;
}

int C3D_Object::PlaceLamps()
{
    if (Engine == nullptr)
    {
        return 1;
    }
    const bool onTerrain = Parent == nullptr && Kind != kTerrainImageKind && Kind != kFlatAreaKind;
    const double z0 = onTerrain ? TerrainHeight(Doc, Pos[0], Pos[1]) : 0.0;
    const auto* light = dynamic_cast<const CMvAmpel*>(Obj2D);
    const int lampSet = LampSetOf(Obj2D);
    for (const ObjectLink& link : Children)
    {
        C3D_Object* lamp = Engine->FindObjectByID(link.ID);
        if (lamp == nullptr || !IsLampKind(lamp->Kind))
        {
            continue;
        }
        lamp->Pos = LampPosition(*this, lamp->Kind, lampSet);
        if (light != nullptr)
        {
            lamp->SizeX = lamp->SizeY = light->GetLampDiameter() * kLampDiameterFactor;
        }
        if (lamp->Item == nullptr)
        {
            continue;
        }
        FitScale(*lamp);
        PlaceLampItem(*lamp, *this, {lamp->Pos[0], lamp->Pos[1], z0 + lamp->Pos[2]});
        ItemData& item = *lamp->Item;
        const std::array<int, 3> rgb = {lamp->Colour & 0xFF, (lamp->Colour >> 8) & 0xFF, (lamp->Colour >> 16) & 0xFF};
        // The emissive triple is read third value first: blue, green, red.
        for (std::size_t i = 0; i < 3; ++i)
        {
            item.tintColour[i] = rgb[i];
            item.colour[i] = rgb[i];
            item.secondaryColour[i] = rgb[i];
            item.emissive[i] = rgb[2 - i];
        }
        item.ambient = lamp->Ambient;
    }
    return 1;
}

int C3D_Object::UpdatePole(int show)
{
    const bool trafficLight = Kind == kTrafficLightKind;
    if ((!trafficLight && !IsSignKind(Kind)) || Engine == nullptr || Obj2D == nullptr)
    {
        return 0;
    }
    const double c = Obj2D->GetElevation();
    const double diameter = trafficLight ? kLightPoleDiameter : kSignPoleDiameter;
    // The pole reaches from the ground up to the object.
    const double drop = trafficLight ? kLightPoleDrop : SizeZ * 0.5;
    const int shown = show != 0 && Visible != 0 ? 1 : 0;
    C3D_Object* pole = FindPole();
    if (pole == nullptr)
    {
        pole = AddPart(GetRootDirectory() + "\\Zylinder.mdl", CString());
        pole->Visible = shown;
        pole->SizeX = diameter;
        pole->SizeY = diameter;
        pole->SizeZ = c;
        pole->Pos = {0.0, 0.0, c * -50.0 - drop};
        FitScale(*pole);
        pole->Kind = kPoleKind;
        ResolveChildren();
    }
    pole->SizeX = diameter;
    pole->SizeY = diameter;
    pole->SizeZ = c;
    pole->Ambient = static_cast<int>(Obj2D->GetAmbient());
    pole->Brightness = static_cast<int>(Obj2D->GetBrightness());
    pole->Pos = {0.0, 0.0, c * -50.0 - drop + TerrainHeight(Doc, Pos[0], Pos[1])};
    FitScale(*pole);
    pole->Visible = shown;
    if (pole->Parent != this)
    {
        pole->SetParent(this);
    }
    pole->ApplyToItem();
    return 1;
}

// A link below the sign (the line from the sign's picture to where the sign stands) moves the sign to the link's
// origin; the last link counts.
std::array<double, 2> C3D_Object::SignReference(CMvVerkzeichen& sign)
{
    const std::array<double, 3> origin = ToWorld({0.0, 0.0, 0.0});
    std::array<double, 2> reference = {origin[0], origin[1]};
    const MvRect symbol = sign.GetMaxRect();
    const MvPoint centre{(symbol.left + symbol.right) / 2.0, (symbol.top + symbol.bottom) / 2.0};
    const MvPoint scale = sign.GetScale();
    for (int i = 0; i < sign.GetChildCount(); ++i)
    {
        auto* link = dynamic_cast<CMvSichtLin*>(sign.GetChild(i));
        if (link == nullptr)
        {
            continue;
        }
        link->Set3DObjID(ID);
        const MvPoint at = link->GetOrigin();
        const std::array<double, 3> linkOrigin = ToWorld({at.x, at.y, 0.0});
        reference = {linkOrigin[0] - scale.x * centre.x, linkOrigin[1] - scale.y * centre.y};
    }
    return reference;
}

void C3D_Object::SetSignSizes(const CMvVerkzeichen& sign)
{
    const MvRect symbol = sign.GetMaxRect();
    const double width = symbol.IsEmpty() ? 0.0 : symbol.Width();
    const double height = symbol.IsEmpty() ? 0.0 : symbol.Height();
    const double factor = sign.GetSizeFactor();
    SizeX = width * kSignSizePerCentimetre * factor;
    SizeY = kSignDepth;
    SizeZ = height * kSignSizePerCentimetre * factor;
    if (sign.GetFixedWidth() != 0)
    {
        SizeX = sign.GetFixedWidthValue() * 0.01;
    }
    else if (sign.GetFixedWidthHeight() != 0)
    {
        SizeX = sign.GetFixedWidthHeightWidth() * 0.01;
        SizeZ = sign.GetFixedWidthHeightHeight() * 0.01;
    }
    else if (sign.GetFixedSquare() != 0)
    {
        SizeX = SizeZ = sign.GetFixedSquareValue() * 0.01;
    }
    FitScale(*this);
}

int C3D_Object::CreateSign(CMvVerkzeichen* sign)
{
    if (Engine == nullptr)
    {
        return 0;
    }
    Obj2D = sign;
    if (Item != nullptr)
    {
        RemoveItem();
    }
    Visible = 1;
    const std::array<double, 2> reference = SignReference(*sign);
    if (sign->Get3DType() != kSignModelType)
    {
        return 1;
    }
    const SignModel model = TrafficSignModel(sign->GetSignNumber(), sign->GetName());
    Kind = model.kind;
    if (model.model != nullptr)
    {
        LoadModel(GetRootDirectory() + model.model, model.skinned ? TrafficSignSkin(sign->GetName()) : CString(), 1);
    }
    ApplySign(*sign, reference);
    return 1;
}

int C3D_Object::PlaceSign()
{
    auto* sign = dynamic_cast<CMvVerkzeichen*>(Obj2D);
    if (sign == nullptr || Engine == nullptr)
    {
        return 0;
    }
    Visible = sign->IsVisible() && sign->GetShowIn3D() && sign->Get3DType() != kHiddenSignType ? 1 : 0;
    ApplySign(*sign, SignReference(*sign));
    return 1;
}

void C3D_Object::ApplySign(const CMvVerkzeichen& sign, const std::array<double, 2>& reference)
{
    const MvRect symbol = sign.GetMaxRect();
    const MvPoint scale = sign.GetScale();
    Pos[0] = (symbol.left + symbol.right) / 2.0 * scale.x + reference[0];
    Pos[1] = (symbol.top + symbol.bottom) / 2.0 * scale.y + reference[1];
    Pos[2] = sign.GetElevation() * 100.0;
    Yaw = GetWorldRotation() / kRadiansPerDegree;
    Name = sign.GetName();
    SetSignSizes(sign);
    Colour = kSignColour;
    ApplyToItem();
    UpdatePole(sign.GetShowPole() != 0 ? 1 : 0);
}
