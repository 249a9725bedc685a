// ObjViewer::VeskLogic's logic callbacks: binding the viewer's nodes at Init, releasing mesh and texture at DeInit,
// and the per-step work that applies the camera, the model placement, the vehicle frame, the ruler, the top view
// and the measuring points to the nodes.
#include "app/photogrammetry/vesk_logic.h"

#include "app/photogrammetry/angle_units.h"
#include "engine/core/i_graph_root.h"
#include "engine/logic/i_device_handler.h"
#include "engine/logic/i_state.h"

#include <cmath>

namespace ObjViewer
{
namespace
{
constexpr Vesk::UInt32 kLeftButton = 0;
// Raw key codes of the left and right Control keys.
constexpr Vesk::UInt32 kLeftControl = 29;
constexpr Vesk::UInt32 kRightControl = 157;
// Degrees of camera turn and distance units of zoom per unit of mouse travel (the view spans -1 .. 1).
constexpr float kTurnPerMouseUnit = 50.0f;
constexpr float kZoomPerMouseUnit = 200.0f;
// Crosses keep their size on screen: their scale is the distance to the camera over this.
constexpr float kCrossScreenDivisor = 3000.0f;

template <class T> void Bind(Vesk::Graph::IRoot* root, Vesk::Logic::GraphNodeT<T>& node, const char* path)
{
    node.GetReference(root, Vesk::String(path));
}

Vesk::Graph::INode* NodeOf(Vesk::Graph::INode* node)
{
    return node;
}

template <class T> Vesk::Graph::INode* NodeOf(T* node)
{
    return node != nullptr ? node->GetNodeInterface() : nullptr;
}

template <class T> void Show(const Vesk::Logic::GraphNodeT<T>& node, bool shown)
{
    SetShown(NodeOf(node.GetNode()), shown);
}

Vesk::Graph::IScale* ScaleOf(Vesk::Graph::ITransform* transform)
{
    return dynamic_cast<Vesk::Graph::IScale*>(transform->GetNodeInterface());
}

} // namespace

VeskLogic::Matrix WorldTransform(Vesk::Graph::INode* node)
{
    VeskLogic::Matrix world;
    for (Vesk::Graph::INode* at = node; at != nullptr; at = at->GetNumberOfParents() > 0 ? at->GetParent(0) : nullptr)
    {
        if (const auto* scale = dynamic_cast<const Vesk::Graph::IScale*>(at))
        {
            VeskLogic::Matrix scaling;
            scaling.SetScaleComponent(scale->GetScaleFactor());
            world = scaling * world;
        }
        if (const auto* transform = dynamic_cast<const Vesk::Graph::ITransform*>(at))
        {
            world = transform->GetTransform() * world;
        }
    }
    return world;
}

Vesk::Bool VeskLogic::OnInit(const Vesk::Logic::IState* state)
{
    graphRoot = state->GetGraphRoot();
    ResolveSceneNodes();
    Show(terrainTopView, false);
    BindDepthRange();
    ShowTexture();
    // Unlike a package without one of these nodes, a processor whose nodes are all bound is safe to step.
    const Vesk::SharedPointer<Vesk::Logic::IProcessor> processor = GetProcessor();
    return !processor || processor->AreGraphNodesValid();
}

void VeskLogic::ResolveSceneNodes()
{
    Bind(graphRoot, vehicleNodes, "/vehicle_nodes");
    Bind(graphRoot, terrainNodes, "/terrain_nodes");
    Bind(graphRoot, terrainTopView, "/terrain_topview");
    Bind(graphRoot, perspectiveCamera, "/perspective_camera");
    Bind(graphRoot, orthographicCamera, "/orthographic_camera");
    Bind(graphRoot, depthPerspectiveCamera, "/depth_perspective_camera");
    Bind(graphRoot, depthOrthographicCamera, "/depth_orthographic_camera");
    Bind(graphRoot, cameraRotX, "/camera_rot_x");
    Bind(graphRoot, cameraRotY, "/camera_rot_y");
    Bind(graphRoot, cameraDistanceTransform, "/camera_distance");
    Bind(graphRoot, cameraProjectionSwitch, "/camera_projection_switch");
    Bind(graphRoot, depthCameraProjectionSwitch, "/depth_camera_projection_switch");
    Bind(graphRoot, depthTexture, "/depth_tex");
    Bind(graphRoot, depthOutputParameters, "/depth_output_parameters");
    Bind(graphRoot, objectTransform, "/object_transform");
    Bind(graphRoot, objectScale, "/object_scale");
    Bind(graphRoot, objectCenter, "/object_center");
    Bind(graphRoot, objectContainer, "/object_container");
    Bind(graphRoot, texture, "/texture");
    Bind(graphRoot, vehicleFrameBack, "/vehicle_frame_back");
    Bind(graphRoot, vehicleFrameFront, "/vehicle_frame_front");
    Bind(graphRoot, baseFrame, "/base_frame");
    Bind(graphRoot, wheelCylinders, "/wheel_cylinders");
    Bind(graphRoot, wheelCylinder[0], "/front_wheel_cylinder");
    Bind(graphRoot, wheelCylinder[1], "/rear_wheel_cylinder");
    Bind(graphRoot, markerSwitch, "/marker_switch");
    Bind(graphRoot, markerTransform, "/marker_transform");
    Bind(graphRoot, markerScale, "/marker_scale");
    Bind(graphRoot, coordScale, "/coord_scale");
    Bind(graphRoot, arrowScale, "/arrow_scale");
    Bind(graphRoot, colorFramebufferPosition, "/color_framebuffer/position");
    Bind(graphRoot, colorFramebufferScale, "/color_framebuffer/scale");
    Bind(graphRoot, colorFramebufferTexture, "/color_framebuffer/tex");
    Bind(graphRoot, depthFramebufferPosition, "/depth_framebuffer/position");
    Bind(graphRoot, depthFramebufferScale, "/depth_framebuffer/scale");
    Bind(graphRoot, depthFramebufferTexture, "/depth_framebuffer/tex");
    for (int i = 0; i < 3; ++i)
    {
        const std::string cross = "/cross_" + std::to_string(i);
        const std::string connector = "/connector_" + std::to_string(i);
        Bind(graphRoot, markers[i].cross, cross.c_str());
        Bind(graphRoot, markers[i].crossPosition, (cross + "/position").c_str());
        Bind(graphRoot, markers[i].crossScale, (cross + "/scale").c_str());
        Bind(graphRoot, markers[i].connector, connector.c_str());
        Bind(graphRoot, markers[i].connectorGeometry, (connector + "/geom").c_str());
    }
    // The wheel cylinders are scaled and moved through the same node.
    for (auto& cylinder : wheelCylinder)
    {
        if (cylinder.IsValid() && ScaleOf(cylinder.GetNode()) == nullptr)
        {
            cylinder.ReleaseNode();
        }
    }
    const Vesk::SharedPointer<Vesk::Logic::IProcessor> processor = GetProcessor();
    if (!processor)
    {
        return;
    }
    auto observe = [&](auto& node)
    { processor->AddGraphNode(Vesk::SharedPointer<Vesk::Logic::IObservableNode>(node.GetObservable())); };
    observe(vehicleNodes), observe(terrainNodes), observe(terrainTopView), observe(perspectiveCamera);
    observe(orthographicCamera), observe(depthPerspectiveCamera), observe(depthOrthographicCamera);
    observe(cameraRotX), observe(cameraRotY), observe(cameraDistanceTransform), observe(cameraProjectionSwitch);
    observe(depthCameraProjectionSwitch), observe(depthTexture), observe(depthOutputParameters);
    observe(objectTransform), observe(objectScale), observe(objectCenter), observe(objectContainer), observe(texture);
    observe(vehicleFrameBack), observe(vehicleFrameFront), observe(baseFrame), observe(wheelCylinders);
    observe(wheelCylinder[0]), observe(wheelCylinder[1]), observe(markerSwitch), observe(markerTransform);
    observe(markerScale), observe(coordScale), observe(arrowScale), observe(colorFramebufferPosition);
    observe(colorFramebufferScale), observe(colorFramebufferTexture), observe(depthFramebufferPosition);
    observe(depthFramebufferScale), observe(depthFramebufferTexture);
    for (PointMarker& marker : markers)
    {
        observe(marker.cross), observe(marker.crossPosition), observe(marker.crossScale);
        observe(marker.connector), observe(marker.connectorGeometry);
    }
}

void VeskLogic::BindDepthRange()
{
    Vesk::Graph::IConstantBufferParameters* parameters = depthOutputParameters.GetNode();
    if (parameters == nullptr)
    {
        return;
    }
    const Vesk::SInt32 index = parameters->FindConstantBuffer(Vesk::String("cbDepthRange"));
    Vesk::Graph::IConstantBuffer* buffer = index >= 0 ? parameters->GetConstantBuffer(index) : nullptr;
    if (buffer == nullptr)
    {
        return;
    }
    uNear = buffer->GetFloatUniform(buffer->FindUniform(Vesk::String("uNear")));
    uFar = buffer->GetFloatUniform(buffer->FindUniform(Vesk::String("uFar")));
}

Vesk::Bool VeskLogic::OnDeInit(const Vesk::Logic::IState*)
{
    ReleaseImage();
    ReleaseMesh();
    // The texture node may outlive the logic, whose blank stream it shows.
    if (texture.IsValid())
    {
        texture.GetNode()->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, nullptr);
    }
    return true;
}

