// The controller base and the time controller: the base's defaults and owner rule, the attributes and their
// checks at PreInit, and which (clip, time, weight) sets reach the evaluators from the timelines published on the
// logic pass's units.
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/graph/deserialize_attribute_tracker.h"
#include "engine/graph/i_tracker_result.h"
#include "engine/graph/multi_timeline.h"
#include "engine/graph/node.h"
#include "engine/logic/time_controller.h"
#include "engine/logic/timeline_node.h"
#include "testing/case_table.h"
#include "testing/vesk/graph_description.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Graph::ITimeline;
using Graph::TimeController;

// One evaluator call as text: "E clip time" or "B clip time weight; clip time weight...".
using Calls = std::vector<std::string>;

class RecordingEvaluator : public Graph::ITimeEvaluator
{
public:
    explicit RecordingEvaluator(Calls& calls, Bool result = true) : mCalls(calls), mResult(result) {}
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override
    {
        std::ostringstream text;
        text << "B";
        for (UInt32 i = 0; i < count; ++i)
        {
            text << (i == 0 ? " " : "; ") << clips[i] << ' ' << times[i] << ' ' << weights[i];
        }
        mCalls.push_back(text.str());
        return mResult;
    }
    Bool Evaluate(UInt32 clip, Double time) override
    {
        std::ostringstream text;
        text << "E " << clip << ' ' << time;
        mCalls.push_back(text.str());
        return mResult;
    }

private:
    Calls& mCalls;
    Bool mResult;
};

// A timeline node standing at a time, with a clip index, blend factor and trigger groups.
std::unique_ptr<Graph::Timeline> MakeTimeline(Double time, UInt32 clip = 0, Float blend = 1.0f,
                                              UInt32 groups = 0xFFFFFFFFu)
{
    auto timeline = std::make_unique<Graph::Timeline>(nullptr);
    timeline->SetCurrentTime(time);
    timeline->SetClipIndex(clip);
    timeline->SetBlendFactor(0, blend);
    timeline->SetTriggerGroups(groups);
    return timeline;
}

// A group of timelines that stands in for one, with members the test adds and removes.
class TimelineGroup : public Graph::MultiTimeline
{
public:
    TimelineGroup() : MultiTimeline(nullptr) {}
    UInt32 GetNumberOfTimelines() const override { return static_cast<UInt32>(mMembers.size()); }
    ITimeline* GetTimeline(UInt32 index) override { return index < mMembers.size() ? mMembers[index].get() : nullptr; }

    std::vector<std::unique_ptr<Graph::Timeline>> mMembers;
};

class TimeControllerTest : public ::testing::Test
{
protected:
    TimeControllerTest()
    {
        mController.AddEvaluator(new RecordingEvaluator(mCalls));
        mTracker.BeginTick();
    }

    Bool Step() { return mController.PreProcessLogic(&mTracker); }
    // Reads name/value pairs as a description would give them to the controller; false when one is not known.
    Bool Read(std::vector<const Char*> pairs)
    {
        auto attributes = MakeAttributes(std::move(pairs));
        const String basePath;
        Graph::DeserializeAttributeTracker tracker(nullptr, nullptr, basePath, attributes.get(), nullptr);
        Bool known = true;
        for (UInt32 i = 0; i < attributes->GetNumberOfAttributes(); ++i)
        {
            tracker.SetCurrentIndex(i);
            known = mController.DeserializeAttribute(&tracker) && known;
        }
        return known;
    }

    Graph::Node mOwner{nullptr};
    TimeController mController{nullptr, &mOwner};
    Calls mCalls;
    Core::GraphProcessLogicTracker mTracker{nullptr, nullptr, nullptr, nullptr};
};

