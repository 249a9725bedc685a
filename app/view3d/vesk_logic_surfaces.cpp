// VeskLogic's flat geometry of the 2D scene objects: colours, the textured quad of a picture, the triangulated fill
// and the ribbon outline of an area or line, the terrain-following mesh of a road surface, and the draw order.
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_nodes.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/base/paths.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/camera.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_traversable.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_stream.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/picture_files.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
using Vector = Vesk::Math::Vector<float>;
using Vesk::IEnums::LightingComponent;

constexpr auto kMaxTextureSize = static_cast<Vesk::UInt32>(kMvMaxTextureSide);
constexpr int kFlatVertexFloats = 8; // position, normal, texture coordinate
constexpr int kRoadVertexFloats = 6; // position, normal
constexpr double kRoadCellLimit = 786432.0;
constexpr double kDefaultRoadSpacing = 5.0;
constexpr float kTextureRepeat = 0.05f;
constexpr Vesk::SInt32 kSolidFillSlot = 16;

Vesk::Color FromColorRef(COLORREF colour, float alpha)
{
    return {static_cast<float>(colour & 0xFF) / 255.0f, static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
            static_cast<float>((colour >> 16) & 0xFF) / 255.0f, alpha};
}

void SetParameterColours(Vesk::Graph::IFixedParameters* parameters, const Vesk::Color& colour)
{
    if (parameters != nullptr)
    {
        parameters->SetColor(LightingComponent::AMBIENT, colour);
        parameters->SetColor(LightingComponent::DIFFUSE, colour);
    }
}

Vesk::UInt32 CeilPowerOfTwo(Vesk::UInt32 value)
{
    Vesk::UInt32 power = 1;
    while (power < value)
    {
        power *= 2;
    }
    return power;
}

// The fill slot of unit 0: hatches by style (brush style 2 only), else the solid fill; diagonal marks the hatches
// whose texture coordinates run along the diagonals.
Vesk::SInt32 FillTextureSlot(const CMvPaintAttr& paint, bool& diagonal)
{
    diagonal = false;
    if (paint.GetBrushStyle() != CMvPaintAttr::BrushHatched)
    {
        return kSolidFillSlot;
    }
    switch (paint.GetHatch())
    {
    case 0:
        return 17;
    case 2:
        diagonal = true;
        return 17;
    case 1:
        return 18;
    case 3:
        diagonal = true;
        return 18;
    case 4:
        return 19;
    case 5:
        diagonal = true;
        return 19;
    default:
        return kSolidFillSlot;
    }
}

Vector EnginePoint(const MvPoint& p)
{
    return VeskLogic::ToEnginePoint(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
}

// A flat vertex: position, the upward normal and a texture coordinate.
void PutFlatVertex(float* v, const Vector& p, float u, float t)
{
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
    v[3] = 0.0f;
    v[4] = 1.0f;
    v[5] = 0.0f;
    v[6] = u;
    v[7] = t;
}

struct Bounds
{
    Vector min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               1.0f};
    Vector max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
               -std::numeric_limits<float>::max(), 1.0f};
    void Add(const Vector& p)
    {
        min = Vector(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z), 1.0f);
        max = Vector(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z), 1.0f);
    }
};

void SetBounds(Vesk::Graph::INode* node, const Bounds& bounds)
{
    if (node != nullptr && node->GetBoundingVolume() != nullptr)
    {
        node->GetBoundingVolume()->SetBox(bounds.min, bounds.max);
    }
}

