#include "tools/package_writer/source_object.h"

namespace Vesk::Resource
{
SourceObject::SourceObject(const IObjectFactory* factory, const String& id, const ConstData& data,
                           IEnums::ResourceType type)
    : Object(factory, id, data, IEnums::FileType::UNKNOWN, IEnums::FileCategory::ROOT, String()), mType(type)
{
}

const ObjectClassInfo& SourceObject::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Resource::SourceObject", &SourceObject::Create,
                                      &Object::GetStaticClassInfo(), nullptr, nullptr, nullptr);
    return info;
}

IObject* SourceObject::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                              const IAttributes*, const String& id, const String&, IEnums::FileCategory,
                              const ConstData& data, Bool& dataReleasable, Result&)
{
    dataReleasable = false;
    return type == IEnums::ResourceType::DEFAULT ? nullptr : new SourceObject(factory, id, data, type);
}

Bool SourceObject::CreateBinary(Data& out) const
{
    out.Assign(mData.GetData(), mData.GetByteSize());
    return true;
}
} // namespace Vesk::Resource
