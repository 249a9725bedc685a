#include "engine/resource/object.h"

#include <cstdlib>

namespace Vesk::Resource
{
Object::Object(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
               IEnums::FileCategory category, const String& fileName)
    : mFactory(factory), mId(id), mFileType(fileType), mFileCategory(category), mFileName(fileName), mData(data)
{
}

Object::~Object()
{
    if (mOwnsData)
    {
        std::free(const_cast<UInt8*>(mData.GetData()));
    }
}

const ObjectClassInfo& Object::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Resource::Object", nullptr, nullptr, nullptr, nullptr, nullptr);
    return info;
}

Bool Object::IsTypeCompatible(IEnums::ResourceType requested, IEnums::ResourceType actual)
{
    return requested == actual || requested == IEnums::ResourceType::DEFAULT || actual == IEnums::ResourceType::DEFAULT;
}

Bool Object::SetPackage(const IPackage* package)
{
    mPackage = package;
    return true;
}

Bool Object::GetReferences(Array<String>& names) const
{
    for (const String& name : mReferences)
    {
        names.Add(name);
    }
    return true;
}

Bool Object::SetReferences(const Array<String>& names)
{
    if (&names != &mReferences)
    {
        mReferences = names;
    }
    return true;
}

Bool Object::TakeDataOwnership()
{
    mOwnsData = true;
    return true;
}

Bool Object::ProcessParameters(const IAttributes* attributes, Result& result)
{
    if (attributes != nullptr)
    {
        Bool rejected = false;
        if (!ReadParameters(attributes, rejected))
        {
            return false;
        }
        if (rejected)
        {
            result.Set(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR), "Failed to process parameters");
        }
    }
    return PostProcessParameters();
}
Bool Object::CopyFileBytes(Data& out) const
{
    if (out.GetData() != mData.GetData() || out.GetByteSize() != mData.GetByteSize())
    {
        out.Assign(mData.GetData(), mData.GetByteSize());
    }
    return true;
}
} // namespace Vesk::Resource
