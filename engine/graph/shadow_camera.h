// Vesk::Graph::ShadowCamera: a camera for the shadow map of a light ("lightId") as seen for a camera ("cameraId"),
// with the placement and alignment modes of the map, an up vector, stabilisation and a sphere scale factor. How the
// shadow camera places itself from these is not specified anywhere: it reads them and resolves its targets at Init,
// and otherwise acts as the camera it is.
#pragma once

#include "engine/base/enums.h"
#include "engine/graph/camera.h"
#include "engine/graph/i_light.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class ShadowCamera : public Camera
{
public:
    explicit ShadowCamera(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    IGenericNodeTarget<ILight>* GetLightNodeTarget() { return &mLight; }
    IGenericNodeTarget<ICamera>* GetViewingCameraNodeTarget() { return &mCamera; }
    IEnums::ShadowMapPlacementMode GetPlacementMode() const { return mPlacementMode; }
    IEnums::ShadowMapAlignmentMode GetAlignmentMode() const { return mAlignmentMode; }
    const Math::Vector<Float>& GetUpVector() const { return mUp; }
    Bool IsStabilizationUsed() const { return mStabilization; }
    Float GetSphereScaleFactor() const { return mSphereScaleFactor; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    void SetDefaults();

    NodeTarget<ILight, 0> mLight;
    NodeTarget<ICamera, 0> mCamera;
    IEnums::ShadowMapPlacementMode mPlacementMode = IEnums::ShadowMapPlacementMode::DEFAULT;
    IEnums::ShadowMapAlignmentMode mAlignmentMode = IEnums::ShadowMapAlignmentMode::DEFAULT;
    Math::Vector<Float> mUp{0.0f, 1.0f, 0.0f, 0.0f};
    Bool mStabilization = true;
    Float mSphereScaleFactor = 1.0f;
};
} // namespace Vesk::Graph
