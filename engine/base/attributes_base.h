// The part that both attribute lists (XML attributes and native resource attributes) share: evaluating one
// expression against the list, expanding the braced parts of a value, and the by-name form of every typed getter
// (find the level-0 name, then run the by-index getter).
//
// A list owns at most one expression evaluator, made on first use from the creator that the resource layer
// installs; it sees the list's parameter sets (in order) and then the list itself as read-only sources.
#pragma once

#include "engine/base/i_attributes.h"

// The by-name getters: X(name, by-index counterpart, value type, reporting form).
#define VESK_ATTRIBUTE_SINGLE_GETTERS(X)                                                                               \
    X(GetValue, GetValueByIndex, Color, Result)                                                                        \
    X(GetValue, GetValueByIndex, Float, Result)                                                                        \
    X(GetValue, GetValueByIndex, Double, Result)                                                                       \
    X(GetValue, GetValueByIndex, SInt32, Result)                                                                       \
    X(GetValue, GetValueByIndex, UInt32, Result)                                                                       \
    X(GetValue, GetValueByIndex, Bool, Result)                                                                         \
    X(GetValue, GetValueByIndex, String, Result)                                                                       \
    X(GetValue, GetValueByIndex, Color, Bool)                                                                          \
    X(GetValue, GetValueByIndex, Float, Bool)                                                                          \
    X(GetValue, GetValueByIndex, Double, Bool)                                                                         \
    X(GetValue, GetValueByIndex, SInt32, Bool)                                                                         \
    X(GetValue, GetValueByIndex, UInt32, Bool)                                                                         \
    X(GetValue, GetValueByIndex, Bool, Bool)                                                                           \
    X(GetValue, GetValueByIndex, String, Bool)                                                                         \
    X(GetAngleValue, GetAngleValueByIndex, Float, Result)                                                              \
    X(GetAngleValue, GetAngleValueByIndex, Double, Result)                                                             \
    X(GetAngleValue, GetAngleValueByIndex, Float, Bool)                                                                \
    X(GetAngleValue, GetAngleValueByIndex, Double, Bool)                                                               \
    X(GetColorValue, GetColorValueByIndex, Float, Result)                                                              \
    X(GetColorValue, GetColorValueByIndex, Float, Bool)                                                                \
    X(GetBitsToSet, GetBitsToSetByIndex, UInt32, Result)                                                               \
    X(GetBitsToSet, GetBitsToSetByIndex, UInt32, Bool)

// The by-name list getters: X(name, by-index counterpart, item type, reporting form).
#define VESK_ATTRIBUTE_LIST_GETTERS(X)                                                                                 \
    X(GetValues, GetValuesByIndex, Float, Result)                                                                      \
    X(GetValues, GetValuesByIndex, Double, Result)                                                                     \
    X(GetValues, GetValuesByIndex, SInt32, Result)                                                                     \
    X(GetValues, GetValuesByIndex, UInt32, Result)                                                                     \
    X(GetValues, GetValuesByIndex, Bool, Result)                                                                       \
    X(GetValues, GetValuesByIndex, String, Result)                                                                     \
    X(GetValues, GetValuesByIndex, Float, Bool)                                                                        \
    X(GetValues, GetValuesByIndex, Double, Bool)                                                                       \
    X(GetValues, GetValuesByIndex, SInt32, Bool)                                                                       \
    X(GetValues, GetValuesByIndex, UInt32, Bool)                                                                       \
    X(GetValues, GetValuesByIndex, Bool, Bool)                                                                         \
    X(GetValues, GetValuesByIndex, String, Bool)                                                                       \
    X(GetAngleValues, GetAngleValuesByIndex, Float, Result)                                                            \
    X(GetAngleValues, GetAngleValuesByIndex, Double, Result)                                                           \
    X(GetAngleValues, GetAngleValuesByIndex, Float, Bool)                                                              \
    X(GetAngleValues, GetAngleValuesByIndex, Double, Bool)

// The declarations, in a class derived from IAttributes, of the overrides the lists above name: the by-name single
// and list getters, and the two by-index forms (buffer and array) of each list getter.
#define VESK_ATTRIBUTE_DECLARE_SINGLE(Name, ByIndex, Type, Form)                                                       \
    Bool Name(const Char* name, const IAttributes* parameters, Type& value, Form& report) const override;
