// ObjViewer::VeskLogic: the shown mesh and its texture (set, release, the wheel cut) and the connectors that mark
// the solved measuring points.
#include "app/photogrammetry/obj_resource.h"
#include "app/photogrammetry/vesk_logic.h"
#include "engine/base/data.h"
#include "engine/base/error_output.h"
#include "engine/base/paths.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/i_resource_mesh_geometry.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_stream.h"
#include "engine/imaging/video_surface.h"

#include <algorithm>
#include <cstring>

namespace ObjViewer
{
namespace
{
// The standard size (centimetres) of the largest side of a vehicle and of a sketch.
constexpr float kVehicleSize = 500.0f;
constexpr float kSketchSize = 5000.0f;
// Connector: from the other point through the picked point to its solved position, as three line segments.
constexpr Vesk::UInt16 kConnectorIndices[6] = {0, 1, 0, 2, 1, 2};
// As the exported package's geometry has it.
constexpr Vesk::UInt32 kLightStages = 10;
} // namespace

bool VeskLogic::SetImageFile(const Vesk::String& name)
{
    if (name == imageFile)
    {
        return true;
    }
    ReleaseImage();
    if (name.GetLength() == 0)
    {
        return true;
    }
    imageFile = name;
    imageSurface = Vesk::Util::ReadPngOrJpgFile(name, Vesk::IEnums::PixelFormat::UNDEFINED);
    if (imageSurface == nullptr)
    {
        VESK_PRINT_ERROR("Cannot read the texture image '%s'", name.Begin());
        return true;
    }
    auto* stream = new Vesk::Util::VideoStream(imageSurface->GetPixelFormat(), imageSurface->GetSizeX(),
                                               imageSurface->GetSizeY(), Vesk::IEnums::MipMapGenerationMode::NONE);
    stream->SetMipLevelSurface(0, 0, imageSurface, false);
    imageStream = stream;
    ShowTexture();
    return true;
}

void VeskLogic::ShowTexture()
{
    if (!texture.IsValid())
    {
        return;
    }
    if (imageStream == nullptr && blankStream == nullptr)
    {
        auto surface = std::make_unique<Vesk::Util::VideoSurface>(Vesk::IEnums::PixelFormat::R8_G8_B8, 1, 1);
        std::memset(surface->GetMutablePixels().GetData(), 0xFF, 3);
        blankStream = std::make_unique<Vesk::Util::VideoStream>(Vesk::IEnums::PixelFormat::R8_G8_B8, 1, 1,
                                                                Vesk::IEnums::MipMapGenerationMode::NONE);
        static_cast<Vesk::Util::VideoStream*>(blankStream.get())->SetMipLevelSurface(0, 0, surface.get(), false);
        blankSurface = std::move(surface);
    }
    texture.GetNode()->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT,
                                      imageStream != nullptr ? imageStream : blankStream.get());
}

void VeskLogic::ReleaseImage()
{
    Vesk::IVideoStream* stream = imageStream;
    if (imageStream != nullptr)
    {
        // The texture lets go of the image's stream for the blank one before the stream goes.
        imageStream = nullptr;
        ShowTexture();
        delete stream;
    }
    delete imageSurface;
    imageSurface = nullptr;
    imageFile = Vesk::String();
}

bool VeskLogic::SetMesh(Vesk::Resource::ObjResource* newMesh)
{
    if (newMesh == mesh)
    {
        return true;
    }
    ReleaseMesh();
    if (newMesh == nullptr)
    {
        return true;
    }
    mesh = newMesh;
    AttachMeshGeometry();
    boundsMin = mesh->GetBoundingBoxMin();
    boundsMax = mesh->GetBoundingBoxMax();
    boundsCenter = (boundsMin + boundsMax) * 0.5f;
    boundsSize = boundsMax - boundsMin;
    negCenterX = -boundsCenter.x;
    negCenterY = -boundsCenter.y;
    negCenterZ = -boundsCenter.z;
    if (objectCenter.IsValid())
    {
        objectCenter.GetNode()->SetPosition(negCenterX, negCenterY, negCenterZ);
    }
    const float largest = std::max({boundsSize.x, boundsSize.y, boundsSize.z});
    normalizingScale = (vehicleMode ? kVehicleSize : kSketchSize) / largest;
    modelScaleX = modelScaleY = modelScaleZ = normalizingScale;
    if (objectScale.IsValid())
    {
        objectScale.GetNode()->SetScaleFactor(normalizingScale);
    }
    return true;
}

