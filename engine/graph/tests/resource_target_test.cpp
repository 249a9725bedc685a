// Resource targets: ids looked up through the resource collection with the typed look-up, the result actions for
// missing resources and resources of another kind, objects given directly, and looking up again after a configuration
// change or a new id.
#include "engine/core/graph_service_tracker.h"
#include "engine/graph/resource_target.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/resource/binary.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Code = IEnums::ResultCode;
using Action = IEnums::ResultAction;

class ResourceTargetTest : public testing::Test
{
protected:
    ResourceTargetTest()
        : mFirst(Describe("Node", {})), mSecond(Describe("Node", {})),
          mBytes(nullptr, String("bytes"), ConstData(), IEnums::FileType::UNKNOWN, IEnums::FileCategory::DEFAULT,
                 String()),
          mInit(MakeInit()), mConfigChanged(MakeConfigChanged())
    {
        mCollection.mGraphs["pkg:first"] = &mFirst;
        mCollection.mObjects["pkg:bytes"] = &mBytes;
        mInit->Init();
        mConfigChanged->Init();
    }
    std::unique_ptr<Core::GraphInitTracker> MakeInit()
    {
        Core::GraphTrackerServices services;
        services.mResourceCollection = &mCollection;
        return std::make_unique<Core::GraphInitTracker>(nullptr, mEnvironment.mPlatform->GetAppConfiguration(),
                                                        services);
    }
    std::unique_ptr<Core::GraphConfigChangedTracker> MakeConfigChanged()
    {
        Core::GraphTrackerServices services;
        services.mResourceCollection = &mCollection;
        return std::make_unique<Core::GraphConfigChangedTracker>(nullptr, mEnvironment.mPlatform->GetAppConfiguration(),
                                                                 services);
    }

    GraphEnvironment mEnvironment;
    GraphCollection mCollection;
    DescribedGraph mFirst;
    DescribedGraph mSecond;
    // A resource of another kind than the targets ask for.
    Resource::Binary mBytes;
    std::unique_ptr<Core::GraphInitTracker> mInit;
    std::unique_ptr<Core::GraphConfigChangedTracker> mConfigChanged;
};

TEST_F(ResourceTargetTest, IdsResolveThroughTheCollection)
{
    struct Case
    {
        const char* what;
        const char* id;
        Action notFound;
        Action wrongInterface;
        Bool initialised;
        Bool found;
        std::string printed;
    };
    // The table that node targets follow too.
    std::vector<Case> cases;
    for (const ResultActionCase& row : ResultActionCases())
    {
        const char* id = row.referent == Referent::SUITABLE  ? "pkg:first"
                         : row.referent == Referent::MISSING ? "pkg:none"
                                                             : "pkg:bytes";
        const std::string message = row.referent == Referent::MISSING ? "Failed to get resource \"pkg:none\""
                                                                      : "Resource \"pkg:bytes\" has wrong type";
        cases.push_back({row.what, id, row.notFound, row.wrongInterface, row.initialised,
                         row.referent == Referent::SUITABLE, row.printed ? message : std::string()});
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mEnvironment.SetAction(Code::GRAPH_NODE_NOT_FOUND_ERROR, c.notFound);
        mEnvironment.SetAction(Code::GRAPH_NODE_WRONG_INTERFACE_ERROR, c.wrongInterface);
        ResourceTarget<Resource::IGraph, 0> target;
        target.SetResourceIdField(String(c.id));
        Bool initialised = false;
        const std::vector<std::string> printed =
            Messages(PrintedToStderr([&] { initialised = target.Init(mInit.get()); }));
        EXPECT_EQ(initialised, c.initialised);
        EXPECT_EQ(target.GetResource(0) != nullptr, c.found);
        EXPECT_EQ(printed.empty() ? std::string() : printed.front(), c.printed);
        EXPECT_EQ(target.GetNumberOfResources(), 1u);
        EXPECT_TRUE(target.DeInit(nullptr));
        EXPECT_EQ(target.GetResource(0), nullptr);
        EXPECT_EQ(target.GetResourceId(0), String(c.id)) << "the id stays for the next Init";
    }
}

TEST_F(ResourceTargetTest, CountsAndObjectsGivenDirectly)
{
    ResourceTarget<Resource::IGraph, 1> required;
    EXPECT_EQ(Messages(PrintedToStderr([&] { EXPECT_FALSE(required.Init(mInit.get())); })).front(),
              "Need exactly 1 object");
    ASSERT_TRUE(required.SetNumberOfResources(1));
    EXPECT_TRUE(required.SetResource(&mSecond, 0));
    EXPECT_TRUE(required.Init(mInit.get()));
    EXPECT_EQ(required.GetResource(0), &mSecond);

    ResourceArrayTarget<Resource::IGraph, 0, 6, 2> list;
    EXPECT_EQ(list.GetNumberOfResources(), 2u);
    list.SetResource(&mSecond, 0);
    list.GetResourceIdsField()[0] = String("pkg:first");
    EXPECT_EQ(Messages(PrintedToStderr([&] { EXPECT_FALSE(list.Init(mInit.get())); })).front(),
              "Cannot specify both resource ID and object for index 0");
    list.SetResource(nullptr, 0);
    list.GetResourceIdsField()[0] = String("pkg:first");
    list.SetNumberOfResources(4);
    list.SetResourceId(String("pkg:first"), 3);
    EXPECT_TRUE(list.Init(mInit.get()));
    EXPECT_EQ(list.GetResource(0), &mFirst);
    EXPECT_EQ(list.GetResource(1), nullptr);
    EXPECT_EQ(list.GetResource(3), &mFirst);
    EXPECT_FALSE(list.SetNumberOfResources(65537));
}

TEST_F(ResourceTargetTest, LookingUpAgain)
{
    ResourceTarget<Resource::IGraph, 0> target;
    target.SetResourceIdField(String("pkg:first"));
    ASSERT_TRUE(target.Init(mInit.get()));

    mCollection.mGraphs["pkg:first"] = &mSecond;
    Bool changed = false;
    EXPECT_TRUE(target.ConfigChanged(mConfigChanged.get(), &changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(target.GetResource(0), &mSecond);

    mCollection.mGraphs["pkg:other"] = &mFirst;
    target.SetResourceId(String("pkg:other"), 0);
    EXPECT_EQ(target.GetResource(0), nullptr) << "until the next update";
    EXPECT_TRUE(target.Update());
    EXPECT_EQ(target.GetResource(0), &mFirst);
    EXPECT_FALSE(target.IsChanged());

    target.SetResourceId(String("pkg:gone"), 0);
    EXPECT_EQ(Messages(PrintedToStderr([&] { EXPECT_FALSE(target.Update()); })).front(),
              "Failed to get resource \"pkg:gone\"");
    EXPECT_TRUE(target.IsChanged()) << "tried again at the next update";
}
} // namespace
} // namespace Vesk::Graph
