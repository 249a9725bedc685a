#include "engine/core/graph_factory.h"

#include "engine/base/attributes.h"
#include "engine/base/error_output.h"
#include "engine/core/destroy_as.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_node.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_kinds.h"

#include <memory>
#include <new>

namespace Vesk::Graph
{
namespace
{
// Whether the record chain of an object's class reaches the root class; this is how an object shows that its
// class derives from Graph::Node or Graph::Controller.
template <class Record> Bool DerivesFrom(const Record& record, const Record* root)
{
    for (const Record* info = &record; info != nullptr; info = info->GetBaseClassInfo())
    {
        if (info == root)
        {
            return true;
        }
    }
    return false;
}

Bool IsNode(const INode* node)
{
    return node != nullptr && DerivesFrom(node->GetClassInfo(), ClassTree::GetNodeClassInfo(ClassId::Node));
}

Bool IsController(const IController* controller)
{
    return controller != nullptr &&
           DerivesFrom(controller->GetClassInfo(), ClassTree::GetControllerClassInfo(ClassId::Controller));
}
} // namespace

Factory* Factory::Create(const IAppConfiguration* appConfiguration)
{
    return new (std::nothrow) Factory(appConfiguration);
}

Bool Factory::Destroy(IFactory*& factory)
{
    return Core::DestroyAs<Factory>(factory);
}

Factory::~Factory()
{
    if (mNodeClasses.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all node classes unregistered");
    }
    if (mControllerClasses.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all controller classes unregistered");
    }
}

Bool Factory::Init()
{
    for (UInt32 i = 0; i < kNumberOfNodeClasses; ++i)
    {
        RegisterNodeClass(*ClassTree::GetRegisteredNodeClassInfo(i));
    }
    for (UInt32 i = 0; i < kNumberOfControllerClasses; ++i)
    {
        RegisterControllerClass(*ClassTree::GetRegisteredControllerClassInfo(i));
    }
    return true;
}

Bool Factory::DeInit()
{
    for (UInt32 i = 0; i < kNumberOfNodeClasses; ++i)
    {
        UnregisterNodeClass(*ClassTree::GetRegisteredNodeClassInfo(i));
    }
    for (UInt32 i = 0; i < kNumberOfControllerClasses; ++i)
    {
        UnregisterControllerClass(*ClassTree::GetRegisteredControllerClassInfo(i));
    }
    return true;
}

AttributeTrackerSlot& Factory::AttributeTrackerClass()
{
    static AttributeTrackerSlot slot;
    return slot;
}

Core::ModuleClassSlot<IMultiTouchable, ITouchableTarget*>& Factory::MultiTouchableClass()
{
    static Core::ModuleClassSlot<IMultiTouchable, ITouchableTarget*> slot("Vesk::Graph::MultiTouchable");
    return slot;
}

IMultiTouchable* Factory::CreateMultiTouchable(ITouchableTarget* target) const
{
    return MultiTouchableClass().Create(target);
}

Bool Factory::DestroyMultiTouchable(IMultiTouchable*& touchable) const
{
    return MultiTouchableClass().Destroy(touchable);
}

Bool Factory::SetRoot(IRoot* root)
{
    mRoot = root;
    return true;
}
} // namespace Vesk::Graph

