// Vesk::Resource::Binary: uninterpreted bytes, made only for a request of exactly BINARY.
#pragma once

#include "engine/resource/i_kinds.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
class Binary : public Object, public IBinary
{
public:
    using Object::Object;
    static const ObjectClassInfo& GetStaticClassInfo();
    static IObject* Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                           const IAttributes* attributes, const String& id, const String& fileName,
                           IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result);
    static Bool GetObjectInfo(const ConstData& data, IEnums::ResourceType type, const String& fileName,
                              IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                              Bool* versionSupported);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    const IObject* GetObjectInterface() const override { return this; }
    IObject* GetObjectInterface() override { return this; }
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::BINARY; }
    Bool CreateBinary(Data& out) const override;
    const ConstData& GetData() const override { return mData; }
};
} // namespace Vesk::Resource
