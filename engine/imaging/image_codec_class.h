// The class record and create function shared by every image codec class: a codec holds only the util factory
// that made it, and its record (name, create function, optional base record, no tables) lives from first use to
// the end of the process.
#pragma once

#include "engine/core/i_util_factory.h"
#include "engine/reflection/factory_object.h"

namespace Vesk::Util
{
// Interface: IImageDecoder, IImageEncoder or IImageDecompressor (or a base class derived from one). Derived names
// its record with `static constexpr const char* kClassName` and may name a base record with `static const
// ClassInfo* GetBaseClassInfo()`.
template <class Interface, class Derived, class Base = Interface> class ImageCodecClass : public Base
{
public:
    using ClassInfo = typename Interface::ClassInfo;

    // Without a factory for classes that serve as the base of another codec class.
    explicit ImageCodecClass(const IFactory* factory = nullptr) : mFactory(factory) {}

    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record(Derived::kClassName, &Create, BaseRecord(), nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}

protected:
    const IFactory* GetFactory() const { return mFactory; }

private:
    static Interface* Create(const IFactory* factory) { return new Derived(factory); }
    static const ClassInfo* BaseRecord()
    {
        if constexpr (requires { Derived::GetBaseClassInfo(); })
        {
            return Derived::GetBaseClassInfo();
        }
        else
        {
            return nullptr;
        }
    }

    const IFactory* mFactory;
};
} // namespace Vesk::Util
