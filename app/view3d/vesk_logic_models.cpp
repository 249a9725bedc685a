// VeskLogic's models: finding a model by its file name or package path, loading its package once for all the items
// that show it, measuring its bounding box, and unloading it after its last item has gone.
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_nodes.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/base/paths.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_cube_geometry.h"
#include "engine/graph/i_resource_mesh_geometry.h"
#include "engine/resource/i_package.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace
{
using Vector = Vesk::Math::Vector<float>;
using Matrix = Vesk::Math::Matrix<float>;

// The model that items of unavailable vehicle models show.
const char* const kFallbackModel = "pkw.mdl";

// The key under which a model is looked up: '/' separators, normalised, lower case.
Vesk::String ModelKey(const Vesk::String& fileName)
{
    return Vesk::Util::NormalizePath(fileName).ToLowerUTF8();
}

bool IsPlainFile(const Vesk::String& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path.Begin()), error);
}

void Extend(Vector& min, Vector& max, const Vector& point)
{
    min.x = std::min(min.x, point.x);
    min.y = std::min(min.y, point.y);
    min.z = std::min(min.z, point.z);
    max.x = std::max(max.x, point.x);
    max.y = std::max(max.y, point.y);
    max.z = std::max(max.z, point.z);
}

// Corner i of a box takes x from high when bit 0 is set, y when bit 1 is, z when bit 2 is, else from low.
void ExtendByBox(Vector& min, Vector& max, const Matrix& m, const Vector& low, const Vector& high)
{
    for (int i = 0; i < 8; ++i)
    {
        const Vector corner((i & 1) != 0 ? high.x : low.x, (i & 2) != 0 ? high.y : low.y, (i & 4) != 0 ? high.z : low.z,
                            1.0f);
        Extend(min, max, m * corner);
    }
}

void SwapXZ(Vector& v)
{
    std::swap(v.x, v.z);
}

void SwapYZ(Vector& v)
{
    std::swap(v.y, v.z);
}

// A wheel package measured from its meshes lies on its side: turned upright, the box is made symmetric.
void TurnWheelBox(Vector& min, Vector& max)
{
    Matrix turn;
    turn.SetRotation(0.0f, 0.0f, 1.5707964f, Matrix::kOrderZYX);
    const Vector low = turn * min;
    const Vector high = turn * max;
    min = Vector(-std::fabs(low.x), -std::fabs(low.y), -std::fabs(low.z), 1.0f);
    max = Vector(std::fabs(high.x), std::fabs(high.y), std::fabs(high.z), 1.0f);
}

Vesk::String TextOf(Vesk::Resource::IObject* data)
{
    const Vesk::ConstData* bytes = &data->GetObjectData();
    if (auto* binary = dynamic_cast<Vesk::Resource::IBinary*>(data))
    {
        bytes = &binary->GetData();
    }
    return Vesk::String(reinterpret_cast<const Vesk::Char*>(bytes->GetData()),
                        static_cast<Vesk::SInt32>(bytes->GetByteSize()));
}
} // namespace

VeskLogic::ModelRecord* VeskLogic::AcquireModel(const Vesk::String& fileName)
{
    const Vesk::String key = ModelKey(fileName);
    ModelFile* file = FindOrAddModelFile(key, fileName);
    if (file == nullptr)
    {
        return nullptr;
    }
    if (file->model != nullptr)
    {
        ++file->model->useCount;
        return file->model;
    }
    auto* model = new ModelRecord();
    model->name = file->fileName;
    model->file = file;
    file->model = model;
    if (resourceCollection == nullptr || !LoadModelPackage(model))
    {
        return nullptr;
    }
    loadedModelsByName.Add(key, model);
    loadedModels.Add(model);
    model->useCount = 1;
    return model;
}

// An unregistered name that is a file becomes a model file of its own. The file is looked for under the name as
// given: only the key is lower case.
VeskLogic::ModelFile* VeskLogic::FindOrAddModelFile(const Vesk::String& key, const Vesk::String& fileName)
{
    if (ModelFile** found = modelsByName.FindValue(key))
    {
        return *found;
    }
    const Vesk::String path = Vesk::Util::NormalizePath(fileName);
    if (IsPlainFile(path))
    {
        auto* file = new ModelFile();
        file->fileName = key;
        file->packagePath = key;
        file->filePath = path;
        modelsByName.Add(key, file);
        modelsByPackage.Add(key, file);
        return file;
    }
    // The scene's objects name the registered models with the program folder in front ("<root>\House.mdl"): a
    // registered file name at the end of a path that is no file is that model, not the car.
    const Vesk::SInt32 slash = key.ReverseFindChar('/', key.GetLength() - 1);
    if (slash >= 0)
    {
        if (ModelFile** registered = modelsByName.FindValue(key.Mid(slash + 1)))
        {
            return *registered;
        }
    }
    ModelFile** fallback = modelsByName.FindValue(Vesk::String(kFallbackModel));
    return fallback != nullptr ? *fallback : nullptr;
}

