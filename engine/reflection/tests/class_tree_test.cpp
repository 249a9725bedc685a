#include "engine/reflection/graph_class_tree.h"
#include "engine/reflection/tests/class_name_of.h"

#include "engine/reflection/attribute_info_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Vesk;
using namespace Vesk::Graph;

// The graph interfaces belong to the scene graph; these tests need only objects that report their record.
namespace Vesk::Graph
{
class INode : public IFactoryObject<INode>
{
};
class IController : public IFactoryObject<IController>
{
};
} // namespace Vesk::Graph

namespace
{
std::vector<ClassId> AllClasses()
{
    std::vector<ClassId> ids;
    for (UInt32 i = 0; i < kNumberOfClasses; ++i)
    {
        ids.push_back(static_cast<ClassId>(i));
    }
    return ids;
}

const void* AttributeTableOf(ClassId id)
{
    if (const NodeClassInfo* node = ClassTree::GetNodeClassInfo(id))
    {
        return node->GetAttributeInfoTable();
    }
    return ClassTree::GetControllerClassInfo(id)->GetAttributeInfoTable();
}

const void* PropertyTableOf(ClassId id)
{
    if (const NodeClassInfo* node = ClassTree::GetNodeClassInfo(id))
    {
        return node->GetPropertyInfoTable();
    }
    return ClassTree::GetControllerClassInfo(id)->GetPropertyInfoTable();
}

Bool IsRegistered(ClassId id)
{
    return id != ClassId::TextGeometryOutlineTexture;
}
} // namespace

TEST(ClassTree, CountsOfTheRegisteredClasses)
{
    int nodes = 0, controllers = 0, abstracts = 0, ownAttributeTables = 0, ownPropertyTables = 0;
    for (ClassId id : AllClasses())
    {
        if (!IsRegistered(id))
        {
            continue;
        }
        const ClassRow* row = ClassTree::GetClassRow(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mId, id);
        nodes += IsNodeClass(id);
        controllers += IsControllerClass(id);
        abstracts += row->mAbstract;
        ownAttributeTables += AttributeTableOf(id) != nullptr;
        ownPropertyTables += row->mTables == TableShare::OWN;
    }
    EXPECT_EQ(nodes + controllers, 142);
    EXPECT_EQ(nodes, 127);
    EXPECT_EQ(controllers, 15);
    EXPECT_EQ(abstracts, 15);
    EXPECT_EQ(ownAttributeTables, 124);
    EXPECT_EQ(ownPropertyTables, 120);
    EXPECT_EQ(ClassTree::GetClassRow(ClassId::Count), nullptr);
}

TEST(ClassTree, EveryChainEndsAtTheRootOfItsKindWithoutCycle)
{
    for (ClassId id : AllClasses())
    {
        SCOPED_TRACE(NameOf(id));
        const ClassRow* row = ClassTree::GetClassRow(id);
        UInt32 steps = 0;
        while (row->mBase != ClassId::Count && steps <= kNumberOfClasses)
        {
            ASSERT_NE(ClassTree::GetClassRow(row->mBase), nullptr);
            EXPECT_EQ(IsControllerClass(row->mBase), IsControllerClass(id));
            row = ClassTree::GetClassRow(row->mBase);
            ++steps;
        }
        ASSERT_LE(steps, kNumberOfClasses);
        EXPECT_EQ(row->mId, IsControllerClass(id) ? ClassId::Controller : ClassId::Node);
    }
}

TEST(ClassTree, RecordsMirrorTheRows)
{
    for (ClassId id : AllClasses())
    {
        SCOPED_TRACE(NameOf(id));
        const ClassRow& row = *ClassTree::GetClassRow(id);
        const NodeClassInfo* node = ClassTree::GetNodeClassInfo(id);
        const ControllerClassInfo* controller = ClassTree::GetControllerClassInfo(id);
        ASSERT_NE(node == nullptr, controller == nullptr);
        if (node != nullptr)
        {
            EXPECT_EQ(node->GetBaseClassInfo(),
                      row.mBase == ClassId::Count ? nullptr : ClassTree::GetNodeClassInfo(row.mBase));
            EXPECT_EQ(node->GetAttributeInfoTable(), ClassTree::GetAttributeInfoTable(id));
        }
        else
        {
            EXPECT_EQ(controller->GetBaseClassInfo(),
                      row.mBase == ClassId::Count ? nullptr : ClassTree::GetControllerClassInfo(row.mBase));
            EXPECT_EQ(controller->GetAttributeInfoTable(), ClassTree::GetAttributeInfoTable(id));
        }
        const Bool ownAttributes = row.mTables == TableShare::OWN || row.mTables == TableShare::INHERITS_PROPERTIES;
        EXPECT_EQ(AttributeTableOf(id) != nullptr, ownAttributes);
    }
}

