// Vesk::Resource::Package: owns the resource objects of one package (each under an ID and a condition, filed in one
// table per kind), its texts, its graph and script instances, the string pool its conditions name, and a private
// collection of sub-packages. The kinds (native, XML) build it through the operations below.
#pragma once

#include "engine/base/map.h"
#include "engine/resource/condition.h"
#include "engine/resource/i_package.h"
#include "engine/resource/iff_chunk.h"

namespace Vesk::Resource
{
class Instance : public IInstance
{
public:
    Instance(const String& resourceId, const String& parentNodeId, UInt32 replications)
        : mResourceId(resourceId), mParentNodeId(parentNodeId), mReplications(replications)
    {
    }
    const String& GetResourceId() const override { return mResourceId; }
    const String& GetParentNodeId() const override { return mParentNodeId; }
    UInt32 GetNumberOfReplications() const override { return mReplications; }

private:
    String mResourceId;
    String mParentNodeId;
    UInt32 mReplications;
};

class Package : public IPackage
{
public:
    // Sub-packages of every kind nest at most this deep on one thread; a kind refuses a deeper one as damaged.
    static constexpr UInt32 kMaxNesting = 64;
    // Counts the packages being read on this thread while it lives.
    class NestingGuard
    {
    public:
        NestingGuard();
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;
        // The packages being read on this thread, this one included.
        static UInt32 GetDepth();
        // Whether the package fileName may be read on this thread: false, with the parsing error in result, when
        // the packages being read already nest kMaxNesting deep.
        static Bool CheckDepth(const String& fileName, Result& result);
    };

    Package(IPackageFactory* packageFactory, IObjectFactory* objectFactory, IEnums::FileCategory category,
            const String& fileName);
    ~Package() override;
    static const PackageClassInfo& GetStaticClassInfo();

    const PackageClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    IPackage* GetObjectInterface() override { return this; }
    IPackage* GetPackageInterface() override { return this; }

    IPackageFactory* GetFactory() const override { return mPackageFactory; }
    Bool Init() override;
    Bool DeInit() override;
    Bool CreateBinary(Data& out, Bool filterByConfiguration, Bool uniqueIds, Bool shareIdenticalData) const override;
    const String& GetId() const override { return mId; }
    UInt32 GetRevision() const override { return mRevision; }
    IEnums::FileCategory GetFileCategory() const override { return mFileCategory; }
    const String& GetFileName() const override { return mFileName; }

    UInt32 GetNumberOfGraphInstances() const override { return Count(mGraphInstances); }
    const IInstance* GetGraphInstance(UInt32 index) const override { return ItemAt(mGraphInstances, index); }
    const ICondition* GetGraphInstanceCondition(UInt32 index) const override;
    UInt32 GetNumberOfScriptInstances() const override { return Count(mScriptInstances); }
    const IInstance* GetScriptInstance(UInt32 index) const override { return ItemAt(mScriptInstances, index); }
    const ICondition* GetScriptInstanceCondition(UInt32 index) const override;

