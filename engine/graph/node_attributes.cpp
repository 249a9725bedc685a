// Reading a node's attributes: the Node's own table, the controller forms and the include and exclude conditions.
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/text_conversions.h"
#include "engine/core/i_graph_factory.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/result_codes.h"

namespace Vesk::Graph
{
namespace
{
// The ids of the Node's attribute table, in table order.
enum NodeAttribute : UInt32
{
    ID,
    ACTIVE,
    VISIBLE,
    ACTIVE_AND_VISIBLE,
    CONTROLLER,
    SWAPPED,
    ENABLE_AUTOMATIC_SWAPPING,
    ENABLE_MANUAL_SWAPPING,
    INCLUDE_FOR_CONDITION,
    INCLUDE_FOR_USER_CONFIGURATIONS,
    INCLUDE_FOR_FEATURES = INCLUDE_FOR_USER_CONFIGURATIONS + 10,
    EXCLUDE_FOR_CONDITION,
    EXCLUDE_FOR_USER_CONFIGURATIONS,
    EXCLUDE_FOR_FEATURES = EXCLUDE_FOR_USER_CONFIGURATIONS + 10,
};

// Controller indices come from descriptions; the list grows to the highest one.
constexpr UInt32 kMaxControllerIndex = 65535;

// Makes room for an entry at the index; new entries are empty.
void GrowTo(Array<IController*>& controllers, UInt32 index)
{
    const SInt32 count = controllers.GetCount();
    if (static_cast<SInt32>(index) < count)
    {
        return;
    }
    controllers.SetCount(static_cast<SInt32>(index) + 1);
    for (SInt32 i = count; i < controllers.GetCount(); ++i)
    {
        controllers[i] = nullptr;
    }
}

// The list test of a condition attribute, by its position among the eleven lists.
Bool MatchesList(IDeserializeAttributeTracker* tracker, UInt32 list)
{
    switch (list)
    {
    case 0:
        return tracker->MatchesUserConfigurations(true);
    case 1:
        return tracker->MatchesLanguages(true);
    case 2:
        return tracker->MatchesTargetClasses(true);
    case 3:
        return tracker->MatchesTargetDevices(true);
    case 4:
        return tracker->MatchesTargetHosts(true);
    case 5:
        return tracker->MatchesOperatingSystems(true);
    case 6:
        return tracker->MatchesGpus(true);
    case 7:
        return tracker->MatchesVideoApis(true);
    case 8:
        return tracker->MatchesAudioApis(true);
    case 9:
        return tracker->MatchesPrescaleFactors(true);
    default:
        return tracker->MatchesFeatures(true);
    }
}
} // namespace

Bool Node::DeserializeAttribute(IDeserializeAttributeTracker* tracker)
{
    return DeserializeLevels(
        tracker, [this, tracker] { return DeserializeBaseAttribute(tracker); },
        [this, tracker] { return DeserializeIndexedAttribute(tracker); });
}

Bool Node::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Node>::GetAttributeInfoTable());
    switch (id)
    {
    case ID:
        return DeserializeValue(mDetails->mId, tracker);
    case ACTIVE:
        return DeserializeFlag(NodeFlag::kActive, tracker);
    case VISIBLE:
        return DeserializeFlag(NodeFlag::kVisible, tracker);
    case ACTIVE_AND_VISIBLE:
    {
        Bool activeAndVisible = true;
        if (tracker->HasValue() && tracker->GetValue(activeAndVisible, true))
        {
            SetActiveAndVisible(activeAndVisible);
        }
        return true;
    }
    case CONTROLLER:
    {
        String className;
        if (tracker->HasValue() && tracker->GetValue(className, true) && className.GetLength() != 0)
        {
            StoreController(tracker, 0, className);
        }
        return true;
    }
    case SWAPPED:
        return DeserializeFlag(NodeFlag::kSwapped, tracker);
    case ENABLE_AUTOMATIC_SWAPPING:
        return DeserializeFlag(NodeFlag::kAutomaticSwapping, tracker);
    case ENABLE_MANUAL_SWAPPING:
        return DeserializeFlag(NodeFlag::kManualSwapping, tracker);
    default:
        if (id >= INCLUDE_FOR_CONDITION && id <= EXCLUDE_FOR_FEATURES)
        {
            return DeserializeCondition(tracker, static_cast<SInt32>(id));
        }
        return false;
    }
}

Bool Node::DeserializeFlag(UInt32 flag, IDeserializeAttributeTracker* tracker)
{
    UInt32 flags = mFlags;
    DeserializeBitValue(flags, flag, tracker);
    ChangeFlag(flag, (flags & flag) != 0);
    return true;
}

