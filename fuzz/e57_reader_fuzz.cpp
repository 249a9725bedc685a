// Reads arbitrary bytes as an E57 file. The pages' checksums would stop almost every mutated input at the first
// check, so the input's pages get fresh checksums first and the reader's later checks are reached too.
#include "platform/pyrolan/crc32c.h"
#include "platform/pyrolan/e57_layout.h"
#include "platform/pyrolan/e57_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace Pyrolan;
    std::vector<std::uint8_t> file(bytes, bytes + size);
    if (!file.empty() && file[0] == 0xFF)
    {
        // Inputs that start with 0xFF keep their checksums as they are.
        file.erase(file.begin());
    }
    else
    {
        for (std::size_t page = 0; page + E57Layout::kPageSize <= file.size(); page += E57Layout::kPageSize)
        {
            const std::uint32_t crc = Crc32c(file.data() + page, E57Layout::kPageData);
            for (int i = 0; i < 4; ++i)
            {
                file[page + E57Layout::kPageData + static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(crc >> (24 - 8 * i));
            }
        }
    }
    PointCloud cloud;
    std::string error;
    E57Reader::Read(file.data(), file.size(), cloud, error);
    return 0;
}
