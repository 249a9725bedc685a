#include "engine/core/app_addon_registry.h"

namespace Vesk::Core
{
Bool AppAddonRegistry::AddAddon(SharedPointer<IAddon> addon)
{
    if (addon.IsNull())
    {
        return true;
    }
    if (mIndex.Find(addon.Get()) >= 0)
    {
        return false;
    }
    mAddons.Add(addon);
    mIndex.Add(addon.Get());
    return true;
}

Bool AppAddonRegistry::RemoveAddon(SharedPointer<IAddon> addon)
{
    if (addon.IsNull())
    {
        return true;
    }
    const SInt32 index = mIndex.Find(addon.Get());
    if (index < 0)
    {
        return false;
    }
    mAddons.RemoveItems(index, 1);
    mIndex.Remove(index);
    return true;
}

SharedPointer<IAddon> AppAddonRegistry::GetAddon(UInt32 index) const
{
    if (index >= GetNumberOfAddons())
    {
        return SharedPointer<IAddon>();
    }
    return mAddons[static_cast<SInt32>(index)];
}
} // namespace Vesk::Core
