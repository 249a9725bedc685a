// Vesk::Resource::IPackage, IInstance and ICollection: a loaded package with its per-kind tables, the graph and
// script instances it asks for, and the collection that registers packages and resolves resource identifiers.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/resource/i_condition.h"
#include "engine/resource/i_factories.h"
#include "engine/resource/i_kinds.h"

// Each kind of table, in table order: the kind interface and the plural used in method names.
// clang-format off
#define VESK_RESOURCE_KINDS(X) \
    X(Binary, IBinary, Binaries) \
    X(Graph, IGraph, Graphs) \
    X(Image, IImage, Images) \
    X(Mesh, IMesh, Meshes) \
    X(Font, IFont, Fonts) \
    X(Shader, IShader, Shaders) \
    X(Audio, IAudio, Audios) \
    X(Animation, IAnimation, Animations) \
    X(Atlas, IAtlas, Atlases) \
    X(Archive, IArchive, Archives) \
    X(Video, IVideo, Videos) \
    X(Script, IScript, Scripts) \
    X(Dictionary, IDictionary, Dictionaries) \
    X(Grid, IGrid, Grids)
// clang-format on

namespace Vesk::Resource
{
class IInstance
{
public:
    // Each replication becomes a graph or script instance when the package loads. Counts come from package files
    // and descriptions (the binary form does not bound them): more than this is taken for a damaged or hostile
    // file, refused by the importers and by the engine's load, rather than allocated until memory runs out.
    static constexpr UInt32 kMaxReplications = 65536;

    virtual ~IInstance() = default;
    virtual const String& GetResourceId() const = 0;
    virtual const String& GetParentNodeId() const = 0;
    virtual UInt32 GetNumberOfReplications() const = 0;
};

// The factory-object base gives the destructor, GetClassInfo (here narrowed to the record with the package probe)
// and ResetToDefaults.
class IPackage : public IFactoryObject<IPackage>
{
public:
    using ClassInfo = PackageClassInfo;

    const PackageClassInfo& GetClassInfo() const override = 0;
    // The package itself, through each of its two interfaces.
    virtual IPackage* GetObjectInterface() = 0;
    virtual IPackage* GetPackageInterface() = 0;
    virtual IPackageFactory* GetFactory() const = 0;
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual Bool CreateBinary(Data& out, Bool filterByConfiguration, Bool uniqueIds, Bool shareIdenticalData) const = 0;
    virtual const String& GetId() const = 0;
    virtual UInt32 GetRevision() const = 0;
    virtual IEnums::PackageType GetPackageType() const = 0;
    virtual IEnums::FileType GetFileType() const = 0;
    virtual IEnums::FileCategory GetFileCategory() const = 0;
    virtual const String& GetFileName() const = 0;

    virtual UInt32 GetNumberOfGraphInstances() const = 0;
    virtual const IInstance* GetGraphInstance(UInt32 index) const = 0;
    virtual const ICondition* GetGraphInstanceCondition(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfScriptInstances() const = 0;
    virtual const IInstance* GetScriptInstance(UInt32 index) const = 0;
    virtual const ICondition* GetScriptInstanceCondition(UInt32 index) const = 0;

    virtual UInt32 GetNumberOfObjects() const = 0;
    virtual IObject* GetObject(const String& id) const = 0;
    virtual IObject* GetObject(UInt32 index) const = 0;
    virtual const ICondition* GetObjectCondition(UInt32 index) const = 0;
#define VESK_DECLARE_KIND_ACCESS(Name, Interface, Plural)                                                              \
    virtual UInt32 GetNumberOf##Plural() const = 0;                                                                    \
    virtual Interface* Get##Name(const String& id) const = 0;                                                          \
    virtual Interface* Get##Name(UInt32 index) const = 0;                                                              \
    virtual const ICondition* Get##Name##Condition(UInt32 index) const = 0;
    VESK_RESOURCE_KINDS(VESK_DECLARE_KIND_ACCESS)
#undef VESK_DECLARE_KIND_ACCESS
    virtual UInt32 GetNumberOfTexts() const = 0;
    virtual const IText* GetText(const String& id) const = 0;
    virtual const IText* GetText(UInt32 index) const = 0;
    virtual const ICondition* GetTextCondition(UInt32 index) const = 0;

    virtual UInt32 GetNumberOfSubPackages() const = 0;
    virtual IPackage* GetSubPackage(const String& path) const = 0;
    virtual IPackage* GetSubPackage(UInt32 index) const = 0;
    virtual const ICondition* GetSubPackageCondition(UInt32 index) const = 0;
    virtual Bool SetParentPackage(IPackage* package) = 0;
    virtual IPackage* GetParentPackage() const = 0;
    virtual UInt32 GetDataSize() const = 0;
};

class ICollection : public IFactoryObject<ICollection>
{
public:
    // The collection itself, through each of its two interfaces.
    virtual ICollection* GetObjectInterface() = 0;
    virtual ICollection* GetCollectionInterface() = 0;
    virtual ICollectionFactory* GetFactory() const = 0;
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual Bool RegisterPackageData(const String& fileName, const ConstData& data) = 0;
    virtual Bool UnregisterPackageData(const String& fileName) = 0;
    virtual IPackage* CreatePackage(const String& packageId, const ICondition* condition, const String& fileName,
                                    IEnums::FileCategory category, Result& result) = 0;
    virtual IPackage* CreatePackage(const String& packageId, const ICondition* condition, const String& fileName,
                                    IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                                    Result& result) = 0;
    virtual IPackage* AddPackageReference(IPackage* package, const String& id, const ICondition* condition) = 0;
    virtual Bool DestroyPackage(IPackage*& package) = 0;
    virtual Bool GetPackageInfo(const String& fileName, IEnums::FileCategory category, String* id, UInt32* revision,
                                Bool* headerFound, Bool* versionSupported, Bool* checksumValid) = 0;
    virtual Bool GetPackageInfo(const ConstData& data, String* id, UInt32* revision, Bool* headerFound,
                                Bool* versionSupported, Bool* checksumValid) = 0;
    virtual UInt32 GetNumberOfPackages() const = 0;
    virtual IPackage* GetPackage(const String& packagePath) const = 0;
    virtual IPackage* GetPackage(UInt32 index) const = 0;
    virtual const ICondition* GetPackageCondition(UInt32 index) const = 0;
    virtual IObject* GetObject(const String& resourceId) const = 0;
#define VESK_DECLARE_KIND_LOOKUP(Name, Interface, Plural)                                                              \
    virtual Interface* Get##Name(const String& resourceId) const = 0;
    VESK_RESOURCE_KINDS(VESK_DECLARE_KIND_LOOKUP)
#undef VESK_DECLARE_KIND_LOOKUP
    virtual const IText* GetText(const String& resourceId) const = 0;
    virtual Bool SetParentPackage(IPackage* package) = 0;
    virtual IPackage* GetParentPackage() const = 0;
    virtual Bool SetParentCollection(ICollection* collection) = 0;
    virtual ICollection* GetParentCollection() const = 0;
    virtual UInt32 GetTotalDataSize() const = 0;
    virtual Bool GetPackageAndResourceId(const String& resourceId, IPackage*& package,
                                         String& packageResourceId) const = 0;
    virtual Bool DestroyAllPackages() = 0;
};
} // namespace Vesk::Resource
