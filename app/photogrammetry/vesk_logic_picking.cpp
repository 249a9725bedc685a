// ObjViewer::VeskLogic: reading the viewer's render targets back and picking measuring points on the depth render.
#include "app/photogrammetry/vesk_logic.h"

#include "engine/logic/i_device_handler.h"
#include "engine/logic/i_state.h"
#include "engine/video/gl/gl_texture.h"
#include "platform/egl/egl_context.h"

#include <algorithm>
#include <cmath>

namespace ObjViewer
{
namespace
{
constexpr Vesk::UInt32 kRightButton = 1;
constexpr Vesk::UInt32 kBytesPerPixel = 4;
// A depth packs into the four bytes as base-255 digits: red the most significant.
constexpr double kDigit = 255.0;
constexpr Vesk::UInt8 kClearedByte = 255;
// How many frames a click waits for the depth pass to draw the model before it counts as a click beside it.
constexpr int kPickWaitFrames = 30;
} // namespace

std::unique_ptr<VeskLogic::ReadBack> VeskLogic::CreateReadBack(Vesk::Graph::ITexture* target)
{
    if (target == nullptr)
    {
        return nullptr;
    }
    const auto* texture = dynamic_cast<const Vesk::Video::GlEs20::Texture*>(target->GetTextureObject(0, 0));
    if (texture == nullptr)
    {
        return nullptr;
    }
    auto readBack = std::make_unique<ReadBack>();
    readBack->width = texture->GetSizeX(0);
    readBack->height = texture->GetSizeY(0);
    readBack->pitch = readBack->width * kBytesPerPixel;
    if (!Vesk::Platform::EglContext::ReadTexturePixelsBgra(texture->GetGlTexture(), readBack->width, readBack->height,
                                                           readBack->pixels))
    {
        return nullptr;
    }
    return readBack;
}

double VeskLogic::DecodeDepth(const ReadBack& readBack, Vesk::UInt32 column, Vesk::UInt32 row)
{
    if (column >= readBack.width || row >= readBack.height)
    {
        return 0;
    }
    const Vesk::UInt8* pixel =
        readBack.pixels.GetItems() + static_cast<std::size_t>(row) * readBack.pitch + column * kBytesPerPixel;
    const double blue = pixel[0];
    const double green = pixel[1];
    const double red = pixel[2];
    const double alpha = pixel[3];
    return (red + green / kDigit + blue / (kDigit * kDigit) + alpha / (kDigit * kDigit * kDigit)) / kDigit;
}

bool VeskLogic::HoldsAnyDepth(const ReadBack& readBack)
{
    const Vesk::UInt8* pixels = readBack.pixels.GetItems();
    const std::size_t count = static_cast<std::size_t>(readBack.pixels.GetCount());
    return std::any_of(pixels, pixels + count, [](Vesk::UInt8 byte) { return byte != kClearedByte; });
}

double VeskLogic::ReadDepth(Vesk::Graph::ITexture* target, Vesk::UInt32 column, Vesk::UInt32 row)
{
    const std::unique_ptr<ReadBack> readBack = CreateReadBack(target);
    return readBack != nullptr ? DecodeDepth(*readBack, column, row) : 0;
}

VeskLogic::Vector VeskLogic::UnprojectPick(float x, float y, double d, Vesk::UInt32 width, Vesk::UInt32 height) const
{
    Vesk::Graph::ICamera* camera = CurrentDepthCamera();
    const double nearPlane = camera->GetNearPlane();
    const double distance = nearPlane + (camera->GetFarPlane() - nearPlane) * d;
    const double aspect = height > 0 ? static_cast<double>(width) / height : 1.0;
    double halfX = 0;
    double halfY = 0;
    if (orthographic)
    {
        // The orthographic view is the field of view wide (the camera distance).
        halfX = camera->GetFieldOfViewX() / 2.0;
        halfY = halfX / aspect;
    }
    else
    {
        // A field of view is the extent of the view at the near plane; the view ray widens with the distance.
        const double tanY = camera->GetFieldOfViewY() / (2.0 * nearPlane);
        const double tanX =
            camera->GetFieldOfViewX() > 0 ? camera->GetFieldOfViewX() / (2.0 * nearPlane) : tanY * aspect;
        halfX = tanX * distance;
        halfY = (camera->GetFieldOfViewY() > 0 ? tanY : tanX / aspect) * distance;
    }
    const Vector inView(static_cast<float>(x * halfX), static_cast<float>(y * halfY), static_cast<float>(-distance),
                        1.0f);
    const Vector inWorld = WorldTransform(camera->GetNodeInterface()) * inView;
    const Vector inModel = GetModelDisplayMatrix().GetFullInverse() * inWorld;
    return {inModel.x, inModel.y, inModel.z, 0.0f};
}

void VeskLogic::PickPoint(const Vesk::Logic::IState* state)
{
    Vesk::Logic::IDeviceHandler* devices = state->GetDeviceHandler();
    float x = 0;
    float y = 0;
    if (devices != nullptr && devices->WasMouseButtonPressed(kRightButton) && devices->GetMousePosition(x, y))
    {
        pickPending = true;
        pendingPickX = x;
        pendingPickY = y;
        pickFramesLeft = kPickWaitFrames;
    }
    if (!pickPending)
    {
        return;
    }
    if (pickIndex < 0 || pickIndex > 2)
    {
        pickPending = false;
        return;
    }
    // Until the depth pass has drawn the model the picture is still the cleared one: the click waits for it.
    const std::unique_ptr<ReadBack> readBack = CreateReadBack(depthTexture.GetNode());
    const bool drawn = readBack != nullptr && readBack->width > 0 && readBack->height > 0 &&
                       (meshGeometry == nullptr || HoldsAnyDepth(*readBack));
    if (!drawn)
    {
        pickPending = --pickFramesLeft > 0;
        return;
    }
    pickPending = false;
    const auto column =
        static_cast<Vesk::UInt32>((pendingPickX + 1.0f) * 0.5f * static_cast<float>(readBack->width - 1));
    const auto row = static_cast<Vesk::UInt32>((pendingPickY + 1.0f) * 0.5f * static_cast<float>(readBack->height - 1));
    const double d = DecodeDepth(*readBack, column, row);
    if (d >= 1.0)
    {
        return;
    }
    solver.SetPickedPoint(pickIndex, UnprojectPick(pendingPickX, pendingPickY, d, readBack->width, readBack->height));
    pointSet[pickIndex] = true;
    pointPicked = true;
}
} // namespace ObjViewer
