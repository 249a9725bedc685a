// Vesk::Resource::ICondition: the include and exclude tags that say on which configurations an entry is valid.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Resource
{
class ICondition
{
public:
    virtual ~ICondition() = default;
    virtual Bool IsValidForConfiguration(const IAppConfiguration* configuration) const = 0;
    virtual const UInt32* GetTags() const = 0;
    virtual UInt32 GetNumberOfTags() const = 0;
    virtual const Char* const* GetUserConfigurations() const = 0;
    virtual SInt32 GetNumberOfUserConfigurations() const = 0;
};
} // namespace Vesk::Resource
