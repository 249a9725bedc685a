// Vesk::Resource::NativeAttributes: the read-only attribute list of one node of a graph read from its native chunk
// form. It answers the engine's attribute-list interface over the graph's attribute records and string table, with
// the same value rules and messages as the XML attribute list, so that node code reads attributes alike whatever
// form the graph came in. Values are texts converted on every read, after braced expressions are evaluated
// against the caller's parameters. The list keeps no usage marks and cannot be changed.
//
// The tables belong to the graph; the list lives inside one of the graph's nodes and never outlives it.
#pragma once

#include "engine/base/attributes_base.h"
#include "engine/resource/native_attribute_tables.h"

namespace Vesk::Resource
{
class NativeAttributes : public Util::AttributesBase
{
public:
    NativeAttributes() = default;
    // The node's records are tables' records first .. first + count - 1.
    void Init(const NativeAttributeTables* tables, SInt32 first, UInt32 count);

    Bool Clear() override { return false; }
    Bool AddParameters(const IAttributes*) override { return false; }
    UInt32 GetNumberOfParameters() const override { return 0; }
    const IAttributes* GetParameters(UInt32) const override { return nullptr; }
    Bool AddAttribute(const String&, const String&) override { return false; }
    Bool SetAttributeValue(const String&, const String&) override { return false; }
    UInt32 GetNumberOfAttributes() const override { return mCount; }
    UInt32 GetAttributeHash(UInt32 index, UInt32 level) const override;
    const Char* GetAttributeName(UInt32 index, UInt32 level) const override;
    const Char* GetAttributeValue(UInt32 index, UInt32 level) const override;
    String GetFullAttributeName(UInt32 index) const override;
    const Char* GetFullAttributeValue(UInt32 index) const override;
    SInt32 FindAttribute(const Char* name) const override;
    // Dotted paths are not offered by this form.
    SInt32 GetAttributeIndex(const Char*) const override { return -1; }
    // -1 for an index outside the list.
    SInt32 GetAttributeParent(UInt32 index) const override;
    // 0 for an index outside the list.
    UInt32 GetAttributeLevel(UInt32 index) const override;
    Bool IsAttributeUsed(UInt32) const override { return true; }
    Bool HasAttributeValue(UInt32 index) const override;
    UInt32 GetNumberOfUnusedAttributes() const override { return 0; }
    Bool GetUnusedAttributeNames(Array<String>&) const override { return false; }
    Bool SetAllAttributesUsed() override { return true; }

#define VESK_DECLARE_BY_INDEX(Type, Form)                                                                              \
    Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Type& value, Form& report) const override;
#define VESK_DECLARE_BY_INDEX_FORMS(Form)                                                                              \
    VESK_DECLARE_BY_INDEX(Color, Form)                                                                                 \
    VESK_DECLARE_BY_INDEX(Float, Form)                                                                                 \
    VESK_DECLARE_BY_INDEX(Double, Form)                                                                                \
    VESK_DECLARE_BY_INDEX(SInt32, Form)                                                                                \
    VESK_DECLARE_BY_INDEX(UInt32, Form)                                                                                \
    VESK_DECLARE_BY_INDEX(Bool, Form)                                                                                  \
    VESK_DECLARE_BY_INDEX(String, Form)                                                                                \
    Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report) const override; \
    Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value, Form& report)                \
        const override;                                                                                                \
    Bool GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report) const override; \
    Bool GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& report) const override;
    VESK_DECLARE_BY_INDEX_FORMS(Result)
    VESK_DECLARE_BY_INDEX_FORMS(Bool)
    VESK_ATTRIBUTE_LIST_GETTERS(VESK_ATTRIBUTE_DECLARE_LIST_BY_INDEX)
#undef VESK_DECLARE_BY_INDEX_FORMS
#undef VESK_DECLARE_BY_INDEX

private:
    Bool GetRecord(UInt32 index, NativeAttributeRecord& record) const;
    // The record of index or of its ancestor at level; false when there is none.
    Bool FindAncestor(UInt32 index, UInt32 level, NativeAttributeRecord& record) const;
    const Char* GetReportName(UInt32 index) const override;

    const NativeAttributeTables* mTables = nullptr;
    SInt32 mFirst = 0;
    UInt32 mCount = 0;
};
} // namespace Vesk::Resource
