// Choosing what a live object becomes for its 2D object: the kind and model by the 2D class and its 3D type, and
// the placement of rectangles (houses, boxes, cylinders, user models) and of trees and street furniture relative to
// the background of the driving 2D view.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/model_rows.h"
#include "app/view3d/object_models.h"
#include "app/view3d/scene_units.h"
#include "platform/basilo/directories.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_kreisverkehr.h"
#include "platform/kesmv/mv_kreuzung.h"
#include "platform/kesmv/mv_line.h"
#include "platform/kesmv/mv_messlatte.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_strasse.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/mv_verkzeichen.h"
#include "platform/kesmv/mv_view.h"

#include <cmath>

namespace
{
constexpr int kLampKind = 12;
constexpr int kMeasuringRodType = 39;
constexpr int kMeasuringRodKind = 58;
constexpr int kShadowFlags = 0x840000;
// Flat areas of the second look are grey; walls show only for this 3D type.
constexpr int kAreaGrey = 0xC8C8C8;
constexpr int kWallType = 34;

bool HasSizeMark(const CPath& path)
{
    for (const CPath::Node& node : path.GetNodes())
    {
        if (node.kind == CPath::MARK)
        {
            return true;
        }
    }
    return false;
}
} // namespace

std::array<double, 3> C3D_Object::ToWorld(const std::array<double, 3>& local) const
{
    if (Obj2D == nullptr)
    {
        return local;
    }
    const CMvView* view = Get2DView();
    if (view == nullptr)
    {
        return {0.0, 0.0, 0.0};
    }
    const CMvTransf placement = Obj2D->GetWorldTransfUntilReference(view->GetBackgroundObj());
    const MvPoint p = placement.DirectTransf(MvPoint{local[0], local[1]});
    return {p.x, p.y, local[2]};
}

double C3D_Object::GetWorldRotation() const
{
    if (Obj2D == nullptr)
    {
        return 0.0;
    }
    const CMvView* view = Get2DView();
    const CMvObject* background = view != nullptr ? view->GetBackgroundObj() : nullptr;
    return background != nullptr ? Obj2D->GetWorldTransfUntilReference(background).GetRotation() : Obj2D->GetRotation();
}

std::array<double, 3> C3D_Object::GetWorldScale() const
{
    if (Obj2D == nullptr)
    {
        return {1.0, 1.0, 1.0};
    }
    const CMvView* view = Get2DView();
    const CMvObject* background = view != nullptr ? view->GetBackgroundObj() : nullptr;
    const MvPoint scale = Obj2D->GetWorldTransfUntilReference(background).GetScale();
    return {scale.x, scale.y, 1.0};
}

