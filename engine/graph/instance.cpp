#include "engine/graph/instance.h"

#include "engine/base/result.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_graph_factory.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/result_codes.h"

#include <cstdio>
#include <new>

namespace Vesk::Graph
{
namespace
{
enum InstanceAttribute : UInt32
{
    GRAPH_RESOURCE_ID,
    TEMPLATE_ID,
    REPLICATIONS,
    CONDITION,
};

constexpr UInt32 kTemplateCreateInstance = 0;
// Instances inside the copies of instances nest no deeper than other outside data.
constexpr UInt32 kMaxInstanceNesting = 64;

String UnsignedText(UInt32 value)
{
    Char text[16];
    std::snprintf(text, sizeof(text), "%u", value);
    return String(text);
}

void SetParameter(Util::Attributes& parameters, const Char* name, const String& value)
{
    if (parameters.FindAttribute(name) >= 0)
    {
        parameters.SetAttributeValue(String(name), value);
    }
    else
    {
        parameters.AddAttribute(String(name), value);
    }
}

// How many instances lie above the node on the way to the root along first parents.
UInt32 InstanceDepth(const INode* node)
{
    UInt32 depth = 0;
    for (const INode* above = node->GetParent(0); above != nullptr && depth <= kMaxInstanceNesting;
         above = above->GetParent(0))
    {
        depth += dynamic_cast<const IInstance*>(above) != nullptr ? 1 : 0;
    }
    return depth;
}
} // namespace

Instance::Instance(const IFactory* factory) : Node(factory) {}

Instance::~Instance() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(Instance)

void Instance::ResetToDefaults()
{
    Node::ResetToDefaults();
    mGraphTarget.SetResourceIdField(String());
    mTemplateTarget.SetNumberOfNodes(0);
    mReplications = 1;
    mCondition = true;
}

Bool Instance::SetNumberOfReplications(UInt32 replications)
{
    return SetBeforeInit(mReplications, replications);
}

INode* Instance::GetReplicationNode(UInt32 index)
{
    INode* copy = GetChild(index);
    return copy == nullptr || !mFromTemplate ? copy : copy->GetChild(0);
}

const INode* Instance::GetReplicationNode(UInt32 index) const
{
    const INode* copy = GetChild(index);
    return copy == nullptr || !mFromTemplate ? copy : copy->GetChild(0);
}

Bool Instance::AddUserAttribute(const String& name, const String& value)
{
    if (IsInitialized() || mAttributeSource != nullptr)
    {
        return false;
    }
    if (mUserAttributes == nullptr)
    {
        mUserAttributes = std::make_unique<Util::Attributes>();
    }
    if (mUserAttributes->FindAttribute(name.Begin()) >= 0)
    {
        return false;
    }
    return mUserAttributes->AddAttribute(name, value);
}

const IAttributes* Instance::GetUserAttributeList() const
{
    return mAttributeSource != nullptr ? mAttributeSource : mUserAttributes.get();
}

UInt32 Instance::GetNumberOfUserAttributes() const
{
    const IAttributes* list = GetUserAttributeList();
    return list == nullptr ? 0 : list->GetNumberOfAttributes();
}

String Instance::GetUserAttributeName(UInt32 index) const
{
    const IAttributes* list = GetUserAttributeList();
    return list == nullptr || index >= list->GetNumberOfAttributes() ? String() : list->GetFullAttributeName(index);
}

String Instance::GetUserAttributeValue(UInt32 index) const
{
    const IAttributes* list = GetUserAttributeList();
    return list == nullptr || index >= list->GetNumberOfAttributes() ? String()
                                                                     : String(list->GetFullAttributeValue(index));
}

Bool Instance::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    if (mUserAttributes != nullptr)
    {
        tracker->GetResultList().Add(Resource::ResultCodes::kParsingError,
                                     "Cannot deserialize with already present user attributes");
        return false;
    }
    if (mAttributeSource == nullptr)
    {
        mAttributeSource = tracker->GetAttributes();
    }
    else if (mAttributeSource != tracker->GetAttributes())
    {
        tracker->GetResultList().Add(Resource::ResultCodes::kParsingError, "Cannot deserialize from different sources");
        return false;
    }
    if (const IAttributes* parameters = tracker->GetParameters(); parameters != nullptr)
    {
        if (mParameterCopy == nullptr)
        {
            mParameterCopy = std::make_unique<Util::Attributes>();
            for (UInt32 i = 0; i < parameters->GetNumberOfAttributes(); ++i)
            {
                if (parameters->HasAttributeValue(i))
                {
                    mParameterCopy->AddAttribute(parameters->GetFullAttributeName(i),
                                                 String(parameters->GetFullAttributeValue(i)));
                }
            }
            mEnclosingParameters = parameters;
        }
        else if (parameters != mEnclosingParameters)
        {
            mParameterCopy = std::make_unique<Util::Attributes>(*mParameterCopy, parameters);
            mEnclosingParameters = parameters;
        }
    }
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Instance>::GetAttributeInfoTable()))
    {
    case GRAPH_RESOURCE_ID:
        return mGraphTarget.DeserializeResourceIdAsRead(tracker);
    case TEMPLATE_ID:
        return DeserializeNodeTargetId(mTemplateTarget, tracker);
    case REPLICATIONS:
        return DeserializeValue(mReplications, tracker);
    case CONDITION:
        return DeserializeValue(mCondition, tracker);
    default:
        // Attributes the node does not know stay in the source and become parameters of the copies.
        Node::DeserializeBaseAttribute(tracker);
        return true;
    }
}

