// Vesk::Resource::IObject: the interface of every resource object, and Vesk::Resource::ObjectClassInfo, the static
// record of a resource class (class name, create function, base record, tables, probe function).
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;
class IFileInterface;
class AttributeInfoTable;
class PropertyInfoTable;
} // namespace Vesk

namespace Vesk::Resource
{
class IObject;
class IObjectFactory;
class IPackage;

// The creator convention: (calling factory, file interface, requested type, attributes or null, resource ID, file
// name, category, bytes, dataReleasable out, result). Null without a message when the bytes are not the class's.
using ObjectCreateFunction = IObject* (*)(const IObjectFactory* factory, IFileInterface* fileInterface,
                                          IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                          const String& fileName, IEnums::FileCategory category, const ConstData& data,
                                          Bool& dataReleasable, Result& result);
// The probe convention: outputs may be null; a probe only sets them, never clears them.
using ObjectProbeFunction = Bool (*)(const ConstData& data, IEnums::ResourceType type, const String& fileName,
                                     IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                                     Bool* versionSupported);

class ObjectClassInfo
{
public:
    ObjectClassInfo(const String& className, ObjectCreateFunction create, const ObjectClassInfo* base,
                    const PropertyInfoTable* propertyTable, const AttributeInfoTable* attributeTable,
                    ObjectProbeFunction probe)
        : mClassName(className), mCreate(create), mBase(base), mPropertyTable(propertyTable),
          mAttributeTable(attributeTable), mProbe(probe)
    {
    }
    ObjectClassInfo(const ObjectClassInfo&) = delete;
    ObjectClassInfo& operator=(const ObjectClassInfo&) = delete;

    const String& GetClassName() const { return mClassName; }
    ObjectCreateFunction GetCreateFunction() const { return mCreate; }
    const ObjectClassInfo* GetBaseClassInfo() const { return mBase; }
    const PropertyInfoTable* GetPropertyInfoTable() const { return mPropertyTable; }
    const AttributeInfoTable* GetAttributeInfoTable() const { return mAttributeTable; }
    ObjectProbeFunction GetProbeFunction() const { return mProbe; }

private:
    String mClassName;
    ObjectCreateFunction mCreate;
    const ObjectClassInfo* mBase;
    const PropertyInfoTable* mPropertyTable;
    const AttributeInfoTable* mAttributeTable;
    ObjectProbeFunction mProbe;
};

class IObject
{
public:
    virtual ~IObject() = default;
    virtual const ObjectClassInfo& GetClassInfo() const = 0;
    virtual void ResetToDefaults() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObjectFactory* GetFactory() const = 0;
    virtual Bool SetPackage(const IPackage* package) = 0;
    virtual const IPackage* GetPackage() const = 0;
    // Writes the object's native chunk form (or its source bytes).
    virtual Bool CreateBinary(Data& out) const = 0;
    virtual const String& GetId() const = 0;
    virtual IEnums::ResourceType GetType() const = 0;
    virtual IEnums::FileType GetFileType() const = 0;
    virtual IEnums::FileCategory GetFileCategory() const = 0;
    virtual const String& GetFileName() const = 0;
    virtual const ConstData& GetObjectData() const = 0;
    virtual Bool GetParameters(IAttributes* attributes) const = 0;
    virtual Bool CheckParameters(Array<Result*>& results) const = 0;
    virtual Bool GetReferences(Array<String>& names) const = 0;
    virtual Bool TakeDataOwnership() = 0;
};
} // namespace Vesk::Resource