// Sizes the geometry for the data and hands back its vertex floats; null when there is no geometry. A geometry
// without room enough is de-initialised, given the room and initialised again, as its buffers are made at Init.
float* PrepareGeometry(Vesk::Graph::IRoot* root, Vesk::Graph::GenericGeometry* geometry, Vesk::UInt32 vertices,
                       Vesk::UInt32 indices)
{
    if (geometry == nullptr)
    {
        return nullptr;
    }
    if (geometry->GetMaxNumberOfVertices() < vertices || geometry->GetMaxNumberOfIndices() < indices)
    {
        const bool initialised = geometry->IsInitialized() && root != nullptr;
        if (initialised)
        {
            root->DeInitNode(geometry->GetNodeInterface(), true);
        }
        geometry->SetMaxNumberOfVertices(std::max(vertices, geometry->GetMaxNumberOfVertices()));
        geometry->SetMaxNumberOfIndices(std::max(indices, geometry->GetMaxNumberOfIndices()));
        if (initialised)
        {
            root->InitNode(geometry->GetNodeInterface(), true);
        }
        if (geometry->GetMaxNumberOfVertices() < vertices || geometry->GetMaxNumberOfIndices() < indices)
        {
            return nullptr;
        }
    }
    geometry->SetNumberOfVertices(vertices);
    geometry->SetNumberOfIndices(indices);
    return static_cast<float*>(geometry->GetVertexData());
}

void BuildOutlineRibbon(float* v, const Vesk::Array<Vector>& points, const std::vector<MvContour>& contours,
                        float penWidth, float halfWidth);

// The outline ribbon: one strip over all contours, each segment as four vertices half the pen width either side.
Vesk::UInt32 RibbonVertexCount(const std::vector<MvContour>& contours)
{
    Vesk::UInt32 count = 0;
    for (const MvContour& contour : contours)
    {
        const int n = std::abs(contour.count);
        if (n == 0)
        {
            continue;
        }
        count += contour.count < 0 ? 4 * n + 4 : 4 * (n - 1) + 2;
    }
    return count;
}
} // namespace

void VeskLogic::UpdateMvObjectItems()
{
    if (documentData == nullptr)
    {
        return;
    }
    for (CMvObject* object : documentData->mMvObjekteGeaendert)
    {
        MvObjectItem** found = mvObjectItems.FindValue(object);
        if (found == nullptr)
        {
            continue;
        }
        UpdateMvObjectColors(*found);
        BuildMvObjectGeometry(*found);
        BuildRoadSurfaceMesh(*found);
        mvObjectsChanged = true;
    }
    documentData->mMvObjekteGeaendert.clear();
    if (!mvObjectsChanged)
    {
        return;
    }
    UpdateMvObjectOrder();
    float low = 0.0f;
    for (MvObjectItem* record : mvObjectItems.GetValues())
    {
        if (auto* fill = dynamic_cast<Vesk::Graph::ITransform*>(record->fillGeometry))
        {
            fill->SetDepthOrder(2 * record->drawOrder);
        }
        if (auto* outline = dynamic_cast<Vesk::Graph::ITransform*>(record->outlineGeometry))
        {
            outline->SetDepthOrder(2 * record->drawOrder + 1);
        }
        low = std::min(low, record->lowestRoadPoint);
    }
    if (Vesk::Graph::IPlaneGeometry* plane = groundPlane.GetNode())
    {
        if (auto* transform = dynamic_cast<Vesk::Graph::ITransform*>(plane->GetNodeInterface()))
        {
            transform->SetPositionY(low);
        }
    }
    mvObjectsChanged = false;
}

// The running number of each object with a record in the document list that holds the first record's object.
void VeskLogic::UpdateMvObjectOrder()
{
    if (mvObjectItems.GetCount() == 0 || documentData == nullptr)
    {
        return;
    }
    const CMvObject* first = mvObjectItems.GetKey(0);
    for (CMvList* list : documentData->mListen)
    {
        if (list == nullptr || !list->Contains(first))
        {
            continue;
        }
        Vesk::SInt32 order = 0;
        for (int i = 0; i < list->GetCount(); ++i)
        {
            if (MvObjectItem** record = mvObjectItems.FindValue(list->GetAt(i)))
            {
                (*record)->drawOrder = order++;
            }
        }
        return;
    }
}

