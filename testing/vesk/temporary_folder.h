// The shared temporary folder with paths as engine strings, for tests of the engine's file calls.
#pragma once

#include "engine/base/string.h"
#include "testing/temporary_folder.h"

namespace Vesk::Testing
{
class TemporaryFolder : public TestSupport::TemporaryFolder
{
public:
    TemporaryFolder() : TestSupport::TemporaryFolder("vesk-test") {}

    // The full path of a name inside the folder as an engine string.
    String Get(const std::string& name = std::string()) const
    {
        const std::string path = Path(name);
        return String(path.data(), static_cast<SInt32>(path.size()));
    }
};
} // namespace Vesk::Testing
