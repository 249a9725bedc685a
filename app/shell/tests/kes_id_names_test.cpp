#include "app/ids/kes_ids.h"
#include "app/shell/kes_id_names.h"
#include "platform/mfc/afx_ids.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace
{
// Every command that kes_ids.h declares can be named in a desktop script (the test reads the header itself, so a
// command added there and forgotten in the name table fails here).
TEST(KesIdNames, EveryCommandOfTheIdHeaderHasItsName)
{
    const std::string header = TestSupport::ReadWholeFile(KES_SOURCE_DIR "/app/ids/kes_ids.h");
    ASSERT_FALSE(header.empty());
    const std::set<std::string> notCommands = {"ID_INDICATOR_HELP", "ID_TOOLBAR_FIRST", "ID_TOOLBAR_LAST"};
    const std::regex declaration(R"(inline constexpr UINT (ID_\w+) =)");
    int commands = 0;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), declaration); it != std::sregex_iterator(); ++it)
    {
        const std::string name = (*it)[1];
        if (notCommands.count(name) == 0)
        {
            ++commands;
            EXPECT_EQ(KesCommandNames().count(name), 1u) << name;
        }
    }
    EXPECT_GT(commands, 50);
}

TEST(KesIdNames, NamesStandForTheirNumbers)
{
    const auto& names = KesCommandNames();
    EXPECT_EQ(names.at("ID_FILE_OPEN"), 0xE101u);
    EXPECT_EQ(names.at("ID_FILE_SAVE_AS"), 0xE104u);
    EXPECT_EQ(names.at("ID_OPEN_BACKUP"), ID_OPEN_BACKUP);
    EXPECT_EQ(names.at("ID_WZ_DATEN_1"), 2120u);
    EXPECT_EQ(names.count("ID_INDICATOR_CAPS"), 0u) << "status bar panes are no commands";
}
} // namespace
