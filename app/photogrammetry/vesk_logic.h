// ObjViewer::VeskLogic: the logic processor of the photogrammetry import view's engine. It binds the nodes of the
// OBJ viewer's main package at Init and, on every logic step, orbits the camera with the mouse, places the imported
// mesh, the vehicle frame, the wheel cylinders, the ruler or coordinate axes and the three measuring points, picks
// points on the depth render with the right mouse button and keeps the three-point solution current. The import
// dialog, the control panel and the view call the setters between frames.
//
// Ownership: VeskMain creates and deletes it. It owns the shown mesh, the texture surface and its video stream and
// the mesh's geometry node (destroyed through `graphRoot`); the scene node references hold one reference each.
//
// Threads: everything runs on the UI thread, where the engine also runs the logic (logic thread mode 2).
#pragma once

#include "app/photogrammetry/model_placement.h"
#include "app/photogrammetry/obj_package_builder.h"
#include "app/photogrammetry/three_point_solver.h"
#include "engine/base/array.h"
#include "engine/base/matrix.h"
#include "engine/base/string.h"
#include "engine/base/vector.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_constant_buffer_parameters.h"
#include "engine/graph/i_cube_geometry.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_plane_geometry.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_switch.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/i_transform.h"
#include "engine/graph/i_uniform.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/logic/base_processor.h"
#include "engine/logic/graph_node.h"

#include <memory>
#include <string>

namespace Vesk::Graph
{
class IRoot;
}
namespace Vesk::Resource
{
class ObjResource;
}

namespace ObjViewer
{
class VeskLogic : public Vesk::Logic::BaseProcessor, public ISketchImages
{
public:
    using Matrix = Vesk::Math::Matrix<float>;
    using Vector = Vesk::Math::Vector<float>;
    template <class T> using Node = Vesk::Logic::GraphNodeT<T>;

    // Measuring point i: the cross at the picked point and the connector to its solved position.
    struct PointMarker
    {
        Node<Vesk::Graph::INode> cross;
        Node<Vesk::Graph::ITransform> crossPosition;
        Node<Vesk::Graph::IScale> crossScale;
        Node<Vesk::Graph::INode> connector;
        Node<Vesk::Graph::INode> connectorGeometry;
    };

    // A copy of a render target's pixels: BGRA, `pitch` bytes per row, rows in the target's own order (row 0 is the
    // bottom of the picture, as GL draws into a texture).
    struct ReadBack
    {
        Vesk::UInt32 width = 0;
        Vesk::UInt32 height = 0;
        Vesk::UInt32 pitch = 0;
        Vesk::Array<Vesk::UInt8> pixels;
    };

    explicit VeskLogic(Vesk::Logic::IFactory* logicFactory);
    ~VeskLogic() override;

    Vesk::Bool OnInit(const Vesk::Logic::IState* state) override;
    Vesk::Bool OnDeInit(const Vesk::Logic::IState* state) override;
    void OnProcessTick(const Vesk::Logic::IState* state) override;
    void OnFinishTick(const Vesk::Logic::IState*) override {}

    // "_Dimensions_" and the name with every byte that is no ASCII letter or digit as "_"; true unless empty.
    virtual bool SetModelName(const Vesk::String& name);
    // Loads the texture shown on the mesh (an empty name only drops the old one); an unreadable file leaves the
    // mesh untextured. Always true.
    virtual bool SetImageFile(const Vesk::String& name);
    // Shows the mesh (null only drops the old one), centred and brought to the standard size of the mode; the
    // logic owns it from now on. Always true.
    virtual bool SetMesh(Vesk::Resource::ObjResource* mesh);
    // Cuts the wheel arches out of the mesh around the two wheel cylinders; false without a mesh geometry or when
    // the graph refuses to take the geometry down or up again.
    virtual bool CutWheelCylinders();

    virtual float GetCameraElevation() const { return cameraElevation; }
    virtual float GetCameraAzimuth() const { return cameraAzimuth; }
    virtual float GetCameraDistance() const { return cameraDistance; }
    virtual float GetZoomStep() const { return zoomStep; }

