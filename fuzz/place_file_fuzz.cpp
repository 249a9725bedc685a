// The place-coordinate files beside the program can be damaged or replaced. Deciphering one and reading its records
// must never crash, over-read or loop. The bytes are read twice: as an enciphered file under the default key (what
// the light dialog does), and as deciphered text, since noise from the cipher seldom reaches the record parser's
// branches.
#include "app/view3d/place_database.h"
#include "platform/basilo/place_file_cipher.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace
{
void Check(std::string_view text)
{
    const std::vector<PlaceRecord> records = ParsePlaceRecords(text);
    std::size_t lines = 1;
    for (char c : text)
    {
        lines += c == '\n' ? 1 : 0;
    }
    if (records.size() > lines)
    {
        __builtin_trap();
    }
    for (const PlaceRecord& record : records)
    {
        if (!std::isfinite(record.Latitude) || !std::isfinite(record.Longitude))
        {
            __builtin_trap();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> file(data, data + size);
    const auto text = DecipherPlaceText(file, kPlaceFileDefaultKey);
    if (!text || text->size() > size + 8)
    {
        __builtin_trap();
    }
    Check(*text);
    Check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
