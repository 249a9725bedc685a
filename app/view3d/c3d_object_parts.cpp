// The parts a 3D object completes itself with: the roof of a house, the light of a street lamp, and the meshes made
// on the spot over a 2D polygon (a wall along its polyline, a solid block over its outline).
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_licht.h"
#include "app/view3d/c3d_object.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/path_points.h"
#include "app/view3d/polyline_wall_mesh.h"
#include "app/view3d/ribbon_mesh.h"
#include "app/view3d/roof_geometry.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/vesk_logic.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr int kHouseKind = 2;
constexpr int kRoofKind = 26;
constexpr int kLampKind = 12;
constexpr int kLampLightKind = 42;
// 2D lamps by their 3D type: a street lamp carries its light near its top, a lamp of the other type on an arm.
constexpr int kStreetLampType = 12;
constexpr int kArmLampType = 31;
constexpr double kHalfCentimetresPerMetre = 50.0;

// Copies a mesh of eight floats per vertex (position, normal, texture coordinates) into a mesh item's arrays.
void FillMeshItem(ItemData& item, const std::vector<float>& vertices, const std::vector<Vesk::UInt16>& indices)
{
    const std::size_t count = vertices.size() / kWallVertexFloats;
    for (std::size_t v = 0; v < count; ++v)
    {
        const float* from = vertices.data() + v * kWallVertexFloats;
        float* to = item.vertices + v * static_cast<std::size_t>(item.vertexStride);
        std::copy(from, from + 3, to + item.positionOffset);
        std::copy(from + 3, from + 6, to + item.normalOffset);
        std::copy(from + 6, from + 8, to + item.texCoordOffset);
    }
    std::copy(indices.begin(), indices.end(), item.indices);
    std::fill(item.adjacency, item.adjacency + indices.size(), std::numeric_limits<Vesk::UInt32>::max());
}
} // namespace

C3D_Object* C3D_Object::FindChildOfKind(int kind) const
{
    if (Engine == nullptr)
    {
        return nullptr;
    }
    for (const ObjectLink& link : Children)
    {
        C3D_Object* child = Engine->FindObjectByID(link.ID);
        if (child != nullptr && child->Kind == kind)
        {
            return child;
        }
    }
    return nullptr;
}

C3D_Object* C3D_Object::FindChild26() const
{
    return FindChildOfKind(kRoofKind);
}

C3D_Object* C3D_Object::FindChild42() const
{
    return FindChildOfKind(kLampLightKind);
}

// The roof's position is relative to the house (its item is placed through the house): it stands on the house's
// top, half the house's height above the house's middle (where the house is placed), with the ground under the house
// that the house's item adds to itself but a child's item does not.
int C3D_Object::BuildRoof(int show, double length, double width, double height)
{
    if (Kind != kHouseKind || Engine == nullptr)
    {
        return 0;
    }
    C3D_Object* roof = FindChild26();
    show = ResolveRoofShow(show, roof != nullptr, RectangleFlag);
    if (length == 0.0 && width == 0.0 && height == 0.0)
    {
        if (const auto* rectangle = dynamic_cast<const CMvRectangle*>(Obj2D))
        {
            length = rectangle->GetRoofLength();
            width = rectangle->GetRoofWidth();
            height = rectangle->GetRoofHeight();
        }
        else
        {
            const RoofSize size = DefaultRoofSize(SizeX, SizeY);
            length = size.length;
            width = size.width;
            height = size.height;
        }
    }
    if (show != 1)
    {
        if (roof != nullptr)
        {
            roof->Visible = 0;
            roof->ApplyToItem();
        }
        return 1;
    }
    if (roof == nullptr)
    {
        auto made = std::make_unique<C3D_Object>(this, Engine->NewObjectID(), Engine);
        made->Kind = kRoofKind;
        made->ModelPath = GetRootDirectory() + "\\Standard3D/Dach.veskpkg";
        made->LoadModel(made->ModelPath, CString(), 1);
        roof = made.get();
        Engine->Objects.push_back(std::move(made));
        AddChildID(roof->ID);
        ResolveChildren();
    }
    if (Obj2D != nullptr)
    {
        roof->Colour = static_cast<int>(Obj2D->GetPaintAttr().GetBgRGBColor());
        roof->Yaw = 0.0;
        roof->SizeX = length;
        roof->SizeY = width;
        roof->SizeZ = height;
        const double ground = Parent == nullptr && Doc != nullptr ? TerrainHeight(Doc, Pos[0], Pos[1]) : 0.0;
        roof->Pos = {0.0, 0.0, ground + kHalfCentimetresPerMetre * SizeZ};
        roof->Scale = {SizeRatio(length, roof->NativeSizeX), SizeRatio(width, roof->NativeSizeY),
                       SizeRatio(height, roof->NativeSizeZ)};
        roof->Visible = Visible;
    }
    roof->Parent = this;
    AddChildID(roof->ID);
    ResolveChildren();
    roof->ApplyToItem();
    return 1;
}

