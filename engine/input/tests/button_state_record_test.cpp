// The press and release edges of a button as logic sees them, step by step.
#include "engine/input/button_state_record.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Input
{
namespace
{
// Events: P press, R release, A release all, C clear; '|' runs one UpdateButtonState. Each step reads as "d" (down)
// or "u" (up), followed by "+" when pressed and "-" when released in that step.
std::string RunScript(const char* script)
{
    ButtonStateRecord record;
    std::string seen;
    for (const char* c = script; *c != '\0'; ++c)
    {
        switch (*c)
        {
        case 'P':
            PressButtonState(record);
            break;
        case 'R':
            ReleaseButtonState(record);
            break;
        case 'A':
            ReleaseAllButtonState(record);
            break;
        case 'C':
            ClearButtonState(record);
            break;
        case '|':
            UpdateButtonState(record);
            seen += record.down ? "d" : "u";
            seen += record.pressed ? "+" : "";
            seen += record.released ? "-" : "";
            seen += " ";
            break;
        default:
            break;
        }
    }
    return seen;
}

TEST(ButtonStateRecordTest, EdgesStepByStep)
{
    struct Case
    {
        const char* what;
        const char* script;
        const char* steps;
    };
    const Case cases[] = {
        {"nothing happens", "||", "u u "},
        {"a press is one pressed step, then down", "P|||", "d+ d d "},
        {"a press and release in one step: pressed, then released", "PR||", "d+ u- "},
        {"a release alone is reported once", "P|R||", "d+ u- u "},
        {"release then press while down: pressed again, no release", "P|RP||", "d+ d+ d "},
        {"a press drops an earlier release of the same step", "RP||", "d+ d "},
        {"a second press while down reports pressed again", "P|P|", "d+ d+ "},
        {"release all on a held button releases it", "P|A||", "d+ u- u "},
        {"release all drops a pending press of an up button", "PA|", "u "},
        {"clear forgets everything without an edge", "P|C||", "d+ u u "},
        {"never pressed and released in the same step", "P|RPR|||", "d+ d+ u- u "},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(RunScript(c.script), c.steps); });
}
} // namespace
} // namespace Vesk::Input
