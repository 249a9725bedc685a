// Vesk::Video::Dx111::Camera, Light, Bone and View: the small objects that the renderer's item tree makes current
// while it walks a frame. The view sets the scissor rectangle of its window area; the camera narrows it to its own
// rectangle, tells the renderer its front-face winding and clears the bound targets; lights and bones register
// themselves per unit. When a program is enabled, the camera and each light upload their values into a constant
// buffer of their own ("cbCamera", "cbLight0" to "cbLight3", in the layouts the fixed-function shaders declare) and
// bind it to the program.
//
// The camera's projection goes from the engine's depth range -1..1 to Direct3D's 0..1, and is flipped vertically
// while the target is a frame buffer object.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/bone.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/light.h"
#include "engine/video/core/view.h"
#include "engine/video/d3d11/dx111_renderer_context.h"
#include "engine/video/i_constant_buffer.h"
#include "platform/win32/win_types.h"

namespace Vesk::Video::Dx111
{
// A constant buffer that an object makes through the renderer, with predefined items laid out one after another
// and a staging copy of its bytes that the object writes and then commits.
class OwnedConstantBuffer
{
public:
    // False when the buffer cannot be made or initialised (nothing is left behind then).
    Bool Create(IRenderer* renderer, const IEnums::UniformItem* items, const IEnums::UniformType* types, UInt32 count);
    // False when the de-initialisation fails; the buffer is destroyed anyway.
    Bool Destroy(IRenderer* renderer);
    void Write(UInt32 byteOffset, const Float* values, UInt32 count);
    // Hands the staging bytes to the GPU buffer.
    Bool Commit();
    IConstantBuffer* Get() const { return mBuffer; }

private:
    IConstantBuffer* mBuffer = nullptr;
    Array<UInt8> mStaging;
};

class Camera final : public Video::Camera
{
public:
    explicit Camera(IRenderer* renderer) : Video::Camera(renderer), mContext(renderer) {}
    ~Camera() override;

    // Record "Vesk::Video::Dx111::Camera", base "Vesk::Video::Camera".
    VESK_VIDEO_CLASS_RECORD

    // Makes the camera buffer ("cbCamera": world, view, projection, view-projection, position, direction).
    Bool Init() override;
    Bool DeInit() override;
    Bool Enable() override;
    Bool Disable() override { return true; }
    // Refills the buffer when the camera changed, then binds it.
    Bool ApplyToProgram(IProgram* program) override;

    IConstantBuffer* GetConstantBuffer() const { return mBuffer.Get(); }

protected:
    void UpdateMatrices() override;

private:
    RendererContext mContext;
    OwnedConstantBuffer mBuffer;
    SInt32 mNameId = -1;
    RECT mScissor{};
    Bool mChanged = true;
    // Whether the buffer's projection is the one flipped for a frame buffer object.
    Bool mUploadedForFrameBuffer = false;
};

class Light final : public Video::Light
{
public:
    explicit Light(IRenderer* renderer) : Video::Light(renderer), mContext(renderer) {}
    ~Light() override;

    // Record "Vesk::Video::Dx111::Light", base "Vesk::Video::Light".
    VESK_VIDEO_CLASS_RECORD

    // Makes the light buffer (matrices, position, direction, attenuation, spot, three colours).
    Bool Init() override;
    Bool DeInit() override;
    // Refills the buffer when the light changed, then binds it as "cbLight<unit>" (units 0 to 3).
    Bool ApplyToProgram(IProgram* program, UInt32 lightUnit) override;

    IConstantBuffer* GetConstantBuffer() const { return mBuffer.Get(); }

private:
    RendererContext mContext;
    OwnedConstantBuffer mBuffer;
    SInt32 mNameIds[4] = {-1, -1, -1, -1};
};

class Bone final : public Video::Bone
{
public:
    explicit Bone(IRenderer* renderer) : Video::Bone(renderer) {}

    // Record "Vesk::Video::Dx111::Bone", base "Vesk::Video::Bone".
    VESK_VIDEO_CLASS_RECORD

    // The program uploads the bones of the State through the renderer's bone buffer.
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
};

class View final : public Video::View
{
public:
    explicit View(IRenderer* renderer) : Video::View(renderer), mContext(renderer) {}

    // Record "Vesk::Video::Dx111::View", base "Vesk::Video::View".
    VESK_VIDEO_CLASS_RECORD

    // The view's rectangle becomes the State's view rectangle and the scissor rectangle; the scissor test goes on.
    Bool Enable() override;
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }

private:
    RendererContext mContext;
    RECT mScissor{};
};
} // namespace Vesk::Video::Dx111
