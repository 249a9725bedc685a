#include "engine/audio/al11_listener.h"

#include "engine/audio/al11_formats.h"
#include "engine/audio/renderer.h"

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

Bool Listener::Activate()
{
    alDistanceModel(GetOpenAlDistanceModel(GetDistanceModel()));
    alListenerf(AL_GAIN, GetVolume());
    const Matrix& transform = GetTransform();
    alListener3f(AL_POSITION, transform.Get(0, 3), transform.Get(1, 3), transform.Get(2, 3));
    alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    const Math::Vector<Float> at = transform * Math::Vector<Float>(0.0f, 0.0f, -1.0f, 0.0f);
    const Math::Vector<Float> up = transform * Math::Vector<Float>(0.0f, 1.0f, 0.0f, 0.0f);
    const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation);
    return true;
}

Bool View::SetDepthOrder(SInt32 order)
{
    mDepthOrder = order;
    return true;
}
} // namespace Vesk::Audio::Al11