int C3D_Object::BuildLight(int on)
{
    if (Kind != kLampKind || Engine == nullptr || Obj2D == nullptr)
    {
        return 0;
    }
    const auto* lamp = dynamic_cast<const CBaum*>(Obj2D);
    if (lamp == nullptr)
    {
        return 0;
    }
    const CString lightPath = GetRootDirectory() + "\\Light.mdl";
    const bool shines = on != 0 && Visible == 1;
    auto* light = dynamic_cast<C3D_Licht*>(FindChild42());
    if (light != nullptr)
    {
        if (shines)
        {
            light->Visible = 1;
            if (light->LightHandle == nullptr)
            {
                light->CreateLight(lightPath, -1);
            }
        }
        else
        {
            light->Visible = 0;
            if (light->LightHandle != nullptr)
            {
                light->RemoveItem();
            }
        }
    }
    else
    {
        auto made = std::make_unique<C3D_Licht>(this, Engine->NewObjectID(), Engine);
        light = made.get();
        light->ModelPath = lightPath;
        light->Visible = shines ? 1 : 0;
        if (shines)
        {
            light->CreateLight(lightPath, -1);
        }
        light->Pos = {0.0, 0.0, Obj2D->GetHeightValue()};
        light->Kind = kLampLightKind;
        AddChildID(light->ID);
        Engine->Objects.push_back(std::move(made));
        ResolveChildren();
    }
    const double height = Obj2D->GetHeightValue();
    switch (Obj2D->Get3DType())
    {
    case kArmLampType:
        light->Pos = {-35.0 * SizeX, 0.0, 95.0 * height};
        light->SetLightValue(0.25);
        break;
    case kStreetLampType:
        light->Pos = {0.0, 0.0, 88.0 * height};
        light->SetLightValue(0.5);
        break;
    default:
        break;
    }
    const CBaum::LampLight& values = lamp->GetLampLight();
    light->LightRange = values.range;
    light->LightType = values.type;
    light->LightDirection = values.direction;
    light->LightSpread = values.spread;
    light->ApplyToItem();
    return 1;
}

