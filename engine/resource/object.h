// Vesk::Resource::Object: the base of every resource class. It keeps the ID, file type and category, file name, a
// borrowed view of the bytes it was made from (owned only after TakeDataOwnership), the owning package, a list of
// references and the creating factory, and runs the creation-parameters protocol.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_object.h"

namespace Vesk::Resource
{
class Object : public IObject
{
public:
    Object(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
           IEnums::FileCategory category, const String& fileName);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    static const ObjectClassInfo& GetStaticClassInfo();
    // True when equal or when either is DEFAULT.
    static Bool IsTypeCompatible(IEnums::ResourceType requested, IEnums::ResourceType actual);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    const IObjectFactory* GetFactory() const override { return mFactory; }
    Bool SetPackage(const IPackage* package) override;
    const IPackage* GetPackage() const override { return mPackage; }
    const String& GetId() const override { return mId; }
    IEnums::FileType GetFileType() const override { return mFileType; }
    IEnums::FileCategory GetFileCategory() const override { return mFileCategory; }
    const String& GetFileName() const override { return mFileName; }
    const ConstData& GetObjectData() const override { return mData; }
    Bool GetParameters(IAttributes* attributes) const override { return true; }
    Bool CheckParameters(Array<Result*>& results) const override { return true; }
    Bool GetReferences(Array<String>& names) const override;
    Bool TakeDataOwnership() override;

    virtual Bool SetReferences(const Array<String>& names);
    // Reads the creation attributes (null: only PostProcessParameters). A rejected value sets the one error
    // "Failed to process parameters" and does not stop the protocol.
    virtual Bool ProcessParameters(const IAttributes* attributes, Result& result);
    virtual Bool ReadParameters(const IAttributes* attributes, Bool& rejected) { return true; }
    virtual Bool PostProcessParameters() { return true; }

protected:
    // The CreateBinary of the kinds that write back the bytes they were read from.
    Bool CopyFileBytes(Data& out) const;
    // Copies bytes into a buffer the object owns (for objects that cannot keep a view).
    const IObjectFactory* mFactory;
    String mId;
    IEnums::FileType mFileType;
    IEnums::FileCategory mFileCategory;
    String mFileName;
    ConstData mData;
    Bool mOwnsData = false;
    const IPackage* mPackage = nullptr;
    Array<String> mReferences;
};

// Records of the abstract kind classes share one shape: named, based on Object, no creator and no probe.
#define VESK_RESOURCE_ABSTRACT_RECORD(Name)                                                                            \
    static const ObjectClassInfo& GetStaticClassInfo()                                                                 \
    {                                                                                                                  \
        static const ObjectClassInfo info("Vesk::Resource::" #Name, nullptr, &Object::GetStaticClassInfo(), nullptr,   \
                                          nullptr, nullptr);                                                           \
        return info;                                                                                                   \
    }

// A kind that is read from files names its record, the creator and probe the record points at (with the creator and
// probe conventions of i_object.h) and answers its record for GetClassInfo.
#define VESK_RESOURCE_READ_KIND(Probe)                                                                                 \
    static const ObjectClassInfo& GetStaticClassInfo();                                                                \
    static IObject* Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,    \
                           const IAttributes* attributes, const String& id, const String& fileName,                    \
                           IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,                 \
                           Result& result);                                                                            \
    static Bool Probe(const ConstData& data, IEnums::ResourceType type, const String& fileName,                        \
                      IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,               \
                      Bool* versionSupported);                                                                         \
    const ObjectClassInfo& GetClassInfo() const override                                                               \
    {                                                                                                                  \
        return GetStaticClassInfo();                                                                                   \
    }

// The record of such a kind, defined in its source: named in the namespace, based on Base's record, no tables.
#define VESK_RESOURCE_READ_KIND_RECORD(Class, Base, Probe)                                                             \
    const ObjectClassInfo& Class::GetStaticClassInfo()                                                                 \
    {                                                                                                                  \
        static const ObjectClassInfo info("Vesk::Resource::" #Class, &Class::Create, &Base::GetStaticClassInfo(),      \
                                          nullptr, nullptr, &Class::Probe);                                            \
        return info;                                                                                                   \
    }
} // namespace Vesk::Resource