TEST_F(TimeControllerTest, BaseDefaultsAndTheOwnerFreezeAtInitialisation)
{
    Graph::Node other(nullptr);
    EXPECT_EQ(1u, mController.GetConfigChangedMask());
    EXPECT_EQ(1u, mController.GetLogicMask());
    EXPECT_EQ(0u, mController.GetInputMask());
    EXPECT_EQ(0u, mController.GetOutputMask());
    EXPECT_FALSE(mController.IsInitialized());
    EXPECT_TRUE(mController.SetOwnerNode(&other));
    EXPECT_EQ(&other, mController.GetOwnerNode());
    mController.SetInitialized(true);
    EXPECT_FALSE(mController.SetOwnerNode(&mOwner));
    EXPECT_EQ(&other, mController.GetNode());
    EXPECT_STREQ("Vesk::Graph::TimeController", mController.GetClassInfo().GetClassName().Begin());
}

TEST_F(TimeControllerTest, SettersRefuseWhatTheControllerCannotUse)
{
    EXPECT_FALSE(mController.SetTimeScale(0.0));
    EXPECT_FALSE(mController.SetTimeScale(-1.0));
    EXPECT_EQ(1.0, mController.GetTimeScale());
    EXPECT_TRUE(mController.SetTimeScale(0.5));
    EXPECT_FALSE(mController.SetTimelineUnitEnabled(16, true));
    EXPECT_FALSE(mController.IsTimelineUnitEnabled(16));
    EXPECT_TRUE(mController.SetTimelineUnitEnabled(3, true));
    EXPECT_EQ(0x9u, mController.GetTimelineUnits());
    EXPECT_FALSE(mController.AddEvaluator(nullptr));
    EXPECT_TRUE(mController.SetBlendFactorNormalizationEnabled(false));
    EXPECT_FALSE(mController.IsBlendFactorNormalizationEnabled());

    mController.SetTimeShift(2.0);
    mController.SetResponseGroups(4);
    mController.ResetToDefaults();
    EXPECT_EQ(0.0, mController.GetTimeShift());
    EXPECT_EQ(1.0, mController.GetTimeScale());
    EXPECT_EQ(1u, mController.GetTimelineUnits());
    EXPECT_EQ(0xFFFFFFFFu, mController.GetResponseGroups());
    EXPECT_TRUE(mController.IsBlendFactorNormalizationEnabled());
}

TEST_F(TimeControllerTest, AttributesAndTheirChecksAtInitialisation)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> pairs;
        Bool initialises;
        SInt32 selector;
        const char* message; // the controller's own error, or null
    };
    const Case cases[] = {
        {"unit 0", {"timelineUnits", "0"}, true, 0, nullptr},
        {"unit 15", {"timelineUnits", "15"}, true, 15, nullptr},
        {"units 0 and 2 span three units", {"timelineUnits", "0,2"}, true, ~0x30000, nullptr},
        // No bit: first and last are -1, so the complement holds first unit 0xFFFF and a span of 0.
        {"no unit spans none", {"timelineUnits", ""}, true, ~0xFFFF, nullptr},
        {"unit 16 is out of the pass", {"timelineUnits", "16"}, false, -1, nullptr},
        {"scale 0", {"timeScale", "0"}, false, -1, "Time scale cannot be zero"},
        {"a negative scale from a description passes", {"timeScale", "-1"}, true, 0, nullptr},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Graph::Node owner(nullptr);
                                 TimeController controller(nullptr, &owner);
                                 auto attributes = MakeAttributes(c.pairs);
                                 const String basePath;
                                 Graph::DeserializeAttributeTracker reader(nullptr, nullptr, basePath, attributes.get(),
                                                                           nullptr);
                                 reader.SetCurrentIndex(0);
                                 EXPECT_TRUE(controller.DeserializeAttribute(&reader));
                                 Core::GraphInitTracker init(nullptr, nullptr, Core::GraphTrackerServices{});
                                 EXPECT_EQ(c.initialises, controller.PreInit(&init));
                                 EXPECT_EQ(c.selector, controller.GetUnitSelector());
                                 const auto& results = init.GetResults();
                                 if (c.message == nullptr)
                                 {
                                     EXPECT_EQ(0, results.GetCount());
                                 }
                                 else
                                 {
                                     ASSERT_EQ(1, results.GetCount());
                                     EXPECT_STREQ(c.message, results[0]->GetMessage().Begin());
                                     EXPECT_EQ(Graph::ITrackerResult::kError, results[0]->GetType());
                                     EXPECT_EQ(&controller, results[0]->GetController());
                                     EXPECT_EQ(&owner, results[0]->GetNode());
                                 }
                             });
}

