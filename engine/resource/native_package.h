// Vesk::Resource::NativePackage: a package read from one ".veskpkg" chunk file of type "RPKG" (version "1.00",
// optional CRC-32 over the bytes from file offset 28). The bytes stay in use for the package's life: its string
// pool and the objects that reported so refer into them.
#pragma once

#include "engine/resource/package.h"

namespace Vesk::Resource
{
class NativePackage : public Package
{
public:
    NativePackage(IPackageFactory* packageFactory, IObjectFactory* objectFactory, IEnums::FileCategory category,
                  const String& fileName, const ConstData& data);
    static const PackageClassInfo& GetStaticClassInfo();
    // Sub-packages nest at most this deep; a deeper file is refused as damaged.
    static constexpr UInt32 MAX_NESTING = 64;

    static IPackage* Create(IPackageFactory* packageFactory, IObjectFactory* objectFactory, const String& fileName,
                            IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result);
    static Bool GetPackageInfo(const ConstData& data, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                               String* id, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                               Bool* checksumValid);

    const PackageClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Init() override;
    Bool DeInit() override;
    IEnums::PackageType GetPackageType() const override { return IEnums::PackageType::NATIVE; }
    IEnums::FileType GetFileType() const override { return IEnums::FileType::VESK; }

private:
    Bool Read(const Array<Util::IffChunk>& subPackages, const Array<Util::IffChunk>& resources,
              const Array<Util::IffChunk>& texts, const Array<Util::IffChunk>& graphInstances,
              const Array<Util::IffChunk>& scriptInstances, Bool& dataReleasable, Result& result);
    Condition ReadCondition(const Util::IffChunk& chunk, UInt32 offsetField, UInt32 countField, Bool& valid) const;

    ConstData mFileData;
};
} // namespace Vesk::Resource
