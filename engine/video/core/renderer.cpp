#include "engine/video/core/renderer.h"

#include "engine/base/error_output.h"
#include "engine/base/i_feature_set.h"
#include "engine/base/string_utils.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_video_interface.h"
#include "engine/video/core/object.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"

#include <cstring>

namespace Vesk::Video
{
// Both contexts get their defaults at once, so that frame building works also on a back end that never runs the
// base Start.
Renderer::Renderer() : mLogicContext(&mContexts[0]), mRenderContext(&mContexts[1])
{
    for (Context& context : mContexts)
    {
        context.SetDefaults();
    }
    mContextStack.Add(mLogicContext);
}

Renderer::~Renderer()
{
    static const Char* const signatureMessages[NUMBER_OF_SIGNATURE_KINDS] = {
        "Not all constant buffer signatures unregistered", "Not all constants signatures unregistered",
        "Not all index buffer signatures unregistered",    "Not all indices signatures unregistered",
        "Not all vertex buffer signatures unregistered",   "Not all vertices signatures unregistered"};
    for (SInt32 kind = 0; kind < NUMBER_OF_SIGNATURE_KINDS; ++kind)
    {
        if (mSignatures[kind].mByText.GetCount() != 0)
        {
            VESK_PRINT_ERROR("%s", signatureMessages[kind]);
        }
    }
    if (mObjectClasses.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all object classes unregistered");
    }
    if (mAutomaticallySuspendable.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all automatically suspendable objects unregistered");
    }
    if (mManuallySuspendable.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all manually suspendable objects unregistered");
    }
    // A signature may sit in both maps or, when they disagree, in one only: delete each record once.
    for (SignatureMaps& maps : mSignatures)
    {
        for (SInt32 i = 0; i < maps.mById.GetCount(); ++i)
        {
            Signature* signature = maps.mById.GetValue(i);
            const SInt32 byText = maps.mByText.Find(signature->mText);
            if (byText >= 0 && maps.mByText.GetValue(byText) == signature)
            {
                maps.mByText.Remove(byText);
            }
            delete signature;
        }
        for (SInt32 i = 0; i < maps.mByText.GetCount(); ++i)
        {
            delete maps.mByText.GetValue(i);
        }
    }
}

const Renderer::ClassInfo& Renderer::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Renderer", nullptr, nullptr, nullptr, nullptr);
    return record;
}

const Renderer::ClassInfo& Renderer::GetClassInfo() const
{
    return GetStaticClassInfo();
}

void Renderer::ResetToDefaults() {}

// ---- object classes

Bool Renderer::RegisterObjectClass(const ObjectClassInfo& classInfo)
{
    String name = classInfo.GetClassName();
    if ((name.GetLength() == 0) || mObjectClasses.Find(name) >= 0)
    {
        return false;
    }
    while (!(name.GetLength() == 0))
    {
        mObjectClasses.Add(name, &classInfo);
        name = Util::GetTextAfterFirstScope(name);
    }
    return true;
}

Bool Renderer::UnregisterObjectClass(const ObjectClassInfo& classInfo)
{
    String name = classInfo.GetClassName();
    const Bool registered = !(name.GetLength() == 0) && mObjectClasses.Find(name) >= 0;
    while (!(name.GetLength() == 0))
    {
        for (SInt32 i = mObjectClasses.Find(name); i >= 0;)
        {
            if (mObjectClasses.GetValue(i) == &classInfo)
            {
                mObjectClasses.Remove(i);
                i = mObjectClasses.Find(name);
            }
            else
            {
                i = mObjectClasses.FindNext(name, i);
            }
        }
        name = Util::GetTextAfterFirstScope(name);
    }
    return registered;
}

SInt32 Renderer::GetObjectClassIndex(const String& name) const
{
    return mObjectClasses.Find(name);
}

SInt32 Renderer::FindObjectClass(const String& name) const
{
    return mObjectClasses.Find(name);
}

UInt32 Renderer::GetNumberOfObjectClasses() const
{
    return static_cast<UInt32>(mObjectClasses.GetCount());
}

