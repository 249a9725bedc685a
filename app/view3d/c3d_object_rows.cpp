// Rows of copies of one short model: along a 2D line, along the edges of a 2D outline and along a measuring rod.
// The object made for the 2D object heads the row and stands as its first piece; the other pieces are its children
// in the scene object's list. The pieces' items are placed here directly (each on the terrain under it), not
// through their parent's placement.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "app/view3d/c3d_object_helpers.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/model_rows.h"
#include "app/view3d/path_points.h"
#include "app/view3d/scene_units.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_line.h"
#include "platform/kesmv/mv_messlatte.h"
#include "platform/kesmv/mv_poly.h"

#include <cmath>
#include <memory>

namespace
{
// A rod piece is a tenth of a metre long in its model.
constexpr double kRodPieceMetres = 0.1;

// The first two drawn points of a line's path in its own coordinates; missing ones are the origin.
void FirstTwoPoints(const CPath& path, RowPoint& a, RowPoint& b)
{
    RowPoint* next[] = {&a, &b};
    int found = 0;
    a = b = RowPoint{};
    for (const CPath::Node& node : path.GetNodes())
    {
        if (found < 2 && CPath::IsDrawn(node.kind))
        {
            *next[found++] = RowPoint{node.x, node.y};
        }
    }
}
} // namespace

std::vector<C3D_Object*> C3D_Object::RowPieces() const
{
    std::vector<C3D_Object*> pieces;
    for (const std::unique_ptr<C3D_Object>& object : Engine->Objects)
    {
        if (object != nullptr && object.get() != this && object->Parent == this)
        {
            pieces.push_back(object.get());
        }
    }
    return pieces;
}

C3D_Object* C3D_Object::AddRowPiece()
{
    auto piece = std::make_unique<C3D_Object>(this, Engine->NewObjectID(), Engine);
    AddChildID(piece->ID);
    C3D_Object* made = piece.get();
    Engine->Objects.push_back(std::move(piece));
    return made;
}

void C3D_Object::TransferRowToItems(const std::vector<C3D_Object*>& pieces, std::size_t shown)
{
    for (std::size_t i = shown; i < pieces.size(); ++i)
    {
        if (pieces[i]->Item != nullptr)
        {
            pieces[i]->Item->flags = ItemData::kHidden;
        }
    }
    TerrainZ = Parent == nullptr ? TerrainHeight(Doc, Pos[0], Pos[1]) : 0.0;
    const double brightness = 2.0 * Brightness - 100.0;
    int flags = Visible == 0 || (Obj2D != nullptr && !Obj2D->IsVisible()) ? ItemData::kHidden : 0;
    flags |= Engine->DrawShadows == 1 ? kShadowFlags : SavedFlags;
    const auto place = [&](C3D_Object& object, double terrain)
    {
        ItemData& item = *object.Item;
        item.x = object.Pos[0];
        item.y = object.Pos[1];
        item.z = object.Pos[2] + terrain;
        item.yaw = object.Yaw;
        item.pitch = object.Pitch;
        item.roll = object.Roll;
        item.scaleX = object.Scale[0];
        item.scaleY = object.Scale[1];
        item.scaleZ = object.Scale[2];
        item.brightness = brightness;
        item.flags = flags;
    };
    if (Item != nullptr)
    {
        place(*this, TerrainZ);
    }
    for (std::size_t i = 0; i < shown && i < pieces.size(); ++i)
    {
        C3D_Object& piece = *pieces[i];
        if (piece.Item == nullptr)
        {
            continue;
        }
        piece.TerrainZ = TerrainHeight(piece.Doc, piece.Pos[0], piece.Pos[1]);
        place(piece, piece.TerrainZ);
        // The pieces are copies of the head and look like it.
        piece.Colour = Colour;
        piece.Ambient = Ambient;
        piece.ApplyColourToItem();
        piece.Item->ambient = Ambient;
    }
}