TEST(ClassTree, ChainsMarkedWithoutTablesHaveNone)
{
    for (ClassId id : AllClasses())
    {
        if (ClassTree::GetClassRow(id)->mTables != TableShare::NONE)
        {
            continue;
        }
        SCOPED_TRACE(NameOf(id));
        for (const ClassRow* row = ClassTree::GetClassRow(id); row != nullptr; row = ClassTree::GetClassRow(row->mBase))
        {
            EXPECT_EQ(AttributeTableOf(row->mId), nullptr);
            EXPECT_EQ(PropertyTableOf(row->mId), nullptr);
        }
    }
}

TEST(ClassTree, PropertyTableIsNullExactlyWhereTheClassSharesItsBase)
{
    for (ClassId id : AllClasses())
    {
        SCOPED_TRACE(NameOf(id));
        EXPECT_EQ(PropertyTableOf(id) != nullptr, ClassTree::GetClassRow(id)->mTables == TableShare::OWN);
    }
}

TEST(ClassTree, NamesAreUniqueAndRegisteredInAscendingByteOrder)
{
    std::set<std::string> names;
    std::string previous;
    for (UInt32 i = 0; i < kNumberOfNodeClasses; ++i)
    {
        const std::string name = ClassTree::GetRegisteredNodeClassInfo(i)->GetClassName().Begin();
        EXPECT_LT(previous, name);
        EXPECT_EQ(name.rfind("Vesk::Graph::", 0), 0u);
        previous = name;
        names.insert(name);
    }
    previous.clear();
    for (UInt32 i = 0; i < kNumberOfControllerClasses; ++i)
    {
        const std::string name = ClassTree::GetRegisteredControllerClassInfo(i)->GetClassName().Begin();
        EXPECT_LT(previous, name);
        previous = name;
        names.insert(name);
    }
    names.insert(NameOf(ClassId::TextGeometryOutlineTexture));
    EXPECT_EQ(names.size(), kNumberOfClasses);
    EXPECT_EQ(ClassTree::GetRegisteredNodeClassInfo(kNumberOfNodeClasses), nullptr);
    EXPECT_EQ(ClassTree::GetRegisteredControllerClassInfo(kNumberOfControllerClasses), nullptr);
}

TEST(ClassTree, FindsEveryRegisteredClassByEachNameForm)
{
    for (ClassId id : AllClasses())
    {
        if (!IsRegistered(id))
        {
            continue;
        }
        const std::string full = NameOf(id);
        for (const std::string& form : {full, full.substr(6), full.substr(13)})
        {
            EXPECT_EQ(ClassTree::FindClassId(String(form.c_str())), id) << form;
        }
    }
    const struct
    {
        const Char* name;
        ClassId id;
    } cases[] = {
        {"Vesk::Graph::Aligner", ClassId::Aligner},
        {"Graph::WaveUniformTimeController", ClassId::WaveUniformTimeController},
        {"aligner", ClassId::Count},
        {"Vesk::Aligner", ClassId::Count},
        {"::Aligner", ClassId::Count},
        {"", ClassId::Count},
        {"Vesk::Graph::TextGeometry::OutlineTexture", ClassId::Count},
        {"OutlineTexture", ClassId::Count},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ClassTree::FindClassId(String(c.name)), c.id) << c.name;
    }
    EXPECT_EQ(ClassTree::FindNodeClassInfo(String("Anchor")), ClassTree::GetNodeClassInfo(ClassId::Anchor));
    EXPECT_EQ(ClassTree::FindNodeClassInfo(String("LogicController")), nullptr);
    EXPECT_EQ(ClassTree::FindControllerClassInfo(String("LogicController")),
              ClassTree::GetControllerClassInfo(ClassId::LogicController));
    EXPECT_EQ(ClassTree::FindControllerClassInfo(String("Anchor")), nullptr);
}