void VeskLogic::UpdateMvObjectColors(MvObjectItem* record)
{
    const CMvPaintAttr& paint = record->object->GetPaintAttr();
    Vesk::Color fill = FromColorRef(paint.GetBgRGBColor(), 1.0f);
    Vesk::Color outline = FromColorRef(paint.GetFgRGBColor(), 1.0f);
    if (paint.GetUseAlpha())
    {
        fill.alpha *= 1.0f - static_cast<float>(paint.GetAlphaVal()) / 100.0f;
    }
    if (record->object->IsKindOf(RUNTIME_CLASS(CMvGrid)))
    {
        outline = FromColorRef(KesCfg.mGitterFarbe, 1.0f);
        if (auto* camera = dynamic_cast<Vesk::Graph::Camera*>(camera2d.GetNode()))
        {
            camera->SetColorClearValue(fill);
        }
    }
    SetParameterColours(record->fillParameters, fill);
    SetParameterColours(record->outlineParameters, outline);
}

void VeskLogic::BuildMvObjectGeometry(MvObjectItem* record)
{
    bool fillVisible = false;
    bool outlineVisible = false;
    auto* fill = dynamic_cast<Vesk::Graph::GenericGeometry*>(record->fillGeometry);
    auto* outline = dynamic_cast<Vesk::Graph::GenericGeometry*>(record->outlineGeometry);
    CMvObject* object = record->object;
    if (auto* bitmap = dynamic_cast<CMvBitmap*>(object))
    {
        fillVisible = BuildBitmapQuad(record, *bitmap);
    }
    else
    {
        const CMvPaintAttr& paint = object->GetPaintAttr();
        const bool hollow = paint.GetBrushStyle() == CMvPaintAttr::BrushNull;
        const bool penless = paint.GetPenStyle() == CMvPaintAttr::PenNull;
        std::vector<MvPoint> points;
        std::vector<MvContour> contours;
        if (!(hollow && penless))
        {
            object->GetContours(points, contours);
        }
        Bounds bounds;
        Vesk::Array<Vector> enginePoints;
        for (const MvPoint& p : points)
        {
            enginePoints.Add(EnginePoint(p));
            bounds.Add(enginePoints[enginePoints.GetCount() - 1]);
        }
        if (!hollow && fill != nullptr &&
            std::any_of(contours.begin(), contours.end(), [](const MvContour& c) { return std::abs(c.count) > 2; }))
        {
            bool diagonal = false;
            fill->SetTextureSlot(0, FillTextureSlot(paint, diagonal));
            Vesk::Array<Vesk::UInt32> triangles;
            for (const MvContour& contour : contours)
            {
                const int n = std::abs(contour.count);
                if (n <= 2)
                {
                    continue;
                }
                Vesk::Array<Vesk::UInt32> indices;
                for (int i = 0; i < n; ++i)
                {
                    const auto index = static_cast<Vesk::UInt32>(contour.first + i);
                    if (indices.GetCount() > 0 && points[index] == points[indices[indices.GetCount() - 1]])
                    {
                        continue;
                    }
                    indices.Add(index);
                }
                TriangulatePolygon(enginePoints, indices, triangles);
            }
            const auto vertexCount = static_cast<Vesk::UInt32>(enginePoints.GetCount());
            const auto indexCount = static_cast<Vesk::UInt32>(triangles.GetCount());
            // 16-bit indices address at most 65536 vertices; a larger area is left unfilled.
            if (float* v = vertexCount <= 65536 ? PrepareGeometry(graphRoot, fill, vertexCount, indexCount) : nullptr)
            {
                constexpr float kDiagonal = kTextureRepeat / 1.4142135f;
                for (const Vector& p : enginePoints)
                {
                    if (diagonal)
                    {
                        PutFlatVertex(v, p, (p.x + p.z) * kDiagonal, (p.z - p.x) * kDiagonal);
                    }
                    else
                    {
                        PutFlatVertex(v, p, kTextureRepeat * p.x, kTextureRepeat * p.z);
                    }
                    v += kFlatVertexFloats;
                }
                auto* out = static_cast<Vesk::UInt16*>(fill->GetIndexData());
                for (Vesk::UInt32 index : triangles)
                {
                    *out++ = static_cast<Vesk::UInt16>(index);
                }
                SetBounds(record->fillGeometry, bounds);
                fillVisible = true;
            }
        }
        if (!penless && outline != nullptr && !contours.empty())
        {
            const int style = paint.GetPenStyle();
            outline->SetTextureSlot(0, style >= 1 && style <= 4 ? style : 0);
            const float m = static_cast<float>(std::max(paint.GetPenWidth(), 5));
            const float t = m / 2.0f;
            // The strip is drawn through an index list that names each vertex in turn.
            const Vesk::UInt32 count = RibbonVertexCount(contours);
            if (float* v = count <= 65536 ? PrepareGeometry(graphRoot, outline, count, count) : nullptr)
            {
                BuildOutlineRibbon(v, enginePoints, contours, m, t);
                auto* out = static_cast<Vesk::UInt16*>(outline->GetIndexData());
                for (Vesk::UInt32 k = 0; k < count; ++k)
                {
                    out[k] = static_cast<Vesk::UInt16>(k);
                }
                SetBounds(record->outlineGeometry, bounds);
                outlineVisible = true;
            }
        }
    }
    SetShown(record->fillParameters != nullptr ? record->fillParameters->GetNodeInterface() : nullptr, fillVisible);
    SetShown(record->outlineParameters != nullptr ? record->outlineParameters->GetNodeInterface() : nullptr,
             outlineVisible);
}

