#include "engine/base/enum_namespace.h"

namespace Vesk
{
// Each table unit defines one of these. Referring to them here links every enum table into any program that
// reaches the registry by name, since the tables register themselves and are otherwise unreferenced.
extern const UInt32 kEnumTablesPlatform;
extern const UInt32 kEnumTablesGraph;
extern const UInt32 kEnumTablesLogic;

namespace
{
[[gnu::used]] const UInt32* const kEnumTableUnits[] = {&kEnumTablesPlatform, &kEnumTablesGraph, &kEnumTablesLogic};

constexpr Char kScope[] = "::";
constexpr SInt32 kScopeLength = 2;
} // namespace

EnumNamespace::EnumNamespace(const String& name, EnumNamespace* parent) : mName(name)
{
    if (parent != nullptr)
    {
        parent->mChildren.Add(this);
    }
}

Bool EnumNamespace::AddEnum(const String& typeName, EnumBase* enumObject)
{
    if (mEnums.Find(typeName) >= 0)
    {
        return false;
    }
    mEnums.Add(typeName, enumObject);
    return true;
}

EnumBase* EnumNamespace::FindEnum(const String& qualifiedName) const
{
    String scope;
    String rest = qualifiedName;
    for (;;)
    {
        const SInt32 position = rest.Find(kScope, kScopeLength);
        if (position <= 0)
        {
            break;
        }
        if (scope.GetLength() > 0)
        {
            scope.Append(kScope, kScopeLength);
        }
        scope.Append(rest.Left(position));
        rest = rest.Mid(position + kScopeLength);
    }
    if (scope.GetLength() == 0 || scope == mName)
    {
        EnumBase* const* found = mEnums.FindValue(rest);
        return found != nullptr ? *found : nullptr;
    }
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        if (EnumBase* found = mChildren[i]->FindEnum(qualifiedName))
        {
            return found;
        }
    }
    return nullptr;
}

EnumBase* EnumNamespace::GetEnum(UInt32 index) const
{
    return index < GetNumberOfEnums() ? mEnums.GetValue(static_cast<SInt32>(index)) : nullptr;
}

String EnumNamespace::GetEnumName(UInt32 index) const
{
    return index < GetNumberOfEnums() ? mEnums.GetKey(static_cast<SInt32>(index)) : String();
}

EnumNamespace* GetRootEnumNamespace()
{
    static EnumNamespace root(String("Vesk"), nullptr);
    return &root;
}

namespace IEnums
{
EnumNamespace* GetNamespace()
{
    static EnumNamespace enums(String("Vesk::IEnums"), GetRootEnumNamespace());
    return &enums;
}
} // namespace IEnums
} // namespace Vesk