// The engine steps only a processor whose Init succeeded, so every node is bound here.
void VeskLogic::OnProcessTick(const Vesk::Logic::IState* state)
{
    if (renderCountdown > 0)
    {
        --renderCountdown;
        Show(terrainTopView, renderCountdown > 0);
    }
    TakeMouse(state);
    for (Vesk::Graph::ITexture* target : {colorFramebufferTexture.GetNode(), depthFramebufferTexture.GetNode()})
    {
        if (target->GetSizeX() != renderSize)
        {
            target->SetSize(renderSize, renderSize);
        }
    }
    ShowModeNodes();
    PlaceCameras();
    PlaceModel();
    PlaceVehicleFrame();
    PlaceWheelCylinders();
    PlaceRuler();
    PlaceTopView();
    PickPoint(state);
    PlaceCrosses();
    UpdateSolution();
}

void VeskLogic::TakeMouse(const Vesk::Logic::IState* state)
{
    Vesk::Logic::IDeviceHandler* devices = state->GetDeviceHandler();
    float x = 0;
    float y = 0;
    if (devices == nullptr || !devices->GetMousePosition(x, y))
    {
        return;
    }
    if (devices->WasMouseButtonPressed(kLeftButton))
    {
        lastMouseX = x;
        lastMouseY = y;
        return;
    }
    if (!devices->IsMouseButtonDown(kLeftButton) || devices->WasMouseButtonReleased(kLeftButton))
    {
        return;
    }
    const float dx = x - lastMouseX;
    const float dy = y - lastMouseY;
    lastMouseX = x;
    lastMouseY = y;
    if (devices->IsRawKeyDown(kLeftControl) || devices->IsRawKeyDown(kRightControl))
    {
        SetCameraDistance(GetCameraDistance() + zoomStep * kZoomPerMouseUnit * dy);
        return;
    }
    SetCameraElevation(GetCameraElevation() + dy * kTurnPerMouseUnit);
    SetCameraAzimuth(GetCameraAzimuth() - dx * kTurnPerMouseUnit);
}