namespace
{
// The outline ribbon: for each contour its first vertex once more, four vertices per segment (closed contours also
// from the last point back to the first, then their first two vertices again), and its last vertex once more.
void BuildOutlineRibbon(float* v, const Vesk::Array<Vector>& points, const std::vector<MvContour>& contours,
                        float penWidth, float halfWidth)
{
    float* const start = v;
    auto put = [&v](const Vector& p, float u)
    {
        PutFlatVertex(v, p, u, 0.5f);
        v += kFlatVertexFloats;
    };
    auto copyPrevious = [&v, start](int back)
    {
        if (v - start >= back * kFlatVertexFloats)
        {
            std::copy(v - back * kFlatVertexFloats, v - (back - 1) * kFlatVertexFloats, v);
            v += kFlatVertexFloats;
        }
    };
    for (const MvContour& contour : contours)
    {
        const int n = std::abs(contour.count);
        if (n == 0)
        {
            continue;
        }
        const bool closed = contour.count < 0;
        float* const contourStart = v;
        const int segments = closed ? n : n - 1;
        float walked = 0.0f;
        // The degenerate join: the contour's first vertex once more (made after its first segment).
        float* const joinSlot = v;
        v += kFlatVertexFloats;
        for (int s = 0; s < segments; ++s)
        {
            const Vector& a = points[contour.first + s];
            const Vector& b = points[contour.first + (s + 1) % n];
            const float dx = b.x - a.x;
            const float dz = b.z - a.z;
            const float length = std::sqrt(dx * dx + dz * dz);
            Vector r(0.0f, 0.0f, 0.0f, 0.0f);
            if (length > 0.0f)
            {
                r = Vector(halfWidth * dz / length, 0.0f, -halfWidth * dx / length, 0.0f);
            }
            const float s0 = walked / (8.0f * penWidth);
            walked += length;
            const float s1 = walked / (8.0f * penWidth);
            put(a + r, s0);
            put(a - r, s0);
            put(b + r, s1);
            put(b - r, s1);
        }
        if (segments > 0)
        {
            std::copy(joinSlot + kFlatVertexFloats, joinSlot + 2 * kFlatVertexFloats, joinSlot);
        }
        else
        {
            PutFlatVertex(joinSlot, points[contour.first], 0.0f, 0.5f);
        }
        if (closed)
        {
            for (int k = 1; k <= 2; ++k)
            {
                std::copy(contourStart + k * kFlatVertexFloats, contourStart + (k + 1) * kFlatVertexFloats, v);
                v += kFlatVertexFloats;
            }
        }
        copyPrevious(1);
    }
}
} // namespace