bool VeskLogic::LoadModelPackage(ModelRecord* model)
{
    const ModelFile* file = model->file;
    Vesk::Result result;
    model->package = resourceCollection->CreatePackage(Vesk::String(), nullptr, file->filePath,
                                                       Vesk::IEnums::FileCategory::CURRENT, result);
    if (model->package == nullptr)
    {
        return false;
    }
    model->image = model->package->GetImage(Vesk::String("Image0"));
    model->data = model->package->GetObject(Vesk::String("Data"));
    if (model->data != nullptr)
    {
        model->description = TextOf(model->data);
    }
    Vector min(0, 0, 0, 1);
    Vector max(0, 0, 0, 1);
    if (GetModelBounds(model->package, min, max))
    {
        if (file->wheelModel != 0)
        {
            SwapYZ(min);
            SwapYZ(max);
        }
    }
    else
    {
        min = max = Vector(0, 0, 0, 1);
        for (Vesk::UInt32 i = 0; i < model->package->GetNumberOfMeshes(); ++i)
        {
            const Vesk::Resource::IMesh* mesh = model->package->GetMesh(i);
            Extend(min, max, mesh->GetBoundingBoxMin());
            Extend(min, max, mesh->GetBoundingBoxMax());
        }
        if (file->wheelModel != 0)
        {
            TurnWheelBox(min, max);
        }
    }
    model->boundsMin = min;
    model->boundsMax = max;
    return true;
}

bool VeskLogic::GetModelBounds(Vesk::Resource::IPackage* package, Vector& min, Vector& max)
{
    const Vesk::Resource::IGraph* graph = package->GetGraph(Vesk::String("GraphInstanceModel"));
    if (graph == nullptr || graphRoot == nullptr)
    {
        return false;
    }
    Vesk::Graph::INode* tree = graphRoot->CreateGraph(graph);
    if (tree == nullptr)
    {
        return false;
    }
    min = Vector(kFloatMax, kFloatMax, kFloatMax, 1.0f);
    max = Vector(-kFloatMax, -kFloatMax, -kFloatMax, 1.0f);
    Matrix identity;
    identity.SetIdentity();
    const bool result = AccumulateNodeBounds(tree, identity, package, min, max);
    graphRoot->DestroyGraph(tree);
    if (min.x > max.x || min.y > max.y || min.z > max.z)
    {
        min = Vector(-1, -1, -1, 1);
        max = Vector(1, 1, 1, 1);
    }
    SwapXZ(min);
    SwapXZ(max);
    return result;
}

// Mesh geometries are measured by their mesh's box (the mesh the node holds, else the package's mesh of the node's
// mesh identifier), cube geometries by their size.
bool VeskLogic::AccumulateNodeBounds(Vesk::Graph::INode* node, const Matrix& above, Vesk::Resource::IPackage* package,
                                     Vector& min, Vector& max)
{
    if (IsDriverNode(node, nullptr))
    {
        return true;
    }
    const Matrix m = WithNodePlacement(above, node);
    if (auto* geometry = dynamic_cast<Vesk::Graph::IResourceMeshGeometry*>(node))
    {
        const Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IMesh>* target = geometry->GetMeshResourceTarget();
        const Vesk::Resource::IMesh* mesh = target->GetNumberOfResources() > 0 ? target->GetResource(0) : nullptr;
        if (mesh == nullptr && package != nullptr && target->GetNumberOfResources() > 0)
        {
            mesh = package->GetMesh(target->GetResourceId(0));
        }
        if (mesh != nullptr)
        {
            ExtendByBox(min, max, m, mesh->GetBoundingBoxMin(), mesh->GetBoundingBoxMax());
        }
    }
    if (const auto* cube = dynamic_cast<const Vesk::Graph::ICubeGeometry*>(node))
    {
        const Vector half = cube->GetScaleFactor() * 0.5f;
        ExtendByBox(min, max, m, Vector(-half.x, -half.y, -half.z, 1.0f), Vector(half.x, half.y, half.z, 1.0f));
    }
    const Vesk::UInt32 count = node->GetNumberOfChildren();
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        if (!AccumulateNodeBounds(node->GetChild(i), m, package, min, max))
        {
            return false;
        }
    }
    return true;
}

void VeskLogic::ReleaseModel(ModelRecord* model)
{
    const Vesk::SInt32 index = loadedModels.Find(model);
    if (index < 0)
    {
        return;
    }
    if (model->useCount-- != 1)
    {
        return;
    }
    model->file->model = nullptr;
    loadedModels.Remove(index);
    for (Vesk::SInt32 i = 0; i < loadedModelsByName.GetCount(); ++i)
    {
        if (loadedModelsByName.GetValue(i) == model)
        {
            loadedModelsByName.Remove(i);
            break;
        }
    }
    // A model loaded again and released within one tick is a record and a package of its own: both are queued,
    // or the second would never be unloaded.
    for (ModelRecord* queued : modelsToUnload)
    {
        if (queued == model)
        {
            return;
        }
    }
    modelsToUnload.Add(model);
}

void VeskLogic::UnloadQueuedModels()
{
    for (ModelRecord* model : modelsToUnload)
    {
        if (model->file != nullptr && model->file->model == model)
        {
            model->file->model = nullptr;
        }
        DestroyNodeGraph(model->staticGraph);
        if (model->package != nullptr && resourceCollection != nullptr)
        {
            resourceCollection->DestroyPackage(model->package);
        }
        delete model;
    }
    modelsToUnload.Empty();
}
