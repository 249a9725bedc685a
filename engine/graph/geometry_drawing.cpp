#include "engine/graph/geometry_drawing.h"

#include "engine/graph/i_camera.h"
#include "engine/graph/i_drawable.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_parameters.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_texture.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"

#include <array>

namespace Vesk::Graph
{
namespace
{
constexpr UInt32 kMaxLights = 8;

Video::IConstants* ParametersObject(IProcessOutputTracker* tracker, SInt32 slot)
{
    const IParameters* parameters = slot < 0 ? nullptr : tracker->GetParameters(slot);
    if (parameters == nullptr || parameters->GetNumberOfParametersObjects() == 0)
    {
        return nullptr;
    }
    return dynamic_cast<Video::IConstants*>(parameters->GetParametersObject(0, 0));
}

void ApplyTextures(IProcessOutputTracker* tracker, Video::IRenderer* renderer, const SInt32* slots)
{
    for (UInt32 unit = 0; unit < IDrawable::kNumberOfTextureUnits; ++unit)
    {
        const SInt32 slot = slots == nullptr ? -1 : slots[unit];
        const ITexture* texture = slot < 0 ? nullptr : tracker->GetTexture(slot, static_cast<SInt32>(unit));
        renderer->SetTexture(texture == nullptr ? nullptr : texture->GetTextureObject(0, 0), unit);
    }
}

void ApplyLights(IProcessOutputTracker* tracker, Video::IRenderer* renderer, SInt32 unit, UInt32 maxLights)
{
    std::array<Video::ILight*, kMaxLights> lights{};
    UInt32 count = 0;
    const ILight* light = unit < 0 ? nullptr : tracker->GetLight(unit);
    if (light != nullptr)
    {
        const UInt32 limit = maxLights < kMaxLights ? maxLights : kMaxLights;
        for (UInt32 i = 0; i < light->GetNumberOfLightObjects() && count < limit; ++i)
        {
            if (Video::ILight* object = light->GetLightObject(i); object != nullptr)
            {
                lights[count++] = object;
            }
        }
    }
    renderer->SetLights(lights.data(), count);
}
} // namespace

UInt32 DrawGeometry(IProcessOutputTracker* tracker, const DrawSlots& slots, const Math::Matrix<Float>& world,
                    Video::IVertices* vertices, Video::IIndices* indices)
{
    Video::IRenderer* renderer = tracker->GetVideoRenderer();
    const IMaterial* material = slots.mMaterial < 0 ? nullptr : tracker->GetMaterial(slots.mMaterial);
    if (renderer == nullptr || material == nullptr || vertices == nullptr)
    {
        return 0;
    }
    UInt32 draws = 0;
    const UInt32 objects = material->GetNumberOfMaterialObjects(0);
    for (UInt32 i = 0; i < objects; ++i)
    {
        Video::IMaterial* object = material->GetMaterialObject(i);
        const SInt32 cameraSlot = material->GetCameraSlot(i);
        const ICamera* camera = cameraSlot < 0 ? nullptr : tracker->GetCamera(cameraSlot);
        if (object == nullptr || camera == nullptr)
        {
            continue;
        }
        const SInt32 layer = material->GetLayerOffset(i) + tracker->GetLayer();
        renderer->SetLayer(layer < 0 ? 0u : static_cast<UInt32>(layer));
        renderer->SetTransform(&world, tracker->GetDepthOrder());
        renderer->SetMaterial(object);
        renderer->SetConstants(ParametersObject(tracker, slots.mParameters));
        ApplyTextures(tracker, renderer, slots.mTextures);
        ApplyLights(tracker, renderer, material->GetLightStageUnit(i),
                    material->ClampNumberOfLightStages(i, slots.mMaxLightStages));
        // A group camera draws the geometry once through each of its members' cameras.
        for (UInt32 c = 0; c < camera->GetNumberOfCameraObjects(); ++c)
        {
            if (Video::ICamera* view = camera->GetCameraObject(c); view != nullptr)
            {
                renderer->SetCamera(view);
                renderer->PushVertices(vertices, indices);
                ++draws;
            }
        }
    }
    return draws;
}
} // namespace Vesk::Graph
