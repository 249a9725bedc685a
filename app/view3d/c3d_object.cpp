#include "app/view3d/c3d_object.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_licht.h"
#include "app/view3d/c3d_object_helpers.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/source_views.h"
#include "app/view3d/vesk_logic.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <string>

C3D_Object::C3D_Object(int id, C3D_Engine* engine, int kind) : Kind(kind), ID(id), Engine(engine)
{
    Pos = {id * 100.0, 0.0, 0.0};
}

C3D_Object::C3D_Object(C3D_Object* parent, int id, C3D_Engine* engine) : C3D_Object(id, engine, 1)
{
    if (parent == nullptr)
    {
        return;
    }
    Parent = parent;
    Pos = parent->Pos;
    Visible = parent->Visible;
    Doc = parent->Doc;
}

C3D_Object::C3D_Object(CMvObject* object2D, int id, C3D_Engine* engine) : C3D_Object(id, engine, 1)
{
    if (object2D == nullptr)
    {
        return;
    }
    const MvPoint centre = object2D->GetCenterPoint();
    Pos = {centre.x * 100.0, centre.y * 100.0, object2D->GetHeightValue() * 50.0};
    Visible = object2D->GetShowIn3D() ? 1 : 0;
    Name = object2D->GetName();
    Doc = object2D->GetKesData();
    Obj2D = object2D;
    object2D->Set3DObjID(id);
}

