// Vesk::Resource::ProbedClassInfo<T, ProbeFunction>: the general class record of interface T
// (Vesk::FactoryClassInfo<T>) with a probe function appended. Resource classes (IObject) and package kinds
// (IPackage) carry one: a probe tells from a block of bytes whether the class can read them, without creating
// anything. Each interface has its own probe signature.
//
// The interface overrides GetClassInfo with this record as its covariant result, so a call through the interface
// yields the probe, and a call through the factory-object base yields the same record as its general part.
#pragma once

#include "engine/reflection/factory_object.h"

namespace Vesk::Resource
{
template <class T, class ProbeFunction> class ProbedClassInfo : public FactoryClassInfo<T>
{
public:
    using CreateFunction = typename FactoryClassInfo<T>::CreateFunction;

    // Null probe for abstract classes. The base is a record of the same type, so the whole chain keeps its probes.
    ProbedClassInfo(const String& className, CreateFunction createFunction, const ProbedClassInfo* baseClassInfo,
                    const PropertyInfoTable* propertyInfoTable, const AttributeInfoTable* attributeInfoTable,
                    ProbeFunction probeFunction)
        : FactoryClassInfo<T>(className, createFunction, baseClassInfo, propertyInfoTable, attributeInfoTable),
          mProbeFunction(probeFunction)
    {
    }

    // The base record as this type: the constructor accepts no other kind of base.
    const ProbedClassInfo* GetBaseClassInfo() const
    {
        return static_cast<const ProbedClassInfo*>(FactoryClassInfo<T>::GetBaseClassInfo());
    }
    ProbeFunction GetProbeFunction() const { return mProbeFunction; }

private:
    ProbeFunction mProbeFunction;
};
} // namespace Vesk::Resource
