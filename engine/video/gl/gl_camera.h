// Vesk::Video::GlEs20::Camera, Light, Bone and View: the OpenGL forms of the objects that the renderer makes current
// while it walks a frame. The view sets the window rectangle, the camera narrows the scissor to its own rectangle,
// sets the front face and clears buffers; lights and bones take numbered units. Each hands its values to a program
// as the engine's predefined uniforms. The matrices are computed by the bases; these classes only read them.
//
// Enable and ApplyToProgram run on the render thread; setters and matrix updates on the logic side.
#pragma once

#include "engine/video/core/bone.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/light.h"
#include "engine/video/core/view.h"

namespace Vesk::Video::GlEs20
{
class View final : public Video::View
{
public:
    explicit View(IRenderer* renderer);

    // Record "Vesk::Video::GlEs20::View", base "Vesk::Video::View".
    VESK_VIDEO_CLASS_RECORD

    // The view rectangle becomes the state's view rectangle and the scissor; the renderer sets the viewport.
    Bool Enable() override;
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class Camera final : public Video::Camera
{
public:
    explicit Camera(IRenderer* renderer);

    // Record "Vesk::Video::GlEs20::Camera", base "Vesk::Video::Camera".
    VESK_VIDEO_CLASS_RECORD

    // Current camera, front face, scissor on its rectangle clamped to the view's, and its clears over the whole
    // frame buffer (after which the next material is applied in full).
    Bool Enable() override;
    Bool Disable() override { return true; }
    // World, view-projection, view and projection matrices, then position and direction.
    Bool ApplyToProgram(IProgram* program) override;
};

class Light final : public Video::Light
{
public:
    explicit Light(IRenderer* renderer);

    // Record "Vesk::Video::GlEs20::Light", base "Vesk::Video::Light".
    VESK_VIDEO_CLASS_RECORD

    // The light's uniforms of the unit; clears the changed mark.
    Bool ApplyToProgram(IProgram* program, UInt32 lightUnit) override;

    // Spot exponent, cosine of the cutoff angle, intensity; the fourth component stays 0.
    const Math::Vector<Float>& GetSpotVector() const { return mSpotVector; }

protected:
    void UpdateMatrices() override;

private:
    void RefreshSpotVector();

    Math::Vector<Float> mSpotVector{0.0f, 0.0f, 1.0f, 0.0f};
};

class Bone final : public Video::Bone
{
public:
    explicit Bone(IRenderer* renderer);

    // Record "Vesk::Video::GlEs20::Bone", base "Vesk::Video::Bone".
    VESK_VIDEO_CLASS_RECORD

    // The bone matrix as BONE_MATRIX_0 + unit.
    Bool ApplyToProgram(IProgram* program, UInt32 unit) override;
};
} // namespace Vesk::Video::GlEs20