namespace
{
// Kind hints of the item interface: a vehicle model (read from its package) and a static model.
constexpr int kVehicleHint = 1;
constexpr int kStaticHint = 3;
// Walking figures: man, woman, boy; dog, cat, horse, deer.
constexpr int kFirstPersonHint = 4;
constexpr int kFirstAnimalHint = 17;
// The folder of the models that come with their own wheels, in UTF-8.
const char* const kWheeledFolder = "MIT R\xC3\x84"
                                   "DER";
// Vehicle models of a length outside this range (metres) are taken as drawn in another unit.
constexpr double kShortestVehicle = 0.05;
constexpr double kLongestVehicle = 80.0;
constexpr double kDefaultVehicleLength = 4.5;
// How far up the 2D parents a driving line is looked for.
constexpr int kMaxLineSearch = 30;

// The kind hint of a model path: models inside a folder "MIT RÄDER" bring their wheels.
int KindHintOfPath(const CString& path)
{
    const std::string text(path.GetString());
    const std::size_t last = text.find_last_of("\\/");
    if (last == std::string::npos)
    {
        return kStaticHint;
    }
    const std::string folder = text.substr(0, last);
    const std::size_t before = folder.find_last_of("\\/");
    const std::string name = before == std::string::npos ? folder : folder.substr(before + 1);
    return name == kWheeledFolder ? kVehicleHint : kStaticHint;
}

// A vehicle body shows a vehicle model, a pedestrian or an animal its walking figure. The road user's kind comes
// from the vehicle data of the 2D vehicle.
// Marks an object's walk over its children while it runs: children and parents refer to each other by ID, and a
// list read from a damaged document may name an object as its own descendant.
struct WalkGuard
{
    explicit WalkGuard(bool& walking) : flag(walking) { flag = true; }
    ~WalkGuard() { flag = false; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    bool& flag;
};

int RoadUserHint(const CMvObject* object2D)
{
    const auto* vehicle = dynamic_cast<const CMvFzg*>(object2D);
    const CKesData* data = vehicle != nullptr ? vehicle->GetKesData() : nullptr;
    if (data == nullptr)
    {
        return kVehicleHint;
    }
    const CKfzDaten& kfz = data->KfzDat(vehicle->GetFzgNr());
    if (kfz.mFzgArt == CKfzDaten::Fussgaenger && kfz.mFussgaengerOption >= 0 && kfz.mFussgaengerOption <= 2)
    {
        return kFirstPersonHint + kfz.mFussgaengerOption;
    }
    if (kfz.mFzgArt == CKfzDaten::Tier && kfz.mTierOption >= 0 && kfz.mTierOption <= 3)
    {
        return kFirstAnimalHint + kfz.mTierOption;
    }
    return kVehicleHint;
}

// p = the offset turned by the angles (degrees: roll about x, pitch, yaw about z) plus the origin.
std::array<double, 3> Turned(const std::array<double, 3>& offset, double roll, double pitch, double yaw,
                             const std::array<double, 3>& origin)
{
    std::array<double, 3> p{};
    RotateVector(p, offset, roll * kRadiansPerDegree, -pitch * kRadiansPerDegree, yaw * kRadiansPerDegree);
    return {p[0] + origin[0], p[1] + origin[1], p[2] + origin[2]};
}
} // namespace

C3D_Object* C3D_Object::ChildAt(const ObjectLink& link) const
{
    if (Engine == nullptr || link.ListIndex < 0 || link.ListIndex >= static_cast<std::int64_t>(Engine->Objects.size()))
    {
        return nullptr;
    }
    C3D_Object* child = Engine->Objects[static_cast<std::size_t>(link.ListIndex)].get();
    return child != nullptr && child->ID == link.ID ? child : nullptr;
}

int C3D_Object::LoadModel(const CString& modelPath, const CString& texturePath, int applyDefaults)
{
    if (Item != nullptr)
    {
        Delete3DItem(Item);
        Item = nullptr;
    }
    int hint = KindHintOfPath(ModelPath);
    if (Kind == kVehicleBodyKind)
    {
        hint = RoadUserHint(Obj2D);
    }
    else if (C3D_Object::IsTrailerKind(Kind))
    {
        hint = kVehicleHint;
    }
    Item = Create3DItem(modelPath.GetString(), hint, texturePath.GetString());
    if (Item == nullptr)
    {
        return 0;
    }
    const std::array<double, 3> native = {(Item->boundsMax[0] - Item->boundsMin[0]) / 100.0,
                                          (Item->boundsMax[1] - Item->boundsMin[1]) / 100.0,
                                          (Item->boundsMax[2] - Item->boundsMin[2]) / 100.0};
    const double lowest = Item->boundsMin[2];
    if (applyDefaults != 0)
    {
        SizeX = native[0];
        SizeY = native[1];
        SizeZ = native[2];
        if (hint == kVehicleHint && (native[0] < kShortestVehicle || native[0] > kLongestVehicle))
        {
            const double factor = native[0] != 0.0 ? kDefaultVehicleLength / native[0] : 1.0;
            SizeX *= factor;
            SizeY *= factor;
            SizeZ *= factor;
            Pos[2] = -lowest * factor;
        }
        Colour = static_cast<int>(GetSysColor(COLOR_3DFACE));
    }
    NativeSizeX = native[0];
    NativeSizeY = native[1];
    NativeSizeZ = native[2];
    Scale = {SizeRatio(SizeX, native[0]), SizeRatio(SizeY, native[1]), SizeRatio(SizeZ, native[2])};
    if (applyDefaults != 0 && Kind != 11 && Kind != 12)
    {
        Pos[2] = -lowest * Scale[2];
    }
    SavedFlags = 0;
    return 1;
}

void C3D_Object::ApplyToItem()
{
    if (Item == nullptr)
    {
        return;
    }
    std::array<double, 3> p = Pos;
    std::array<double, 3> offsets{}; // roll, pitch, yaw
    if (Parent != nullptr)
    {
        p = Turned(Pos, Parent->Roll, Parent->Pitch, Parent->Yaw, Parent->Pos);
        offsets = {Parent->Roll, Parent->Pitch, Parent->Yaw};
    }
    if (Parent == nullptr && Doc != nullptr && Kind != 19 && Kind != kVehicleBodyKind && Kind != 51)
    {
        TerrainZ = TerrainHeight(Doc, p[0], p[1]);
    }
    PlaceItem(p[0], p[1], p[2] + TerrainZ, offsets[0] + Roll, offsets[1] + Pitch, offsets[2] + Yaw);
    Item->flags = 0;
    SavedFlags = 0;
    if (Visible == 0)
    {
        Item->flags = SavedFlags = ItemData::kHidden;
    }
    const bool hiddenBy2D = Obj2D != nullptr && !Obj2D->IsVisible();
    if (hiddenBy2D)
    {
        Item->flags = ItemData::kHidden;
    }
    if (Engine != nullptr && Engine->DrawShadows == 1)
    {
        Item->flags |= kShadowFlags;
    }
    else
    {
        Item->flags = SavedFlags | (hiddenBy2D ? ItemData::kHidden : 0);
    }
    ApplyColourToItem();
    Item->ambient = Ambient;
    if (mWalking)
    {
        return;
    }
    const WalkGuard walk(mWalking);
    for (const ObjectLink& link : Children)
    {
        // Wheels stand on their vehicle body's item.
        if (C3D_Object* child = ChildAt(link); child != nullptr)
        {
            if (child->Kind == kWheelKind)
            {
                child->PlaceWheelOnVehicle();
            }
            else
            {
                child->ApplyToItem();
            }
        }
    }
}

int C3D_Object::RemoveItem()
{
    if (Item == nullptr)
    {
        return 1;
    }
    AttachToVehicleLine(1);
    Delete3DItem(Item);
    Item = nullptr;
    Visible = 0;
    for (const ObjectLink& link : Children)
    {
        if (C3D_Object* child = ChildAt(link))
        {
            child->RemoveItem();
        }
    }
    return 1;
}

int C3D_Object::SetParent(C3D_Object* other)
{
    if (Engine == nullptr || other == nullptr)
    {
        return 0;
    }
    C3D_Object* parent = Engine->FindObjectByID(other->ID);
    if (parent == nullptr || parent == Parent)
    {
        return 0;
    }
    Parent = parent;
    return 1;
}

int C3D_Object::RemoveChildID(int id)
{
    const auto found =
        std::find_if(Children.begin(), Children.end(), [id](const ObjectLink& link) { return link.ID == id; });
    if (found == Children.end())
    {
        return 0;
    }
    Children.erase(found);
    return 1;
}

void C3D_Object::ResolveChildren()
{
    if (Engine == nullptr || mWalking)
    {
        return;
    }
    const WalkGuard walk(mWalking);
    for (ObjectLink& link : Children)
    {
        const std::int64_t index = Engine->FindObjectIndex(link.ID);
        if (index < 0)
        {
            link.ID = -1;
            continue;
        }
        link.ListIndex = index;
        C3D_Object* child = Engine->Objects[static_cast<std::size_t>(index)].get();
        child->ResolveChildren();
    }
    std::erase_if(Children, [](const ObjectLink& link) { return link.ID == -1; });
}

// An object whose walk is under way (this one, or an ancestor named again as a descendant) is not destroyed.
int C3D_Object::DeleteChildren()
{
    if (Engine == nullptr)
    {
        return 0;
    }
    if (mWalking)
    {
        return 1;
    }
    const WalkGuard walk(mWalking);
    for (const ObjectLink& link : Children)
    {
        const std::int64_t index = Engine->FindObjectIndex(link.ID);
        C3D_Object* child = index >= 0 ? Engine->Objects[static_cast<std::size_t>(index)].get() : nullptr;
        if (child == nullptr || child->mWalking)
        {
            continue;
        }
        child->DeleteChildren();
        Engine->Objects[static_cast<std::size_t>(index)].reset();
    }
    return 1;
}

int C3D_Licht::RemoveItem()
{
    if (LightHandle != nullptr)
    {
        Delete3DLight(LightHandle);
        LightHandle = nullptr;
    }
    return C3D_Object::RemoveItem();
}

void C3D_Licht::ApplyToItem()
{
    if (LightHandle == nullptr)
    {
        return;
    }
    std::array<double, 3> p = Pos;
    if (VehicleIndex >= 0 && VehicleIndex < C3D_Engine::kVehicles && Engine != nullptr)
    {
        const VehicleRecord& vehicle = Engine->VehicleRecords[static_cast<std::size_t>(VehicleIndex)];
        p = Turned(Pos, vehicle.Angles[0], vehicle.Angles[1], vehicle.Angles[2], vehicle.Pos);
    }
    else if (Parent != nullptr)
    {
        p = Turned(Pos, Parent->Roll, Parent->Pitch, Parent->Yaw, Parent->Pos);
    }
    LightData& light = *LightHandle;
    light.x = p[0];
    light.y = p[1];
    light.z = p[2] + TerrainHeight(Doc, p[0], p[1]);
    light.range = LightRange * 100.0;
    light.spot = LightType;
    const bool spot = LightType == 1;
    light.yaw = spot ? LightDirection[0] : 0.0;
    light.pitch = spot ? LightDirection[1] : 0.0;
    light.spotCutoff = spot ? LightDirection[2] : 180.0;
    light.spotExponent = spot ? LightSpread : 0.0;
}

LightData* C3D_Licht::SetLightValue(double v)
{
    if (LightHandle != nullptr)
    {
        LightHandle->bulbScale = v;
    }
    return LightHandle;
}

int C3D_Licht::CreateLight(const CString& lightPath, int type)
{
    auto* logic = Engine != nullptr ? static_cast<VeskLogic*>(Engine->Main.GetLogic()) : nullptr;
    if (logic == nullptr)
    {
        return 0;
    }
    if (LightHandle != nullptr)
    {
        Delete3DLight(LightHandle);
    }
    LightHandle = logic->CreateLight(lightPath.GetString(), type);
    return 1;
}

int C3D_Object::AddChildID(int id)
{
    if (id == -1 ||
        std::any_of(Children.begin(), Children.end(), [id](const ObjectLink& link) { return link.ID == id; }))
    {
        return 0;
    }
    Children.push_back({id, 0});
    return 1;
}

void C3D_Object::AttachToVehicleLine(int detach)
{
    if (Engine == nullptr || Obj2D == nullptr)
    {
        return;
    }
    const auto leave = [this]()
    {
        if (VehicleIndex >= 0 && VehicleIndex < C3D_Engine::kVehicles)
        {
            std::erase_if(Engine->VehicleRecords[static_cast<std::size_t>(VehicleIndex)].AttachedObjects,
                          [this](const ObjectLink& link) { return link.ID == ID; });
        }
        VehicleIndex = -1;
    };
    if (detach == 1)
    {
        leave();
        return;
    }
    const CMvView* view = Get2DView();
    const CMvObject* background = view != nullptr ? view->GetBackgroundObj() : nullptr;
    if (background == nullptr)
    {
        return;
    }
    int vehicle = -1;
    const CMvObject* parent = Obj2D->GetParent();
    for (int step = 0; parent != nullptr && parent != background && step < kMaxLineSearch; ++step)
    {
        if (const auto* line = dynamic_cast<const CFahrlinie*>(parent))
        {
            vehicle = line->GetFzg();
            break;
        }
        parent = parent->GetParent();
    }
    if (vehicle != VehicleIndex)
    {
        leave();
        VehicleIndex = vehicle;
        if (vehicle >= 0 && vehicle < C3D_Engine::kVehicles)
        {
            std::vector<ObjectLink>& attached =
                Engine->VehicleRecords[static_cast<std::size_t>(vehicle)].AttachedObjects;
            if (std::none_of(attached.begin(), attached.end(),
                             [this](const ObjectLink& link) { return link.ID == ID; }))
            {
                attached.push_back({ID, -1});
            }
        }
    }
    for (int i = 0; i < Obj2D->GetChildCount(); ++i)
    {
        const CMvObject* child = Obj2D->GetChild(i);
        const int childID = child != nullptr ? child->GetID_3D() : -1;
        if (childID == -1 || childID == Obj2D->GetID_3D())
        {
            continue;
        }
        if (C3D_Object* follower = Engine->FindObjectByID(childID); follower != nullptr && follower != this)
        {
            follower->AttachToVehicleLine(0);
        }
    }
}

CMvView* C3D_Object::Get2DView() const
{
    if (Doc == nullptr)
    {
        return nullptr;
    }
    switch (Doc->m3DQuelle)
    {
    case 0:
        return SourceViews().GetActiveMovieView();
    case 1:
        if (CMvView* kolli = SourceViews().GetActiveKolliView())
        {
            return kolli;
        }
        return SourceViews().GetActiveMovieView();
    default:
        return nullptr;
    }
}

void C3D_Object::PlaceItem(double x, double y, double z, double roll, double pitch, double yaw)
{
    Item->x = x;
    Item->y = y;
    Item->z = z;
    Item->yaw = yaw;
    Item->pitch = pitch;
    Item->roll = roll;
    Item->scaleX = Scale[0];
    Item->scaleY = Scale[1];
    Item->scaleZ = Scale[2];
    Item->brightness = 2.0 * Brightness - 100.0;
}

void C3D_Object::ApplyColourToItem()
{
    const std::array<int, 3> rgb = {Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF};
    for (std::size_t i = 0; i < 3; ++i)
    {
        Item->tintColour[i] = rgb[i];
        Item->colour[i] = rgb[i];
        Item->secondaryColour[i] = rgb[i];
        Item->emissive[i] = 0.0;
    }
}

double C3D_Object::TerrainHeight(const CKesData* data, double x, double y)
{
    return data != nullptr ? data->mGesMesh.Calc_z(x, y, -1, 0) : 0.0;
}
