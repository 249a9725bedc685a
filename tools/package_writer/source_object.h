// SourceObject: a resource of any kind whose bytes were prepared outside the engine (a picture file, a native
// chunk file of its kind); it writes them back unchanged. The package writer registers it as the last creator
// of its object factory, so that a package can take entries of kinds whose readers the writer does not need.
#pragma once

#include "engine/resource/object.h"

namespace Vesk::Resource
{
class SourceObject : public Object
{
public:
    SourceObject(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::ResourceType type);

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    IEnums::ResourceType GetType() const override { return mType; }
    Bool CreateBinary(Data& out) const override;

private:
    static IObject* Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                           const IAttributes* attributes, const String& id, const String& fileName,
                           IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result);

    IEnums::ResourceType mType;
};
} // namespace Vesk::Resource
