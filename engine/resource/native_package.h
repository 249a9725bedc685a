// Vesk::Resource::NativePackage: a package read from one ".veskpkg" chunk file of type "RPKG" (version "1.00",
// optional CRC-32 over the bytes from file offset 28). The bytes stay in use for the package's life: its string
// pool and the objects that reported so refer into them.
#pragma once

#include "engine/resource/native_package_layout.h"
#include "engine/resource/package.h"

namespace Vesk::Resource
{
class NativePackage : public Package
{
public:
    NativePackage(IPackageFactory* packageFactory, IObjectFactory* objectFactory, IEnums::FileCategory category,
                  const String& fileName, const ConstData& data);
    static const PackageClassInfo& GetStaticClassInfo();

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
    // The package's chunks by kind, in file order.
    struct Chunks
    {
        Array<Util::IffChunk> subPackages; // SPKG and SPKR
        Array<Util::IffChunk> resources;   // RSRC and RSRR
        Array<Util::IffChunk> texts;
        Array<Util::IffChunk> graphInstances;
        Array<Util::IffChunk> scriptInstances;
        Array<Util::IffChunk> strings;
    };
    // Each reads its kind of entries; false, with the error in the result, at the first bad entry.
    [[nodiscard]] Bool Read(const Chunks& chunks, Bool& dataReleasable, Result& result);
    [[nodiscard]] Bool ReadSubPackages(const Array<Util::IffChunk>& chunks, Bool& dataReleasable, Result& result);
    [[nodiscard]] Bool ReadResources(const Array<Util::IffChunk>& chunks, Bool& dataReleasable, Result& result);
    [[nodiscard]] Bool ReadTexts(const Array<Util::IffChunk>& chunks, Result& result);
    [[nodiscard]] Bool ReadInstances(const Array<Util::IffChunk>& chunks, Bool scripts, Result& result);
    // The id of an entry (`what` names the kind in the error) and its condition (none without a tags field).
    [[nodiscard]] Bool ReadEntry(const Util::IffChunk& chunk, SInt32 index, const char* what,
                                 NativePackageLayout::TextField idField,
                                 const NativePackageLayout::TagsField* tagsField, String& id, Condition& condition,
                                 Result& result) const;
    Condition ReadCondition(const Util::IffChunk& chunk, NativePackageLayout::TagsField field, Bool& valid) const;

    ConstData mFileData;
};
} // namespace Vesk::Resource
