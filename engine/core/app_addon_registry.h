// The add-ons of the application, in the order it added them. The engine owns one for its whole life; the
// application fills it in engine Init and empties it in engine DeInit, and add-ons still in it when it is
// destroyed are released then. Two shared pointers to one object are the same add-on.
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/shared_pointer.h"
#include "engine/core/i_addon.h"

namespace Vesk
{
class IAppAddonRegistry
{
public:
    // A null pointer adds nothing and succeeds; an add-on that is present already is refused.
    virtual Bool AddAddon(SharedPointer<IAddon> addon) = 0;
    // A null pointer succeeds; an absent add-on is refused. The later add-ons keep their order.
    virtual Bool RemoveAddon(SharedPointer<IAddon> addon) = 0;
    virtual UInt32 GetNumberOfAddons() const = 0;
    // A null pointer for an index not below the count.
    virtual SharedPointer<IAddon> GetAddon(UInt32 index) const = 0;
    virtual ~IAppAddonRegistry() = default;
};
} // namespace Vesk

namespace Vesk::Core
{
class AppAddonRegistry : public IAppAddonRegistry
{
public:
    Bool AddAddon(SharedPointer<IAddon> addon) override;
    Bool RemoveAddon(SharedPointer<IAddon> addon) override;
    UInt32 GetNumberOfAddons() const override { return static_cast<UInt32>(mAddons.GetCount()); }
    SharedPointer<IAddon> GetAddon(UInt32 index) const override;

private:
    Array<SharedPointer<IAddon>> mAddons;
    KeyIndex<const IAddon*> mIndex;
};
} // namespace Vesk::Core
