// A live object placed again from its 2D object after the 2D object moved or changed.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "platform/kesmv/mv_line.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"

namespace
{
bool InRange(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

bool IsSmallObjectKind(int kind)
{
    switch (kind)
    {
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 38:
    case 39:
    case 40:
    case 53:
    case 56:
    case 57:
    case 59:
    case 60:
        return true;
    default:
        return false;
    }
}

bool IsRowKind(int kind)
{
    return InRange(kind, 7, 10) || kind == 18 || kind == 61;
}

// A row follows its 2D line or the edges of its 2D outline; a piece of street furniture (kind 18) on neither
// stands alone.
int PlaceRow(C3D_Object& object)
{
    if (dynamic_cast<const CMvLine*>(object.Obj2D) != nullptr)
    {
        return object.BuildLineRow();
    }
    if (dynamic_cast<const CMvPoly*>(object.Obj2D) != nullptr)
    {
        return object.BuildOutlineRow();
    }
    if (object.Kind != 18)
    {
        return 0;
    }
    const int result = object.PlaceSmallObject();
    object.ApplyToItem();
    return result;
}

// The kinds whose placement goes on to their children: vehicle bodies and trailers, wheels and the groups.
bool VisitsChildren(int kind)
{
    return kind == 24 || kind == 26 || InRange(kind, 33, 35) || kind == 37 || kind == C3D_Object::kVehicleBodyKind ||
           InRange(kind, 46, 49);
}
} // namespace

int C3D_Object::UpdatePosVia2DObj()
{
    if (Obj2D == nullptr || Engine == nullptr)
    {
        return 0;
    }
    int result = 0;
    switch (Kind)
    {
    case 2:
    case 3:
    case 17:
    case 41:
        result = PlaceRectangleObject();
        ApplyToItem();
        if (Kind == 2)
        {
            BuildRoof(-1, 0.0, 0.0, 0.0);
        }
        break;
    case 19:
        result = PlaceTerrainImage();
        break;
    case 20:
        result = PlaceCompass();
        break;
    case 31:
        BuildPolylineRibbon(0);
        result = PlacePolygonArea(0);
        break;
    case 51:
        BuildPolylineRibbon(1);
        result = PlacePolygonArea(1);
        break;
    case 36:
        BuildPolylineWall();
        result = PlacePolygonArea2();
        break;
    case 32:
        result = PlaceTrafficLight();
        break;
    case 58:
        result = BuildMeasuringRod();
        break;
    case kVehicleBodyKind:
        result = PlaceVehicleBody(1);
        break;
    case kCarTrailerKind:
    case kSemiTrailerKind:
    case kTandemTrailerKind:
    case kDrawbarKind:
        result = PlaceTrailer(-1, 1);
        break;
    default:
        if (IsRowKind(Kind))
        {
            result = PlaceRow(*this);
        }
        else if (IsSmallObjectKind(Kind))
        {
            result = PlaceSmallObject();
            ApplyToItem();
        }
        else if (InRange(Kind, 27, 30))
        {
            result = PlaceSign();
        }
        break;
    }
    if (!VisitsChildren(Kind) || mWalking)
    {
        return result;
    }
    // Wheels, poles and lights are placed by their parents' own routines.
    mWalking = true;
    for (const ObjectLink& link : Children)
    {
        C3D_Object* child = Engine->FindObjectByID(link.ID);
        if (child != nullptr && child->Kind != 1 && child->Kind != kWheelKind && child->Kind != 37 && child->Kind != 42)
        {
            child->UpdatePosVia2DObj();
        }
    }
    mWalking = false;
    return result;
}

int C3D_Object::Refresh()
{
    if (Obj2D == nullptr || Engine == nullptr)
    {
        return 0;
    }
    Ambient = static_cast<int>(Obj2D->GetAmbient());
    Brightness = static_cast<int>(Obj2D->GetBrightness());
    if (const auto* rectangle = dynamic_cast<const CMvRectangle*>(Obj2D))
    {
        RectangleFlag = rectangle->GetRoofFlag();
    }
    switch (Kind)
    {
    case 1:
        RemoveItem();
        return 1;
    case 2:
        BuildRoof(RectangleFlag, 0.0, 0.0, 0.0);
        return 0;
    case 18:
        return UpdatePosVia2DObj();
    case 19:
        return PlaceTerrainImage();
    case 20:
        return PlaceCompass();
    case 31:
        return PlacePolygonArea(0);
    case 51:
        return PlacePolygonArea(1);
    case 36:
        return PlacePolygonArea2();
    case 32:
        return PlaceTrafficLight();
    case 58:
        return BuildMeasuringRod();
    case kVehicleBodyKind:
        return PlaceVehicleBody(0);
    case kCarTrailerKind:
    case kSemiTrailerKind:
    case kTandemTrailerKind:
    case kDrawbarKind:
        return PlaceTrailer(-1, 1);
    default:
        if (IsRowKind(Kind))
        {
            PlaceRow(*this);
            return 0;
        }
        if (IsSmallObjectKind(Kind) || Kind == 13)
        {
            return PlaceSmallObject();
        }
        return InRange(Kind, 27, 30) ? PlaceSign() : 0;
    }
}
