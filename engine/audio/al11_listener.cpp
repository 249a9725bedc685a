#include "engine/audio/al11_listener.h"

#include "engine/audio/al11_formats.h"
#include "engine/audio/renderer.h"

#include <cstring>

namespace Vesk::Audio::Al11
{
const Listener::ClassInfo& Listener::GetStaticClassInfo()
{
    static const ClassInfo info("Vesk::Audio::Al11::Listener", &CreateObjectFor<Listener>,
                                &Object::GetStaticClassInfo(), nullptr, nullptr);
    return info;
}

const View::ClassInfo& View::GetStaticClassInfo()
{
    static const ClassInfo info("Vesk::Audio::Al11::View", &CreateObjectFor<View>, &Object::GetStaticClassInfo(),
                                nullptr, nullptr);
    return info;
}

namespace
{
// OpenAL works out the mix of every playing source again at each change of the listener or the distance model,
// a change to the same value too; the renderer activates the listener every frame, so what the context holds
// already is not sent again.
Bool Differs(const ALfloat* held, const ALfloat* wanted, UInt64 count)
{
    return std::memcmp(held, wanted, count * sizeof(ALfloat)) != 0;
}
} // namespace

Bool Listener::Activate()
{
    const ALint model = GetOpenAlDistanceModel(GetDistanceModel());
    if (alGetInteger(AL_DISTANCE_MODEL) != model)
    {
        alDistanceModel(model);
    }
    const ALfloat gain = GetVolume();
    ALfloat heldGain = 0.0f;
    alGetListenerf(AL_GAIN, &heldGain);
    if (Differs(&heldGain, &gain, 1))
    {
        alListenerf(AL_GAIN, gain);
    }
    const Matrix& transform = GetTransform();
    const ALfloat position[3] = {transform.Get(0, 3), transform.Get(1, 3), transform.Get(2, 3)};
    ALfloat held[6] = {};
    alGetListenerfv(AL_POSITION, held);
    if (Differs(held, position, 3))
    {
        alListener3f(AL_POSITION, position[0], position[1], position[2]);
    }
    const ALfloat still[3] = {0.0f, 0.0f, 0.0f};
    alGetListenerfv(AL_VELOCITY, held);
    if (Differs(held, still, 3))
    {
        alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    }
    const Math::Vector<Float> at = transform * Math::Vector<Float>(0.0f, 0.0f, -1.0f, 0.0f);
    const Math::Vector<Float> up = transform * Math::Vector<Float>(0.0f, 1.0f, 0.0f, 0.0f);
    const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alGetListenerfv(AL_ORIENTATION, held);
    if (Differs(held, orientation, 6))
    {
        alListenerfv(AL_ORIENTATION, orientation);
    }
    return true;
}

Bool View::SetDepthOrder(SInt32 order)
{
    mDepthOrder = order;
    return true;
}
} // namespace Vesk::Audio::Al11
