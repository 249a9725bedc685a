// Vesk::IFactoryObject<T>: the interface through which every object that a registry creates by class name reports
// its class, and Vesk::FactoryClassInfo<T> (IFactoryObject<T>::ClassInfo), the static record of such a class.
//
// A record lives from its first use to the end of the process and is shared by all instances of its class. It
// points to, and does not own, its base record and its two tables; a null table means that the class has the same
// vocabulary as its base, so the table that applies is the nearest one up the base chain.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

#include <atomic>

namespace Vesk
{
class AttributeInfoTable;
class PropertyInfoTable;

// The create function type of the records of interface T. The owner of each interface specialises it with a
// member `Type`, a plain function pointer type.
template <class T> struct FactoryCreateFunction;

template <class T> class FactoryClassInfo
{
public:
    using CreateFunction = typename FactoryCreateFunction<T>::Type;

    FactoryClassInfo(const String& className, CreateFunction createFunction, const FactoryClassInfo* baseClassInfo,
                     const PropertyInfoTable* propertyInfoTable, const AttributeInfoTable* attributeInfoTable)
        : mClassName(className), mCreateFunction(createFunction), mBaseClassInfo(baseClassInfo),
          mPropertyInfoTable(propertyInfoTable), mAttributeInfoTable(attributeInfoTable)
    {
    }
    FactoryClassInfo(const FactoryClassInfo&) = delete;
    FactoryClassInfo& operator=(const FactoryClassInfo&) = delete;

    // The fully qualified name, for example "Vesk::Graph::Aligner".
    const String& GetClassName() const { return mClassName; }
    // Null for an abstract class and for a class whose code has not bound its create function yet.
    CreateFunction GetCreateFunction() const { return mCreateFunction.load(std::memory_order_acquire); }
    const FactoryClassInfo* GetBaseClassInfo() const { return mBaseClassInfo; }
    // The class's own tables; null where the class adds nothing to its base.
    const PropertyInfoTable* GetPropertyInfoTable() const { return mPropertyInfoTable; }
    const AttributeInfoTable* GetAttributeInfoTable() const { return mAttributeInfoTable; }

    // The tables that apply to the class: its own, else the nearest ancestor's; null when the chain has none.
    const AttributeInfoTable* FindAttributeInfoTable() const
    {
        const FactoryClassInfo* info = this;
        while (info != nullptr && info->mAttributeInfoTable == nullptr)
        {
            info = info->mBaseClassInfo;
        }
        return info == nullptr ? nullptr : info->mAttributeInfoTable;
    }
    const PropertyInfoTable* FindPropertyInfoTable() const
    {
        const FactoryClassInfo* info = this;
        while (info != nullptr && info->mPropertyInfoTable == nullptr)
        {
            info = info->mBaseClassInfo;
        }
        return info == nullptr ? nullptr : info->mPropertyInfoTable;
    }

    // Records of classes whose code lands after the record's owner are built without a create function; the
    // class's code binds it once. Binding the function that is bound already succeeds; another one fails and
    // leaves the record unchanged.
    Bool BindCreateFunction(CreateFunction createFunction)
    {
        CreateFunction expected = nullptr;
        if (createFunction == nullptr)
        {
            return false;
        }
        if (mCreateFunction.compare_exchange_strong(expected, createFunction, std::memory_order_acq_rel))
        {
            return true;
        }
        return expected == createFunction;
    }

private:
    String mClassName;
    std::atomic<CreateFunction> mCreateFunction;
    const FactoryClassInfo* mBaseClassInfo;
    const PropertyInfoTable* mPropertyInfoTable;
    const AttributeInfoTable* mAttributeInfoTable;
};

template <class T> class IFactoryObject
{
public:
    using ClassInfo = FactoryClassInfo<T>;

    virtual ~IFactoryObject() = default;
    // The record of the object's most derived class.
    virtual const ClassInfo& GetClassInfo() const = 0;
    // Sets every property back to its class's default.
    virtual void ResetToDefaults() = 0;
};
} // namespace Vesk