    virtual void SetRenderSize(unsigned int size) { renderSize = size; }
    // The camera limits of the mode: a vehicle or an accident sketch.
    virtual void SetVehicleMode(bool vehicle);
    virtual void SetAxisMode(bool axes) { axisMode = axes; }
    virtual void SetOrthographic(bool on) { orthographic = on; }
    // Degrees; the elevation stays within -90 .. -0.01, the distance within the mode's limits.
    virtual void SetCameraElevation(float degrees);
    virtual void SetCameraAzimuth(float degrees) { cameraAzimuth = degrees; }
    virtual void SetCameraDistance(float distance);
    // Document axes (x, y, z up) in, engine axes (x, z, -y) kept; rotations in degrees, scales in percent of the
    // normalising scale.
    virtual void SetModelRotationX(float degrees);
    virtual void SetModelRotationY(float degrees);
    virtual void SetModelRotationZ(float degrees);
    virtual void SetModelOffsetX(float x) { modelOffsetX = x; }
    virtual void SetModelOffsetY(float y) { modelOffsetZ = -y; }
    virtual void SetModelOffsetZ(float z) { modelOffsetY = z; }
    virtual void SetModelScaleX(float percent);
    virtual void SetModelScaleY(float percent);
    virtual void SetModelScaleZ(float percent);
    virtual void SetVehicleLength(float length) { vehicleLength = length; }
    virtual void SetVehicleHeight(float height) { vehicleHeight = height; }
    virtual void SetVehicleWidth(float width) { vehicleWidth = width; }
    virtual void SetDimensionsVisible(bool visible) { dimensionsVisible = visible; }
    // Axle 0 (front) or 1 (rear); the position is measured backwards from the front end.
    virtual void SetWheelPosition(int axle, float position);
    virtual void SetWheelRadius(int axle, float radius);
    virtual void SetCylindersVisible(bool visible) { cylindersVisible = visible; }
    virtual void SetRulerRotationX(float degrees);
    virtual void SetRulerRotationY(float degrees);
    virtual void SetRulerRotationZ(float degrees);
    virtual void SetRulerOffsetX(float x) { rulerOffsetX = x; }
    virtual void SetRulerOffsetY(float y) { rulerOffsetZ = -y; }
    virtual void SetRulerOffsetZ(float z) { rulerOffsetY = z; }
    virtual void SetRulerLength(float length) { rulerLength = length; }
    virtual void SetFloorPlateHeight(float height) { floorPlateHeight = height; }
    // A sketch shows its top view for the next two steps; a vehicle has none.
    virtual void StartRender();
    virtual bool IsRenderDone() const { return renderCountdown <= 0; }
    // The point (0 to 2, -1 none) that the next right click sets.
    virtual void SetPickIndex(int index);
    virtual int GetPickIndex() const { return pickIndex; }
    // True once after a point was picked.
    virtual bool TakePointPicked();
    // The picked point i after the model display matrix, and as picked in model space.
    virtual Vector GetDisplayPoint(int i) const;
    virtual Vector GetPickedPoint(int i) const;
    // The k-th point of the last solution: 0 the reference, 1 and 2 the others.
    virtual Vector GetSolvedPoint(int k) const;
    virtual bool ArePointsSolved() const { return solver.ArePointsSolved(); }
    virtual void ClearPoint(int i);
    virtual void SetReferencePoint(int reference) { referencePoint = reference; }
    virtual void SetPointAngle(int i, float degrees);
    virtual void SetCrop(float left, float top, float right, float bottom);
    virtual void ReleaseImage();
    virtual void ReleaseMesh();
    // The placement of the mesh as the nodes show it: "/object_transform" times the scale of "/object_scale".
    virtual Matrix GetModelDisplayMatrix() const;
    virtual Matrix GetModelMatrix() const { return GetPlacement().GetModelMatrix(); }
    virtual void GetModelBounds(Vector& minimum, Vector& maximum) const;
    virtual float GetModelLift() const { return GetPlacement().GetModelLift(); }
    virtual void HideSolvedMarker(int i);
    // Connector i from point j through point i to i's solved position.
    virtual void ShowSolvedMarker(int i, int j);
    virtual void SolvePoints(int reference, int i, int j);
    virtual void InvalidateSolvedPoints() { solver.InvalidateSolvedPoints(); }

    // The depth (0 .. 1) packed into the pixel at column, row of the target: red + green / 255 + blue / 255^2 +
    // alpha / 255^3, over 255. 0 when the target cannot be read or the pixel lies outside it.
    virtual double ReadDepth(Vesk::Graph::ITexture* target, Vesk::UInt32 column, Vesk::UInt32 row);
    static double DecodeDepth(const ReadBack& readBack, Vesk::UInt32 column, Vesk::UInt32 row);
    // Whether any pixel holds a depth nearer than the far plane (the cleared picture is white: every byte 255).
    static bool HoldsAnyDepth(const ReadBack& readBack);
    // The target's pixels as they are now; null when it has no video texture yet or cannot be read. The context of
    // the engine's renderer must be current on the calling thread (the logic runs inside the host's frame).
    static std::unique_ptr<ReadBack> CreateReadBack(Vesk::Graph::ITexture* target);
    // The model-space point under the mouse (engine units, -1 .. 1) at the depth d (0 near plane, 1 far plane) of
    // the current depth camera, whose picture is width x height pixels.
    virtual Vector UnprojectPick(float x, float y, double d, Vesk::UInt32 width, Vesk::UInt32 height) const;

