// The registry file is read back at every start, and a damaged or hand-edited file must neither crash the
// program nor grow without bound. What is read must also write out again to the same content: reading a saved
// file and saving it once more changes nothing.
#include "platform/win32/registry_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    KesWin32::RegistryStore& store = KesWin32::RegistryStore::Get();
    std::lock_guard<std::mutex> guard(store.Lock());

    store.Forget();
    std::istringstream damaged(std::string(reinterpret_cast<const char*>(data), size));
    store.Parse(damaged);
    const std::string saved = store.Serialise();

    store.Forget();
    std::istringstream reread(saved);
    store.Parse(reread);
    if (store.Serialise() != saved)
    {
        std::abort();
    }
    store.Forget();
    return 0;
}
