#include "engine/resource/package.h"

#include "engine/base/error_output.h"
#include "engine/base/paths.h"
#include "engine/resource/entry_path.h"
#include "engine/resource/result_codes.h"
#include "engine/resource/text.h"

namespace Vesk::Resource
{
Package::Package(IPackageFactory* packageFactory, IObjectFactory* objectFactory, IEnums::FileCategory category,
                 const String& fileName)
    : mObjectFactory(objectFactory), mPackageFactory(packageFactory), mFileCategory(category), mFileName(fileName)
{
}

Package::~Package()
{
    if (mSubPackages != nullptr)
    {
        Package::DeInit();
    }
    if (mOwnedObjects.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all objects destroyed");
    }
    if (mOwnedTexts.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all texts destroyed");
    }
    if (mStrings.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all strings destroyed");
    }
    // Reported, but not left behind: objects hold file mappings of their factory.
    if (mOwnedObjects.GetCount() != 0 || mOwnedTexts.GetCount() != 0 || mGraphInstances.GetCount() != 0 ||
        mScriptInstances.GetCount() != 0)
    {
        Package::DestroyAllObjects();
    }
}

const PackageClassInfo& Package::GetStaticClassInfo()
{
    static const PackageClassInfo info("Vesk::Resource::Package", nullptr, nullptr, nullptr, nullptr, nullptr);
    return info;
}

const IAppConfiguration* Package::GetConfiguration() const
{
    IFactory* factory = mObjectFactory == nullptr ? nullptr : mObjectFactory->GetFactory();
    return factory == nullptr ? nullptr : factory->GetAppConfiguration();
}

namespace
{
thread_local UInt32 gNesting = 0;
} // namespace

Package::NestingGuard::NestingGuard()
{
    ++gNesting;
}

Package::NestingGuard::~NestingGuard()
{
    --gNesting;
}

UInt32 Package::NestingGuard::GetDepth()
{
    return gNesting;
}

Bool Package::NestingGuard::CheckDepth(const String& fileName, Result& result)
{
    if (gNesting < kMaxNesting)
    {
        return true;
    }
    result.Add(ResultCodes::kParsingError, "Sub-packages of '%s' nest deeper than %u levels", fileName.Begin(),
               kMaxNesting);
    return false;
}

Bool Package::Init()
{
    IFactory* factory = mObjectFactory == nullptr ? nullptr : mObjectFactory->GetFactory();
    mSubPackages = factory == nullptr ? nullptr : factory->CreateCollection();
    if (mSubPackages == nullptr)
    {
        return false;
    }
    mSubPackages->SetParentPackage(this);
    return mSubPackages->Init();
}

Bool Package::DeInit()
{
    if (mSubPackages != nullptr)
    {
        mSubPackages->DeInit();
        IFactory* factory = mObjectFactory == nullptr ? nullptr : mObjectFactory->GetFactory();
        if (factory == nullptr || !factory->DestroyCollection(mSubPackages))
        {
            delete mSubPackages;
        }
        mSubPackages = nullptr;
        DestroyAllObjects();
    }
    return true;
}

const ICondition* Package::GetGraphInstanceCondition(UInt32 index) const
{
    return index < Count(mGraphInstances) ? &mGraphInstances[static_cast<SInt32>(index)].condition : nullptr;
}

const ICondition* Package::GetScriptInstanceCondition(UInt32 index) const
{
    return index < Count(mScriptInstances) ? &mScriptInstances[static_cast<SInt32>(index)].condition : nullptr;
}

const IText* Package::GetText(const String& id) const
{
    const IText* text = Find(mTexts, id);
    if (text != nullptr)
    {
        return text;
    }
    const IAppConfiguration* configuration = GetConfiguration();
    for (SInt32 i = 0; i < mDictionaries.GetCount(); ++i)
    {
        const ConditionalEntry<IDictionary>& entry = mDictionaries.GetValue(i);
        if (entry.condition.IsValidForConfiguration(configuration) && entry.item->IsRegisteredGlobally())
        {
            const IText* found = entry.item->GetText(id);
            if (found != nullptr)
            {
                return found;
            }
        }
    }
    return nullptr;
}

UInt32 Package::GetNumberOfSubPackages() const
{
    return mSubPackages == nullptr ? 0 : mSubPackages->GetNumberOfPackages();
}

IPackage* Package::GetSubPackage(const String& path) const
{
    return mSubPackages == nullptr ? nullptr : mSubPackages->GetPackage(path);
}

IPackage* Package::GetSubPackage(UInt32 index) const
{
    return mSubPackages == nullptr ? nullptr : mSubPackages->GetPackage(index);
}

const ICondition* Package::GetSubPackageCondition(UInt32 index) const
{
    return mSubPackages == nullptr ? nullptr : mSubPackages->GetPackageCondition(index);
}

Bool Package::SetParentPackage(IPackage* package)
{
    mParentPackage = package;
    return true;
}

Condition Package::MakeCondition(const ICondition* condition) const
{
    return Condition(condition);
}

template <class ReportFailure>
IObject* Package::TakeCreatedObject(IObject* object, UInt32 errorsBefore, const String& id, const ICondition* condition,
                                    Result& result, ReportFailure reportFailure)
{
    if (result.GetNumberOfErrors() != errorsBefore)
    {
        return nullptr;
    }
    if (object == nullptr)
    {
        reportFailure();
        return nullptr;
    }
    AddToTypeTables(id, condition, object);
    mObjects.Add(id, ConditionalEntry<IObject>{MakeCondition(condition), object});
    mOwnedObjects.Add(object);
    object->SetPackage(this);
    return object;
}

IObject* Package::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                               const ICondition* condition, const String& fileName, IEnums::FileCategory category,
                               Result& result)
{
    // The name comes from the package's own data: it may only reach files inside the package's folder.
    String path;
    if (!ResolveEntryPath(Util::GetFilePath(Util::NormalizePath(mFileName)), fileName, path))
    {
        result.Set(ResultCodes::kFileError, "Resource file name \"%s\" for resource ID \"%s\" lies outside its package",
                   fileName.Begin(), id.Begin());
        return nullptr;
    }
    const UInt32 errorsBefore = result.GetNumberOfErrors();
    IObject* object = mObjectFactory == nullptr
                          ? nullptr
                          : mObjectFactory->CreateObject(type, attributes, id, path, category, result);
    return TakeCreatedObject(object, errorsBefore, id, condition, result,
                             [&]
                             {
                                 result.Set(ResultCodes::kParsingError,
                                            "Failed to process file \"%s\" for resource ID \"%s\"", fileName.Begin(),
                                            id.Begin());
                             });
}