    // The export: the package builder's operations on the shown mesh and texture, the mode, the model name as
    // package ID, the floor plate and the placement. Folders are "<B>.veskres".
    virtual bool BuildPackage(const std::string& folder);
    virtual bool ConvertPackage(const std::string& folder);
    virtual bool DeletePackageFolder(const std::string& folder);
    virtual bool SaveFile(const std::string& folder, const std::string& name, const std::string& text) const;
    virtual std::string GetStaticGraphXml() const;
    virtual std::string GetInstanceGraphXml() const;
    virtual std::string GetModelGraphXml() const;
    virtual std::string GetPackageXml() const;
    // Writes the target's picture upright as "<B>.<name>.png" with alpha or "<B>.<name>.jpg" (quality 90) without,
    // cut to the crop fractions when cropped. False when the target cannot be read or the file not written.
    virtual bool WriteImage(const std::string& folder, const std::string& name, Vesk::Graph::ITexture* target,
                            bool withAlpha, bool cropped);
    // The top view's colour picture, whole and without alpha.
    virtual bool WriteColorImage(const std::string& folder, const std::string& name);
    // "<B>.info.txt": the thirteen numbers that place the top view.
    bool WriteInfoFile(const std::string& folder) override;
    bool WriteColorTopView(const std::string& folder) override;
    bool WriteDepthTopView(const std::string& folder) override;
    std::string GetInfoText() const;
    // The read-back's window of the crop fractions (null: the whole picture) with its rows turned upright, as RGB or
    // RGBA; null when the window is empty.
    static std::unique_ptr<Vesk::IVideoSurface> MakeImage(const ReadBack& readBack, const float* cropFractions,
                                                          bool withAlpha);

    // The model's placement from the members: rotation, offset (x, height, z), scale and the mesh's box.
    ModelPlacement GetPlacement() const;