#define VESK_ATTRIBUTE_DECLARE_LIST(Name, ByIndex, Type, Form)                                                         \
    Bool Name(const Char* name, const IAttributes* parameters, Array<Type>& values, Form& report, Bool clear)          \
        const override;
#define VESK_ATTRIBUTE_DECLARE_LIST_BY_INDEX(Name, ByIndex, Type, Form)                                                \
    Bool ByIndex(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity, Form& report,             \
                 UInt32* numRead) const override;                                                                      \
    Bool ByIndex(UInt32 index, const IAttributes* parameters, Array<Type>& values, Form& report, Bool clear)           \
        const override;

// The definitions, in the source of a list derived from AttributesBase, of its by-index getters for one reporting
// form. Each runs the shared read with its own signature for the read's messages. All are here but the single
// String getter, which each list reads its own way.
#define VESK_ATTRIBUTE_DEFINE_SINGLE_BY_INDEX(Class, Type, Form)                                                       \
    Bool Class::GetValueByIndex(UInt32 index, const IAttributes* parameters, Type& value, Form& report) const          \
    {                                                                                                                  \
        return ReadSingle(index, parameters, value, report, __PRETTY_FUNCTION__);                                      \
    }
#define VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, ByIndex, Type, Form, Angles)                                        \
    Bool Class::ByIndex(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity, Form& report,      \
                        UInt32* numRead) const                                                                         \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, Angles, __PRETTY_FUNCTION__);          \
    }                                                                                                                  \
    Bool Class::ByIndex(UInt32 index, const IAttributes* parameters, Array<Type>& values, Form& report, Bool clear)    \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadList(index, parameters, values, report, clear, Angles, __PRETTY_FUNCTION__);                        \
    }
#define VESK_ATTRIBUTE_DEFINE_BY_INDEX_GETTERS(Class, Form)                                                            \
    VESK_ATTRIBUTE_DEFINE_SINGLE_BY_INDEX(Class, Color, Form)                                                          \
    VESK_ATTRIBUTE_DEFINE_SINGLE_BY_INDEX(Class, Float, Form)                                                          \
    VESK_ATTRIBUTE_DEFINE_SINGLE_BY_INDEX(Class, Double, Form)                                                         \
    VESK_ATTRIBUTE_DEFINE_SINGLE_BY_INDEX(Class, SInt32, Form)                                                         \
    VESK_ATTRIBUTE_DEFINE_SINGLE_BY_INDEX(Class, UInt32, Form)                                                         \
    VESK_ATTRIBUTE_DEFINE_SINGLE_BY_INDEX(Class, Bool, Form)                                                           \
    Bool Class::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value, Form& report) const   \
    {                                                                                                                  \
        return ReadAngle(index, parameters, value, report, __PRETTY_FUNCTION__);                                       \
    }                                                                                                                  \
    Bool Class::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report) const    \
    {                                                                                                                  \
        Double wide = 0.0;                                                                                             \
        if (!ReadAngle(index, parameters, wide, report, __PRETTY_FUNCTION__))                                          \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = static_cast<Float>(wide);                                                                              \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Class::GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report) const    \
    {                                                                                                                  \
        return ReadColorComponent(index, parameters, value, report, __PRETTY_FUNCTION__);                              \
    }                                                                                                                  \
    Bool Class::GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& report) const     \
    {                                                                                                                  \
        return ReadBits(index, parameters, mask, report, __PRETTY_FUNCTION__);                                         \
    }                                                                                                                  \
    VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, GetValuesByIndex, Float, Form, false)                                   \
    VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, GetValuesByIndex, Double, Form, false)                                  \
    VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, GetValuesByIndex, SInt32, Form, false)                                  \
    VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, GetValuesByIndex, UInt32, Form, false)                                  \
    VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, GetValuesByIndex, Bool, Form, false)                                    \
    VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, GetAngleValuesByIndex, Float, Form, true)                               \
    VESK_ATTRIBUTE_DEFINE_LIST_BY_INDEX(Class, GetAngleValuesByIndex, Double, Form, true)                              \
    Bool Class::GetValuesByIndex(UInt32 index, const IAttributes* parameters, String* values, UInt32 capacity,         \
                                 Form& report, UInt32* numRead) const                                                  \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, false, __PRETTY_FUNCTION__);           \
    }                                                                                                                  \
    /* The String list replaces the caller's array by the pieces, whatever clear says. */                              \
    Bool Class::GetValuesByIndex(UInt32 index, const IAttributes* parameters, Array<String>& values, Form& report,     \
                                 Bool) const                                                                           \
    {                                                                                                                  \
        return ReadPieces(index, parameters, values, report);                                                          \
    }