TEST(ClassTree, AnchorSharesBothTablesOfNode)
{
    const NodeClassInfo& anchor = ClassRecord<ClassId::Anchor>::GetStaticClassInfo();
    EXPECT_EQ(anchor.GetClassName(), "Vesk::Graph::Anchor");
    EXPECT_FALSE(ClassTree::GetClassRow(ClassId::Anchor)->mAbstract);
    EXPECT_EQ(anchor.GetBaseClassInfo(), &ClassRecord<ClassId::Node>::GetStaticClassInfo());
    EXPECT_EQ(anchor.GetAttributeInfoTable(), nullptr);
    EXPECT_EQ(anchor.GetPropertyInfoTable(), nullptr);
    EXPECT_EQ(anchor.FindAttributeInfoTable(), ClassRecord<ClassId::Node>::GetAttributeInfoTable());
    EXPECT_NE(anchor.FindAttributeInfoTable(), nullptr);
}

TEST(ClassTree, ControllerRootAndTablelessControllers)
{
    const ControllerClassInfo& controller = ClassRecord<ClassId::Controller>::GetStaticClassInfo();
    EXPECT_EQ(controller.GetClassName(), "Vesk::Graph::Controller");
    EXPECT_EQ(controller.GetCreateFunction(), nullptr);
    EXPECT_EQ(controller.GetBaseClassInfo(), nullptr);
    EXPECT_EQ(controller.GetAttributeInfoTable(), nullptr);
    EXPECT_EQ(controller.GetPropertyInfoTable(), nullptr);

    const ControllerClassInfo& logic = ClassRecord<ClassId::LogicController>::GetStaticClassInfo();
    EXPECT_FALSE(ClassTree::GetClassRow(ClassId::LogicController)->mAbstract);
    EXPECT_EQ(logic.FindAttributeInfoTable(), nullptr);
    EXPECT_EQ(logic.FindPropertyInfoTable(), nullptr);

    // Own tables although the base has none; two levels below, none of its own.
    const ControllerClassInfo& nodeLink = ClassRecord<ClassId::NodeLinkController>::GetStaticClassInfo();
    EXPECT_EQ(nodeLink.GetBaseClassInfo()->FindAttributeInfoTable(), nullptr);
    EXPECT_NE(nodeLink.GetAttributeInfoTable(), nullptr);
    const ControllerClassInfo& cameraLink = ClassRecord<ClassId::CameraNodeLinkController>::GetStaticClassInfo();
    EXPECT_EQ(cameraLink.GetAttributeInfoTable(), nullptr);
    EXPECT_EQ(cameraLink.GetPropertyInfoTable(), nullptr);
    EXPECT_EQ(cameraLink.FindAttributeInfoTable(), nodeLink.GetAttributeInfoTable());
}

TEST(ClassTree, GenericParameterHasOwnAttributesAndSharedProperties)
{
    const NodeClassInfo& generic = ClassRecord<ClassId::GenericParameter>::GetStaticClassInfo();
    EXPECT_NE(generic.GetAttributeInfoTable(), nullptr);
    EXPECT_EQ(generic.GetPropertyInfoTable(), nullptr);
    EXPECT_EQ(ClassTree::GetClassRow(ClassId::GenericParameter)->mTables, TableShare::INHERITS_PROPERTIES);
}

TEST(ClassTree, OutlineTextureRecord)
{
    const NodeClassInfo& outline = ClassRecord<ClassId::TextGeometryOutlineTexture>::GetStaticClassInfo();
    EXPECT_EQ(outline.GetClassName(), "Vesk::Graph::TextGeometry::OutlineTexture");
    EXPECT_EQ(outline.GetBaseClassInfo(), ClassTree::GetNodeClassInfo(ClassId::FlatTextTexture));
    EXPECT_EQ(outline.GetAttributeInfoTable(), nullptr);
    EXPECT_EQ(outline.GetPropertyInfoTable(), nullptr);
}