    // Members in the order of the data model; the values are those after construction.
    Vesk::Graph::IRoot* graphRoot = nullptr;
    Node<Vesk::Graph::INode> vehicleNodes;
    Node<Vesk::Graph::INode> terrainNodes;
    Node<Vesk::Graph::INode> terrainTopView;
    Node<Vesk::Graph::ICamera> perspectiveCamera;
    Node<Vesk::Graph::ICamera> orthographicCamera;
    Node<Vesk::Graph::ICamera> depthPerspectiveCamera;
    Node<Vesk::Graph::ICamera> depthOrthographicCamera;
    Node<Vesk::Graph::ITransform> cameraRotX;
    Node<Vesk::Graph::ITransform> cameraRotY;
    Node<Vesk::Graph::ITransform> cameraDistanceTransform;
    Node<Vesk::Graph::ISwitch> cameraProjectionSwitch;
    Node<Vesk::Graph::ISwitch> depthCameraProjectionSwitch;
    Node<Vesk::Graph::ITexture> depthTexture;
    Node<Vesk::Graph::IConstantBufferParameters> depthOutputParameters;
    Node<Vesk::Graph::ITransform> objectTransform;
    Node<Vesk::Graph::IScale> objectScale;
    Node<Vesk::Graph::ITransform> objectCenter;
    Node<Vesk::Graph::INode> objectContainer;
    Node<Vesk::Graph::ITexture> texture;
    Node<Vesk::Graph::ICubeGeometry> vehicleFrameBack;
    Node<Vesk::Graph::ICubeGeometry> vehicleFrameFront;
    Node<Vesk::Graph::IPlaneGeometry> baseFrame;
    Node<Vesk::Graph::INode> wheelCylinders;
    Node<Vesk::Graph::ITransform> wheelCylinder[2];
    Node<Vesk::Graph::ISwitch> markerSwitch;
    Node<Vesk::Graph::ITransform> markerTransform;
    Node<Vesk::Graph::IScale> markerScale;
    Node<Vesk::Graph::IScale> coordScale;
    Node<Vesk::Graph::IScale> arrowScale;
    Node<Vesk::Graph::ITransform> colorFramebufferPosition;
    Node<Vesk::Graph::IScale> colorFramebufferScale;
    Node<Vesk::Graph::ITexture> colorFramebufferTexture;
    Node<Vesk::Graph::ITransform> depthFramebufferPosition;
    Node<Vesk::Graph::IScale> depthFramebufferScale;
    Node<Vesk::Graph::ITexture> depthFramebufferTexture;
    PointMarker markers[3];
    Vesk::Graph::IFloatUniform* uNear = nullptr;
    Vesk::Graph::IFloatUniform* uFar = nullptr;
    Vesk::String modelName;
    Vesk::Resource::ObjResource* mesh = nullptr;
    Vesk::String imageFile;
    Vesk::IVideoSurface* imageSurface = nullptr;
    Vesk::IVideoStream* imageStream = nullptr;
    // What "/texture" shows while no image is loaded: one white pixel, so that an untextured mesh shows lit white.
    std::unique_ptr<Vesk::IVideoSurface> blankSurface;
    std::unique_ptr<Vesk::IVideoStream> blankStream;
    Vesk::Graph::INode* meshGeometry = nullptr;
    Vector boundsMin{Vector::kZero};
    Vector boundsMax{Vector::kZero};
    Vector boundsCenter{Vector::kZero};
    Vector boundsSize{Vector::kZero};
    unsigned int renderSize = 4096;
    bool vehicleMode = false;
    bool axisMode = false;
    bool orthographic = false;
    float defaultDistance = 800;
    float minDistance = 100;
    float maxDistance = 2000;
    float zoomStep = 1.0f;
    float normalizingScale = 1.0f;
    float floorPlateHeight = 25.0f;
    float lastMouseX = 0;
    float lastMouseY = 0;
    float cameraElevation = -10.0f;
    float cameraAzimuth = 0;
    float cameraDistance = 0;
    float negCenterX = 0, negCenterY = 0, negCenterZ = 0;
    float modelOffsetX = 0, modelOffsetY = 0, modelOffsetZ = 0;
    float modelRotationX = 0, modelRotationY = 0, modelRotationZ = 0;
    float modelScaleX = 1.0f, modelScaleY = 1.0f, modelScaleZ = 1.0f;
    float rulerOffsetX = 0, rulerOffsetY = 0, rulerOffsetZ = 0;
    float rulerRotationX = 0, rulerRotationY = 0, rulerRotationZ = 0;
    float rulerLength = 1.0f;
    float vehicleLength = 420, vehicleHeight = 180, vehicleWidth = 100;
    bool dimensionsVisible = true;
    float wheelPosition[2] = {0, 0};
    float wheelRadius[2] = {0, 0};
    bool cylindersVisible = false;
    float infoScale = 1.0f;
    float infoOffsetX = 0, infoOffsetY = 0;
    Vector infoBoxSize{Vector::kZero};
    float crop[4] = {0, 0, 0, 0};
    int renderCountdown = 0;
    int pickIndex = -1;
    bool pointPicked = false;
    // A right click waits here, at its mouse position, until a frame whose depth picture shows the model reads it:
    // in the first frames after the model is set the depth pass may not have drawn it yet.
    bool pickPending = false;
    float pendingPickX = 0, pendingPickY = 0;
    int pickFramesLeft = 0;
    int referencePoint = -1;
    bool pointSet[3] = {false, false, false};
    float pointAngles[3] = {0, 0, 0};
    // The picked points, their angles and the last solution.
    ThreePointSolver solver;

private:
    void ResolveSceneNodes();
    void BindDepthRange();
    void TakeMouse(const Vesk::Logic::IState* state);
    void ShowModeNodes();
    void PlaceCameras();
    void PlaceModel();
    void PlaceVehicleFrame();
    void PlaceWheelCylinders();
    void PlaceRuler();
    void PlaceTopView();
    void PickPoint(const Vesk::Logic::IState* state);
    void PlaceCrosses();
    void UpdateSolution();
    Vesk::Graph::ICamera* CurrentDepthCamera() const;
    bool AttachMeshGeometry();
    // Hands "/texture" the loaded image's stream, or the blank one without an image.
    void ShowTexture();
    PackageBuilder MakeBuilder();
    PackageBuilder MakeBuilder() const;
};

// The world transform of a node: the transforms and scales from it up through first parents.
VeskLogic::Matrix WorldTransform(Vesk::Graph::INode* node);
// The vector as a point (w 1), so that matrices move it.
VeskLogic::Vector AsPoint(const VeskLogic::Vector& v);
// Shows or hides a node (active and visible together); nothing for a null node.
void SetShown(Vesk::Graph::INode* node, bool shown);
} // namespace ObjViewer