namespace
{
// The quarter-turn count by which a mirrored picture is judged to need processing.
int TurnsJudgedForMirror(int q, bool mirrorX, bool mirrorY)
{
    static constexpr int kBoth[4] = {3, 2, 1, 0};
    static constexpr int kOnlyX[4] = {1, 0, 3, 2};
    static constexpr int kOnlyY[4] = {2, 3, 0, 1};
    if (mirrorX && mirrorY)
    {
        return kBoth[q];
    }
    if (mirrorX)
    {
        return kOnlyX[q];
    }
    return mirrorY ? kOnlyY[q] : q;
}

bool Exceeds(const CSize& size)
{
    return size.cx > kMvMaxTextureSide || size.cy > kMvMaxTextureSide;
}

// A reduced copy of an over-large picture file in the picture folder, made once and then found again; the file
// itself when no copy can be had.
CString ReducedCopy(const CString& file, const CString& folder)
{
    const CString copy = MvDecimatedCopyName(folder, file);
    if (!copy.IsEmpty() && FileExists(copy))
    {
        return copy;
    }
    const CString made = CreateDownSizedBitmap(file, kMvMaxTextureSide, folder);
    return made.IsEmpty() ? file : made;
}

// The picture file a bitmap's texture is read from: the bitmap's own file, its reduced copy when it is too large for a
// texture, its turned copy while it is turned (or mirrored), and for a BMP or GIF picture a JPEG copy, as the
// engine reads only PNG and JPEG. All copies lie in the user's picture folder.
CString ChooseBitmapFile(VeskLogic::MvObjectItem* record, CMvBitmap& bitmap, bool mirrorX, bool mirrorY)
{
    const CString folder = GetJpgTempDirectory();
    CString name = bitmap.GetFileName();
    const bool processed = TurnsJudgedForMirror(bitmap.GetQuarterTurns(), mirrorX, mirrorY) != 0 || bitmap.HasCrop();
    const bool large = Exceeds(bitmap.GetOriginalPixelSize());
    if (!processed && large)
    {
        name = ReducedCopy(name, folder);
    }
    if (bitmap.IsPictureChanged())
    {
        record->imageFile.Clear();
        bitmap.ClearPictureChanged();
    }
    if (processed)
    {
        if (record->imageFile.GetLength() == 0)
        {
            const CString turned = bitmap.CreateFileFor3DBoden(folder);
            if (!turned.IsEmpty())
            {
                name = large ? ReducedCopy(turned, folder) : turned;
            }
        }
        else
        {
            name = CString(record->imageFile.Begin());
        }
    }
    const CString extension = MvPictureExtension(name);
    if (name == CString(record->imageFile.Begin()) || (extension != "bmp" && extension != "gif"))
    {
        return name;
    }
    const CString jpg = MvPictureCopyName(folder, bitmap.GetFileName(), "", "jpg");
    if (jpg.IsEmpty())
    {
        return name;
    }
    if (FileExists(jpg))
    {
        return jpg;
    }
    if (!bitmap.HasPicture() && !bitmap.GetFileName().IsEmpty())
    {
        // Reading the pixels again changes nothing the 3D view shows.
        bitmap.Open(bitmap.GetFileName());
        bitmap.ClearPictureChanged();
    }
    return SaveBitmapToFile(bitmap, jpg) ? jpg : name;
}
} // namespace