TEST(ClassTree, ConcurrentFirstCallersGetOneRecord)
{
    constexpr int kThreads = 8;
    const NodeClassInfo* seen[kThreads] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
    {
        threads.emplace_back([&seen, i] { seen[i] = &ClassRecord<ClassId::ShadowCamera>::GetStaticClassInfo(); });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (const NodeClassInfo* record : seen)
    {
        EXPECT_EQ(record, seen[0]);
    }
    // Its base chain is complete: Camera, then Node.
    EXPECT_EQ(seen[0]->GetBaseClassInfo(), ClassTree::GetNodeClassInfo(ClassId::Camera));
    EXPECT_EQ(seen[0]->GetBaseClassInfo()->GetBaseClassInfo(), ClassTree::GetNodeClassInfo(ClassId::Node));
    EXPECT_EQ(&ClassRecord<ClassId::ShadowCamera>::GetStaticClassInfo(), seen[0]);
}

TEST(ClassTree, DefaultControllerClass)
{
    const struct
    {
        ClassId node;
        ClassId controller;
    } cases[] = {
        {ClassId::ShaderParameter, ClassId::WaveUniformTimeController},
        {ClassId::GenericParameter, ClassId::WaveUniformTimeController},
        {ClassId::ConstantBufferParameter, ClassId::WaveUniformTimeController},
        {ClassId::Transform, ClassId::AnimationTimeController},
        {ClassId::Node, ClassId::AnimationTimeController},
        {ClassId::ShaderParameters, ClassId::AnimationTimeController},
        {ClassId::ShaderParameterGroup, ClassId::AnimationTimeController},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(&ClassTree::GetDefaultControllerClassInfo(c.node), ClassTree::GetControllerClassInfo(c.controller))
            << NameOf(c.node);
    }
}

namespace
{
// A node class of the kind the scene graph will define: it reports its record through the virtual getter.
class AnchorLike : public INode
{
public:
    static const NodeClassInfo& GetStaticClassInfo() { return ClassRecord<ClassId::Anchor>::GetStaticClassInfo(); }
    static INode* Create(const IFactory*) { return new AnchorLike; }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
};

INode* CreateOther(const IFactory*)
{
    return nullptr;
}

class LogicLike : public IController
{
public:
    static IController* Create(const IFactory*, INode*) { return new LogicLike; }
    const ClassInfo& GetClassInfo() const override
    {
        return ClassRecord<ClassId::LogicController>::GetStaticClassInfo();
    }
    void ResetToDefaults() override {}
};
} // namespace

TEST(ClassTree, BoundClassCreatesObjectsThatReportTheirRecord)
{
    const NodeClassInfo& record = AnchorLike::GetStaticClassInfo();
    EXPECT_EQ(record.GetCreateFunction(), nullptr);
    ASSERT_TRUE(ClassTree::BindCreateFunction(ClassId::Anchor, &AnchorLike::Create));
    ASSERT_EQ(record.GetCreateFunction(), &AnchorLike::Create);

    INode* node = record.GetCreateFunction()(nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(&node->GetClassInfo(), &record);
    delete node;

    // The same function again is fine; another one, an abstract class or an id of the other kind is not.
    EXPECT_TRUE(ClassTree::BindCreateFunction(ClassId::Anchor, &AnchorLike::Create));
    EXPECT_FALSE(ClassTree::BindCreateFunction(ClassId::Anchor, &CreateOther));
    EXPECT_EQ(record.GetCreateFunction(), &AnchorLike::Create);
    EXPECT_FALSE(ClassTree::BindCreateFunction(ClassId::Texture, &CreateOther));
    EXPECT_EQ(ClassTree::GetNodeClassInfo(ClassId::Texture)->GetCreateFunction(), nullptr);
    EXPECT_FALSE(ClassTree::BindCreateFunction(ClassId::LogicController, &CreateOther));
    EXPECT_FALSE(ClassTree::BindCreateFunction(ClassId::Count, &CreateOther));
    EXPECT_FALSE(ClassTree::BindCreateFunction(ClassId::Aligner, static_cast<NodeCreateFunction>(nullptr)));

    ASSERT_TRUE(ClassTree::BindCreateFunction(ClassId::LogicController, &LogicLike::Create));
    IController* controller =
        ClassTree::GetControllerClassInfo(ClassId::LogicController)->GetCreateFunction()(nullptr, nullptr);
    EXPECT_EQ(&controller->GetClassInfo(), ClassTree::GetControllerClassInfo(ClassId::LogicController));
    delete controller;
}
