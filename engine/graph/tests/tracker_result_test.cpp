// Pass results: what a tracker keeps and prints at each report level, placeholders and argument texts.
#include "engine/base/color.h"
#include "engine/core/i_app_configuration.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tracker_result.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

class TrackerResultTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mDoor = std::make_unique<Node>(mEnvironment.mFactory);
        mDoor->SetId(String("door"));
    }
    void SetLevel(UInt32 level) { mEnvironment.mPlatform->GetAppConfiguration()->SetTrackerResultLevel(level); }
    std::string Report(const ITrackerResult& result)
    {
        return PrintedToStderr([&] { mEnvironment.mLogic->AddResult(result); });
    }

    GraphEnvironment mEnvironment;
    std::unique_ptr<Node> mDoor;
};

TEST_F(TrackerResultTest, ResultsArePrintedByTheirKindAndTheReportLevel)
{
    const TrackerResult error(mDoor.get(), nullptr, ITrackerResult::kError, String("bool f()"), 7, String("broken"));
    const TrackerResult warning(mDoor.get(), nullptr, ITrackerResult::kWarning, String("bool f()"), 7, String("odd"));
    struct Case
    {
        const char* what;
        UInt32 level;
        const char* errorLine;
        const char* warningLine;
    };
    const std::vector<Case> cases = {
        {"level 0 prints nothing", 0, "", ""},
        {"level 1 prints errors", 1, "ID='door', broken", ""},
        {"level 2 prints warnings too", 2, "ID='door', broken", "ID='door', odd"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetLevel(c.level);
        mEnvironment.mLogic->ClearResults();
        const std::vector<std::string> none;
        const std::string errorPrinted = Report(error);
        const std::string warningPrinted = Report(warning);
        EXPECT_EQ(Messages(errorPrinted), *c.errorLine ? std::vector<std::string>{c.errorLine} : none);
        EXPECT_EQ(Messages(warningPrinted), *c.warningLine ? std::vector<std::string>{c.warningLine} : none);
        EXPECT_EQ(mEnvironment.mLogic->GetResults().GetCount(), 2) << "every result is stored";
    }
}

TEST_F(TrackerResultTest, PrintedTextsNameTheReporterAndExpandPlaceholders)
{
    RecordingController* controller = nullptr;
    for (int i = 0; i < 3; ++i)
    {
        controller = new RecordingController(nullptr, mDoor.get());
        mDoor->AddController(controller);
    }
    struct Case
    {
        const char* what;
        const INode* node;
        const IController* controller;
        const char* message;
        std::vector<const char*> arguments;
        const char* printed;
    };
    const std::vector<Case> cases = {
        {"arguments in their places",
         mDoor.get(),
         nullptr,
         "Material slot index {0} out of range (max. {1})",
         {"3", "2"},
         "ID='door', Material slot index 3 out of range (max. 2)"},
        {"a placeholder without its argument", mDoor.get(), nullptr, "{5}", {"a", "b"}, "ID='door', "},
        {"an unclosed brace", mDoor.get(), nullptr, "at {0 and on", {"x"}, "ID='door', at {0 and on"},
        {"a controller with its node", mDoor.get(), controller, "stalled", {}, "ID='door'Index=2, stalled"},
        {"nobody", nullptr, nullptr, "lonely", {}, ", lonely"},
        {"a node without a message", mDoor.get(), nullptr, "", {}, "ID='door'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Array<String> arguments;
        for (const char* argument : c.arguments)
        {
            arguments.Add(String(argument));
        }
        const TrackerResult result(c.node, c.controller, ITrackerResult::kError, String("bool f()"), 3,
                                   String(c.message), arguments);
        EXPECT_EQ(Messages(Report(result)), std::vector<std::string>{c.printed});
        std::unique_ptr<ITrackerResult> copy(result.Clone());
        EXPECT_EQ(ToStd(copy->GetMessage()), c.message);
        EXPECT_EQ(copy->GetArguments().GetCount(), static_cast<SInt32>(c.arguments.size()));
    }
}

TEST_F(TrackerResultTest, ArgumentsAreTextsOfTheirValues)
{
    EXPECT_EQ(ToStd(BoolToArgument(false)), "false");
    EXPECT_EQ(ToStd(ColorToArgument(Color(1.0f, 0.0f, 0.0f, 1.0f))), "1.000000f,0.000000f,0.000000f,1.000000f");
    EXPECT_EQ(ToStd(SInt32ToArgument(-17)), "-17");
    EXPECT_EQ(ToStd(UInt64ToArgument(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(ToStd(StringToArgument(static_cast<const Char*>(nullptr))), "");
}
} // namespace
} // namespace Vesk::Graph