TEST_F(TimeControllerTest, ReadsItsAttributesAndNoOthers)
{
    EXPECT_TRUE(Read({"timeShift", "0.25", "timeOffset", "1", "timeScale", "0.5", "normalizeBlendFactors", "false",
                      "responseGroups", "1,4"}));
    EXPECT_EQ(0.25, mController.GetTimeShift());
    EXPECT_EQ(1.0, mController.GetTimeOffset());
    EXPECT_EQ(0.5, mController.GetTimeScale());
    EXPECT_FALSE(mController.IsBlendFactorNormalizationEnabled());
    EXPECT_EQ(0x12u, mController.GetResponseGroups());
    EXPECT_FALSE(Read({"speed", "3"}));
}

// One row: the controller's settings, the timelines published on units 0 to 2, and the evaluator calls of two
// identical steps (the second is always empty: nothing changed).
struct Published
{
    SInt32 unit;
    Double time;
    UInt32 clip;
    Float blend;
    UInt32 groups;
};

TEST_F(TimeControllerTest, StepsHandTheTimelinesToTheEvaluators)
{
    struct Case
    {
        const char* what;
        const char* units;
        Bool normalize;
        UInt32 responseGroups;
        std::vector<Published> timelines;
        Calls expected;
    };
    const Case cases[] = {
        {"no timeline: offset minus shift", "0", true, 0xFFFFFFFF, {}, {"E 0 0.75"}},
        {"one timeline: scaled, offset and shifted", "0", true, 0xFFFFFFFF, {{0, 2.0, 3, 1.0f, ~0u}}, {"E 3 1.75"}},
        {"groups not met: clip 0 at raw time 0", "0", true, 0x2, {{0, 2.0, 3, 1.0f, 0x1}}, {"E 0 0.75"}},
        {"not normalised, weight 0.5", "0", false, 0xFFFFFFFF, {{0, 2.0, 1, 0.5f, ~0u}}, {"B 1 1.75 0.5"}},
        {"not normalised, weight 1", "0", false, 0xFFFFFFFF, {{0, 2.0, 1, 1.0f, ~0u}}, {"E 1 1.75"}},
        {"the other unit is not listened to", "1", true, 0xFFFFFFFF, {{0, 2.0, 3, 1.0f, ~0u}}, {"E 0 0.75"}},
        {"two units normalised 1:3",
         "0,2",
         true,
         0xFFFFFFFF,
         {{0, 2.0, 1, 1.0f, ~0u}, {2, 4.0, 2, 3.0f, ~0u}},
         {"B 1 1.75 0.25; 2 2.75 0.75"}},
        {"a unit in the span with its bit clear still counts",
         "0,2",
         true,
         0xFFFFFFFF,
         {{1, 4.0, 2, 1.0f, ~0u}},
         {"B 2 2.75 1"}},
        {"weights summing to 0 evaluate nothing",
         "0,2",
         true,
         0xFFFFFFFF,
         {{0, 2.0, 1, 0.0f, ~0u}, {2, 4.0, 2, 0.0f, ~0u}},
         {}},
        {"no unit selected never evaluates", "", true, 0xFFFFFFFF, {{0, 2.0, 1, 1.0f, ~0u}}, {}},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            Calls calls;
            Graph::Node owner(nullptr);
            TimeController controller(nullptr, &owner);
            controller.AddEvaluator(new RecordingEvaluator(calls));
            auto attributes =
                MakeAttributes({"timeScale", "0.5", "timeOffset", "1", "timeShift", "0.25", "timelineUnits", c.units});
            const String basePath;
            Graph::DeserializeAttributeTracker reader(nullptr, nullptr, basePath, attributes.get(), nullptr);
            for (UInt32 i = 0; i < 4; ++i)
            {
                reader.SetCurrentIndex(i);
                controller.DeserializeAttribute(&reader);
            }
            controller.SetBlendFactorNormalizationEnabled(c.normalize);
            controller.SetResponseGroups(c.responseGroups);
            ASSERT_TRUE(controller.PreInit(nullptr));

            std::vector<std::unique_ptr<Graph::Timeline>> timelines;
            Core::GraphProcessLogicTracker tracker(nullptr, nullptr, nullptr, nullptr);
            tracker.BeginTick();
            for (const Published& p : c.timelines)
            {
                timelines.push_back(MakeTimeline(p.time, p.clip, p.blend, p.groups));
                tracker.SetTimeline(timelines.back().get(), p.unit);
            }
            EXPECT_TRUE(controller.PreProcessLogic(&tracker));
            EXPECT_EQ(c.expected, calls);
            calls.clear();
            EXPECT_TRUE(controller.PreProcessLogic(&tracker));
            EXPECT_EQ(Calls{}, calls);
        });
}

