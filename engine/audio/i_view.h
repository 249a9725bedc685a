// Vesk::Audio::IView: a depth order that listeners can be tied to.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk::Audio
{
class IObject;

class IView
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    virtual Bool SetDepthOrder(SInt32 order) = 0;
    virtual SInt32 GetDepthOrder() const = 0;
    virtual ~IView() = default;
};
} // namespace Vesk::Audio
