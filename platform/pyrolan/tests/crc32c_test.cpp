#include "platform/pyrolan/crc32c.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(Crc32cTest, KnownChecksums)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::uint32_t expected;
    };
    std::string counting;
    for (int i = 0; i < 32; ++i)
    {
        counting += static_cast<char>(i);
    }
    // The check value of the Castagnoli CRC and the iSCSI test patterns (RFC 3720, B.4).
    const Case cases[] = {
        {"nothing", "", 0x00000000u},
        {"the check string", "123456789", 0xE3069283u},
        {"32 zero bytes", std::string(32, '\0'), 0x8A9136AAu},
        {"32 bytes of all ones", std::string(32, '\xFF'), 0x62A8AB43u},
        {"32 counting bytes", counting, 0x46DD794Eu},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c) {
            EXPECT_EQ(Pyrolan::Crc32c(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()),
                      c.expected);
        });
}
} // namespace
