// Vesk::Resource::Dictionary: texts looked up by ID (insertion order kept, IDs unique and never empty), optionally
// registered globally so that packages ask it for texts they lack. Vesk::Resource::NativeDictionary reads the
// "DICT" chunk file (version "1.00") and writes its bytes back unchanged.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/map.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/object.h"
#include "engine/resource/text.h"

namespace Vesk::Resource
{
class Dictionary : public Object, public IDictionary
{
public:
    Dictionary(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
               IEnums::FileCategory category, const String& fileName);
    ~Dictionary() override;
    static const ObjectClassInfo& GetStaticClassInfo();
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::DICTIONARY; }
    Bool GetParameters(IAttributes* attributes) const override;
    Bool ReadParameters(const IAttributes* attributes, Bool& rejected) override;

    Bool IsRegisteredGlobally() const override { return mRegisterGlobally; }
    UInt32 GetNumberOfTexts() const override { return static_cast<UInt32>(mTexts.GetCount()); }
    const IText* GetText(const String& id) const override;
    const IText* GetText(UInt32 index) const override;

    void SetRegisteredGlobally(Bool value) { mRegisterGlobally = value; }
    // False for an empty or duplicate ID.
    Bool AddText(const String& id, const String& value);
    // The "DICT" file of the given texts, for writers of dictionaries.
    Bool WriteNative(Data& out) const;

private:
    // The creation attribute's name, from the kind's attribute table.
    static const String& ParameterName(SInt32 id);

    Bool mRegisterGlobally;
    Map<String, Text*> mTexts;
};

class NativeDictionary : public Dictionary
{
public:
    using Dictionary::Dictionary;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;
};
} // namespace Vesk::Resource
