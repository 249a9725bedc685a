// The host logic's mirrored materials: a twin per named material that shows the other faces, twins of
// multi-materials whose members were mirrored before them, and an item's material states switched between the
// sources and the twins by the signs of its scale.
#include "app/view3d/tests/running_logic.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/material.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using RunningLogicTest::RunningLogic;
using Vesk::IEnums::PolygonFaces;

// The materials package: a node met before every material (a later package hangs a multi-material there), then
// the materials; "dup" cannot get its twin, whose name is taken.
const char* const kMaterials = R"(<Graph>
  <Node id="early"/>
  <Namespace id="materials">
    <FixedProgram id="lit_program" coloringEnabled="true" lightingEnabled="true"/>
    <Material id="mat_white" programId="lit_program" lightStageUnit="0" blendMode="ALPHA"
              depthBufferMode="READ_ONLY" sortOrder="3"/>
    <Material id="both" visibleFaces="FRONT_AND_BACK"/>
    <Material id="back" visibleFaces="BACK_ONLY"/>
    <Material id="none" visibleFaces="NONE"/>
    <Material visibleFaces="BACK_ONLY"/>
    <MultiMaterial id="multi" materialIds="/materials/mat_white, /materials/both"/>
    <Material id="dup"/>
    <Node id="dup__mirrored__"/>
    <MultiMaterial id="multi_of_dup" materialIds="/materials/dup"/>
  </Namespace>
</Graph>)";

// A package loaded after the materials whose multi-material hangs below "/early", before its member in the graph.
const char* const kEarlyPackage = R"(<Package id="early_package">
  <Resource id="graph" fileName="graph.xml" type="GRAPH"/>
  <Instance graphResourceId="graph" parentNodeId="/early"/>
</Package>)";
const char* const kEarlyGraph = R"(<Graph>
  <MultiMaterial id="multi_first" materialIds="/materials/mat_white"/>
</Graph>)";

// The standard scene's nodes, and material states of an item below a sub-state.
std::string MainGraphWithItemStates()
{
    std::string graph = VeskSceneTest::kMainGraph;
    graph.insert(graph.rfind("</Graph>"), R"(  <SubState id="item_states">
    <MaterialState id="state_white" materialId="/materials/mat_white" slot="2"/>
    <Transform id="part">
      <MaterialState id="state_back" materialId="/materials/back"/>
    </Transform>
  </SubState>
)");
    return graph;
}

class MirroredMaterialsTest : public RunningLogic
{
protected:
    void PrepareTest() override
    {
        mScene.WritePackage("materials", kMaterials);
        mScene.WritePackageFiles("sky", kEarlyPackage, {{"graph.xml", kEarlyGraph}});
        mScene.WritePackage("main", MainGraphWithItemStates());
        ASSERT_TRUE(Open());
    }

    Vesk::Graph::IMaterial* Material(const char* path) { return dynamic_cast<Vesk::Graph::IMaterial*>(Find(path)); }
    Vesk::Graph::IMaterial* TwinOf(const char* path)
    {
        Vesk::Graph::IMaterial** twin = Logic()->mirroredMaterials.FindValue(Material(path));
        return twin != nullptr ? *twin : nullptr;
    }
    static bool IsShown(Vesk::Graph::IMaterialState* state)
    {
        const auto* traversable = dynamic_cast<const Vesk::Graph::ITraversable*>(state->GetNodeInterface());
        return traversable->IsActive() && traversable->IsVisible();
    }
};

