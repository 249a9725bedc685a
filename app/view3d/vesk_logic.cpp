// VeskLogic: construction, the scene setters, the model-file table and the small geometric helpers. The logic
// callbacks are in vesk_logic_steps.cpp, the graph collectors in vesk_logic_collectors.cpp.
#include "app/view3d/vesk_logic.h"

#include "app/view3d/scene_units.h"
#include "app/view3d/vesk_logic_records.h"
#include "app/view3d/vesk_main.h"
#include "engine/base/paths.h"
#include "engine/graph/i_scale.h"

#include <cmath>

namespace
{
using Matrix = Vesk::Math::Matrix<float>;

// Document metres to engine centimetres.
constexpr double kEngineUnitsPerMetre = 100.0;

float Radians(double degrees)
{
    return static_cast<float>(degrees * kRadiansPerDegree);
}

Matrix Translation(double x, double y, double z)
{
    Matrix m;
    m.SetTranslationComponent(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return m;
}

Matrix RotationX(double degrees)
{
    Matrix m;
    m.SetRotationX(Radians(degrees));
    return m;
}

Matrix RotationY(double degrees)
{
    Matrix m;
    m.SetRotationY(Radians(degrees));
    return m;
}

Matrix RotationZ(double degrees)
{
    Matrix m;
    m.SetRotation(0.0f, 0.0f, Radians(degrees), Matrix::kOrderZYX);
    return m;
}
} // namespace

VeskLogic::VeskLogic(VeskMain* main, Vesk::Logic::IFactory* logicFactory)
    : BaseProcessor(logicFactory), mProgramFolder(main != nullptr ? main->GetProgramFolder() : Vesk::String())
{
}

// OnDeInit has released everything with the engine. What a logic that never ran still holds is only memory: the
// engine it would have to ask may be gone.
VeskLogic::~VeskLogic()
{
    graphRoot = nullptr;
    resourceCollection = nullptr;
    ReleaseAllRecords();
}

void VeskLogic::SetFieldOfView(double degrees)
{
    fieldOfView = static_cast<float>(degrees);
}

void VeskLogic::SetSkyVisible(bool visible)
{
    skyVisible = visible;
}

void VeskLogic::SetNightSkyVisible(bool visible)
{
    nightSkyVisible = visible;
}

void VeskLogic::SetShadowsVisible(bool visible)
{
    shadowsVisible = visible;
}

void VeskLogic::SetAmbientLight(int percent)
{
    diffuseShare = 1.0f - static_cast<float>(percent) / 200.0f;
}

void VeskLogic::SetVehicleCameraTransform(double eyeX, double eyeY, double eyeZ, double eyeAngleX, double eyeAngleZ,
                                          double eyeAngleY, double vehicleX, double vehicleY, double vehicleZ,
                                          double vehicleAngleZ, double vehicleAngleX, double vehicleAngleY)
{
    const Vesk::Math::Vector<float> vehicle = ToEngineVector(vehicleX, vehicleY, vehicleZ, 1.0);
    const Matrix placed = Translation(vehicle.x, vehicle.y, vehicle.z) *
                          RotationY(std::fmod(vehicleAngleY - 90.0, 360.0)) * RotationX(vehicleAngleX) *
                          RotationZ(-vehicleAngleZ);
    const Matrix eye =
        Translation(-kEngineUnitsPerMetre * eyeY, kEngineUnitsPerMetre * eyeZ, -kEngineUnitsPerMetre * eyeX) *
        RotationZ(-eyeAngleZ) * RotationY(eyeAngleY) * RotationX(eyeAngleX);
    cameraMutex.Lock();
    cameraMatrix = placed * eye;
    cameraMutex.Unlock();
}

void VeskLogic::SetCameraTransform(double x, double y, double z, double angleZ, double angleX, double angleY)
{
    const Vesk::Math::Vector<float> position =
        ToEngineVector(kEngineUnitsPerMetre * x, kEngineUnitsPerMetre * y, kEngineUnitsPerMetre * z, 1.0);
    const Matrix matrix = Translation(position.x, position.y, position.z) * RotationZ(angleZ) *
                          RotationY(std::fmod(angleY - 90.0, 360.0)) * RotationX(angleX);
    cameraMutex.Lock();
    cameraMatrix = matrix;
    cameraMutex.Unlock();
}

void VeskLogic::SetSunPosition(double angleY, double angleZ, double intensityPercent)
{
    sunMatrix = RotationY(angleY) * RotationZ(angleZ);
    sunIntensity = static_cast<float>(2.0 * intensityPercent / 100.0);
}

void VeskLogic::SetDriverViewVehicle(ItemData* vehicle)
{
    driverViewVehicle = vehicle;
}

void VeskLogic::SetTime(double time)
{
    currentTime = time;
}

void VeskLogic::AddModelFile(const Vesk::String& fileName, const Vesk::String& packagePath, int wheelModel)
{
    auto* file = new ModelFile();
    file->fileName = fileName.ToLowerUTF8();
    file->filePath = Vesk::Util::NormalizePath(packagePath);
    file->packagePath = file->filePath.ToLowerUTF8();
    file->wheelModel = wheelModel;
    modelsByName.Add(file->fileName, file);
    modelsByPackage.Add(file->packagePath, file);
}

// A model whose package never loaded is in no list of loaded models: it goes with its file record.
void VeskLogic::DeleteModelFiles()
{
    for (Vesk::SInt32 i = 0; i < modelsByName.GetCount(); ++i)
    {
        ModelFile* file = modelsByName.GetValue(i);
        if (file->model != nullptr && file->model->package == nullptr)
        {
            delete file->model;
        }
        delete file;
    }
    modelsByName.Clear();
    modelsByPackage.Clear();
}

Vesk::Math::Vector<float> VeskLogic::ToEngineVector(double x, double y, double z, double w)
{
    return {static_cast<float>(x), static_cast<float>(z), static_cast<float>(-y), static_cast<float>(w)};
}

Vesk::Math::Vector<float> VeskLogic::ToEnginePoint(const double (&point)[3])
{
    return {static_cast<float>(point[0]), static_cast<float>(point[2]), static_cast<float>(-point[1]), 1.0f};
}

Vesk::Math::Vector<float> VeskLogic::ToEngineDirection(const double (&point)[3])
{
    return {static_cast<float>(point[0]), static_cast<float>(point[2]), static_cast<float>(-point[1]), 0.0f};
}

Vesk::Math::Vector<float> VeskLogic::ToEnginePoint(float x, float y, float z)
{
    return {x, z, -y, 1.0f};
}

Matrix& VeskLogic::GetRelativeTransform(Matrix& out, Vesk::Graph::INode* node, const Vesk::Graph::INode* ancestor)
{
    out.SetIdentity();
    for (Vesk::Graph::INode* at = node; at != nullptr && at != ancestor;
         at = at->GetNumberOfParents() > 0 ? at->GetParent(0) : nullptr)
    {
        if (const auto* scale = dynamic_cast<const Vesk::Graph::IScale*>(at))
        {
            Matrix scaling;
            scaling.SetScaleComponent(scale->GetScaleFactor());
            out = scaling * out;
        }
        if (const auto* transform = dynamic_cast<const Vesk::Graph::ITransform*>(at))
        {
            out = transform->GetTransform() * out;
        }
    }
    return out;
}

void VeskLogic::SetDocumentData(void*, CKesData* data)
{
    documentData = data;
}

bool VeskLogic::AreGraphNodesValid() const
{
    const Vesk::SharedPointer<Vesk::Logic::IProcessor> processor = GetProcessor();
    return processor && processor->AreGraphNodesValid();
}
