#include "engine/audio/dummy_renderer.h"

#include "engine/audio/dummy_objects.h"

#include <new>

namespace Vesk::Audio::Dummy
{
namespace
{
// Registration order of the object classes.
const IObject::ClassInfo* const* GetObjectClasses()
{
    static const IObject::ClassInfo* const classes[] = {&Buffer::GetStaticClassInfo(), &Listener::GetStaticClassInfo(),
                                                        &Playable::GetStaticClassInfo(), &View::GetStaticClassInfo()};
    return classes;
}
constexpr UInt32 kNumberOfObjectClasses = 4;
} // namespace

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IAudioInterface* audioInterface)
{
    Audio::Renderer::Init(engine, appConfiguration, featureSet, audioInterface);
    for (UInt32 i = 0; i < kNumberOfObjectClasses; ++i)
    {
        RegisterObjectClass(*GetObjectClasses()[i]);
    }
    return true;
}

Bool Renderer::DeInit()
{
    for (UInt32 i = 0; i < kNumberOfObjectClasses; ++i)
    {
        UnregisterObjectClass(*GetObjectClasses()[i]);
    }
    return true;
}
} // namespace Vesk::Audio::Dummy