TEST_F(TimeControllerTest, GroupsGatherAtMostSixtyFourAndTheCacheSeesAStoppedMemberAndTheSinglePath)
{
    TimelineGroup group;
    for (int i = 0; i < 3; ++i)
    {
        group.mMembers.push_back(MakeTimeline(i, static_cast<UInt32>(i)));
    }
    ASSERT_TRUE(mController.PreInit(nullptr));
    mController.SetBlendFactorNormalizationEnabled(false);
    mTracker.SetTimeline(&group, 0);
    // Three members twice evaluate once. Then the first two of them unchanged: the third member's share is gone,
    // so that is new input (a cache that compared only the first two kept the three-member blend).
    ASSERT_TRUE(Step());
    ASSERT_TRUE(Step());
    group.mMembers.resize(2);
    ASSERT_TRUE(Step());
    ASSERT_TRUE(Step());
    EXPECT_EQ((Calls{"B 0 0 1; 1 1 1; 2 2 1", "B 0 0 1; 1 1 1"}), mCalls);
    // No timeline in between evaluates the controller's own time; the same two members afterwards blend again.
    mCalls.clear();
    mTracker.ClearTimelines();
    ASSERT_TRUE(Step());
    mTracker.SetTimeline(&group, 0);
    ASSERT_TRUE(Step());
    EXPECT_EQ((Calls{"E 0 0", "B 0 0 1; 1 1 1"}), mCalls);

    for (int i = 2; i < 70; ++i)
    {
        group.mMembers.push_back(MakeTimeline(i, static_cast<UInt32>(i)));
    }
    mCalls.clear();
    ASSERT_TRUE(Step());
    ASSERT_EQ(1u, mCalls.size());
    EXPECT_NE(std::string::npos, mCalls[0].find("; 63 63 1"));
    EXPECT_EQ(std::string::npos, mCalls[0].find("; 64 64 1"));
}

TEST_F(TimeControllerTest, AFailingEvaluatorStopsTheStep)
{
    Calls later;
    TimeController controller(nullptr, &mOwner);
    controller.AddEvaluator(new RecordingEvaluator(mCalls, false));
    controller.AddEvaluator(new RecordingEvaluator(later));
    ASSERT_TRUE(controller.PreInit(nullptr));
    EXPECT_FALSE(controller.PreProcessLogic(&mTracker));
    EXPECT_EQ(1u, mCalls.size());
    EXPECT_TRUE(later.empty());
}
} // namespace
} // namespace Vesk::Testing
