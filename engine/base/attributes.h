// The engine's attribute list: the attributes of one XML element, or a list assembled by code, kept in the order
// of adding and addressed by index, by plain name and by dotted path ("pos.x" makes an entry "pos" and below it
// an entry "x" that holds the value). Values are read as typed values through the getters, which first expand
// braced expressions against the caller's parameters object; every read marks its entry used, so a reader can
// list the attributes nobody asked for. By-name reads that the list cannot answer go on to its parameter sets.
//
// The list owns its entries; the parameter sets are borrowed and must outlive it. Reads change the used marks,
// so one thread at a time reads a list.
#pragma once

#include "engine/base/attributes_base.h"
#include "engine/base/key_index.h"
#include "engine/base/map.h"

#include <memory>

namespace Vesk::Util
{
class Attributes : public AttributesBase
{
public:
    Attributes();
    // Name/value text pairs, ended by the first null name; a null value counts as empty.
    explicit Attributes(const Char* const* pairs);
    // Every entry of first that has a value, under its full name, then first's parameter sets; then the same of
    // second when it is given. A name in both keeps first's value.
    Attributes(const IAttributes& first, const IAttributes* second);
    // Every entry of source that has a value (and, with onlyUnused, is not used), then source's parameter sets.
    Attributes(const IAttributes& source, Bool onlyUnused);
    ~Attributes() override;

    Bool Clear() override;
    Bool AddParameters(const IAttributes* parameters) override;
    UInt32 GetNumberOfParameters() const override;
    const IAttributes* GetParameters(UInt32 index) const override;
    Bool AddAttribute(const String& name, const String& value) override;
    Bool SetAttributeValue(const String& name, const String& value) override;
    UInt32 GetNumberOfAttributes() const override;
    UInt32 GetAttributeHash(UInt32 index, UInt32 level) const override;
    const Char* GetAttributeName(UInt32 index, UInt32 level) const override;
    const Char* GetAttributeValue(UInt32 index, UInt32 level) const override;
    String GetFullAttributeName(UInt32 index) const override;
    const Char* GetFullAttributeValue(UInt32 index) const override;
    SInt32 FindAttribute(const Char* name) const override;
    SInt32 GetAttributeIndex(const Char* path) const override;
    SInt32 GetAttributeParent(UInt32 index) const override;
    UInt32 GetAttributeLevel(UInt32 index) const override;
    Bool IsAttributeUsed(UInt32 index) const override;
    Bool HasAttributeValue(UInt32 index) const override;
    UInt32 GetNumberOfUnusedAttributes() const override;
    Bool GetUnusedAttributeNames(Array<String>& names) const override;
    Bool SetAllAttributesUsed() override;

#define VESK_DECLARE_BY_INDEX(Type, Form)                                                                              \
    Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Type& value, Form& report) const override;
    VESK_DECLARE_BY_INDEX(Color, Result)
    VESK_DECLARE_BY_INDEX(Float, Result)
    VESK_DECLARE_BY_INDEX(Double, Result)
    VESK_DECLARE_BY_INDEX(SInt32, Result)
    VESK_DECLARE_BY_INDEX(UInt32, Result)
    VESK_DECLARE_BY_INDEX(Bool, Result)
    VESK_DECLARE_BY_INDEX(String, Result)
    VESK_DECLARE_BY_INDEX(Color, Bool)
    VESK_DECLARE_BY_INDEX(Float, Bool)
    VESK_DECLARE_BY_INDEX(Double, Bool)
    VESK_DECLARE_BY_INDEX(SInt32, Bool)
    VESK_DECLARE_BY_INDEX(UInt32, Bool)
    VESK_DECLARE_BY_INDEX(Bool, Bool)
    VESK_DECLARE_BY_INDEX(String, Bool)
#undef VESK_DECLARE_BY_INDEX
    Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Result& report) const override;
    Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value,
                              Result& report) const override;
    Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Bool& failed) const override;
    Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value, Bool& failed) const override;
    Bool GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Result& report) const override;
    Bool GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Bool& failed) const override;

    VESK_ATTRIBUTE_LIST_GETTERS(VESK_ATTRIBUTE_DECLARE_LIST_BY_INDEX)

    Bool GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask, Result& report) const override;
    Bool GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask, Bool& failed) const override;

    // The by-name getters try the list itself first, then each parameter set in order.
    VESK_ATTRIBUTE_SINGLE_GETTERS(VESK_ATTRIBUTE_DECLARE_SINGLE)
    VESK_ATTRIBUTE_LIST_GETTERS(VESK_ATTRIBUTE_DECLARE_LIST)

private:
    struct AttributeEntry
    {
        SInt32 level;
        SInt32 parent;
        String name;
        String value;
        String fullName; // the name the value was added under; empty for an entry made only as a prefix
        Bool used;
        Bool hasValue;
    };

    // The entries, in blocks that never move: the first few inside the list itself (most element lists are that
    // short, so they cost no allocation of their own), then blocks of 4, 8, 16, ... entries. Name and value texts
    // handed out by a list therefore stay valid while it grows.
    class EntryStore
    {
    public:
        EntryStore() = default;
        EntryStore(const EntryStore&) = delete;
        EntryStore& operator=(const EntryStore&) = delete;
        ~EntryStore();

        SInt32 GetCount() const { return mCount; }
        AttributeEntry& operator[](SInt32 i) const { return *Locate(i); }
        AttributeEntry& Append(SInt32 level, SInt32 parent, const String& name);
        void Clear();

    private:
        static constexpr SInt32 kInlineCount = 4;
        AttributeEntry* Locate(SInt32 i) const;

        alignas(AttributeEntry) mutable UInt8 mInline[kInlineCount * sizeof(AttributeEntry)];
        Array<AttributeEntry*> mBlocks; // block k holds the entries from kInlineCount << k on, that many of them
        SInt32 mCount = 0;
    };

    // Up to this many entries a search walks the entries; a longer list keeps hash indexes of its names and full
    // names, built when it grows past this count and kept up to date from then on.
    static constexpr SInt32 kLinearSearchLimit = 16;

    void CopyFrom(const IAttributes& source, Bool onlyUnused);
    const AttributeEntry* GetAncestor(UInt32 index, UInt32 level, const Char* signature) const;
    SInt32 FindChild(const String& name, SInt32 parent) const;
    SInt32 FindFullName(const String& name) const;
    AttributeEntry& AppendEntry(SInt32 level, SInt32 parent, const String& name);
    void SetAddedValue(SInt32 index, const String& fullName, const String& value);
    void MarkUsed(const AttributeEntry& entry) const;
    const Char* GetReportName(UInt32 index) const override;
    template <typename Form>
    Bool ReadText(UInt32 index, const IAttributes* parameters, String& text, Form& form, const Char* signature) const;

    struct Indexes
    {
        KeyIndex<String> names;        // the entries' names, by entry index
        Map<String, SInt32> fullNames; // the full names of the entries that have a value
    };

    EntryStore mEntries;
    std::unique_ptr<Indexes> mIndexes; // only for a list longer than kLinearSearchLimit
    mutable SInt32 mUsedCount = 0;
    Array<const IAttributes*> mParameters;
};
} // namespace Vesk::Util