bool VeskLogic::BuildBitmapQuad(MvObjectItem* record, CMvBitmap& bitmap)
{
    const MvPoint scale = bitmap.GetWorldTransf().GetScale();
    const bool mirrorX = scale.x < 0.0;
    const bool mirrorY = scale.y < 0.0;
    const Vesk::String name(static_cast<const char*>(ChooseBitmapFile(record, bitmap, mirrorX, mirrorY)));
    if (name != record->imageFile)
    {
        LoadBitmapTexture(record, name);
    }
    auto* fill = dynamic_cast<Vesk::Graph::GenericGeometry*>(record->fillGeometry);
    const double w = record->imageWidth;
    const double h = record->imageHeight;
    // The cuts in pixels at the sides of the picture's own rectangle (the texture is the picture as shown, turned).
    double crop[4];
    bitmap.GetOwnCrop(mirrorX, mirrorY, crop);
    const double left = crop[CMvBitmap::CropLeft] * w / 100.0;
    const double top = crop[CMvBitmap::CropTop] * h / 100.0;
    const double right = crop[CMvBitmap::CropRight] * w / 100.0;
    const double bottom = crop[CMvBitmap::CropBottom] * h / 100.0;
    float* v =
        w > 0 && h > 0 && w > left + right && h > bottom + top ? PrepareGeometry(graphRoot, fill, 4, 6) : nullptr;
    if (v == nullptr)
    {
        return false;
    }
    fill->SetTextureSlot(0, kBitmapTextureSlot);
    // Pixel corners (y up from the picture's bottom row) moved inwards by the cuts with their texture coordinates,
    // spread over the picture's rectangle, then placed in the scene.
    const double corners[4][4] = {{left, bottom, left / w, 1.0 - bottom / h},
                                  {w - right, bottom, 1.0 - right / w, 1.0 - bottom / h},
                                  {left, h - top, left / w, top / h},
                                  {w - right, h - top, 1.0 - right / w, top / h}};
    const MvRect& rect = bitmap.GetRect();
    Bounds bounds;
    for (const auto& corner : corners)
    {
        const MvPoint own{rect.left + corner[0] / w * (rect.right - rect.left),
                          rect.bottom + corner[1] / h * (rect.top - rect.bottom)};
        const Vector p = EnginePoint(bitmap.DirectWorldTransf(own));
        bounds.Add(p);
        PutFlatVertex(v, p, static_cast<float>(corner[2]), static_cast<float>(corner[3]));
        v += kFlatVertexFloats;
    }
    auto* indices = static_cast<Vesk::UInt16*>(fill->GetIndexData());
    const Vesk::UInt16 quad[6] = {0, 1, 2, 2, 1, 3};
    std::copy(std::begin(quad), std::end(quad), indices);
    SetBounds(record->fillGeometry, bounds);
    return true;
}

// The bitmap's texture from the picture file: at most 8192 pixels a side (scaled down in memory), in a stream of
// the next powers of two with all mip levels. Without a readable picture the record keeps no stream and no size.
void VeskLogic::LoadBitmapTexture(MvObjectItem* record, const Vesk::String& name)
{
    if (record->texture != nullptr)
    {
        record->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, nullptr);
    }
    record->imageWidth = 0;
    record->imageHeight = 0;
    delete record->textureStream;
    record->textureStream = nullptr;
    record->imageFile = name;
    std::unique_ptr<Vesk::IVideoSurface> picture(
        Vesk::Util::ReadPngOrJpgFile(Vesk::Util::NormalizePath(name), Vesk::IEnums::PixelFormat::R8_G8_B8_A8));
    if (picture == nullptr || picture->GetSizeX() == 0 || picture->GetSizeY() == 0)
    {
        return;
    }
    constexpr auto kFormat = Vesk::IEnums::PixelFormat::R8_G8_B8_A8;
    Vesk::UInt32 width = picture->GetSizeX();
    Vesk::UInt32 height = picture->GetSizeY();
    if (width > kMaxTextureSize || height > kMaxTextureSize)
    {
        const double factor = static_cast<double>(kMaxTextureSize) / std::max(width, height);
        width = static_cast<Vesk::UInt32>(std::floor(width * factor + 0.5));
        height = static_cast<Vesk::UInt32>(std::floor(height * factor + 0.5));
    }
    if (width == 0 || height == 0)
    {
        return;
    }
    record->imageWidth = width;
    record->imageHeight = height;
    auto* stream = new Vesk::Util::VideoStream(kFormat, CeilPowerOfTwo(width), CeilPowerOfTwo(height),
                                               Vesk::IEnums::MipMapGenerationMode::DEFAULT);
    FillMipLevels(*stream, *picture, kFormat);
    record->textureStream = stream;
    if (record->texture != nullptr)
    {
        record->texture->SetPixelFormat(kFormat);
        record->texture->SetSize(stream->GetMipSizeX(0), stream->GetMipSizeY(0));
        record->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, stream);
    }
}

