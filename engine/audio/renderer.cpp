#include "engine/audio/renderer.h"

#include "engine/audio/object.h"
#include "engine/base/error_output.h"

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
    const ObjectClassInfo* record = mObjectClasses.Find(className);
    if (record == nullptr || record->GetCreateFunction() == nullptr)
    {
        return nullptr;
    }
    IObject* object = record->GetCreateFunction()(this);
    if (object == nullptr)
    {
        return nullptr;
    }
    if (dynamic_cast<Object*>(object) == nullptr)
    {
        String text("Audio::Renderer::CreateObject(): Class '");
        text.Append(className).Append(String("' is not derived from Object"));
        System::PrintErrorMessage(text.Begin());
        // Nobody else could ever free it: the caller gets null.
        delete object;
        return nullptr;
    }
    return object;
}

Bool Renderer::DestroyObject(IObject*& object)
{
    if (object == nullptr)
    {
        return true;
    }
    if (dynamic_cast<Object*>(object) == nullptr)
    {
        System::PrintErrorMessage("Audio::Renderer::DestroyObject(): Object is not derived from Object");
        return false;
    }
    delete object;
    object = nullptr;
    return true;
}
} // namespace Vesk::Audio