IObject* Package::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                               const ICondition* condition, const String& fileName, IEnums::FileCategory category,
                               const ConstData& data, Bool& dataReleasable, Result& result)
{
    const UInt32 errorsBefore = result.GetNumberOfErrors();
    IObject* object = mObjectFactory == nullptr ? nullptr
                                                : mObjectFactory->CreateObject(type, attributes, id, fileName, category,
                                                                               data, dataReleasable, result);
    return TakeCreatedObject(
        object, errorsBefore, id, condition, result,
        [&] { result.Set(ResultCodes::kParsingError, "Failed to create object \"%s\" from memory", id.Begin()); });
}

IObject* Package::AddObjectReference(IObject* object, const String& id, const ICondition* condition, Result& result)
{
    for (IObject* owned : mOwnedObjects)
    {
        if (owned == object)
        {
            AddToTypeTables(id, condition, object);
            mObjects.Add(id, ConditionalEntry<IObject>{MakeCondition(condition), object});
            return object;
        }
    }
    result.Set(ResultCodes::kParsingError, "Object reference \"%s\" refers to non-existant object", id.Begin());
    return nullptr;
}

const IText* Package::AddText(const String& id, const ICondition* condition, const String& value)
{
    Text* text = new Text(id, value);
    mTexts.Add(id, ConditionalEntry<const IText>{MakeCondition(condition), text});
    mOwnedTexts.Add(text);
    return text;
}

void Package::AddGraphInstance(Instance* instance, const ICondition* condition)
{
    mGraphInstances.Add(ConditionalEntry<Instance>{MakeCondition(condition), instance});
}

void Package::AddScriptInstance(Instance* instance, const ICondition* condition)
{
    mScriptInstances.Add(ConditionalEntry<Instance>{MakeCondition(condition), instance});
}

void Package::AddToTypeTables(const String& id, const ICondition* condition, IObject* object)
{
#define VESK_FILE_BY_KIND(Name, Interface, Plural)                                                                     \
    if (Interface* kind = dynamic_cast<Interface*>(object))                                                            \
    {                                                                                                                  \
        m##Plural.Add(id, ConditionalEntry<Interface>{MakeCondition(condition), kind});                                \
    }
    VESK_RESOURCE_KINDS(VESK_FILE_BY_KIND)
#undef VESK_FILE_BY_KIND
}

void Package::DestroyAllObjects()
{
    for (SInt32 i = mGraphInstances.GetCount() - 1; i >= 0; --i)
    {
        delete mGraphInstances[i].item;
    }
    mGraphInstances.Empty();
    for (SInt32 i = mScriptInstances.GetCount() - 1; i >= 0; --i)
    {
        delete mScriptInstances[i].item;
    }
    mScriptInstances.Empty();
    for (SInt32 i = mOwnedObjects.GetCount() - 1; i >= 0; --i)
    {
        IObject* object = mOwnedObjects[i];
        if (mObjectFactory == nullptr || !mObjectFactory->DestroyObject(object))
        {
            delete object;
        }
    }
    mOwnedObjects.Empty();
    for (SInt32 i = mOwnedTexts.GetCount() - 1; i >= 0; --i)
    {
        delete mOwnedTexts[i];
    }
    mOwnedTexts.Empty();
    mStrings.Empty();
    mObjects.Clear();
#define VESK_CLEAR_KIND(Name, Interface, Plural) m##Plural.Clear();
    VESK_RESOURCE_KINDS(VESK_CLEAR_KIND)
#undef VESK_CLEAR_KIND
    mTexts.Clear();
}
} // namespace Vesk::Resource
