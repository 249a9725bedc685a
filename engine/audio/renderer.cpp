#include "engine/audio/renderer.h"

#include "engine/audio/object.h"
#include "engine/base/error_output.h"
#include "engine/core/create_as.h"
#include "engine/core/destroy_as.h"

namespace Vesk::Audio
{
Renderer::~Renderer()
{
    if (mObjectClasses.GetCount() != 0)
    {
        System::PrintErrorMessage("Audio::Renderer::~Renderer(): Not all object classes unregistered");
    }
}

const Renderer::RendererClassInfo& Renderer::GetStaticClassInfo()
{
    static const RendererClassInfo info("Vesk::Audio::Renderer", nullptr, nullptr, nullptr, nullptr);
    return info;
}

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IAudioInterface* audioInterface)
{
    mAppConfiguration = appConfiguration;
    mFeatureSet = featureSet;
    mAudioInterface = audioInterface;
    return true;
}

IObject* Renderer::CreateObject(const String& className)
{
    return Core::CreateAs<Object>(mObjectClasses.Find(className), this, className, "Audio::Renderer::CreateObject()",
                                  "Object");
}

Bool Renderer::DestroyObject(IObject*& object)
{
    if (object == nullptr)
    {
        return true;
    }
    if (!Core::DestroyAs<Object>(object))
    {
        System::PrintErrorMessage("Audio::Renderer::DestroyObject(): Object is not derived from Object");
        return false;
    }
    return true;
}
} // namespace Vesk::Audio
