// Vesk::EnumNamespace: a named node of the enum registry tree. Two exist: the root "Vesk" and its child
// "Vesk::IEnums", where every enum type registers. A namespace owns neither its enums nor its children.
#pragma once

#include "engine/base/array.h"
#include "engine/base/map.h"
#include "engine/base/string.h"

namespace Vesk
{
class EnumBase;

class EnumNamespace
{
public:
    // With a parent the namespace appends itself to the parent's children.
    EnumNamespace(const String& name, EnumNamespace* parent);
    EnumNamespace(const EnumNamespace&) = delete;
    EnumNamespace& operator=(const EnumNamespace&) = delete;

    // False, and nothing changes, when the type name is registered here already.
    Bool AddEnum(const String& typeName, EnumBase* enumObject);
    // A qualified type name ("Vesk::IEnums::PixelFormat"); null when no namespace of the tree has it.
    EnumBase* FindEnum(const String& qualifiedName) const;

    UInt32 GetNumberOfEnums() const { return static_cast<UInt32>(mEnums.GetCount()); }
    EnumBase* GetEnum(UInt32 index) const;
    String GetEnumName(UInt32 index) const;
    String GetName() const { return mName; }

private:
    String mName;
    Map<String, EnumBase*> mEnums;
    Array<EnumNamespace*> mChildren;
};

// The root namespace "Vesk", built on first use.
EnumNamespace* GetRootEnumNamespace();

namespace IEnums
{
// The namespace "Vesk::IEnums", built on first use as a child of the root.
EnumNamespace* GetNamespace();
} // namespace IEnums
} // namespace Vesk