Bool Instance::BuildParameters(ITracker* tracker, Util::Attributes& parameters)
{
    if (const IEngineConfiguration* configuration = tracker->GetEngineConfiguration(); configuration != nullptr)
    {
        parameters.AddParameters(configuration->GetAttributes());
    }
    for (const IAttributes* list : {mAttributeSource, static_cast<const IAttributes*>(mUserAttributes.get())})
    {
        if (list == nullptr)
        {
            continue;
        }
        for (UInt32 i = 0; i < list->GetNumberOfAttributes(); ++i)
        {
            const String name = list->GetFullAttributeName(i);
            String value(list->GetFullAttributeValue(i));
            Bool failed = false;
            parameters.EvaluateParameters(mParameterCopy.get(), value, failed);
            if (failed)
            {
                AddResult(tracker, this, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__,
                          list == mAttributeSource ? "Failed to evaluate parameter for attribute \"{0}\""
                                                   : "Failed to evaluate parameter for user attribute \"{0}\"",
                          ResultArguments(name));
                return false;
            }
            SetParameter(parameters, name.Begin(), value);
        }
    }
    SetParameter(parameters, "replications", UnsignedText(mReplications));
    if (parameters.FindAttribute("replication") < 0)
    {
        parameters.AddAttribute(String("replication"), String("0"));
    }
    return true;
}

Bool Instance::CreateFromGraph(ITracker* tracker, Util::Attributes& parameters)
{
    const IFactory* factory = GetFactory();
    const String& id = mGraphTarget.GetResourceId(0);
    for (UInt32 i = 0; i < mReplications; ++i)
    {
        parameters.SetAttributeValue(String("replication"), UnsignedText(i));
        INode* copy = factory->CreateGraph(mGraphTarget.GetResource(0), &parameters);
        if (copy == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                  "Failed to create sub-graph \"{0}\" for replication #{1}",
                                  ResultArguments(id, UInt32ToArgument(i)));
            return false;
        }
        if (!Node::InsertChild(copy, GetNumberOfChildren()))
        {
            factory->DestroyGraph(copy);
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                  "Failed to add child in sub-graph \"{0}\" for replication #{1}",
                                  ResultArguments(id, UInt32ToArgument(i)));
            return false;
        }
    }
    return true;
}

Bool Instance::CreateFromTemplate(ITracker* tracker, Util::Attributes& parameters)
{
    const IFactory* factory = GetFactory();
    ITemplate* body = mTemplateTarget.GetNode(0);
    const String& id = body->GetNodeInterface()->GetId();
    if (const IAttributes* defaults = body->GetParameters(); defaults != nullptr)
    {
        for (UInt32 i = 0; i < defaults->GetNumberOfAttributes(); ++i)
        {
            const String name = defaults->GetFullAttributeName(i);
            if (parameters.FindAttribute(name.Begin()) < 0)
            {
                parameters.AddAttribute(name, String(defaults->GetFullAttributeValue(i)));
            }
        }
    }
    const Resource::IGraphNode* description = body->GetGraphNode();
    const UInt32 elements = description == nullptr ? 0 : description->GetNumberOfChildren();
    for (UInt32 i = 0; i < mReplications; ++i)
    {
        parameters.SetAttributeValue(String("replication"), UnsignedText(i));
        INode* container = factory->CreateNode(String("Container"));
        for (UInt32 k = 0; container != nullptr && k < elements; ++k)
        {
            INode* element = factory->CreateGraphFromResourceNode(description->GetChild(k), &parameters);
            const Bool added = element != nullptr && container->AddChild(element);
            if (!added)
            {
                if (element != nullptr)
                {
                    factory->DestroyGraph(element);
                }
                factory->DestroyGraph(container);
                VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                      element == nullptr
                                          ? "Failed to create sub-graph \"{0}\" for replication #{1}"
                                          : "Failed to add child in sub-graph \"{0}\" for replication #{1}",
                                      ResultArguments(id, UInt32ToArgument(i)));
                return false;
            }
        }
        if (container == nullptr || !Node::InsertChild(container, GetNumberOfChildren()))
        {
            if (container != nullptr)
            {
                factory->DestroyGraph(container);
            }
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                  "Failed to add container in sub-graph \"{0}\" for replication #{1}",
                                  ResultArguments(id, UInt32ToArgument(i)));
            return false;
        }
    }
    return true;
}

