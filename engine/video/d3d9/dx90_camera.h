// Vesk::Video::Dx90::Camera, Light and Bone: the Direct3D 9 forms of the objects that carry per-frame transforms
// and lighting. Enabling one records it in the State (current camera, light of a unit, bone of a slot); a program
// then asks it to apply itself: the fixed-function program receives device transforms and lights, a shader program
// the engine's predefined uniforms.
//
// The camera also clears the buffers it is set to clear, and makes its rectangle (clamped to the view's) the scissor
// rectangle. Projections use the depth range -1 to 1; the camera maps it to Direct3D's 0 to 1 and flips Y while a
// frame buffer object is the target.
#pragma once

#include "engine/video/core/bone.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/light.h"
#include "engine/video/d3d9/renderer_context.h"
#include "platform/d3d/dx9_types.h"

namespace Vesk::Video::Dx90
{
// The D3DCOLOR of an engine colour: each channel times 255, rounded half away from zero and cut to its low 8 bits.
D3DCOLOR ToD3dColor(const Color& color);

// The matrix that maps the engine's depth range -1..1 to Direct3D's 0..1 (z' = 0.5 z + 0.5 w) and, for a frame
// buffer object target, flips Y.
Math::Matrix<Float> GetDepthRangeAdjustment(Bool flipY);

class Camera final : public Video::Camera
{
public:
    explicit Camera(IRenderer* renderer);

    // Record "Vesk::Video::Dx90::Camera", base "Vesk::Video::Camera".
    VESK_VIDEO_CLASS_RECORD

    Bool Enable() override;
    Bool Disable() override { return true; }
    // View and projection as device transforms (fixed-function program) or as the camera uniforms.
    Bool ApplyToProgram(IProgram* program) override;

private:
    RendererContext mContext;
};

class Light final : public Video::Light
{
public:
    explicit Light(IRenderer* renderer);

    // Record "Vesk::Video::Dx90::Light", base "Vesk::Video::Light".
    VESK_VIDEO_CLASS_RECORD

    // Device light n (fixed-function program) or the uniforms of light n; clears the changed mark.
    Bool ApplyToProgram(IProgram* program, UInt32 lightUnit) override;

    D3DLIGHTTYPE GetDxType() const { return mDxType; }

protected:
    void UpdateMatrices() override;

private:
    RendererContext mContext;
    D3DLIGHTTYPE mDxType = D3DLIGHT_POINT;
    Math::Vector<Float> mDxPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Math::Vector<Float> mDxDirection{0.0f, 0.0f, -1.0f, 0.0f};
    Float mTheta = 3.14159265f;
    Float mPhi = 3.14159265f;
    Math::Vector<Float> mSpotValues{0.0f, 0.0f, 1.0f, 0.0f};
};

class Bone final : public Video::Bone
{
public:
    explicit Bone(IRenderer* renderer);

    // Record "Vesk::Video::Dx90::Bone", base "Vesk::Video::Bone".
    VESK_VIDEO_CLASS_RECORD

    // The bone matrix as uniform uBoneMatrix[slot].
    Bool ApplyToProgram(IProgram* program, UInt32 slot) override;

private:
    RendererContext mContext;
};
} // namespace Vesk::Video::Dx90
