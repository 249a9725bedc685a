// Terrain pictures: a 2D picture that carries a terrain model shows that model in 3D, placed and sized by the
// picture's rectangle and the model's companion file.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "app/view3d/c3d_object_helpers.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/terrain_image_info.h"
#include "engine/base/data.h"
#include "engine/base/paths.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/kesmv/mv_bitmap.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr int kTerrainKind = 19;
constexpr int kCompanionMissingMessage = 1026;
// Companion files are a few lines; anything longer is not one.
constexpr Vesk::UInt64 kCompanionLimit = 65536;

bool ReadCompanion(const std::string& path, std::string& text)
{
    Vesk::Data data;
    if (path.empty() || !Vesk::Util::ReadFileToData(Vesk::String(path.c_str()), data, kCompanionLimit))
    {
        return false;
    }
    const auto* bytes = reinterpret_cast<const char*>(data.GetData());
    text.assign(bytes, bytes + data.GetByteSize());
    return true;
}

MvPoint Rotated(double x, double y, double angle)
{
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}
} // namespace

int C3D_Object::CreateTerrainImage(CMvBitmap& bitmap)
{
    if (!bitmap.CheckTerrain(nullptr))
    {
        return 0;
    }
    const CString file = bitmap.GetTerrainFile();
    LoadModel(file, CString(), 1);
    Obj2D = &bitmap;
    const std::string companion = TerrainImageInfoPath(file.GetString());
    std::string text;
    if (!companion.empty() && !ReadCompanion(companion, text))
    {
        FehlerMeldung(HWND(nullptr), kCompanionMissingMessage, companion.c_str());
        RemoveItem();
        return 0;
    }
    Visible = 1;
    ModelPath = file;
    Kind = kTerrainKind;
    PlaceTerrainImage();
    return 1;
}

int C3D_Object::PlaceTerrainImage()
{
    if (Obj2D == nullptr || Engine == nullptr || Get2DView() == nullptr)
    {
        return 0;
    }
    const auto* bitmap = dynamic_cast<const CMvBitmap*>(Obj2D);
    if (bitmap == nullptr)
    {
        return 0;
    }
    const double rotation = GetWorldRotation();
    std::string text;
    ReadCompanion(TerrainImageInfoPath(bitmap->GetTerrainFile().GetString()), text);
    const TerrainImageInfo info = ParseTerrainImageInfo(text);
    SizeX = info.sizeX.value_or(NativeSizeX);
    SizeY = info.sizeY.value_or(NativeSizeY);
    SizeZ = info.sizeZ.value_or(NativeSizeZ);

    // The picture's rectangle widened by the parts cut away from the model's top view.
    const MvRect rect = bitmap->GetMaxRect();
    const double w = rect.IsEmpty() ? 0.0 : rect.Width();
    const double h = rect.IsEmpty() ? 0.0 : rect.Height();
    const double keptX = 1.0 - (info.cropRight + info.cropLeft);
    const double keptY = 1.0 - (info.cropBottom + info.cropTop);
    const double wideW = w + (info.cropLeft != 0.0 ? w * info.cropLeft / keptX : 0.0) +
                         (info.cropRight != 0.0 ? w * info.cropRight / keptX : 0.0);
    const double wideH = h + (info.cropTop != 0.0 ? h * info.cropTop / keptY : 0.0) +
                         (info.cropBottom != 0.0 ? h * info.cropBottom / keptY : 0.0);
    const auto u = static_cast<float>(wideW / 100.0);
    const auto t = static_cast<float>(wideH / 100.0);
    const MvPoint scale = bitmap->GetScale();

    MvPoint shift = Rotated(0.5 * (wideW * info.cropRight - wideW * info.cropLeft),
                            0.5 * (wideH * info.cropTop - wideH * info.cropBottom), rotation);
    shift.x *= scale.x;
    shift.y *= scale.y;

    const auto across = static_cast<float>(u * scale.x);
    const auto up = static_cast<float>(t * scale.y);
    // A reference size of 0 (also what an unreadable entry counts as) would make the model infinitely large.
    const float reference = info.referenceSize > 0.0f ? info.referenceSize : TerrainImageInfo{}.referenceSize;
    const float k = (up > across ? up : across) / reference;
    Yaw = rotation * kDegreesPerRadian;
    SizeX *= k;
    SizeY *= k;
    SizeZ *= k;

    const MvPoint fixedPoint = Rotated(info.pointX * (k - 1.0), info.pointY * (k - 1.0), rotation);
    const std::array<double, 3> centre = ToWorld({(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0, 0.0});
    const auto x = static_cast<float>(centre[0] + shift.x + fixedPoint.x);
    const auto y = static_cast<float>(centre[1] + shift.y + fixedPoint.y);
    const MvPoint offset = Rotated(info.offsetX, info.offsetY, rotation);
    Pos = {x + offset.x, y + offset.y, k * 25.0};
    Scale = {SizeRatio(SizeX, NativeSizeX), SizeRatio(SizeY, NativeSizeY), SizeRatio(SizeZ, NativeSizeZ)};
    ApplyToItem();
    return 1;
}
