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
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    const IObject* GetObjectInterface() const override { return this; }
    IObject* GetObjectInterface() override { return this; }
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::BINARY; }
    Bool CreateBinary(Data& out) const override;
    const ConstData& GetData() const override { return mData; }
};
} // namespace Vesk::Resource