TEST_F(MirroredMaterialsTest, EveryNamedMaterialGetsATwinShowingTheOtherFaces)
{
    struct Row
    {
        const char* what;
        const char* path;
        PolygonFaces faces;
    };
    const Row rows[] = {
        {"front only becomes back only", "/materials/mat_white", PolygonFaces::BACK_ONLY},
        {"back only becomes front only", "/materials/back", PolygonFaces::FRONT_ONLY},
        {"both sides become none", "/materials/both", PolygonFaces::NONE},
        {"none stays none", "/materials/none", PolygonFaces::NONE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        auto* twin = dynamic_cast<Vesk::Graph::Material*>(TwinOf(row.path));
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin, dynamic_cast<Vesk::Graph::Material*>(Find((std::string(row.path) + "__mirrored__").c_str())));
        EXPECT_EQ(twin->GetVisibleFaces(), row.faces);
        EXPECT_TRUE(twin->IsInitialized());
        // Right after its source.
        Vesk::Graph::INode* source = Find(row.path);
        Vesk::Graph::INode* parent = source->GetParent(0);
        EXPECT_EQ(parent->GetChild(parent->GetChildIndex(source) + 1), twin->GetNodeInterface());
    }
    // Every other setting is the source's.
    auto* white = dynamic_cast<Vesk::Graph::Material*>(Material("/materials/mat_white"));
    auto* twin = dynamic_cast<Vesk::Graph::Material*>(TwinOf("/materials/mat_white"));
    EXPECT_EQ(twin->GetBlendMode(), Vesk::IEnums::BlendMode::ALPHA);
    EXPECT_EQ(twin->GetDepthBufferMode(), Vesk::IEnums::DepthBufferMode::READ_ONLY);
    EXPECT_EQ(twin->GetLightStageUnit(0), 0);
    EXPECT_EQ(twin->GetProgramNodeTarget()->GetNode(0), white->GetProgramNodeTarget()->GetNode(0));
    EXPECT_NE(twin->GetMaterialObject(0), nullptr) << "its own video material";
    EXPECT_NE(twin->GetMaterialObject(0), white->GetMaterialObject(0));

    // Twins: the debug package's material, the four above and the multi-material; none for the unnamed material,
    // for "dup" (reported), for the multi-materials of "dup" and before its member.
    EXPECT_EQ(Logic()->mirroredMaterials.GetCount(), 6);
    EXPECT_EQ(TwinOf("/materials/dup"), nullptr);
    EXPECT_EQ(TwinOf("/materials/multi_of_dup"), nullptr) << "its member has no twin";
    EXPECT_EQ(TwinOf("/multi_first"), nullptr) << "met before its member was mirrored";
    Vesk::Graph::IMaterial* multi = TwinOf("/materials/multi");
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->GetMaterialNodeTarget()->GetNumberOfNodes(), 2u);
    EXPECT_EQ(multi->GetMaterialNodeTarget()->GetNode(0), TwinOf("/materials/mat_white"));
    EXPECT_EQ(multi->GetMaterialNodeTarget()->GetNode(1), TwinOf("/materials/both"));
}

TEST_F(MirroredMaterialsTest, AnItemShowsTheTwinsUnlessItsScaleMirrors)
{
    VeskLogic::EntityItem item;
    Logic()->CreateMirroredMaterialStates(&item);
    EXPECT_EQ(item.mirroredStates.GetCount(), 0) << "no sub-state yet";

    item.subState = dynamic_cast<Vesk::Graph::ISubState*>(Find("/item_states"));
    ASSERT_NE(item.subState, nullptr);
    Logic()->CreateMirroredMaterialStates(&item);
    ASSERT_EQ(item.mirroredStates.GetCount(), 2);
    const char* const sources[] = {"/state_white", "/state_back"};
    const char* const twins[] = {"/materials/mat_white", "/materials/back"};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(sources[i]);
        Vesk::Graph::IMaterialState* source = item.mirroredStates.GetKey(i);
        Vesk::Graph::IMaterialState* copy = item.mirroredStates.GetValue(i);
        EXPECT_EQ(source->GetNodeInterface(), Find(sources[i]));
        EXPECT_EQ(copy->GetMaterialNodeTarget()->GetNode(0), TwinOf(twins[i]));
        EXPECT_EQ(copy->GetSlot(), source->GetSlot());
        EXPECT_FALSE(IsShown(copy));
        Vesk::Graph::INode* parent = source->GetNodeInterface()->GetParent(0);
        EXPECT_EQ(parent->GetChild(parent->GetChildIndex(source->GetNodeInterface()) + 1), copy->GetNodeInterface());
    }
    EXPECT_EQ(item.mirroredStates.GetValue(0)->GetSlot(), 2);

    struct Row
    {
        const char* what;
        double scaleX, scaleY, scaleZ;
        bool twinsShown;
    };
    const Row rows[] = {
        {"no negative factor", 1, 1, 1, true},
        {"one negative factor mirrors", -1, 1, 1, false},
        {"two negative factors do not", -1, -1, 1, true},
        {"three do", -2, -0.5, -1, false},
        {"zero counts as positive", 0, 1, 1, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        item.data.scaleX = row.scaleX;
        item.data.scaleY = row.scaleY;
        item.data.scaleZ = row.scaleZ;
        Logic()->UpdateItemMirroring(&item);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(IsShown(item.mirroredStates.GetValue(i)), row.twinsShown) << "pair " << i;
            EXPECT_EQ(IsShown(item.mirroredStates.GetKey(i)), !row.twinsShown) << "pair " << i;
        }
    }

    // Unchanged signs switch nothing: a state set by hand stays as it is.
    auto* second = dynamic_cast<Vesk::Graph::ITraversable*>(item.mirroredStates.GetValue(1)->GetNodeInterface());
    second->SetActiveAndVisible(false);
    Logic()->UpdateItemMirroring(&item);
    EXPECT_FALSE(second->IsVisible());
    Logic()->UpdateItemMirroring(nullptr);
}
} // namespace