namespace Vesk::Util
{
class IEvaluator;

class AttributesBase : public IAttributes
{
public:
    using EvaluatorCreator = IEvaluator* (*)();

    // Braces nested deeper than this, counting values that refer to themselves through attribute names, fail
    // the expansion instead of recursing on.
    static constexpr SInt32 kMaxNestingDepth = 64;

    // Installed once, before any list evaluates an expression (the resource layer does it at start-up).
    static void SetEvaluatorCreator(EvaluatorCreator creator);
    static EvaluatorCreator GetEvaluatorCreator();

    AttributesBase() = default;
    AttributesBase(const AttributesBase&) = delete;
    AttributesBase& operator=(const AttributesBase&) = delete;
    ~AttributesBase() override;

    Bool Evaluate(const Char* expression, String& result, Result& report) const override;
    Bool Evaluate(const Char* expression, String& result, Bool& failed) const override;

    // Replaces every braced part of the value by its evaluation against the parameters object (inner braces
    // first). Without parameters, or without a '{', the value stays as it is. On failure the value is unchanged.
    Bool EvaluateParameters(const IAttributes* parameters, String& value, Bool& failed) const;
    Bool EvaluateParameters(const IAttributes* parameters, String& value, Result& report) const;

    VESK_ATTRIBUTE_SINGLE_GETTERS(VESK_ATTRIBUTE_DECLARE_SINGLE)
    VESK_ATTRIBUTE_LIST_GETTERS(VESK_ATTRIBUTE_DECLARE_LIST)

protected:
    // The typed reads behind the by-index getters of every list: the entry's text comes through the String
    // by-index getter (so braces are expanded as the list does it), the value from the engine's text
    // conversions. signature names the calling getter in error lines.
    template <typename T, typename Form>
    Bool ReadSingle(UInt32 index, const IAttributes* parameters, T& value, Form& form, const Char* signature) const;
    template <typename Form>
    Bool ReadAngle(UInt32 index, const IAttributes* parameters, Double& value, Form& form, const Char* signature) const;
    template <typename Form>
    Bool ReadColorComponent(UInt32 index, const IAttributes* parameters, Float& value, Form& form,
                            const Char* signature) const;
    template <typename Form>
    Bool ReadPieces(UInt32 index, const IAttributes* parameters, Array<String>& pieces, Form& form) const;
    template <typename T, typename Form>
    Bool ReadList(UInt32 index, const IAttributes* parameters, Array<T>& values, Form& form, Bool clear, Bool angles,
                  const Char* signature) const;
    template <typename T, typename Form>
    Bool ReadBuffer(UInt32 index, const IAttributes* parameters, T* values, UInt32 capacity, Form& form,
                    UInt32* numRead, Bool angles, const Char* signature) const;
    template <typename Form>
    Bool ReadBits(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& form, const Char* signature) const;
    // The name that a failed conversion of the entry at index reports.
    virtual const Char* GetReportName(UInt32 index) const = 0;

    // Derived lists call this after every added attribute and every changed value.
    void InvalidateEvaluator() const;
    IEvaluator* GetEvaluator() const { return mEvaluator; }

private:
    template <typename Form> Bool EvaluateIn(const Char* expression, String& result, Form& form) const;
    template <typename Form>
    Bool ExpandIn(const IAttributes* parameters, String& value, Form& form, const Char* signature) const;

    mutable IEvaluator* mEvaluator = nullptr;
};
} // namespace Vesk::Util
