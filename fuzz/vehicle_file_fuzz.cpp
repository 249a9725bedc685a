// Vehicle files come from users and other installations: reading any bytes must neither crash nor change the
// vehicle unless the whole file reads, and what reads must write back to a text that reads the same.
#include "platform/basilo/fzg_datei.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CKfzDaten k;
    const CKfzDaten before = k;
    if (!Basilo::FzgDateiLesen(text, k))
    {
        if (!(k == before))
        {
            std::abort();
        }
        return 0;
    }
    CKfzDaten again;
    if (!Basilo::FzgDateiLesen(Basilo::FzgDateiText(k), again) ||
        Basilo::FzgDateiText(again) != Basilo::FzgDateiText(k))
    {
        std::abort();
    }
    return 0;
}