int C3D_Object::CreateFrom2DObject(CMvObject* obj)
{
    CMvObject* source = obj != nullptr ? obj : Obj2D;
    if (source == nullptr)
    {
        return 0;
    }
    Ambient = static_cast<int>(source->GetAmbient());
    Brightness = static_cast<int>(source->GetBrightness());
    if (Kind != kTrafficLightKind)
    {
        ModelPath = source->GetModelFile();
    }
    if (auto* vehicle = dynamic_cast<CMvFzg*>(source))
    {
        return CreateVehicleBody(vehicle);
    }
    if (auto* trailer = dynamic_cast<CMvTrailer*>(source))
    {
        return CreateTrailerBody(trailer);
    }
    if (auto* poly = dynamic_cast<CMvPoly*>(source))
    {
        if (dynamic_cast<CMvStrasse*>(source) != nullptr)
        {
            return 0;
        }
        Obj2D = poly;
        Visible = source->GetShowIn3D() ? 1 : 0;
        switch (poly->GetAreaStyle())
        {
        case 0:
            Kind = PolygonAreaKind(0);
            if (BuildPolylineRibbon(1) != 1)
            {
                return 0;
            }
            PlacePolygonArea(1);
            return 1;
        case 1:
            Kind = PolygonAreaKind(1);
            if (BuildPolylineRibbon(0) != 1)
            {
                return 0;
            }
            PlacePolygonArea(0);
            return 1;
        case 2:
            Kind = PolygonAreaKind(2);
            if (BuildPolylineWall() != 1)
            {
                return 0;
            }
            PlacePolygonArea2();
            return 1;
        default:
            return BuildRow(&C3D_Object::BuildOutlineRow);
        }
    }
    if (dynamic_cast<CMvMesslatte*>(source) != nullptr)
    {
        Obj2D = source;
        if (source->Get3DType() != kMeasuringRodType)
        {
            return 0;
        }
        Kind = kMeasuringRodKind;
        return BuildRowOf(GetRootDirectory() + "\\" + CString(MeasuringRodModelFile(1).c_str()),
                          &C3D_Object::BuildMeasuringRod);
    }
    if (dynamic_cast<CMvLine*>(source) != nullptr)
    {
        Obj2D = source;
        return BuildRow(&C3D_Object::BuildLineRow);
    }
    if (dynamic_cast<CMvKreisverkehr*>(source) != nullptr || dynamic_cast<CMvKreuzung*>(source) != nullptr)
    {
        return 0;
    }
    if (auto* rectangle = dynamic_cast<CMvRectangle*>(source))
    {
        RectangleFlag = rectangle->GetRoofFlag();
        Obj2D = rectangle;
        Visible = 1;
        CString model;
        const int type = rectangle->Get3DType();
        if (type == kUserModelType)
        {
            Kind = kUserModelKind;
            model = C3D_Engine::LocateModelFile(rectangle->GetModelFile(), Doc);
            rectangle->SetModelFile(model);
            if (model.IsEmpty())
            {
                return 0;
            }
            ModelPath = model;
        }
        else if (const char* name = RectangleModel(type, Kind))
        {
            model = GetRootDirectory() + CString(name);
            if (type == 2)
            {
                ModelPath = model;
            }
        }
        else
        {
            if (Item != nullptr)
            {
                Delete3DItem(Item);
                Item = nullptr;
            }
            return 1;
        }
        PlaceRectangleObject();
        LoadModel(model, CString(), 0);
        Scale = {SizeRatio(SizeX, NativeSizeX), SizeRatio(SizeY, NativeSizeY), SizeRatio(SizeZ, NativeSizeZ)};
        ApplyToItem();
        if (type == 2 && RectangleFlag == 1)
        {
            BuildRoof(1, rectangle->GetRoofLength(), rectangle->GetRoofWidth(), rectangle->GetRoofHeight());
        }
        return 1;
    }
    if (auto* light = dynamic_cast<CMvAmpel*>(source))
    {
        return CreateTrafficLight(light);
    }
    if (auto* sign = dynamic_cast<CMvVerkzeichen*>(source))
    {
        return CreateSign(sign);
    }
    if (auto* bitmap = dynamic_cast<CMvBitmap*>(source))
    {
        return CreateTerrainImage(*bitmap);
    }
    if (auto* tree = dynamic_cast<CBaum*>(source))
    {
        Obj2D = tree;
        int kind = Kind;
        const char* name = SmallObjectModel(tree->GetKind(), kind);
        if (name == nullptr)
        {
            return 0;
        }
        Kind = kind;
        if (Kind == kLampKind)
        {
            BuildLight(tree->IsLightOn() ? 1 : 0);
        }
        LoadModel(GetRootDirectory() + "\\" + name, CString(), 1);
        PlaceSmallObject();
        return 1;
    }
    return 0;
}

// The size comes from the rectangle's size mark as the 2D scene draws the shape (a box of the mark's size, an
// ellipse of the mark's half axes), and the object stands at the middle of that drawing.
int C3D_Object::PlaceRectangleObject()
{
    if (Obj2D == nullptr || Engine == nullptr)
    {
        return 0;
    }
    const auto* rectangle = dynamic_cast<const CMvRectangle*>(Obj2D);
    const std::array<double, 3> scale = GetWorldScale();
    double w = 0.0;
    double h = 0.0;
    double height = 0.0;
    MvPoint middle;
    if (rectangle != nullptr && HasSizeMark(rectangle->GetPath()))
    {
        const MvRect drawn = rectangle->GetMaxRect();
        w = std::fabs(scale[0] * drawn.Width());
        h = std::fabs(scale[1] * drawn.Height());
        height = Obj2D->GetHeightValue();
        middle = MvPoint{(drawn.left + drawn.right) / 2.0, (drawn.top + drawn.bottom) / 2.0};
    }
    std::array<double, 3> centre{};
    double sx = scale[0];
    double sy = scale[1];
    if (!IsNearlyZero(sx) && !IsNearlyZero(sy))
    {
        centre = ToWorld({middle.x, middle.y, 0.0});
    }
    Yaw = GetWorldRotation() / kRadiansPerDegree;
    Pos[0] = centre[0];
    Pos[1] = centre[1];
    SizeX = w * 0.01;
    SizeY = h * 0.01;
    SizeZ = height;
    Scale = {SizeRatio(SizeX, NativeSizeX), SizeRatio(SizeY, NativeSizeY), SizeRatio(SizeZ, NativeSizeZ)};
    Pos[2] = Obj2D->GetElevation() * 100.0 + height * 50.0;
    Colour = static_cast<int>(Obj2D->GetPaintAttr().GetBgRGBColor());
    return 1;
}

