// Stand-ins for the scene-graph objects the graph factory makes: a node and a controller bound to the records of
// built-in classes the way the scene-graph classes will bind themselves, an attribute tracker (graph descriptions
// come from testing/vesk/graph_description.h), and a test fixture with a started factory that makes them.
//
// The fake node understands a few attributes, each standing for one way reading can go:
//   id              sets the node's id
//   number          a number; anything but digits leaves a conversion error in the tracker's result
//   hint            leaves a warning in the tracker's result
//   include         "false" asks the factory to drop the node
//   template        the node builds its children itself
//   closed          the node refuses children
//   param           looks the value up as a name in the parameters and keeps what it finds
//   controller      creates a controller of that class through the tracker's factory
// Every other name is unknown to it.
#pragma once

#include "engine/base/attributes.h"
#include "engine/base/result.h"
#include "engine/core/graph_factory.h"
#include "engine/core/i_graph_factory.h"
#include "engine/core/i_graph_root.h"
#include "engine/core/linked_configurations.h"
#include "engine/graph/deserialize_attribute_tracker.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/node.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_kinds.h"
#include "testing/captured_output.h"
#include "testing/vesk/graph_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Graph::Testing
{
// The ids of deleted nodes ("controller" for controllers), in order of deletion.
inline std::vector<std::string> gDeleted;
// Makes every node refuse its preparation for attributes.
inline Bool gRefusePreparation = false;

using ::TestSupport::PrintedToStderr;

inline std::string ToStd(const String& text)
{
    return std::string(text.Begin(), text.GetLength());
}

using ::Vesk::Testing::Describe;
using ::Vesk::Testing::DescribedElement;
using ::Vesk::Testing::DescribedGraph;
using ::Vesk::Testing::MakeAttributes;

// The scene-graph base's tracker, remembering what the factory handed its constructor.
class FakeTracker : public DeserializeAttributeTracker
{
public:
    FakeTracker(const IFactory* factory, const IAppConfiguration* configuration, const String& path,
                const IAttributes* attributes, const IAttributes* parameters)
        : DeserializeAttributeTracker(factory, configuration, path, attributes, parameters),
          mConfiguration(configuration), mPath(path)
    {
    }
    FakeTracker(const IFactory* factory, const IAppConfiguration* configuration, const Resource::IGraphNode* element,
                const IAttributes* parameters)
        : DeserializeAttributeTracker(factory, configuration, element, parameters), mConfiguration(configuration),
          mElement(element)
    {
    }

    const IAppConfiguration* mConfiguration;
    String mPath;
    const Resource::IGraphNode* mElement = nullptr;
};

class FakeController : public IController
{
public:
    FakeController(const ControllerClassInfo& record, INode* owner) : mRecord(record), mOwner(owner) {}
    ~FakeController() override { gDeleted.push_back("controller"); }
    const ClassInfo& GetClassInfo() const override { return mRecord; }
    void ResetToDefaults() override {}
    INode* GetNode() const override { return mOwner; }
    Bool PreInit(IInitTracker*) override { return true; }
    Bool PostInit(IInitTracker*) override { return true; }
    Bool PreDeInit(IDeInitTracker*) override { return true; }
    Bool PostDeInit(IDeInitTracker*) override { return true; }
    Bool PreConfigChangedLogic(IConfigChangedTracker*) override { return true; }
    Bool PostConfigChangedLogic(IConfigChangedTracker*) override { return true; }
    Bool PreConfigChangedOutput(IConfigChangedTracker*) override { return true; }
    Bool PostConfigChangedOutput(IConfigChangedTracker*) override { return true; }
    Bool PreProcessLogic(IProcessLogicTracker*) override { return true; }
    Bool PostProcessLogic(IProcessLogicTracker*) override { return true; }
    Bool PreProcessInput(IProcessInputTracker*) override { return true; }
    Bool PostProcessInput(IProcessInputTracker*) override { return true; }
    Bool PreProcessOutput(IProcessOutputTracker*) override { return true; }
    Bool PostProcessOutput(IProcessOutputTracker*) override { return true; }
    Bool SetEnabled(Bool) override { return true; }
    UInt32 GetConfigChangedMask() const override { return 0; }
    UInt32 GetLogicMask() const override { return 0; }
    UInt32 GetInputMask() const override { return 0; }
    UInt32 GetOutputMask() const override { return 0; }
    Bool SetInitialized(Bool) override { return true; }
    Bool IsInitialized() const override { return false; }
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override
    {
        const UInt32 index = tracker->GetCurrentIndex();
        if (tracker->GetAttributes()->GetFullAttributeName(index) != "speed")
        {
            return false;
        }
        mSpeed = tracker->GetAttributes()->GetFullAttributeValue(index);
        return true;
    }

    const ControllerClassInfo& mRecord;
    INode* mOwner;
    std::string mSpeed;
};

// A node of the scene-graph base with its structure replaced: children in a list (empty slots allowed), parents
// counted, finish flags settable.
class FakeNode : public Node
{
public:
    FakeNode(const NodeClassInfo& record, const IFactory* factory) : Node(factory), mRecord(record), mFactory(factory)
    {
    }
    ~FakeNode() override
    {
        if (mController != nullptr)
        {
            mFactory->DestroyController(mController);
        }
        gDeleted.push_back(ToStd(mId));
    }

    const ClassInfo& GetClassInfo() const override { return mRecord; }
    void ResetToDefaults() override {}
    const String& GetId() const override { return mId; }
    Bool PrepareDeserialization(IDeserializeAttributeTracker* tracker) override
    {
        const auto* own = static_cast<const FakeTracker*>(tracker);
        mSeenPath = ToStd(own->mPath);
        mSeenConfiguration = own->mConfiguration;
        mSeenElement = own->mElement;
        return !gRefusePreparation;
    }
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override
    {
        const IAttributes* attributes = tracker->GetAttributes();
        const UInt32 index = tracker->GetCurrentIndex();
        const std::string name = ToStd(attributes->GetFullAttributeName(index));
        const std::string value = attributes->GetFullAttributeValue(index);
        if (name == "id")
        {
            mId = value.c_str();
        }
        else if (name == "number")
        {
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
            {
                tracker->GetResultList().Add(static_cast<SInt32>(IEnums::ResultCode::ATTRIBUTE_NUMBER_CONVERSION_ERROR),
                                             "Failed to convert value \"%s\" for attribute \"%s\" to UInt32",
                                             value.c_str(), name.c_str());
            }
        }
        else if (name == "hint")
        {
            tracker->GetResultList().Add(static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_WARNING), "hint %s",
                                         value.c_str());
        }
        else if (name == "include")
        {
            tracker->SetExcluded(value == "false");
        }
        else if (name == "template")
        {
            tracker->SetChildrenSkipped(true);
        }
        else if (name == "closed")
        {
            mClosed = true;
        }
        else if (name == "param")
        {
            const IAttributes* parameters = tracker->GetParameters();
            const SInt32 found = parameters == nullptr ? -1 : parameters->FindAttribute(value.c_str());
            mParameter = found < 0 ? "<none>" : parameters->GetFullAttributeValue(static_cast<UInt32>(found));
        }
        else if (name == "controller")
        {
            mController = tracker->GetFactory()->CreateController(String(value.c_str()), this);
        }
        else
        {
            return false;
        }
        return true;
    }
    Bool AddChild(INode* child) override
    {
        if (mClosed)
        {
            return false;
        }
        mChildren.push_back(static_cast<FakeNode*>(child));
        ++mChildren.back()->mParents;
        return true;
    }
    INode* RemoveChild(UInt32 index) override
    {
        if (index >= mChildren.size())
        {
            return nullptr;
        }
        FakeNode* child = mChildren[index];
        mChildren.erase(mChildren.begin() + index);
        if (child != nullptr)
        {
            --child->mParents;
        }
        return child;
    }
    UInt32 GetNumberOfChildren() const override { return static_cast<UInt32>(mChildren.size()); }
    UInt32 GetNumberOfParents() const override { return mParents; }
    Bool IsFinishLogicPending() const override { return mFinishFlags & 0x800; }
    Bool IsFinishInputPending() const override { return mFinishFlags & 0x1000; }
    Bool IsFinishOutputPending() const override { return mFinishFlags & 0x2000; }

    // The ids of the tree below this node, as "id(child child(...))".
    std::string Tree() const
    {
        std::string text = ToStd(mId);
        if (!mChildren.empty())
        {
            text += "(";
            for (std::size_t i = 0; i < mChildren.size(); ++i)
            {
                text += (i == 0 ? "" : " ") + mChildren[i]->Tree();
            }
            text += ")";
        }
        return text;
    }

    const NodeClassInfo& mRecord;
    const IFactory* mFactory;
    String mId;
    std::vector<FakeNode*> mChildren;
    UInt32 mParents = 0;
    UInt32 mFinishFlags = 0;
    Bool mClosed = false;
    std::string mParameter;
    IController* mController = nullptr;
    std::string mSeenPath;
    const IAppConfiguration* mSeenConfiguration = nullptr;
    const Resource::IGraphNode* mSeenElement = nullptr;
};

