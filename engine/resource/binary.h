// Vesk::Resource::Binary: uninterpreted bytes, made only for a request of exactly BINARY.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
class Binary : public Object, public IBinary
{
public:
    using Object::Object;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::BINARY; }
    Bool CreateBinary(Data& out) const override;
    const ConstData& GetData() const override { return mData; }
};
} // namespace Vesk::Resource