    UInt32 GetNumberOfObjects() const override { return static_cast<UInt32>(mObjects.GetCount()); }
    IObject* GetObject(const String& id) const override { return Find(mObjects, id); }
    IObject* GetObject(UInt32 index) const override { return ItemAt(mObjects, index); }
    const ICondition* GetObjectCondition(UInt32 index) const override { return ConditionAt(mObjects, index); }
#define VESK_DECLARE_KIND_ACCESS(Name, Interface, Plural)                                                              \
    UInt32 GetNumberOf##Plural() const override                                                                        \
    {                                                                                                                  \
        return static_cast<UInt32>(m##Plural.GetCount());                                                              \
    }                                                                                                                  \
    Interface* Get##Name(const String& id) const override                                                              \
    {                                                                                                                  \
        return Find(m##Plural, id);                                                                                    \
    }                                                                                                                  \
    Interface* Get##Name(UInt32 index) const override                                                                  \
    {                                                                                                                  \
        return ItemAt(m##Plural, index);                                                                               \
    }                                                                                                                  \
    const ICondition* Get##Name##Condition(UInt32 index) const override                                                \
    {                                                                                                                  \
        return ConditionAt(m##Plural, index);                                                                          \
    }
    VESK_RESOURCE_KINDS(VESK_DECLARE_KIND_ACCESS)
#undef VESK_DECLARE_KIND_ACCESS
    UInt32 GetNumberOfTexts() const override
    {
        return static_cast<UInt32>(mTexts.GetCount());
    }
    const IText* GetText(const String& id) const override;
    const IText* GetText(UInt32 index) const override
    {
        return ItemAt(mTexts, index);
    }
    const ICondition* GetTextCondition(UInt32 index) const override
    {
        return ConditionAt(mTexts, index);
    }

    UInt32 GetNumberOfSubPackages() const override;
    IPackage* GetSubPackage(const String& path) const override;
    IPackage* GetSubPackage(UInt32 index) const override;
    const ICondition* GetSubPackageCondition(UInt32 index) const override;
    Bool SetParentPackage(IPackage* package) override;
    IPackage* GetParentPackage() const override
    {
        return mParentPackage;
    }
    UInt32 GetDataSize() const override
    {
        return mDataSize;
    }

    // fileName is the entry's file as the package names it, relative to the folder of the package's own file; a
    // name that would leave that folder fails with FILE_ERROR before any file is touched.
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                  const ICondition* condition, const String& fileName, IEnums::FileCategory category,
                                  Result& result);
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                  const ICondition* condition, const String& fileName, IEnums::FileCategory category,
                                  const ConstData& data, Bool& dataReleasable, Result& result);
    virtual IObject* AddObjectReference(IObject* object, const String& id, const ICondition* condition, Result& result);
    virtual const IText* AddText(const String& id, const ICondition* condition, const String& value);
    virtual void DestroyAllObjects();
    virtual void AddToTypeTables(const String& id, const ICondition* condition, IObject* object);

    // Building a package: identity, string pool and instances.
    void SetId(const String& id)
    {
        mId = id;
    }
    void SetRevision(UInt32 revision)
    {
        mRevision = revision;
    }
    void SetFlags(UInt32 flags)
    {
        mFlags = flags;
    }
    UInt32 GetFlags() const
    {
        return mFlags;
    }
    void AddString(const Char* text)
    {
        mStrings.Add(text);
    }
    const Char* const* GetStrings() const
    {
        return mStrings.GetCount() == 0 ? nullptr : mStrings.GetItems();
    }
    SInt32 GetNumberOfStrings() const
    {
        return mStrings.GetCount();
    }
    void AddGraphInstance(Instance* instance, const ICondition* condition);
    void AddScriptInstance(Instance* instance, const ICondition* condition);
    ICollection* GetSubPackageCollection() const
    {
        return mSubPackages;
    }
    const IAppConfiguration* GetConfiguration() const;

protected:
    void SetDataSize(UInt32 size)
    {
        mDataSize = size;
    }

private:
    // What both CreateObject forms do once the object factory answered: null when the factory reported errors since
    // errorsBefore, or, with the result set by reportFailure, when it made nothing; else the package takes the object
    // (type tables, object list, ownership).
    template <class ReportFailure>
    IObject* TakeCreatedObject(IObject* object, UInt32 errorsBefore, const String& id, const ICondition* condition,
                               Result& result, ReportFailure reportFailure);

    template <class T> using Table = Map<String, ConditionalEntry<T>>;
    template <class T> T* Find(const Table<T>& table, const String& id) const;
    template <class T> static T* ItemAt(const Table<T>& table, UInt32 index)
    {
        return index < static_cast<UInt32>(table.GetCount()) ? table.GetValue(static_cast<SInt32>(index)).item
                                                             : nullptr;
    }
    template <class T> static const ICondition* ConditionAt(const Table<T>& table, UInt32 index)
    {
        return index < static_cast<UInt32>(table.GetCount()) ? &table.GetValue(static_cast<SInt32>(index)).condition
                                                             : nullptr;
    }
    template <class T> static UInt32 Count(const Array<ConditionalEntry<T>>& list)
    {
        return static_cast<UInt32>(list.GetCount());
    }
    template <class T> static T* ItemAt(const Array<ConditionalEntry<T>>& list, UInt32 index)
    {
        return index < Count(list) ? list[static_cast<SInt32>(index)].item : nullptr;
    }
    Condition MakeCondition(const ICondition* condition) const;

    IObjectFactory* mObjectFactory;
    IPackageFactory* mPackageFactory;
    String mId;
    UInt32 mRevision = 0;
    UInt32 mFlags = 0;
    IEnums::FileCategory mFileCategory;
    String mFileName;
    Array<IObject*> mOwnedObjects;
    Array<IText*> mOwnedTexts;
    Array<const Char*> mStrings;
    Array<ConditionalEntry<Instance>> mGraphInstances;
    Array<ConditionalEntry<Instance>> mScriptInstances;
    Table<IObject> mObjects;
#define VESK_DECLARE_KIND_TABLE(Name, Interface, Plural) Table<Interface> m##Plural;
    VESK_RESOURCE_KINDS(VESK_DECLARE_KIND_TABLE)
#undef VESK_DECLARE_KIND_TABLE
    Table<const IText> mTexts;
    ICollection* mSubPackages = nullptr;
    IPackage* mParentPackage = nullptr;
    UInt32 mDataSize = 0;
};

// Defined here so that every source which instantiates one of the inline accessors above also sees the template.
template <class T> T* Package::Find(const Table<T>& table, const String& id) const
{
    const IAppConfiguration* configuration = GetConfiguration();
    for (SInt32 i = table.Find(id); i >= 0; i = table.FindNext(id, i))
    {
        if (table.GetValue(i).condition.IsValidForConfiguration(configuration))
        {
            return table.GetValue(i).item;
        }
    }
    return nullptr;
}
} // namespace Vesk::Resource