// A root that answers every question with nothing; tests override what they watch.
class NullRoot : public IRoot
{
public:
    INode* GetRootNode() override { return nullptr; }
    INamespace* GetRootNamespace() override { return nullptr; }
    INode* FindNode(const String&) const override { return nullptr; }
    Bool IsIdle() const override { return true; }
    INode* CreateNode(const String&, const String&, const IAttributes*, const IAttributes*) override { return nullptr; }
    INode* CreateNode(const String&, const IAttributes*, const IAttributes*) override { return nullptr; }
    INode* CreateNode(const String&, const String&) override { return nullptr; }
    INode* CreateNode(const String&) override { return nullptr; }
    Bool DestroyNode(INode*) override { return false; }
    INode* CreateGraph(const Resource::IGraph*, const IAttributes*) override { return nullptr; }
    INode* CreateGraph(const Resource::IGraph*) override { return nullptr; }
    Bool DestroyGraph(INode*) override { return false; }
    Bool DeserializeNodeAttributes(INode*, const String&, const IAttributes*, const IAttributes*) override
    {
        return false;
    }
    Bool DeserializeNodeAttributes(INode*, const IAttributes*, const IAttributes*) override { return false; }
    Bool InitGraph(INode*, INode*, SInt32, Bool) override { return false; }
    Bool DeInitGraph(INode*, Bool) override { return false; }
    Bool InitNode(INode*, Bool) override { return false; }
    Bool DeInitNode(INode*, Bool) override { return false; }
    IController* CreateController(const String&, INode*, const String&, const IAttributes*, const IAttributes*) override
    {
        return nullptr;
    }
    IController* CreateController(const String&, INode*, const IAttributes*, const IAttributes*) override
    {
        return nullptr;
    }
    IController* CreateController(const String&, INode*) override { return nullptr; }
    Bool DestroyController(IController*) override { return false; }
    IMultiTouchable* CreateMultiTouchable(ITouchableTarget*) override { return nullptr; }
    Bool DestroyMultiTouchable(IMultiTouchable*) override { return false; }
    Bool InitController(IController*, Bool) override { return false; }
    Bool DeInitController(IController*, Bool) override { return false; }
    SInt32 AcquireUserDataId(const String&) override { return -1; }
    Bool ReleaseUserDataId(const String&) override { return false; }
    Bool PushUserData(SInt32, void*) override { return false; }
    Bool PopUserData(SInt32) override { return false; }
    void* GetUserData(SInt32) const override { return nullptr; }
    Bool RequestManualSuspend() override { return true; }
    Bool DumpTree() const override { return true; }
    Bool Lock() override { return true; }
    Bool Unlock() override { return true; }
    Bool CancelFinishLogic(INode*) override { return true; }
    Bool CancelFinishInput(INode*) override { return true; }
    Bool CancelFinishOutput(INode*) override { return true; }
    const Array<ITrackerResult*>& GetInitResults() const override { return mNoResults; }
    const Array<ITrackerResult*>& GetDeInitResults() const override { return mNoResults; }

private:
    Array<ITrackerResult*> mNoResults;
};