Bool Instance::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!mCondition || mReplications == 0)
    {
        return true;
    }
    if (mReplications > kMaxReplications || InstanceDepth(this) >= kMaxInstanceNesting)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                              "Too many replications ({0}) or instances nested too deep",
                              ResultArguments(UInt32ToArgument(mReplications)));
        return false;
    }
    if (!VESK_GRAPH_CHECK(mGraphTarget.Init(tracker), common, "Failed to init graph resource target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mTemplateTarget.Init(tracker), common, "Failed to init template node target"))
    {
        return false;
    }
    const Bool namedGraph = mGraphTarget.GetResourceId(0).GetLength() != 0;
    const Bool namedTemplate = mTemplateTarget.GetNodeId(0).GetLength() != 0;
    const Char* failure = nullptr;
    if (!namedGraph && !namedTemplate)
    {
        failure = "Must specify either graph resource ID or template node ID.";
    }
    else if (namedGraph && namedTemplate)
    {
        failure = "Cannot specify both graph resource ID and template node ID.";
    }
    else if (namedGraph && mGraphTarget.GetResource(0) == nullptr)
    {
        failure = "Graph resource not found.";
    }
    else if (namedTemplate && mTemplateTarget.GetNode(0) == nullptr)
    {
        failure = "Template node not found.";
    }
    if (failure != nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, failure);
        return false;
    }
    Util::Attributes parameters;
    if (!BuildParameters(common, parameters))
    {
        return false;
    }
    mFromTemplate = namedTemplate;
    return namedGraph ? CreateFromGraph(common, parameters) : CreateFromTemplate(common, parameters);
}

Bool Instance::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    Bool succeeded = true;
    for (UInt32 i = GetNumberOfChildren(); i-- > 0;)
    {
        INode* copy = Node::RemoveChild(i);
        if (copy == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to remove container #{0}",
                                  ResultArguments(UInt32ToArgument(i)));
            succeeded = false;
        }
        else if (!GetFactory()->DestroyGraph(copy))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to destroy container #{0}",
                                  ResultArguments(UInt32ToArgument(i)));
            succeeded = false;
        }
    }
    succeeded = mTemplateTarget.DeInit(tracker) && succeeded;
    succeeded = mGraphTarget.DeInit(tracker) && succeeded;
    return Node::DeInitSelf(tracker) && succeeded;
}

Template::Template(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Template)

void Template::ResetToDefaults()
{
    Node::ResetToDefaults();
}

Bool Template::SetGraphNode(const Resource::IGraphNode* graphNode)
{
    mGraphNode = graphNode;
    return true;
}

Bool Template::PrepareDeserialization(IDeserializeAttributeTracker* tracker)
{
    if (const Resource::IGraphNode* node = tracker->GetResourceNode(); node != nullptr)
    {
        mGraphNode = node;
    }
    mParameters.reset();
    tracker->SetChildrenSkipped(true);
    return Node::PrepareDeserialization(tracker);
}

Bool Template::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetAttributeId(ClassRecord<ClassId::Template>::GetAttributeInfoTable()) == kTemplateCreateInstance)
    {
        Bool create = false;
        if (tracker->HasValue() && tracker->GetValue(create, true))
        {
            tracker->SetChildrenSkipped(!create);
        }
        return true;
    }
    if (Node::DeserializeBaseAttribute(tracker))
    {
        return true;
    }
    String value;
    tracker->GetValue(value, true);
    if (mParameters == nullptr)
    {
        mParameters = std::make_unique<Util::Attributes>();
    }
    SetParameter(*mParameters, tracker->GetAttributeName().Begin(), value);
    return true;
}
} // namespace Vesk::Graph