void VeskLogic::TriangulatePolygon(const Vesk::Array<Vector>& points, const Vesk::Array<Vesk::UInt32>& contour,
                                   Vesk::Array<Vesk::UInt32>& triangles)
{
    const Vesk::SInt32 n = contour.GetCount();
    if (n < 3)
    {
        return;
    }
    double area = 0.0;
    for (Vesk::SInt32 k = 0; k < n; ++k)
    {
        const Vector& p = points[contour[k]];
        const Vector& q = points[contour[(k + 1) % n]];
        area += (static_cast<double>(q.z) + p.z) * (static_cast<double>(q.x) - p.x);
    }
    const bool orientation = area >= 0.0;
    std::vector<Vesk::UInt32> copy(contour.begin(), contour.end());
    Vesk::SInt32 i = 0;
    auto j = static_cast<Vesk::SInt32>(copy.size());
    while (j > 3 && i <= 3 * j)
    {
        const Vesk::UInt32 ia = copy[i % j];
        const Vesk::UInt32 ib = copy[(i + 1) % j];
        const Vesk::UInt32 ic = copy[(i + 2) % j];
        const Vector& a = points[ia];
        const Vector& b = points[ib];
        const Vector& c = points[ic];
        const bool corner = (static_cast<double>(a.z) - b.z) * (static_cast<double>(c.x) - b.x) +
                                (static_cast<double>(c.z) - b.z) * (static_cast<double>(b.x) - a.x) >=
                            0.0;
        bool skip = corner == orientation;
        for (Vesk::SInt32 k = 0; !skip && k < j; ++k)
        {
            const Vesk::UInt32 other = copy[k];
            if (other == ia || other == ib || other == ic)
            {
                continue;
            }
            // Barycentric coordinates of the point in (a, b, c), in x and z.
            const Vector& p = points[other];
            const double v0x = c.x - a.x, v0z = c.z - a.z;
            const double v1x = b.x - a.x, v1z = b.z - a.z;
            const double v2x = p.x - a.x, v2z = p.z - a.z;
            const double d00 = v0x * v0x + v0z * v0z, d01 = v0x * v1x + v0z * v1z, d02 = v0x * v2x + v0z * v2z;
            const double d11 = v1x * v1x + v1z * v1z, d12 = v1x * v2x + v1z * v2z;
            const double denominator = d00 * d11 - d01 * d01;
            if (denominator == 0.0)
            {
                continue;
            }
            const double u = (d11 * d02 - d01 * d12) / denominator;
            const double w = (d00 * d12 - d01 * d02) / denominator;
            skip = u >= 0.0 && w >= 0.0 && u + w < 1.0;
        }
        if (skip)
        {
            ++i;
            continue;
        }
        triangles.Add(ia);
        triangles.Add(ib);
        triangles.Add(ic);
        copy.erase(copy.begin() + (i + 1) % j);
        i = 0;
        --j;
    }
    triangles.Add(copy[0]);
    triangles.Add(copy[1]);
    triangles.Add(copy[2]);
}