namespace Vesk::Graph
{
INode* Factory::AcceptNode(INode* node, const String& requestedName) const
{
    if (IsNode(node))
    {
        return node;
    }
    VESK_PRINT_ERROR("Class '%s' is not derived from Graph::Node", requestedName.Begin());
    delete node;
    return nullptr;
}

IController* Factory::AcceptController(IController* controller, const String& requestedName) const
{
    if (IsController(controller))
    {
        return controller;
    }
    VESK_PRINT_ERROR("Class '%s' is not derived from Graph::Controller", requestedName.Begin());
    delete controller;
    return nullptr;
}

INode* Factory::CreateNode(const NodeClassInfo& classInfo) const
{
    const NodeCreateFunction create = classInfo.GetCreateFunction();
    return create == nullptr ? nullptr : AcceptNode(create(this), classInfo.GetClassName());
}

INode* Factory::CreateNode(const String& className) const
{
    const NodeClassInfo* classInfo = mNodeClasses.Find(className);
    if (classInfo == nullptr || classInfo->GetCreateFunction() == nullptr)
    {
        return nullptr;
    }
    return AcceptNode(classInfo->GetCreateFunction()(this), className);
}

IController* Factory::CreateController(const ControllerClassInfo& classInfo, INode* owner) const
{
    const ControllerCreateFunction create = classInfo.GetCreateFunction();
    return create == nullptr ? nullptr : AcceptController(create(this, owner), classInfo.GetClassName());
}

IController* Factory::CreateController(const String& className, INode* owner) const
{
    const ControllerClassInfo* classInfo = mControllerClasses.Find(className);
    if (classInfo == nullptr || classInfo->GetCreateFunction() == nullptr)
    {
        return nullptr;
    }
    return AcceptController(classInfo->GetCreateFunction()(this, owner), className);
}

Bool Factory::DestroyController(IController*& controller) const
{
    if (!IsController(controller))
    {
        VESK_PRINT_ERROR("Controller is not derived from Graph::Controller");
        return false;
    }
    delete controller;
    controller = nullptr;
    return true;
}

Bool Factory::DestroyNode(INode*& node) const
{
    if (!IsNode(node))
    {
        VESK_PRINT_ERROR("Node is not derived from Graph::Node");
        return false;
    }
    if (mRoot != nullptr)
    {
        if (node->IsFinishLogicPending())
        {
            mRoot->CancelFinishLogic(node);
        }
        if (node->IsFinishInputPending())
        {
            mRoot->CancelFinishInput(node);
        }
        if (node->IsFinishOutputPending())
        {
            mRoot->CancelFinishOutput(node);
        }
    }
    delete node;
    node = nullptr;
    return true;
}

Bool Factory::DestroyGraph(INode*& node) const
{
    if (node == nullptr)
    {
        return false;
    }
    if (node->GetNumberOfParents() != 0)
    {
        VESK_PRINT_ERROR("Node '%s' is still attached to %d parents", node->GetId().Begin(),
                         static_cast<int>(node->GetNumberOfParents()));
        return false;
    }
    for (UInt32 i = node->GetNumberOfChildren(); i-- > 0;)
    {
        INode* child = node->RemoveChild(i);
        if (child == nullptr)
        {
            VESK_PRINT_ERROR("Child %d of node '%s' is empty", static_cast<int>(i), node->GetId().Begin());
            continue;
        }
        DestroyGraph(child);
    }
    DestroyNode(node);
    return true;
}

Bool Factory::ProcessObjectResult(Result& result, const INode* node, const IController* controller) const
{
    if (result.IsClean())
    {
        return true;
    }
    String prefix;
    if (controller != nullptr)
    {
        const INode* owner = controller->GetNode();
        prefix = owner == nullptr ? String("Controller, ") : String("Controller at node '") + owner->GetId() + "', ";
    }
    else if (node != nullptr)
    {
        prefix = String("Node '") + node->GetId() + "', ";
    }
    const IEngineConfiguration* engineConfiguration =
        mAppConfiguration == nullptr ? nullptr : mAppConfiguration->GetEngineConfiguration();
    Bool accepted = true;
    for (UInt32 i = 0; i < result.GetNumberOfErrors(); ++i)
    {
        const IEnums::ResultAction action =
            engineConfiguration == nullptr
                ? IEnums::ResultAction::UNDEFINED
                : engineConfiguration->GetResultAction(static_cast<IEnums::ResultCode>(result.GetErrorCode(i)));
        if (action == IEnums::ResultAction::IGNORE)
        {
            continue;
        }
        const Bool warn = action == IEnums::ResultAction::WARN;
        const String line = String(warn ? "Warning" : "Error") + ": " + prefix + result.GetErrorText(i);
        VESK_PRINT_ERROR("%s", line.Begin());
        accepted = accepted && warn;
    }
    for (UInt32 i = 0; i < result.GetNumberOfWarnings(); ++i)
    {
        VESK_PRINT_ERROR("Warning: %s%s", prefix.Begin(), result.GetWarningText(i).Begin());
    }
    return accepted;
}
} // namespace Vesk::Graph

