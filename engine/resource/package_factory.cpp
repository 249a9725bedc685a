#include "engine/resource/package_factory.h"

#include "engine/base/error_output.h"
#include "engine/base/i_file_interface.h"
#include "engine/base/paths.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/resource/native_package.h"
#include "engine/resource/object_factory.h"
#include "engine/resource/result_codes.h"

namespace Vesk::Resource
{
PackageFactory::~PackageFactory()
{
    if (mNames.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all package creators unregistered");
    }
    for (Creator* creator : mCreators)
    {
        delete creator;
    }
}

const PackageFactoryClassInfo& PackageFactory::GetStaticClassInfo()
{
    static const PackageFactoryClassInfo info("Vesk::Resource::PackageFactory", nullptr, nullptr, nullptr, nullptr);
    return info;
}

const PackageFactoryClassInfo& NativePackageFactory::GetStaticClassInfo()
{
    static const PackageFactoryClassInfo info(
        "Vesk::Resource::NativePackageFactory",
        [](IFactory* f) -> IPackageFactory* { return new NativePackageFactory(f); },
        &PackageFactory::GetStaticClassInfo(), nullptr, nullptr);
    return info;
}

const PackageFactoryClassInfo& XmlPackageFactory::GetStaticClassInfo()
{
    static const PackageFactoryClassInfo info(
        "Vesk::Resource::XmlPackageFactory", [](IFactory* f) -> IPackageFactory* { return new XmlPackageFactory(f); },
        &PackageFactory::GetStaticClassInfo(), nullptr, nullptr);
    return info;
}

Bool NativePackageFactory::Init()
{
    IObjectFactory* objects = GetFactory()->GetObjectFactory(NativeObjectFactory::GetStaticClassInfo().GetClassName());
    RegisterCreator(NativePackage::GetStaticClassInfo(), objects, "veskpkg");
    return true;
}

Bool NativePackageFactory::DeInit()
{
    IObjectFactory* objects = GetFactory()->GetObjectFactory(NativeObjectFactory::GetStaticClassInfo().GetClassName());
    UnregisterCreator(NativePackage::GetStaticClassInfo(), objects, "veskpkg");
    return true;
}

namespace
{
const PackageClassInfo* gXmlPackageClass = nullptr;
const Char* const kXmlPackageSuffixes[] = {"veskres/package.xml", "veskres/package.def"};
} // namespace

Bool XmlPackageFactory::BindXmlPackageClass(const PackageClassInfo& record)
{
    if (record.GetClassName() != "Vesk::Resource::XmlPackage" ||
        (gXmlPackageClass != nullptr && gXmlPackageClass != &record))
    {
        return false;
    }
    gXmlPackageClass = &record;
    return true;
}

Bool XmlPackageFactory::Init()
{
    if (gXmlPackageClass != nullptr)
    {
        IObjectFactory* objects = GetFactory()->GetObjectFactory(XmlObjectFactory::GetStaticClassInfo().GetClassName());
        for (const Char* suffix : kXmlPackageSuffixes)
        {
            RegisterCreator(*gXmlPackageClass, objects, String(suffix));
        }
    }
    return true;
}

Bool XmlPackageFactory::DeInit()
{
    if (gXmlPackageClass != nullptr)
    {
        IObjectFactory* objects = GetFactory()->GetObjectFactory(XmlObjectFactory::GetStaticClassInfo().GetClassName());
        for (const Char* suffix : kXmlPackageSuffixes)
        {
            UnregisterCreator(*gXmlPackageClass, objects, String(suffix));
        }
    }
    return true;
}

Bool PackageFactory::RegisterCreator(const PackageClassInfo& classInfo, IObjectFactory* value, const String& suffix)
{
    if (value == nullptr || classInfo.GetClassName().GetLength() == 0)
    {
        return false;
    }
    for (const Creator* creator : mCreators)
    {
        if (creator->GetClassName() == classInfo.GetClassName() && creator->suffix == suffix)
        {
            return false;
        }
    }
    const SInt32 slash = suffix.ReverseFindChar('/', suffix.GetLength() - 1);
    Creator* creator = new Creator{&classInfo, value, suffix, slash < 0 ? suffix : suffix.Left(slash),
                                   slash < 0 ? String() : suffix.Mid(slash + 1)};
    // One kind may stand under several suffixes, so its name is allowed to be taken already.
    mNames.RegisterAlso(*creator);
    mCreators.Add(creator);
    return true;
}

Bool PackageFactory::UnregisterCreator(const PackageClassInfo& classInfo, IObjectFactory*, const String& suffix)
{
    for (SInt32 i = 0; i < mCreators.GetCount(); ++i)
    {
        Creator* creator = mCreators[i];
        if (creator->GetClassName() == classInfo.GetClassName() && creator->suffix == suffix)
        {
            mNames.Unregister(*creator);
            mCreators.RemoveItems(i, 1);
            delete creator;
            return true;
        }
    }
    return false;
}

const PackageClassInfo* PackageFactory::GetCreatorClassInfo(UInt32 index) const
{
    const Creator* creator = mNames.GetRecord(index);
    return creator == nullptr ? nullptr : creator->info;
}

String PackageFactory::GetCreatorSuffix(UInt32 index) const
{
    const Creator* creator = mNames.GetRecord(index);
    return creator == nullptr ? String() : creator->suffix;
}

IObjectFactory* PackageFactory::GetCreatorUserValue(UInt32 index) const
{
    const Creator* creator = mNames.GetRecord(index);
    return creator == nullptr ? nullptr : creator->value;
}

String PackageFactory::LoadFile(const String& fileName, const String& subFile, IEnums::FileCategory category,
                                ConstData& data, Bool& loaded)
{
    loaded = false;
    if (category == IEnums::FileCategory::DEFAULT)
    {
        const IEngineConfiguration* engine = mFactory->GetEngineConfiguration();
        category = engine == nullptr ? IEnums::FileCategory::RESOURCE : engine->GetDefaultResourceFileCategory();
    }
    const String path = subFile.GetLength() == 0 ? fileName : fileName + "/" + subFile;
    IFileInterface* files = mFactory->GetFileInterface();
    if (files != nullptr && files->MapFileData(path, category, data))
    {
        loaded = true;
        return path;
    }
    return String();
}

String PackageFactory::FindFile(const String& fileName, IEnums::FileCategory category, ConstData& data)
{
    const String extension = Util::GetFileExtension(fileName);
    Bool loaded = false;
    for (const Creator* creator : mCreators)
    {
        if (creator->folder == extension)
        {
            const String path = LoadFile(fileName, creator->file, category, data, loaded);
            if (path.GetLength() != 0)
            {
                return path;
            }
        }
    }
    for (const Creator* creator : mCreators)
    {
        const String path = LoadFile(fileName + "." + creator->folder, creator->file, category, data, loaded);
        if (path.GetLength() != 0)
        {
            return path;
        }
    }
    return String();
}

void PackageFactory::Unmap(ConstData& data)
{
    if (mFactory->GetFileInterface() != nullptr)
    {
        mFactory->GetFileInterface()->UnmapFileData(data);
    }
}

IPackage* PackageFactory::CreatePackage(const String& packageId, const String& fileName, IEnums::FileCategory category,
                                        Result& result)
{
    ConstData data;
    const String path = FindFile(fileName, category, data);
    if (path.GetLength() == 0)
    {
        return nullptr;
    }
    Bool dataReleasable = true;
    const UInt32 errorsBefore = result.GetNumberOfErrors();
    IPackage* package = CreatePackage(packageId, path, category, data, dataReleasable, result);
    if (result.GetNumberOfErrors() != errorsBefore)
    {
        if (package != nullptr)
        {
            package->DeInit();
            DestroyPackage(package);
        }
        Unmap(data);
        return nullptr;
    }
    if (package == nullptr)
    {
        result.Add(ResultCodes::kParsingError, "Failed creating package from file '%s'", path.Begin());
        Unmap(data);
        return nullptr;
    }
    if (dataReleasable)
    {
        Unmap(data);
    }
    else
    {
        mMutex.Lock();
        mKeptData.Add(package, data);
        mMutex.Unlock();
    }
    return package;
}

IPackage* PackageFactory::CreatePackage(const String& packageId, const String& fileName, IEnums::FileCategory category,
                                        const ConstData& data, Bool& dataReleasable, Result& result)
{
    dataReleasable = true;
    for (const Creator* creator : mCreators)
    {
        if (creator->info->GetCreateFunction() == nullptr)
        {
            continue;
        }
        Result local;
        IPackage* package =
            creator->info->GetCreateFunction()(this, creator->value, fileName, category, data, dataReleasable, local);
        if (local.HasErrors())
        {
            result.Append(local);
            if (package != nullptr)
            {
                package->DeInit();
                DestroyPackage(package);
            }
            dataReleasable = true;
            return nullptr;
        }
        if (package != nullptr)
        {
            if (packageId.GetLength() != 0 && !(packageId == package->GetId()))
            {
                local.Add(ResultCodes::kParsingError, "Package ID '%s' and sub-package ID '%s' do not match",
                          packageId.Begin(), package->GetId().Begin());
                result.Append(local);
                package->DeInit();
                DestroyPackage(package);
                dataReleasable = true;
                return nullptr;
            }
            if (local.HasWarnings() || local.HasInfos())
            {
                local.Add(ResultCodes::kWarning, "Warning, package \"%s\" from file \"%s\" has issues.",
                          package->GetId().Begin(), fileName.Begin());
            }
            result.Append(local);
            return package;
        }
    }
    return nullptr;
}

Bool PackageFactory::DestroyPackage(IPackage*& package)
{
    if (package == nullptr || package->GetFactory() != this)
    {
        return false;
    }
    mMutex.Lock();
    const SInt32 kept = mKeptData.Find(package);
    ConstData data;
    if (kept >= 0)
    {
        data = mKeptData.GetValue(kept);
        mKeptData.Remove(kept);
    }
    mMutex.Unlock();
    delete package;
    package = nullptr;
    if (kept >= 0)
    {
        Unmap(data);
    }
    return true;
}

Bool PackageFactory::GetPackageInfo(const String& fileName, IEnums::FileCategory category,
                                    IEnums::ResourceType* resourceType, IEnums::FileType* fileType, String* id,
                                    UInt32* revision, Bool* headerFound, Bool* versionSupported, Bool* checksumValid)
{
    ConstData data;
    if (FindFile(fileName, category, data).GetLength() == 0)
    {
        return false;
    }
    const Bool found =
        GetPackageInfo(data, resourceType, fileType, id, revision, headerFound, versionSupported, checksumValid);
    Unmap(data);
    return found;
}

Bool PackageFactory::GetPackageInfo(const ConstData& data, IEnums::ResourceType* resourceType,
                                    IEnums::FileType* fileType, String* id, UInt32* revision, Bool* headerFound,
                                    Bool* versionSupported, Bool* checksumValid)
{
    if (data.GetData() == nullptr)
    {
        return false;
    }
    for (const Creator* creator : mCreators)
    {
        if (creator->info->GetProbeFunction() != nullptr &&
            creator->info->GetProbeFunction()(data, resourceType, fileType, id, revision, headerFound, versionSupported,
                                              checksumValid))
        {
            return true;
        }
    }
    return false;
}

Bool PackageFactory::GetPackageInfo(const String& fileName, IEnums::FileCategory category, String* id, UInt32* revision,
                                    Bool* headerFound, Bool* versionSupported, Bool* checksumValid)
{
    return GetPackageInfo(fileName, category, nullptr, nullptr, id, revision, headerFound, versionSupported,
                          checksumValid);
}

Bool PackageFactory::GetPackageInfo(const ConstData& data, String* id, UInt32* revision, Bool* headerFound,
                                    Bool* versionSupported, Bool* checksumValid)
{
    return GetPackageInfo(data, nullptr, nullptr, id, revision, headerFound, versionSupported, checksumValid);
}
} // namespace Vesk::Resource