void VeskLogic::BuildRoadSurfaceMesh(MvObjectItem* record)
{
    auto* road = dynamic_cast<Vesk::Graph::GenericGeometry*>(record->roadGeometry);
    if (road == nullptr || documentData == nullptr)
    {
        return;
    }
    const CGesMesh& terrain = documentData->mGesMesh;
    SetShown(record->roadGeometry, !terrain.IsEmpty());
    if (terrain.IsEmpty() || !record->object->ShouldRenderAs3DTerrain())
    {
        return;
    }
    const MvRect area = record->object->GetWorldMaxRect();
    const double left = std::min(area.left, area.right);
    const double bottom = std::min(area.top, area.bottom);
    const double width = std::fabs(area.right - area.left);
    const double height = std::fabs(area.top - area.bottom);
    double spacing = KesCfg.mStrassenRaster != 0.0 ? KesCfg.mStrassenRaster : kDefaultRoadSpacing;
    auto columns = static_cast<Vesk::UInt32>(std::ceil(width / spacing));
    auto rows = static_cast<Vesk::UInt32>(std::ceil(height / spacing));
    if (static_cast<double>(columns) * rows > kRoadCellLimit)
    {
        spacing = std::round(std::sqrt(width * height / kRoadCellLimit));
        columns = static_cast<Vesk::UInt32>(std::ceil(width / spacing));
        rows = static_cast<Vesk::UInt32>(std::ceil(height / spacing));
    }
    columns = std::max<Vesk::UInt32>(columns, 1);
    rows = std::max<Vesk::UInt32>(rows, 1);
    const Vesk::UInt32 vertexCount = (rows + 1) * (columns + 1);
    float* v = PrepareGeometry(graphRoot, road, vertexCount, rows * columns * 6);
    if (v == nullptr)
    {
        return;
    }
    const double stepX = width / columns;
    const double stepY = height / rows;
    std::vector<double> heights(vertexCount);
    float lowest = 0.0f;
    for (Vesk::UInt32 r = 0; r <= rows; ++r)
    {
        for (Vesk::UInt32 c = 0; c <= columns; ++c)
        {
            const double z = terrain.Calc_z(left + c * stepX, bottom + r * stepY, -1, 0);
            heights[r * (columns + 1) + c] = z;
            lowest = std::min(lowest, static_cast<float>(z));
        }
    }
    record->lowestRoadPoint = lowest;
    // At the border the point itself stands in for the missing neighbour.
    auto heightAt = [&](Vesk::SInt64 r, Vesk::SInt64 c)
    {
        r = std::clamp<Vesk::SInt64>(r, 0, rows);
        c = std::clamp<Vesk::SInt64>(c, 0, columns);
        return heights[static_cast<size_t>(r * (columns + 1) + c)];
    };
    for (Vesk::SInt64 r = 0; r <= rows; ++r)
    {
        for (Vesk::SInt64 c = 0; c <= columns; ++c)
        {
            const double dzdx = (heightAt(r, c + 1) - heightAt(r, c - 1)) / 2.0 / stepX;
            const double dzdy = (heightAt(r + 1, c) - heightAt(r - 1, c)) / 2.0 / stepY;
            const double length = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1.0);
            v[0] = static_cast<float>(left + c * stepX);
            v[1] = static_cast<float>(bottom + r * stepY);
            v[2] = static_cast<float>(heightAt(r, c));
            v[3] = static_cast<float>(-dzdx / length);
            v[4] = static_cast<float>(-dzdy / length);
            v[5] = static_cast<float>(1.0 / length);
            v += kRoadVertexFloats;
        }
    }
    WriteGridTriangles(static_cast<Vesk::UInt32*>(road->GetIndexData()), rows, columns);
    road->SetRotationX(-1.5707964f);
}
