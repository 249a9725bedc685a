#include "engine/resource/object_factory.h"

#include "engine/base/error_output.h"
#include "engine/base/i_file_interface.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/resource/creation_attributes.h"
#include "engine/resource/creator_table.h"
#include "engine/resource/result_codes.h"

namespace Vesk::Resource
{
ObjectFactory::ObjectFactory(IFactory* factory) : mFactory(factory) {}

ObjectFactory::~ObjectFactory()
{
    if (mCreators.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all object creators unregistered");
    }
}

const ObjectFactoryClassInfo& ObjectFactory::GetStaticClassInfo()
{
    static const ObjectFactoryClassInfo info("Vesk::Resource::ObjectFactory", nullptr, nullptr, nullptr, nullptr);
    return info;
}

const ObjectFactoryClassInfo& NativeObjectFactory::GetStaticClassInfo()
{
    static const ObjectFactoryClassInfo info(
        "Vesk::Resource::NativeObjectFactory",
        [](IFactory* f) -> IObjectFactory* { return new NativeObjectFactory(f); }, &ObjectFactory::GetStaticClassInfo(),
        nullptr, nullptr);
    return info;
}

const ObjectFactoryClassInfo& XmlObjectFactory::GetStaticClassInfo()
{
    static const ObjectFactoryClassInfo info(
        "Vesk::Resource::XmlObjectFactory", [](IFactory* f) -> IObjectFactory* { return new XmlObjectFactory(f); },
        &ObjectFactory::GetStaticClassInfo(), nullptr, nullptr);
    return info;
}

Bool ObjectFactory::RegisterCreator(const ObjectClassInfo& classInfo)
{
    if (!mCreators.Register(classInfo.GetClassName(), classInfo))
    {
        return false;
    }
    mOrder.Add(&classInfo);
    return true;
}

Bool ObjectFactory::UnregisterCreator(const String& className)
{
    const ObjectClassInfo* info = mCreators.Take(className);
    if (info == nullptr)
    {
        return false;
    }
    for (SInt32 i = 0; i < mOrder.GetCount(); ++i)
    {
        if (mOrder[i] == info)
        {
            mOrder.RemoveItems(i, 1);
            break;
        }
    }
    return true;
}

namespace
{
// Hands visit, in table order, each class record that the creator table lists for the XML (or else the native)
// object factory and that has landed.
template <class Visit> void ForEachListedCreator(Bool xml, Visit visit)
{
    UInt32 count = 0;
    const CreatorRow* rows = GetCreatorRows(count);
    for (UInt32 i = 0; i < count; ++i)
    {
        const ObjectClassInfo* record = GetCreatorRecord(i);
        if ((xml ? rows[i].xml : rows[i].native) && record != nullptr)
        {
            visit(*record);
        }
    }
}
} // namespace

Bool ObjectFactory::RegisterList(Bool xml)
{
    ForEachListedCreator(xml, [this](const ObjectClassInfo& record) { RegisterCreator(record); });
    return true;
}

Bool ObjectFactory::UnregisterList(Bool xml)
{
    ForEachListedCreator(xml, [this](const ObjectClassInfo& record) { UnregisterCreator(record.GetClassName()); });
    return true;
}

IEnums::FileCategory ObjectFactory::ResolveCategory(IEnums::FileCategory category) const
{
    if (category != IEnums::FileCategory::DEFAULT)
    {
        return category;
    }
    const IEngineConfiguration* engine = mFactory == nullptr ? nullptr : mFactory->GetEngineConfiguration();
    return engine == nullptr ? IEnums::FileCategory::RESOURCE : engine->GetDefaultResourceFileCategory();
}

IObject* ObjectFactory::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                     const String& fileName, IEnums::FileCategory category, Result& result)
{
    IFileInterface* files = mFactory == nullptr ? nullptr : mFactory->GetFileInterface();
    ConstData view;
    if (files == nullptr || !files->MapFileData(fileName, ResolveCategory(category), view))
    {
        result.Add(ResultCodes::kFileError, "Failed to map file \"%s\" for resource ID \"%s\"", fileName.Begin(),
                   id.Begin());
        return nullptr;
    }
    Bool dataReleasable = true;
    IObject* object =
        CreateObject(type, attributes, id, fileName, ResolveCategory(category), view, dataReleasable, result);
    if (object != nullptr && !dataReleasable)
    {
        mKeptMappings.Add(object, view);
    }
    else
    {
        files->UnmapFileData(view);
    }
    return object;
}

IObject* ObjectFactory::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                     const String& fileName, IEnums::FileCategory category, const ConstData& data,
                                     Bool& dataReleasable, Result& result)
{
    dataReleasable = true;
    IFileInterface* files = mFactory == nullptr ? nullptr : mFactory->GetFileInterface();
    for (const ObjectClassInfo* info : mOrder)
    {
        if (info->GetCreateFunction() == nullptr)
        {
            continue;
        }
        Result local;
        IObject* object = info->GetCreateFunction()(this, files, type, attributes, id, fileName, category, data,
                                                    dataReleasable, local);
        if (local.HasErrors())
        {
            result.Append(local);
            delete object;
            dataReleasable = true;
            return nullptr;
        }
        if (object != nullptr)
        {
            Array<String> unused;
            GetUnusedAttributeNames(attributes, unused);
            for (const String& name : unused)
            {
                local.Add(ResultCodes::kWarning,
                          "Warning, unknown parameter \"%s\" for resource \"%s\" from file \"%s\"", name.Begin(),
                          id.Begin(), fileName.Begin());
            }
            if (!local.IsClean())
            {
                local.Add(ResultCodes::kWarning, "Warning, resource \"%s\" from file \"%s\" has issues.", id.Begin(),
                          fileName.Begin());
            }
            result.Append(local);
            return object;
        }
    }
    return nullptr;
}

Bool ObjectFactory::DestroyObject(IObject*& object)
{
    if (object == nullptr || object->GetFactory() != this)
    {
        return false;
    }
    const SInt32 kept = mKeptMappings.Find(object);
    if (kept >= 0)
    {
        ConstData view = mKeptMappings.GetValue(kept);
        mKeptMappings.Remove(kept);
        delete object;
        object = nullptr;
        if (mFactory != nullptr && mFactory->GetFileInterface() != nullptr)
        {
            mFactory->GetFileInterface()->UnmapFileData(view);
        }
        return true;
    }
    delete object;
    object = nullptr;
    return true;
}

Bool ObjectFactory::GetObjectInfo(const String& fileName, IEnums::FileCategory category,
                                  IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                                  Bool* versionSupported)
{
    IFileInterface* files = mFactory == nullptr ? nullptr : mFactory->GetFileInterface();
    ConstData view;
    if (files == nullptr || !files->MapFileData(fileName, ResolveCategory(category), view))
    {
        return false;
    }
    const Bool found = GetObjectInfo(view, fileName, resourceType, fileType, headerFound, versionSupported);
    files->UnmapFileData(view);
    return found;
}

Bool ObjectFactory::GetObjectInfo(const ConstData& data, const String& fileName, IEnums::ResourceType* resourceType,
                                  IEnums::FileType* fileType, Bool* headerFound, Bool* versionSupported)
{
    if (data.GetData() == nullptr)
    {
        return false;
    }
    for (const ObjectClassInfo* info : mOrder)
    {
        if (info->GetProbeFunction() != nullptr &&
            info->GetProbeFunction()(data, IEnums::ResourceType::DEFAULT, fileName, resourceType, fileType, headerFound,
                                     versionSupported))
        {
            return true;
        }
    }
    return false;
}
} // namespace Vesk::Resource
