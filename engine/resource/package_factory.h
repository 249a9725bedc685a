// Vesk::Resource::PackageFactory turns files and byte blocks into packages through its package creators (class
// record, object factory, file-name suffix), keeps the file data of packages that still read from it, and destroys
// the packages it made. NativePackageFactory registers native packages for "veskpkg"; XmlPackageFactory registers
// the XML package kind for "veskres/package.xml" and "veskres/package.def". That kind lives in the importers
// library, which binds its record with BindXmlPackageClass while the program starts; without it the XML package
// factory has no creator.
#pragma once

#include "engine/base/map.h"
#include "engine/base/mutex.h"
#include "engine/core/class_name_registry.h"
#include "engine/resource/i_package.h"

namespace Vesk::Resource
{
class PackageFactory : public IPackageFactory
{
public:
    explicit PackageFactory(IFactory* factory) : mFactory(factory) {}
    ~PackageFactory() override;
    static const PackageFactoryClassInfo& GetStaticClassInfo();

    void ResetToDefaults() override {}
    IPackage* CreatePackage(const String& packageId, const String& fileName, IEnums::FileCategory category,
                            Result& result) override;
    IPackage* CreatePackage(const String& packageId, const String& fileName, IEnums::FileCategory category,
                            const ConstData& data, Bool& dataReleasable, Result& result) override;
    Bool DestroyPackage(IPackage*& package) override;
    Bool GetPackageInfo(const String& fileName, IEnums::FileCategory category, IEnums::ResourceType* resourceType,
                        IEnums::FileType* fileType, String* id, UInt32* revision, Bool* headerFound,
                        Bool* versionSupported, Bool* checksumValid) override;
    Bool GetPackageInfo(const String& fileName, IEnums::FileCategory category, String* id, UInt32* revision,
                        Bool* headerFound, Bool* versionSupported, Bool* checksumValid) override;
    Bool GetPackageInfo(const ConstData& data, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                        String* id, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                        Bool* checksumValid) override;
    Bool GetPackageInfo(const ConstData& data, String* id, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                        Bool* checksumValid) override;
    IFactory* GetFactory() const override { return mFactory; }
    String LoadFile(const String& fileName, const String& subFile, IEnums::FileCategory category, ConstData& data,
                    Bool& loaded) override;
    Bool RegisterCreator(const PackageClassInfo& classInfo, IObjectFactory* value, const String& suffix) override;
    Bool UnregisterCreator(const PackageClassInfo& classInfo, IObjectFactory* value, const String& suffix) override;
    SInt32 FindCreator(const String& name) const override { return mNames.GetIndex(name); }
    UInt32 GetNumberOfCreators() const override { return mNames.GetCount(); }
    const PackageClassInfo* GetCreatorClassInfo(UInt32 index) const override;
    String GetCreatorSuffix(UInt32 index) const override;
    IObjectFactory* GetCreatorUserValue(UInt32 index) const override;

private:
    struct Creator
    {
        const PackageClassInfo* info;
        IObjectFactory* value;
        String suffix;
        String folder; // the suffix before its last '/', or all of it
        String file;   // the suffix after its last '/', or empty
        const String& GetClassName() const { return info->GetClassName(); }
    };
    String FindFile(const String& fileName, IEnums::FileCategory category, ConstData& data);
    void Unmap(ConstData& data);

    IFactory* mFactory;
    // Owned, in registration order; the name index holds each under every form of its class name.
    Array<Creator*> mCreators;
    Core::ClassNameRegistry<const Creator> mNames;
    Map<const IPackage*, ConstData> mKeptData;
    System::Mutex mMutex;
};

class NativePackageFactory : public PackageFactory
{
public:
    using PackageFactory::PackageFactory;
    static const PackageFactoryClassInfo& GetStaticClassInfo();
    const PackageFactoryClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Init() override;
    Bool DeInit() override;
};

class XmlPackageFactory : public PackageFactory
{
public:
    using PackageFactory::PackageFactory;
    static const PackageFactoryClassInfo& GetStaticClassInfo();
    const PackageFactoryClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Init() override;
    Bool DeInit() override;

    // Fills the one slot of the factory's fixed list. False for another class name or a slot that holds another
    // record; binding the same record again succeeds.
    static Bool BindXmlPackageClass(const PackageClassInfo& record);
};
} // namespace Vesk::Resource