void VeskLogic::ShowModeNodes()
{
    Show(vehicleNodes, vehicleMode);
    Show(terrainNodes, !vehicleMode);
    markerSwitch.GetNode()->SetIndex(axisMode ? 1 : 0);
}

Vesk::Graph::ICamera* VeskLogic::CurrentDepthCamera() const
{
    return orthographic ? depthOrthographicCamera.GetNode() : depthPerspectiveCamera.GetNode();
}

void VeskLogic::PlaceCameras()
{
    orthographicCamera.GetNode()->SetFieldOfViewX(cameraDistance);
    depthOrthographicCamera.GetNode()->SetFieldOfViewX(cameraDistance);
    cameraProjectionSwitch.GetNode()->SetIndex(orthographic ? 1 : 0);
    depthCameraProjectionSwitch.GetNode()->SetIndex(orthographic ? 1 : 0);
    if (uNear != nullptr && uFar != nullptr)
    {
        uNear->SetValue(CurrentDepthCamera()->GetNearPlane());
        uFar->SetValue(CurrentDepthCamera()->GetFarPlane());
    }
    cameraRotX.GetNode()->SetRotation(cameraElevation * kFloatRadiansPerDegree, 0.0f, 0.0f);
    cameraRotY.GetNode()->SetRotation(0.0f, cameraAzimuth * kFloatRadiansPerDegree, 0.0f);
    cameraDistanceTransform.GetNode()->SetPosition(0.0f, 0.0f, cameraDistance);
}

void VeskLogic::PlaceModel()
{
    objectTransform.GetNode()->SetPosition(modelOffsetX, GetModelLift(), modelOffsetZ);
    objectTransform.GetNode()->SetRotation(modelRotationX, modelRotationY, modelRotationZ, 0);
    objectScale.GetNode()->SetScaleFactor(modelScaleX, modelScaleY, modelScaleZ);
}