const Renderer::ObjectClassInfo* Renderer::GetObjectClass(UInt32 index) const
{
    return index < GetNumberOfObjectClasses() ? mObjectClasses.GetValue(static_cast<SInt32>(index)) : nullptr;
}

IObject* Renderer::CreateObject(const String& className)
{
    const ObjectClassInfo* const* record = mObjectClasses.FindValue(className);
    if (record == nullptr || (*record)->GetCreateFunction() == nullptr)
    {
        return nullptr;
    }
    IObject* object = (*record)->GetCreateFunction()(this);
    if (object == nullptr)
    {
        return nullptr;
    }
    if (dynamic_cast<Object*>(object) == nullptr)
    {
        VESK_PRINT_ERROR("Class '%s' is not derived from Video::Object", className.Begin());
        // The foreign object is not ours to keep; it goes through its own virtual destructor.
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
        VESK_PRINT_ERROR("Object is not derived from Video::Object");
        return false;
    }
    delete object;
    object = nullptr;
    return true;
}

IBatch* Renderer::CreateBatch()
{
    Batch* batch = new Batch();
    batch->GetContext().mDefaultLightKey = mDefaultLight;
    return batch;
}

Bool Renderer::DestroyBatch(IBatch*& batch)
{
    if (batch == nullptr)
    {
        return true;
    }
    // A batch still being filled ends here, with every batch begun inside it: building goes on in the context
    // that was current before it, never in a context that is gone.
    const Context* own = &static_cast<Batch*>(batch)->GetContext();
    for (SInt32 i = 1; i < mContextStack.GetCount(); ++i)
    {
        if (mContextStack[i] == own)
        {
            mContextStack.Truncate(i);
            break;
        }
    }
    delete batch;
    batch = nullptr;
    return true;
}

Bool Renderer::ValidateFrameBufferFormat(IEnums::PixelFormat&, IEnums::DepthBufferFormat&, IEnums::StencilBufferFormat&)
{
    return true;
}

// ---- life cycle

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IVideoInterface* videoInterface, UInt32 width, UInt32 height)
{
    mEngine = engine;
    mAppConfiguration = appConfiguration;
    mFeatureSet = featureSet;
    mVideoInterface = videoInterface;
    mDisplayWidth = width;
    mDisplayHeight = height;
    mSharedDevice = videoInterface != nullptr && videoInterface->IsAnyThreadAllowed();
    const IEngineConfiguration* engineConfiguration =
        appConfiguration == nullptr ? nullptr : appConfiguration->GetEngineConfiguration();
    mAnyThread = engineConfiguration != nullptr && engineConfiguration->IsAnyCallerThreadAllowed();
    return true;
}

Bool Renderer::DeInit()
{
    return true;
}

