// The graph factory: its class registries (the 127 built-in node classes and 15 controller classes of the class
// tree, registered by Init in their fixed order, and the classes that add-ons and the application add), and the
// creation and destruction of nodes and controllers through the create functions the classes have bound. An
// object counts as a node (a controller) when its class record's chain reaches the record of Graph::Node
// (Graph::Controller). Nodes and controllers built with attributes, and whole trees built from graph descriptions,
// read their attributes through the attribute tracker class that the scene-graph base binds
// (AttributeTrackerClass); a failure anywhere in a description destroys everything built for it. The factory also
// keeps the graph root the engine hands it while it runs.
//
// Destroying a factory that still has entries reports them ("Not all node classes unregistered", "Not all
// controller classes unregistered"), so classes left registered at shutdown show in the output.
#pragma once

#include "engine/base/result.h"
#include "engine/core/attribute_tracker_slot.h"
#include "engine/core/class_name_registry.h"
#include "engine/core/i_graph_factory.h"
#include "engine/core/module_class_slot.h"
#include "engine/graph/i_multi_touchable.h"

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Graph
{
class Factory : public IFactory
{
public:
    // A new factory with empty registries and no root; null when it cannot be allocated.
    static Factory* Create(const IAppConfiguration* appConfiguration);
    // False, changing nothing, for null or an object Create did not make.
    static Bool Destroy(IFactory*& factory);

    // The classes of the scene-graph base that the factory makes itself: they bind themselves here when they land
    // (AttributeTrackerClass().Bind<DeserializeAttributeTracker>(), MultiTouchableClass().Bind<MultiTouchable>()).
    static AttributeTrackerSlot& AttributeTrackerClass();
    static Core::ModuleClassSlot<IMultiTouchable, ITouchableTarget*>& MultiTouchableClass();

    Bool RegisterNodeClass(const NodeClassInfo& classInfo) override { return mNodeClasses.Register(classInfo); }
    Bool UnregisterNodeClass(const NodeClassInfo& classInfo) override { return mNodeClasses.Unregister(classInfo); }
    SInt32 GetNodeClassIndex(const String& className) const override { return mNodeClasses.GetIndex(className); }
    SInt32 GetNodeClassIndex(const NodeClassInfo& classInfo) const override { return mNodeClasses.GetIndex(classInfo); }
    UInt32 GetNumberOfNodeClasses() const override { return mNodeClasses.GetCount(); }
    const NodeClassInfo* GetNodeClassInfo(UInt32 index) const override { return mNodeClasses.GetRecord(index); }
    Bool RegisterControllerClass(const ControllerClassInfo& classInfo) override
    {
        return mControllerClasses.Register(classInfo);
    }
    Bool UnregisterControllerClass(const ControllerClassInfo& classInfo) override
    {
        return mControllerClasses.Unregister(classInfo);
    }
    SInt32 GetControllerClassIndex(const String& className) const override
    {
        return mControllerClasses.GetIndex(className);
    }
    SInt32 GetControllerClassIndex(const ControllerClassInfo& classInfo) const override
    {
        return mControllerClasses.GetIndex(classInfo);
    }
    UInt32 GetNumberOfControllerClasses() const override { return mControllerClasses.GetCount(); }
    const ControllerClassInfo* GetControllerClassInfo(UInt32 index) const override
    {
        return mControllerClasses.GetRecord(index);
    }
    ~Factory() override;

    Bool Init() override;
    Bool DeInit() override;
    Bool SetRoot(IRoot* root) override;
    IRoot* GetRoot() const override { return mRoot; }
    IMultiTouchable* CreateMultiTouchable(ITouchableTarget* target) const override;
    Bool DestroyMultiTouchable(IMultiTouchable*& touchable) const override;
    INode* CreateNode(const String& className, const String& namespacePath, const IAttributes* attributes,
                      const IAttributes* parameters) const override;
    INode* CreateNode(const String& className, const IAttributes* attributes,
                      const IAttributes* parameters) const override;
    INode* CreateNode(const String& className) const override;
    INode* CreateNode(const NodeClassInfo& classInfo) const override;
    INode* CreateGraphFromResourceNode(const Resource::IGraphNode* node, const IAttributes* parameters) const override;
    INode* CreateGraph(const Resource::IGraph* graph, const IAttributes* parameters) const override;
    Bool DestroyGraph(INode*& node) const override;
    Bool DeserializeNodeAttributes(INode* node, const String& namespacePath, const IAttributes* attributes,
                                   const IAttributes* parameters) const override;
    Bool DeserializeNodeAttributes(INode* node, const IAttributes* attributes,
                                   const IAttributes* parameters) const override;
    IController* CreateController(const String& className, INode* owner, const String& namespacePath,
                                  const IAttributes* attributes, const IAttributes* parameters) const override;
    IController* CreateController(const String& className, INode* owner, const IAttributes* attributes,
                                  const IAttributes* parameters) const override;
    IController* CreateController(const String& className, INode* owner) const override;
    IController* CreateController(const ControllerClassInfo& classInfo, INode* owner) const override;
    Bool DestroyController(IController*& controller) const override;

    // The node tree of a description element. `failed` is only ever set: a dropped element gives null with the
    // flag untouched, any failure gives null with the flag set.
    INode* CreateGraphFromResourceNode(const Resource::IGraphNode* node, const IAttributes* parameters,
                                       Bool& failed) const;
    // The attribute step of building an element: the node's preparation, every attribute, the judgement.
    Bool DeserializeGraphNode(INode* node, IDeserializeAttributeTracker& tracker) const;
    // Deletes a node, leaving its children alone, after asking the root to pass over it in the finish steps it
    // waits for. False, with a message, for anything that is no node, a null pointer included.
    Bool DestroyNode(INode*& node) const;
    // Prints the result's errors and warnings, prefixed with the node or controller they concern, and judges the
    // errors by the engine configuration's result actions: false when any error is not to be ignored or only
    // warned about. Information entries count for nothing.
    Bool ProcessObjectResult(Result& result, const INode* node, const IController* controller) const;

    const IAppConfiguration* GetAppConfiguration() const { return mAppConfiguration; }

private:
    static constexpr UInt32 kMaxDescriptionDepth = 64;

    explicit Factory(const IAppConfiguration* appConfiguration) : mAppConfiguration(appConfiguration) {}
    INode* BuildDescription(const Resource::IGraphNode* resourceNode, const IAttributes* parameters, Bool& failed,
                            UInt32 depth) const;
    // Null, after a message, for an object whose class is not derived from Graph::Node, which is deleted.
    INode* AcceptNode(INode* node, const String& requestedName) const;
    IController* AcceptController(IController* controller, const String& requestedName) const;
    // Hands every attribute of the tracker's list to the node (or, when given, the controller) and collects the
    // problems in the result: the tracker's own messages and an error for each attribute nobody knows.
    void DeserializeAttributes(IDeserializeAttributeTracker& tracker, INode* node, IController* controller,
                               Result& result) const;

    const IAppConfiguration* mAppConfiguration;
    IRoot* mRoot = nullptr;
    Core::ClassNameRegistry<const NodeClassInfo> mNodeClasses;
    Core::ClassNameRegistry<const ControllerClassInfo> mControllerClasses;
};
} // namespace Vesk::Graph