bool VeskLogic::AttachMeshGeometry()
{
    if (graphRoot == nullptr || !objectContainer.IsValid())
    {
        return false;
    }
    auto* geometry =
        dynamic_cast<Vesk::Graph::IResourceMeshGeometry*>(graphRoot->CreateNode(Vesk::String("ResourceMeshGeometry")));
    if (geometry == nullptr)
    {
        return false;
    }
    meshGeometry = geometry->GetNodeInterface();
    geometry->GetMeshResourceTarget()->SetNumberOfResources(1);
    geometry->GetMeshResourceTarget()->SetResource(mesh, 0);
    geometry->SetMaxNumberOfLightStages(kLightStages);
    if (!graphRoot->InitGraph(meshGeometry, objectContainer.GetNode(), -1, true))
    {
        // A failed Init leaves the node attached: it is taken down first, or the graph would refuse to destroy it
        // and keep a node that names the mesh after the logic has deleted it.
        graphRoot->DeInitGraph(meshGeometry, true);
        graphRoot->DestroyGraph(meshGeometry);
        meshGeometry = nullptr;
        return false;
    }
    return true;
}

void VeskLogic::ReleaseMesh()
{
    if (meshGeometry != nullptr)
    {
        graphRoot->DeInitGraph(meshGeometry, true);
        graphRoot->DestroyGraph(meshGeometry);
        meshGeometry = nullptr;
    }
    delete mesh;
    mesh = nullptr;
}

bool VeskLogic::CutWheelCylinders()
{
    if (meshGeometry == nullptr || mesh == nullptr)
    {
        return false;
    }
    if (!graphRoot->DeInitGraph(meshGeometry, true))
    {
        return false;
    }
    const double positions[2] = {wheelPosition[0], wheelPosition[1]};
    const double radii[2] = {wheelRadius[0], wheelRadius[1]};
    GetPlacement().CutWheelCylinders(*mesh, vehicleLength, positions, radii);
    return graphRoot->InitGraph(meshGeometry, objectContainer.GetNode(), -1, true);
}

void VeskLogic::HideSolvedMarker(int i)
{
    if (i >= 0 && i < 3 && markers[i].connector.IsValid())
    {
        SetShown(markers[i].connector.GetNode(), false);
    }
}

void VeskLogic::ShowSolvedMarker(int i, int j)
{
    if (i < 0 || i > 2 || j < 0 || j > 2 || !markers[i].connector.IsValid())
    {
        return;
    }
    SetShown(markers[i].connector.GetNode(), true);
    auto* geometry = dynamic_cast<Vesk::Graph::GenericGeometry*>(markers[i].connectorGeometry.GetNode());
    if (geometry == nullptr || geometry->GetVertexData() == nullptr || geometry->GetIndexData() == nullptr)
    {
        return;
    }
    const Matrix display = GetModelDisplayMatrix();
    const Vector corners[3] = {display * AsPoint(solver.GetPickedPoint(j)), display * AsPoint(solver.GetPickedPoint(i)),
                               display * AsPoint(solver.GetSolvedPointByNumber(i))};
    auto* vertices = static_cast<Vesk::UInt8*>(geometry->GetVertexData());
    for (int k = 0; k < 3; ++k)
    {
        const float position[3] = {corners[k].x, corners[k].y, corners[k].z};
        std::memcpy(vertices + static_cast<std::size_t>(k) * geometry->GetVertexStride(), position, sizeof(position));
    }
    geometry->SetNumberOfVertices(3);
    std::memcpy(geometry->GetIndexData(), kConnectorIndices, sizeof(kConnectorIndices));
    geometry->SetNumberOfIndices(6);
}
} // namespace ObjViewer