int C3D_Object::BuildLineRow()
{
    if (Engine == nullptr || Obj2D == nullptr || Item == nullptr || Get2DView() == nullptr)
    {
        return 0;
    }
    RowPoint a;
    RowPoint b;
    if (const auto* line = dynamic_cast<const CMvLine*>(Obj2D))
    {
        FirstTwoPoints(line->GetPath(), a, b);
    }
    const auto world = WorldPlacementOf(*this);
    const RowStretch row = LayOutLineRow(world(a), world(b), NativeSizeX);
    SizeX = row.pieceLength;
    SizeY = Obj2D->GetWidthValue() / 100.0;
    SizeZ = Obj2D->GetHeightValue();
    Scale = {SizeRatio(SizeX, NativeSizeX), SizeRatio(SizeY, NativeSizeY), SizeRatio(SizeZ, NativeSizeZ)};
    Yaw = row.yaw;
    Pos = {row.first.x, row.first.y, Obj2D->GetElevation() * 100.0};

    const std::size_t needed = static_cast<std::size_t>(row.count - 1);
    std::vector<C3D_Object*> pieces = RowPieces();
    while (pieces.size() < needed)
    {
        pieces.push_back(AddRowPiece());
    }
    ResolveChildren();
    for (std::size_t i = 0; i < needed; ++i)
    {
        C3D_Object& piece = *pieces[i];
        if (piece.Item != nullptr && piece.ModelPath != ModelPath)
        {
            piece.RemoveItem();
        }
        piece.ModelPath = ModelPath;
        piece.Kind = Kind;
        if (piece.Item == nullptr)
        {
            piece.LoadModel(ModelPath, CString(), 1);
        }
        piece.SizeX = SizeX;
        piece.SizeY = SizeY;
        piece.SizeZ = SizeZ;
        piece.Yaw = Yaw;
        const RowPoint centre = row.Centre(static_cast<int>(i) + 1);
        piece.Pos = {centre.x, centre.y, Pos[2]};
        piece.Scale = {SizeRatio(SizeX, piece.NativeSizeX), SizeRatio(SizeY, piece.NativeSizeY),
                       SizeRatio(SizeZ, piece.NativeSizeZ)};
    }
    TransferRowToItems(pieces, needed);
    return 1;
}

int C3D_Object::BuildOutlineRow()
{
    if (Engine == nullptr || Obj2D == nullptr || Get2DView() == nullptr)
    {
        return 0;
    }
    const auto* poly = dynamic_cast<const CMvPoly*>(Obj2D);
    if (poly == nullptr)
    {
        return 0;
    }
    int corners = 0;
    const std::vector<OutlinePoint> outline = PathOutlinePoints(poly->GetPath(), WorldPlacementOf(*this), corners);
    if (outline.empty())
    {
        return 0;
    }
    SizeY = Obj2D->GetWidthValue() / 100.0;
    SizeZ = Obj2D->GetHeightValue();
    for (const C3D_Object* piece : RowPieces())
    {
        if (Engine->DeleteObject(piece->ID) == 1)
        {
            Engine->CompactObjects();
        }
    }
    ResolveChildren();

    std::vector<C3D_Object*> pieces;
    for (const RowStretch& edge : LayOutOutlineRow(outline, corners, NativeSizeX))
    {
        SizeX = edge.pieceLength;
        Scale = {SizeRatio(SizeX, NativeSizeX), SizeRatio(SizeY, NativeSizeY), SizeRatio(SizeZ, NativeSizeZ)};
        Yaw = edge.yaw;
        Pos = {edge.first.x, edge.first.y, Obj2D->GetElevation() * 100.0};
        for (int k = 0; k < edge.count; ++k)
        {
            C3D_Object& piece = *AddRowPiece();
            piece.ModelPath = ModelPath;
            piece.Kind = Kind;
            piece.LoadModel(ModelPath, CString(), 1);
            piece.SizeX = SizeX;
            piece.SizeY = SizeY;
            piece.SizeZ = SizeZ;
            piece.Yaw = Yaw;
            const RowPoint centre = edge.Centre(k);
            piece.Pos = {centre.x, centre.y, Pos[2]};
            piece.Scale = {SizeRatio(SizeX, piece.NativeSizeX), SizeRatio(SizeY, piece.NativeSizeY),
                           SizeRatio(SizeZ, piece.NativeSizeZ)};
            pieces.push_back(&piece);
        }
    }
    ResolveChildren();
    TransferRowToItems(pieces, pieces.size());
    return 1;
}