namespace Vesk::Graph
{
void Factory::DeserializeAttributes(IDeserializeAttributeTracker& tracker, INode* node, IController* controller,
                                    Result& result) const
{
    const IAttributes* attributes = tracker.GetAttributes();
    // The count is read again after every attribute: reading one may add the prefix entries of a dotted name.
    for (UInt32 i = 0; attributes != nullptr && i < attributes->GetNumberOfAttributes(); ++i)
    {
        AttributeTrackerClass().SetCurrentIndex(tracker, i);
        Result& attributeResult = tracker.GetResultList();
        attributeResult.Clear();
        const Bool known =
            controller != nullptr ? controller->DeserializeAttribute(&tracker) : node->DeserializeAttribute(&tracker);
        if (!known)
        {
            result.Add(static_cast<SInt32>(IEnums::ResultCode::ATTRIBUTE_UNKNOWN_ERROR), "Unknown attribute '%s'",
                       attributes->GetFullAttributeName(i).Begin());
        }
        if (!attributeResult.IsClean())
        {
            result.Append(attributeResult);
        }
    }
}

INode* Factory::CreateNode(const String& className, const String& namespacePath, const IAttributes* attributes,
                           const IAttributes* parameters) const
{
    INode* node = CreateNode(className);
    if (node == nullptr)
    {
        return nullptr;
    }
    if (!DeserializeNodeAttributes(node, namespacePath, attributes, parameters))
    {
        DestroyNode(node);
        return nullptr;
    }
    return node;
}

INode* Factory::CreateNode(const String& className, const IAttributes* attributes, const IAttributes* parameters) const
{
    return CreateNode(className, String(), attributes, parameters);
}

Bool Factory::DeserializeNodeAttributes(INode* node, const String& namespacePath, const IAttributes* attributes,
                                        const IAttributes* parameters) const
{
    if (node == nullptr)
    {
        return false;
    }
    const AttributeTrackerSlot::Tracker tracker =
        AttributeTrackerClass().Create(this, mAppConfiguration, namespacePath, attributes, parameters);
    if (tracker == nullptr || !node->PrepareDeserialization(tracker.get()))
    {
        VESK_PRINT_ERROR("Failed to deserialize node");
        return false;
    }
    Result result;
    DeserializeAttributes(*tracker, node, nullptr, result);
    return ProcessObjectResult(result, node, nullptr);
}

Bool Factory::DeserializeNodeAttributes(INode* node, const IAttributes* attributes, const IAttributes* parameters) const
{
    return DeserializeNodeAttributes(node, String(), attributes, parameters);
}

IController* Factory::CreateController(const String& className, INode* owner, const String& namespacePath,
                                       const IAttributes* attributes, const IAttributes* parameters) const
{
    IController* controller = CreateController(className, owner);
    if (controller == nullptr)
    {
        return nullptr;
    }
    const AttributeTrackerSlot::Tracker tracker =
        AttributeTrackerClass().Create(this, mAppConfiguration, namespacePath, attributes, parameters);
    Result result;
    if (tracker == nullptr)
    {
        VESK_PRINT_ERROR("Failed to deserialize controller");
        DestroyController(controller);
        return nullptr;
    }
    DeserializeAttributes(*tracker, nullptr, controller, result);
    if (!ProcessObjectResult(result, nullptr, controller))
    {
        DestroyController(controller);
        return nullptr;
    }
    return controller;
}

IController* Factory::CreateController(const String& className, INode* owner, const IAttributes* attributes,
                                       const IAttributes* parameters) const
{
    return CreateController(className, owner, String(), attributes, parameters);
}

Bool Factory::DeserializeGraphNode(INode* node, IDeserializeAttributeTracker& tracker) const
{
    if (!node->PrepareDeserialization(&tracker))
    {
        VESK_PRINT_ERROR("Failed to deserialize node");
        return false;
    }
    Result result;
    DeserializeAttributes(tracker, node, nullptr, result);
    return ProcessObjectResult(result, node, nullptr);
}

INode* Factory::CreateGraphFromResourceNode(const Resource::IGraphNode* resourceNode, const IAttributes* parameters,
                                            Bool& failed) const
{
    return BuildDescription(resourceNode, parameters, failed, 0);
}

INode* Factory::BuildDescription(const Resource::IGraphNode* resourceNode, const IAttributes* parameters, Bool& failed,
                                 UInt32 depth) const
{
    if (resourceNode == nullptr)
    {
        failed = true;
        return nullptr;
    }
    // Descriptions come from files; a nesting without end must not exhaust the stack.
    if (depth >= kMaxDescriptionDepth)
    {
        VESK_PRINT_ERROR("Graph description nested deeper than %d levels", static_cast<int>(kMaxDescriptionDepth));
        failed = true;
        return nullptr;
    }
    const String className = resourceNode->GetClassName();
    INode* node = CreateNode(className);
    if (node == nullptr)
    {
        VESK_PRINT_ERROR("Failed creating node for class '%s'", className.Begin());
        failed = true;
        return nullptr;
    }
    const AttributeTrackerSlot::Tracker tracker =
        AttributeTrackerClass().Create(this, mAppConfiguration, resourceNode, parameters);
    if (tracker == nullptr || !DeserializeGraphNode(node, *tracker))
    {
        VESK_PRINT_ERROR("Failed deserializing resource node for class '%s'", className.Begin());
        DestroyNode(node);
        failed = true;
        return nullptr;
    }
    if (tracker->IsExcluded())
    {
        DestroyNode(node);
        return nullptr;
    }
    if (tracker->AreChildrenSkipped())
    {
        return node;
    }
    // On a failure the children already added go with the node, so that a broken description leaves nothing behind.
    for (UInt32 i = 0; i < resourceNode->GetNumberOfChildren(); ++i)
    {
        const Resource::IGraphNode* childElement = resourceNode->GetChild(i);
        if (childElement == nullptr)
        {
            VESK_PRINT_ERROR("Failed getting child #%d", static_cast<int>(i));
            DestroyGraph(node);
            failed = true;
            return nullptr;
        }
        INode* child = BuildDescription(childElement, parameters, failed, depth + 1);
        if (failed)
        {
            VESK_PRINT_ERROR("Failed creating child #%d", static_cast<int>(i));
            DestroyGraph(node);
            return nullptr;
        }
        if (child == nullptr)
        {
            continue;
        }
        if (!node->AddChild(child))
        {
            VESK_PRINT_ERROR("Failed adding child #%d", static_cast<int>(i));
            DestroyGraph(node);
            DestroyGraph(child);
            failed = true;
            return nullptr;
        }
    }
    return node;
}

INode* Factory::CreateGraphFromResourceNode(const Resource::IGraphNode* node, const IAttributes* parameters) const
{
    Bool failed = false;
    return CreateGraphFromResourceNode(node, parameters, failed);
}

INode* Factory::CreateGraph(const Resource::IGraph* graph, const IAttributes* parameters) const
{
    if (graph == nullptr || graph->GetRootNode() == nullptr)
    {
        return nullptr;
    }
    const IAttributes* graphParameters = graph->GetRootAttributes();
    const IAttributes* used = parameters;
    std::unique_ptr<Util::Attributes> merged;
    if (graphParameters != nullptr && graphParameters->GetNumberOfAttributes() != 0)
    {
        if (parameters != nullptr && parameters->GetNumberOfAttributes() != 0)
        {
            // The caller's values win over the graph's own.
            merged.reset(new (std::nothrow) Util::Attributes(*parameters, graphParameters));
            if (merged == nullptr)
            {
                return nullptr;
            }
            used = merged.get();
        }
        else
        {
            used = graphParameters;
        }
    }
    Bool failed = false;
    return CreateGraphFromResourceNode(graph->GetRootNode(), used, failed);
}
} // namespace Vesk::Graph