Bool Node::DeserializeCondition(IDeserializeAttributeTracker* tracker, SInt32 id)
{
    const Bool include = id < static_cast<SInt32>(EXCLUDE_FOR_CONDITION);
    const SInt32 first = include ? INCLUDE_FOR_CONDITION : EXCLUDE_FOR_CONDITION;
    Bool matched = false;
    if (id == first)
    {
        tracker->GetValue(matched, true);
    }
    else
    {
        matched = MatchesList(tracker, static_cast<UInt32>(id - first - 1));
    }
    if (include)
    {
        EvaluateIncludeCondition(tracker, matched);
    }
    else
    {
        EvaluateExcludeCondition(tracker, matched);
    }
    return true;
}

Bool Node::EvaluateIncludeCondition(IDeserializeAttributeTracker* tracker, Bool matched)
{
    if (!matched)
    {
        tracker->SetExcluded(true);
    }
    return matched;
}

Bool Node::EvaluateExcludeCondition(IDeserializeAttributeTracker* tracker, Bool matched)
{
    if (matched)
    {
        tracker->SetExcluded(true);
    }
    return !matched;
}

void Node::StoreController(IDeserializeAttributeTracker* tracker, UInt32 index, const String& className)
{
    Result& result = tracker->GetResultList();
    if (index < GetNumberOfControllers() && mDetails->mControllers[static_cast<SInt32>(index)] != nullptr)
    {
        if (index == 0)
        {
            result.Add(Resource::ResultCodes::kParsingError, "Node '%s': Controller at index 0 already present.",
                       mDetails->mId.Begin());
        }
        else
        {
            result.Add(Resource::ResultCodes::kParsingError, "Node '%s': Controller at index %d already present.",
                       mDetails->mId.Begin(), static_cast<int>(index));
        }
        return;
    }
    IController* controller = tracker->GetFactory()->CreateController(className, this);
    if (controller == nullptr)
    {
        if (index == 0)
        {
            result.Add(Resource::ResultCodes::kParsingError, "Node '%s': Failed to create controller '%s' at index 0.",
                       mDetails->mId.Begin(), className.Begin());
        }
        else
        {
            result.Add(Resource::ResultCodes::kParsingError, "Node '%s': Failed to create controller '%s' at index %d.",
                       mDetails->mId.Begin(), className.Begin(), static_cast<int>(index));
        }
    }
    GrowTo(mDetails->mControllers, index);
    mDetails->mControllers[static_cast<SInt32>(index)] = controller;
    mPassShortcuts &= ~NO_CONTROLLERS;
}

Bool Node::DeserializeControllerAttribute(IDeserializeAttributeTracker* tracker, UInt32 index, Bool pushLevel)
{
    Result& result = tracker->GetResultList();
    if (index >= GetNumberOfControllers() || mDetails->mControllers[static_cast<SInt32>(index)] == nullptr)
    {
        IController* controller = tracker->GetFactory()->CreateController(GetDefaultControllerClassInfo(), this);
        if (controller == nullptr)
        {
            result.Add(Resource::ResultCodes::kParsingError,
                       "Node '%s': Failed to create default controller at index %d.", mDetails->mId.Begin(),
                       static_cast<int>(index));
        }
        GrowTo(mDetails->mControllers, index);
        mDetails->mControllers[static_cast<SInt32>(index)] = controller;
        mPassShortcuts &= ~NO_CONTROLLERS;
    }
    IController* controller = mDetails->mControllers[static_cast<SInt32>(index)];
    if (controller == nullptr)
    {
        return true;
    }
    if (pushLevel)
    {
        tracker->PushLevel();
    }
    if (!controller->DeserializeAttribute(tracker))
    {
        result.Add(Resource::ResultCodes::kParsingError,
                   "Failed to deserialize controller #%d attribute for node '%s'.", static_cast<int>(index),
                   mDetails->mId.Begin());
    }
    if (pushLevel)
    {
        tracker->PopLevel();
    }
    return true;
}

Bool Node::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetParentAttributeId(ClassRecord<ClassId::Node>::GetAttributeInfoTable()) != CONTROLLER)
    {
        return false;
    }
    UInt32 index = 0;
    if (!Util::StringToUInt32(tracker->GetAttributeName(), index))
    {
        // An attribute of the controller at index 0, which reads it at this level.
        return DeserializeControllerAttribute(tracker, 0, false);
    }
    if (index > kMaxControllerIndex)
    {
        tracker->GetResultList().Add(Resource::ResultCodes::kParsingError,
                                     "Node '%s': Controller index %u out of range (max. %u).", mDetails->mId.Begin(),
                                     static_cast<unsigned>(index), static_cast<unsigned>(kMaxControllerIndex));
        return true;
    }
    if (tracker->GetCurrentLevel() == static_cast<SInt32>(tracker->GetAttributeLevel()))
    {
        String className;
        if (tracker->HasValue() && tracker->GetValue(className, true) && className.GetLength() != 0)
        {
            StoreController(tracker, index, className);
        }
        return true;
    }
    return DeserializeControllerAttribute(tracker, index, true);
}
} // namespace Vesk::Graph