int C3D_Object::BuildPolylineWall()
{
    if (Engine == nullptr || Doc == nullptr || Get2DView() == nullptr)
    {
        return 0;
    }
    const auto* poly = dynamic_cast<const CMvPoly*>(Obj2D);
    if (poly == nullptr)
    {
        return 0;
    }
    const double halfThickness = poly->GetPaintAttr().GetPenWidth() / 2.0;
    const double height = Obj2D->GetHeightValue() * kCentimetresPerMetre;
    std::vector<WallPoint> points;
    for (const RowPoint& p : PathPolylinePoints(poly->GetPath(), WorldPlacementOf(*this)))
    {
        points.push_back({p.x, p.y, height});
    }
    RemoveItem();
    PolylineWallMesh wall = BuildPolylineWallMesh(points, halfThickness, &Doc->mGesMesh);
    if (wall.indices.empty())
    {
        return 0;
    }
    // The wall stands on the terrain under its scene points; the wall's placement turns the item by the polygon's
    // rotation about the scene origin, so the mesh is turned back by it, and its box follows.
    const double rotation = GetWorldRotation();
    const double c = std::cos(-rotation);
    const double s = std::sin(-rotation);
    wall.boundsMin = {};
    wall.boundsMax = {};
    for (std::size_t v = 0; v < wall.vertices.size(); v += kPolylineWallVertexFloats)
    {
        float* p = wall.vertices.data() + v;
        const double x = p[0];
        const double y = -p[2];
        p[0] = static_cast<float>(x * c - y * s);
        p[2] = static_cast<float>(-(x * s + y * c));
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            wall.boundsMin[axis] = std::min(wall.boundsMin[axis], p[axis]);
            wall.boundsMax[axis] = std::max(wall.boundsMax[axis], p[axis]);
        }
    }
    Item = Create3DMeshItem(VeskLogic::kMeshItemKind, static_cast<int>(wall.vertices.size() / kWallVertexFloats),
                            static_cast<int>(wall.indices.size()), true, false, nullptr);
    if (Item == nullptr)
    {
        return 0;
    }
    FillMeshItem(*Item, wall.vertices, wall.indices);
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        Item->boundsMin[axis] = wall.boundsMin[axis];
        Item->boundsMax[axis] = wall.boundsMax[axis];
    }
    Update3DItemMesh(Item, true, true);
    return 1;
}

// The block's corners are the outline in scene coordinates turned back by the polygon's rotation: the area's
// placement turns the item by that rotation about the scene origin again, as it does for the wall.
int C3D_Object::BuildPolylineRibbon(int curved)
{
    if (Engine == nullptr)
    {
        return 0;
    }
    auto* poly = dynamic_cast<CMvPoly*>(Obj2D);
    if (poly == nullptr)
    {
        return 0;
    }
    const double rotation = GetWorldRotation();
    const double c = std::cos(-rotation);
    const double s = std::sin(-rotation);
    std::vector<RowPoint> points = PathPolylinePoints(poly->GetPath(), WorldPlacementOf(*this));
    if (points.size() > 1 && points.front() == points.back())
    {
        points.pop_back();
    }
    std::vector<OutlineCorner> outline;
    outline.reserve(points.size());
    for (const RowPoint& p : points)
    {
        outline.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    }
    RemoveItem();
    const RibbonMesh block = BuildRibbonMesh(outline, Obj2D->GetHeightValue() * kCentimetresPerMetre);
    if (block.indices.empty())
    {
        return 0;
    }
    Item = Create3DMeshItem(VeskLogic::kMeshItemKind, static_cast<int>(block.vertices.size() / kWallVertexFloats),
                            static_cast<int>(block.indices.size()), true, curved == 0, nullptr);
    if (Item == nullptr)
    {
        return 0;
    }
    FillMeshItem(*Item, block.vertices, block.indices);
    std::array<double, 3> low{};
    std::array<double, 3> high{};
    for (std::size_t v = 0; v < block.vertices.size(); v += kWallVertexFloats)
    {
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            const double value = block.vertices[v + axis];
            low[axis] = v == 0 ? value : std::min(low[axis], value);
            high[axis] = v == 0 ? value : std::max(high[axis], value);
        }
    }
    Item->boundsMin = low;
    Item->boundsMax = high;
    if (curved != 0)
    {
        Brightness = static_cast<int>(Obj2D->GetBrightness());
        Ambient = static_cast<int>(Obj2D->GetAmbient());
    }
    else
    {
        Brightness = 100;
        Ambient = 100;
        Obj2D->SetBrightness(100);
        Obj2D->SetAmbient(100);
    }
    SizeZ = high[1] - low[1];
    Obj2D->SetHeightValue(SizeZ * 0.01);
    NativeSizeX = (high[0] - low[0]) * 0.01;
    NativeSizeY = (high[2] - low[2]) * 0.01;
    NativeSizeZ = Obj2D->GetHeightValue();
    Update3DItemMesh(Item, false, true);
    return 1;
}