void VeskLogic::PlaceVehicleFrame()
{
    Show(vehicleFrameBack, dimensionsVisible);
    vehicleFrameBack.GetNode()->SetScaleFactor(-vehicleLength, vehicleHeight + 10.0f, vehicleWidth);
    vehicleFrameBack.GetNode()->GetTransformInterface()->SetPosition(0.0f, vehicleHeight / 2.0f - 5.0f, 0.0f);
    Show(vehicleFrameFront, dimensionsVisible);
    vehicleFrameFront.GetNode()->SetScaleFactor(vehicleLength, vehicleHeight, vehicleWidth);
    vehicleFrameFront.GetNode()->GetTransformInterface()->SetPosition(0.0f, vehicleHeight / 2.0f, 0.0f);
    Show(baseFrame, dimensionsVisible);
    baseFrame.GetNode()->SetScaleFactor(vehicleLength, vehicleWidth, 1.0f);
    baseFrame.GetNode()->GetTransformInterface()->SetPosition(0.0f, floorPlateHeight, 0.0f);
}

void VeskLogic::PlaceWheelCylinders()
{
    Show(wheelCylinders, cylindersVisible);
    for (int axle = 0; axle < 2; ++axle)
    {
        Vesk::Graph::ITransform* cylinder = wheelCylinder[axle].GetNode();
        ScaleOf(cylinder)->SetScaleFactor(wheelRadius[axle], wheelRadius[axle], vehicleWidth + 100.0f);
        cylinder->SetPosition(vehicleLength / 2.0f - wheelPosition[axle], wheelRadius[axle], 0.0f);
    }
}

void VeskLogic::PlaceRuler()
{
    markerTransform.GetNode()->SetPosition(rulerOffsetX, rulerOffsetY, rulerOffsetZ);
    markerTransform.GetNode()->SetRotation(rulerRotationX, rulerRotationY, rulerRotationZ, 0);
    markerScale.GetNode()->SetScaleFactorX(rulerLength);
    coordScale.GetNode()->SetScaleFactor(rulerLength);
    const float arrow = 1000.0f / std::sqrt(10.0f * rulerLength);
    arrowScale.GetNode()->SetScaleFactor(arrow, arrow, 1000.0f);
}

void VeskLogic::PlaceTopView()
{
    Vector minimum(Vector::kZero);
    Vector maximum(Vector::kZero);
    GetModelBounds(minimum, maximum);
    const Vector extent = maximum - minimum;
    const float largest = std::fmax(extent.x, std::fmax(extent.y, extent.z));
    // A model without extent (none, or a perfectly flat sketch) keeps finite scales: its heights are all 0.
    const float unit = largest > 0.0f ? 1.0f / largest : 1.0f;
    const float height = std::fabs(extent.y) * 100.0f;
    const float lift = GetModelLift();
    colorFramebufferScale.GetNode()->SetScaleFactor(unit, unit, unit);
    colorFramebufferPosition.GetNode()->SetPosition(-modelOffsetX, -lift, -modelOffsetZ);
    depthFramebufferScale.GetNode()->SetScaleFactor(unit, height > 0.0f ? 255.0f / height : 1.0f, unit);
    depthFramebufferPosition.GetNode()->SetPosition(-modelOffsetX, -modelOffsetY, -modelOffsetZ);
    infoOffsetX = modelOffsetX;
    infoOffsetY = modelOffsetZ;
    infoBoxSize = extent;
    infoScale = largest;
}

void VeskLogic::PlaceCrosses()
{
    const Matrix display = GetModelDisplayMatrix();
    for (int i = 0; i < 3; ++i)
    {
        PointMarker& marker = markers[i];
        Show(marker.cross, pointSet[i]);
        if (!pointSet[i])
        {
            continue;
        }
        const Vector shown = display * AsPoint(solver.GetPickedPoint(i));
        marker.crossPosition.GetNode()->SetPosition(shown.x, shown.y, shown.z);
        float scale = cameraDistance / kCrossScreenDivisor;
        if (!orthographic)
        {
            const Matrix view = WorldTransform(depthPerspectiveCamera.GetNode()->GetNodeInterface()).GetFullInverse();
            const Vector inView = view * shown;
            scale = inView.z / -kCrossScreenDivisor;
        }
        marker.crossScale.GetNode()->SetScaleFactor(scale);
    }
}

void VeskLogic::UpdateSolution()
{
    const bool allSet = pointSet[0] && pointSet[1] && pointSet[2];
    if (!allSet || referencePoint < 0 || referencePoint > 2)
    {
        InvalidateSolvedPoints();
        HideSolvedMarker(0);
        HideSolvedMarker(1);
        HideSolvedMarker(2);
        return;
    }
    // The reference and its two others, in the order the solver takes them.
    static constexpr int kOthers[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    const int r = referencePoint;
    SolvePoints(r, kOthers[r][0], kOthers[r][1]);
    for (int i = 0; i < 3; ++i)
    {
        if (i == r)
        {
            HideSolvedMarker(i);
        }
        else
        {
            ShowSolvedMarker(i, r);
        }
    }
}
} // namespace ObjViewer