// The symbol's anchor offset is kept by the 2D scene in scene centimetres, already scaled with the drawing; the
// symbol's extent is in its own centimetres, so sizes are that extent times the world scale over 100.
int C3D_Object::PlaceSmallObject()
{
    if (Obj2D == nullptr || Engine == nullptr)
    {
        return 0;
    }
    if (const auto* tree = dynamic_cast<const CBaum*>(Obj2D))
    {
        if (Get2DView() == nullptr)
        {
            return 0;
        }
        const std::array<double, 3> p = ToWorld({0.0, 0.0, 0.0});
        const std::array<double, 3> worldScale = GetWorldScale();
        const std::array<double, 3> s = {worldScale[0] / 100.0, worldScale[1] / 100.0, 1.0};
        const double rotation = GetWorldRotation();
        Yaw = rotation / kRadiansPerDegree;
        const MvPoint anchor = tree->GetCenterPt();
        const double ox = anchor.x * std::cos(rotation) - anchor.y * std::sin(rotation);
        const double oy = anchor.x * std::sin(rotation) + anchor.y * std::cos(rotation);
        Pos[0] = p[0] - ox;
        Pos[1] = p[1] - oy;
        Pos[2] = Obj2D->GetElevation() * 100.0;
        const MvRect symbol = tree->GetMaxRect();
        const double width = symbol.IsEmpty() ? 0.0 : symbol.Width();
        const double depth = symbol.IsEmpty() ? 0.0 : symbol.Height();
        const double height = Obj2D->GetHeightValue();
        Scale = {SizeRatio(width * s[0], NativeSizeX), SizeRatio(depth * s[1], NativeSizeY),
                 SizeRatio(height, NativeSizeZ)};
        SizeX = std::fabs(width * s[0]);
        SizeY = std::fabs(depth * s[1]);
        SizeZ = std::fabs(height);
        if (Scale[0] < 0.0)
        {
            Yaw += 180.0;
        }
        if (Kind == kLampKind)
        {
            BuildLight(tree->IsLightOn() ? 1 : 0);
        }
    }
    ApplyToItem();
    return 1;
}

int C3D_Object::PlaceArea(int visible, int colour)
{
    Yaw = GetWorldRotation() / kRadiansPerDegree;
    Brightness = static_cast<int>(Obj2D->GetBrightness());
    Ambient = static_cast<int>(Obj2D->GetAmbient());
    Pos = {0.0, 0.0, Obj2D->GetElevation() * 100.0};
    PlaceItem(0.0, 0.0, Pos[2], Roll, Pitch, Yaw);
    Item->flags = 0;
    SavedFlags = 0;
    Visible = visible;
    if (Visible == 0 || !Obj2D->IsVisible())
    {
        Item->flags = ItemData::kHidden;
    }
    Item->flags |= Engine->DrawShadows == 1 ? kShadowFlags : SavedFlags;
    Colour = colour;
    ApplyColourToItem();
    Item->ambient = Ambient;
    return 1;
}

int C3D_Object::PlacePolygonArea(int style)
{
    if (Obj2D == nullptr || Engine == nullptr || Item == nullptr || dynamic_cast<const CMvPoly*>(Obj2D) == nullptr)
    {
        return 0;
    }
    const int colour = style == 1 ? static_cast<int>(Obj2D->GetPaintAttr().GetBgRGBColor()) : kAreaGrey;
    return PlaceArea(Obj2D->GetShowIn3D() ? 1 : 0, colour);
}

int C3D_Object::PlacePolygonArea2()
{
    if (Obj2D == nullptr || Engine == nullptr || Item == nullptr || dynamic_cast<const CMvPoly*>(Obj2D) == nullptr)
    {
        return 0;
    }
    const int visible = Obj2D->GetShowIn3D() && Obj2D->Get3DType() == kWallType ? 1 : 0;
    return PlaceArea(visible, static_cast<int>(Obj2D->GetPaintAttr().GetFgRGBColor()));
}

// The wind rose's size is its symbol's extent times its scale, in units of 100 scene centimetres per half extent;
// a symbol without extent gets no size in that direction.
int C3D_Object::PlaceCompass()
{
    if (Obj2D == nullptr || Engine == nullptr)
    {
        return 0;
    }
    const MvPoint origin = Obj2D->GetOrigin();
    const MvRect symbol = Obj2D->GetMaxRect();
    const double halfW = symbol.IsEmpty() ? 0.0 : symbol.Width() / 2.0;
    const double halfH = symbol.IsEmpty() ? 0.0 : symbol.Height() / 2.0;
    const MvPoint scale = Obj2D->GetScale();
    const double a = halfW != 0.0 ? std::fabs(100.0 / halfW) : 0.0;
    const double b = halfH != 0.0 ? std::fabs(100.0 / halfH) : 0.0;
    SizeX = a != 0.0 ? std::fabs(2.0 * scale.x / a) : 0.0;
    SizeY = b != 0.0 ? std::fabs(2.0 * scale.y / b) : 0.0;
    const double hx = halfW * SizeX * 0.5 * a;
    const double hy = halfH * SizeY * 0.5 * b;
    const double rotation = Obj2D->GetRotation();
    Pos[0] = origin.x + hx * std::cos(rotation) - hy * std::sin(rotation);
    Pos[1] = origin.y + hx * std::sin(rotation) + hy * std::cos(rotation);
    Pos[2] = Obj2D->GetElevation();
    Scale[0] = SizeRatio(SizeX, NativeSizeX);
    Scale[1] = SizeRatio(SizeY, NativeSizeY);
    ApplyToItem();
    return 1;
}
