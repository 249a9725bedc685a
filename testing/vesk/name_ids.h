// Vesk::Testing::NameIds: ids for names in the order they are first asked for (0, 1, ...), as a renderer's registry
// of constant-buffer, uniform or attribute names hands them out; for the fake renderers of tests.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vesk::Testing
{
class NameIds
{
public:
    // The name's id; a name not asked for before gets the next one.
    UInt32 Get(const String& name)
    {
        const std::string text(name.Begin(), static_cast<std::size_t>(name.GetLength()));
        auto found = std::find(mNames.begin(), mNames.end(), text);
        if (found != mNames.end())
        {
            return static_cast<UInt32>(found - mNames.begin());
        }
        mNames.push_back(text);
        return static_cast<UInt32>(mNames.size() - 1);
    }

private:
    std::vector<std::string> mNames;
};
} // namespace Vesk::Testing
