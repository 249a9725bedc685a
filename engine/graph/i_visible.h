// Vesk::Graph::IVisible: a node whose picture has a pixel format that others may choose.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::Graph
{
class IVisible
{
public:
    virtual Bool SetPixelFormat(IEnums::PixelFormat format) = 0;
    virtual IEnums::PixelFormat GetPixelFormat() const = 0;
    virtual ~IVisible() = default;
};
} // namespace Vesk::Graph