Bool Renderer::CreateDefaultObjects()
{
    IObject* light = CreateObject("Light");
    mDefaultLight = light == nullptr ? nullptr : dynamic_cast<ILight*>(light);
    if (mDefaultLight == nullptr)
    {
        DestroyObject(light);
        return false;
    }
    if (!light->Init())
    {
        return false;
    }

    IObject* bufferObject = CreateObject("ConstantBuffer");
    mDefaultConstantBuffer = bufferObject == nullptr ? nullptr : dynamic_cast<IConstantBuffer*>(bufferObject);
    if (mDefaultConstantBuffer == nullptr)
    {
        DestroyObject(bufferObject);
        return false;
    }
    // The material items, in one run of byte offsets: ambient, diffuse, specular and emissive colour, then the
    // shininess.
    const IEnums::UniformItem colors[] = {
        IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE,
        IEnums::UniformItem::MATERIAL_COLOR_SPECULAR, IEnums::UniformItem::MATERIAL_COLOR_EMISSIVE};
    UInt32 offset = 0;
    SInt32 colorIndices[4];
    for (UInt32 i = 0; i < 4; ++i)
    {
        colorIndices[i] =
            mDefaultConstantBuffer->AddPredefinedItem(colors[i], IEnums::UniformType::FLOAT_VECTOR_4, offset);
    }
    const SInt32 shininessIndex = mDefaultConstantBuffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_SHININESS,
                                                                            IEnums::UniformType::FLOAT, offset);
    mDefaultConstantBufferData.SetCount(static_cast<SInt32>(offset));
    if (offset > 0)
    {
        std::memset(mDefaultConstantBufferData.GetItems(), 0, offset);
    }
    mDefaultConstantBuffer->SetMutableData(mDefaultConstantBufferData.GetItems(), offset);
    mDefaultConstantBuffer->SetSize(offset);
    // The values go in through the typed items, which know where their bytes are; an item the back end did not
    // take keeps its zero bytes.
    static const Float colorValues[4][4] = {
        {0.2f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    for (UInt32 i = 0; i < 4; ++i)
    {
        if (colorIndices[i] < 0)
        {
            continue;
        }
        if (IFloatVector4Uniform* color =
                mDefaultConstantBuffer->GetFloatVector4Item(static_cast<UInt32>(colorIndices[i])))
        {
            color->SetValue(colorValues[i]);
        }
    }
    if (shininessIndex >= 0)
    {
        if (IFloatUniform* shininess = mDefaultConstantBuffer->GetFloatItem(static_cast<UInt32>(shininessIndex)))
        {
            shininess->SetValue(1.0f);
        }
    }
    if (!bufferObject->Init())
    {
        return false;
    }

    IObject* constantsObject = CreateObject("Constants");
    mDefaultConstants = constantsObject == nullptr ? nullptr : dynamic_cast<IConstants*>(constantsObject);
    if (mDefaultConstants == nullptr)
    {
        DestroyObject(constantsObject);
        return false;
    }
    mDefaultConstants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, mDefaultConstantBuffer);
    return constantsObject->Init();
}

Bool Renderer::Start()
{
    if (mDefaultLight != nullptr)
    {
        return false;
    }
    if (mFeatureSet != nullptr)
    {
        mFeatureSet->SetFeatureSupported(IEnums::Feature::INDEX_BUFFER_FORMAT_UINT16, true);
    }
    if (!CreateDefaultObjects())
    {
        return false;
    }
    for (Context& context : mContexts)
    {
        context.mDefaultLightKey = mDefaultLight;
        context.SetDefaults();
    }
    ResetContextStack();
    return true;
}

Bool Renderer::Stop()
{
    IObject* objects[] = {mDefaultConstants == nullptr ? nullptr : mDefaultConstants->GetObjectInterface(),
                          mDefaultConstantBuffer == nullptr ? nullptr : mDefaultConstantBuffer->GetObjectInterface(),
                          mDefaultLight == nullptr ? nullptr : mDefaultLight->GetObjectInterface()};
    for (IObject* object : objects)
    {
        if (object != nullptr)
        {
            object->DeInit();
            DestroyObject(object);
        }
    }
    mDefaultConstants = nullptr;
    mDefaultConstantBuffer = nullptr;
    mDefaultLight = nullptr;
    mRenderContext->Clear();
    mLogicContext->Clear();
    mContextStack.Clear();
    mThreadListMutex.Lock();
    mRenderThreads.Empty();
    mLogicThreads.Empty();
    mLoaderThreads.Empty();
    mThreadListMutex.Unlock();
    return true;
}

Bool Renderer::Pause()
{
    return true;
}

Bool Renderer::Continue()
{
    return true;
}

Bool Renderer::Suspend()
{
    return true;
}

Bool Renderer::Resume()
{
    return true;
}

IFeatureSet* Renderer::GetFeatureSet() const
{
    return mFeatureSet;
}

Bool Renderer::SetDisplaySize(UInt32 width, UInt32 height)
{
    mDisplayWidth = width;
    mDisplayHeight = height;
    return true;
}

void Renderer::SetTextureSizeFeatures(IEnums::Feature first, UInt32 start, UInt32 limit, UInt32 value)
{
    if (start == 0 || mFeatureSet == nullptr)
    {
        return;
    }
    UInt32 feature = static_cast<UInt32>(first);
    for (UInt64 size = start; size <= limit && size <= value; size *= 2)
    {
        mFeatureSet->SetFeatureSupported(static_cast<IEnums::Feature>(feature++), true);
    }
}
} // namespace Vesk::Video
