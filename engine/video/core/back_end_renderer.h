// Vesk::Video::BackEndRenderer: what every video back end's renderer class does the same way, written once. A back
// end's renderer derives from BackEndRenderer<itself, its base> and names its record in `kClassName`; this gives it
// the class record (base: the base class's record, create: a new renderer of the back end), the routines that hand
// the record to the engine's video factory, and the registration of the back end's object classes from one table.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/core/built_in_class_table.h"
#include "engine/core/video_factory.h"
#include "engine/video/i_renderer_registry.h"

#include <span>

namespace Vesk::Video
{
// A back end's object classes: their full names in registration order, each slot filled by the class's record.
template <UInt32 Count> using ObjectClassTable = Core::BuiltInClassTable<IRendererRegistry::ObjectClassInfo, Count>;

// The table over the names, with the records of the given classes bound; a class whose name the list does not hold
// is left out.
template <class... Classes, UInt32 Count> ObjectClassTable<Count> BindObjectClasses(const Char* const (&names)[Count])
{
    ObjectClassTable<Count> table(names);
    (table.Bind(Classes::GetStaticClassInfo()), ...);
    return table;
}

enum class ObjectClassStep
{
    Register,
    Unregister
};

// Registers every record of the list with the registry, or unregisters it, in list order; empty slots are skipped.
inline void RegisterObjectClasses(IRendererRegistry& registry,
                                  std::span<const IRendererRegistry::ObjectClassInfo* const> records,
                                  ObjectClassStep step)
{
    for (const IRendererRegistry::ObjectClassInfo* record : records)
    {
        if (record == nullptr)
        {
            continue;
        }
        if (step == ObjectClassStep::Register)
        {
            registry.RegisterObjectClass(*record);
        }
        else
        {
            registry.UnregisterObjectClass(*record);
        }
    }
}

template <class Self, class Base> class BackEndRenderer : public Base
{
public:
    using ClassInfo = typename Base::ClassInfo;

    // Record Self::kClassName, base the base class's record, creating a Self.
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record(Self::kClassName, &Create, &Base::GetStaticClassInfo(), nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    // Makes the class one of the video factory's built-in classes; true when its slot holds it.
    static Bool BindBuiltInClass() { return Factory::BindBuiltInClass(GetStaticClassInfo()); }
    // Hand the class record to a video renderer registry's register and unregister operations.
    static Bool RegisterRendererClass(IFactoryRegistry& registry)
    {
        return registry.RegisterClass(GetStaticClassInfo());
    }
    static Bool UnregisterRendererClass(IFactoryRegistry& registry)
    {
        return registry.UnregisterClass(GetStaticClassInfo());
    }

private:
    static IRenderer* Create() { return new Self(); }
};
} // namespace Vesk::Video