inline INode* MakeTransform(const IFactory* factory)
{
    return new FakeNode(ClassRecord<ClassId::Transform>::GetStaticClassInfo(), factory);
}
inline INode* MakeNamespace(const IFactory* factory)
{
    return new FakeNode(ClassRecord<ClassId::Namespace>::GetStaticClassInfo(), factory);
}
inline IController* MakeTimeController(const IFactory*, INode* owner)
{
    return new FakeController(ClassRecord<ClassId::AnimationTimeController>::GetStaticClassInfo(), owner);
}

// A started graph factory on linked configurations, with the fake node and controller bound to the Transform,
// Namespace and time controller records and the fakes' globals cleared.
class FakeGraphFactoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ClassTree::BindCreateFunction(ClassId::Transform, &MakeTransform));
        ASSERT_TRUE(ClassTree::BindCreateFunction(ClassId::Namespace, &MakeNamespace));
        ASSERT_TRUE(ClassTree::BindCreateFunction(ClassId::AnimationTimeController, &MakeTimeController));
        mPlatform = Util::LinkedConfigurations::Create();
        mFactory = Factory::Create(mPlatform->GetAppConfiguration());
        mFactory->Init();
        gDeleted.clear();
        gRefusePreparation = false;
    }
    void TearDown() override
    {
        gRefusePreparation = false;
        mFactory->DeInit();
        IFactory* factory = mFactory;
        Factory::Destroy(factory);
        Util::LinkedConfigurations::Destroy(mPlatform);
    }

    IPlatformConfiguration* mPlatform = nullptr;
    Factory* mFactory = nullptr;
};
} // namespace Vesk::Graph::Testing