int C3D_Object::BuildMeasuringRod()
{
    if (Engine == nullptr || Obj2D == nullptr || Item == nullptr)
    {
        return 0;
    }
    RowPoint a;
    RowPoint b;
    double tilt = 0.0;
    if (const auto* rod = dynamic_cast<const CMvLine*>(Obj2D))
    {
        FirstTwoPoints(rod->GetPath(), a, b);
    }
    if (const auto* rod = dynamic_cast<const CMvMesslatte*>(Obj2D))
    {
        tilt = rod->GetTiltAngle();
    }
    const auto world = WorldPlacementOf(*this);
    const RodLayout rod = LayOutMeasuringRod(world(a), world(b));
    const auto rodScale = [this](const C3D_Object& piece) -> std::array<double, 3>
    {
        return {SizeRatio(kRodPieceMetres, piece.NativeSizeX), SizeRatio(SizeY, piece.NativeSizeY),
                SizeRatio(SizeZ, piece.NativeSizeZ)};
    };
    SizeX = NativeSizeX * rod.lengthFactor;
    SizeY = Obj2D->GetWidthValue() / 100.0;
    SizeZ = Obj2D->GetHeightValue();
    Pitch = tilt;
    Scale = rodScale(*this);
    Yaw = rod.yaw;
    Pos = {rod.first.x, rod.first.y, 5.0 * std::sin(Pitch * kRadiansPerDegree) + Obj2D->GetElevation() * 100.0};

    const std::size_t needed = static_cast<std::size_t>(rod.count - 1);
    std::vector<C3D_Object*> pieces = RowPieces();
    while (pieces.size() < needed)
    {
        // Pieces are never taken away from a rod, so the number made so far numbers the next one.
        const int number = MeasuringRodModelNumber(static_cast<int>(pieces.size()));
        C3D_Object* piece = AddRowPiece();
        piece->ModelPath = GetRootDirectory() + "\\" + CString(MeasuringRodModelFile(number).c_str());
        pieces.push_back(piece);
    }
    ResolveChildren();
    for (std::size_t i = 0; i < needed; ++i)
    {
        C3D_Object& piece = *pieces[i];
        piece.Kind = Kind;
        if (piece.Item == nullptr)
        {
            piece.LoadModel(piece.ModelPath, CString(), 1);
        }
        piece.SizeX = SizeX;
        piece.SizeY = SizeY;
        piece.SizeZ = SizeZ;
        piece.Pitch = Pitch;
        piece.Yaw = Yaw;
        rod.Centre(static_cast<int>(i) + 1, Pitch, Pos[2], piece.Pos[0], piece.Pos[1], piece.Pos[2]);
        piece.Scale = rodScale(piece);
    }
    TransferRowToItems(pieces, needed);
    return 1;
}

int C3D_Object::BuildRow(int (C3D_Object::*builder)())
{
    int kind = Kind;
    const char* name = Obj2D != nullptr ? RowModelFile(Obj2D->Get3DType(), kind) : nullptr;
    if (name == nullptr)
    {
        return 0;
    }
    Kind = kind;
    return BuildRowOf(GetRootDirectory() + "\\" + name, builder);
}

int C3D_Object::BuildRowOf(const CString& model, int (C3D_Object::*builder)())
{
    if (LoadModel(model, CString(), 1) != 1)
    {
        return 0;
    }
    ModelPath = model;
    ApplyToItem();
    (this->*builder)();
    return 1;
}
