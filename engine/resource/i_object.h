// Vesk::Resource::IObject: the interface of every resource object, and Vesk::Resource::ObjectClassInfo, the static
// record of a resource class: the general class record (class name, create function, base record, tables) with the
// probe function appended.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/result.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/resource/probed_class_info.h"

namespace Vesk
{
class IAttributes;
class IFileInterface;
} // namespace Vesk

namespace Vesk::Resource
{
class IObject;
class IObjectFactory;
class IPackage;
} // namespace Vesk::Resource

namespace Vesk
{
// The creator convention: (calling factory, file interface, requested type, attributes or null, resource ID, file
// name, category, bytes, dataReleasable out, result). Null without a message when the bytes are not the class's.
template <> struct FactoryCreateFunction<Resource::IObject>
{
    using Type = Resource::IObject* (*)(const Resource::IObjectFactory* factory, IFileInterface* fileInterface,
                                        IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                        const String& fileName, IEnums::FileCategory category, const ConstData& data,
                                        Bool& dataReleasable, Result& result);
};
} // namespace Vesk

namespace Vesk::Resource
{
using ObjectCreateFunction = FactoryCreateFunction<IObject>::Type;
// The probe convention: outputs may be null; a probe only sets them, never clears them.
using ObjectProbeFunction = Bool (*)(const ConstData& data, IEnums::ResourceType type, const String& fileName,
                                     IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                                     Bool* versionSupported);
using ObjectClassInfo = ProbedClassInfo<IObject, ObjectProbeFunction>;

// The factory-object base gives the destructor, GetClassInfo (here narrowed to the record with the probe) and
// ResetToDefaults, which sets the creation parameters back to their defaults.
class IObject : public IFactoryObject<IObject>
{
public:
    using ClassInfo = ObjectClassInfo;

    const ObjectClassInfo& GetClassInfo() const override = 0;
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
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
