// Vesk::Graph::IDeserializeAttributeTracker: the attribute source that the graph factory hands a new node (or
// controller) while it reads the node's attributes one at a time. It knows the current attribute and splits its
// dotted name into levels ("controller.0.speed" has the levels controller, 0 and speed), maps a level's name to
// the id of a class's attribute table, reads the value with the type the node asks for (brace expressions
// evaluated against the instance parameters when `evaluate` is true), collects the messages of reading it,
// answers the include and exclude conditions against the configurations, resolves relative ids, and carries two
// answers back to the factory: whether the node is to be dropped and whether the node builds its children itself.
//
// The readers return false when the value cannot be read or converted; their messages go into the result list.
// The factory makes one tracker per node, selects each attribute (DeserializeAttributeTracker::SetCurrentIndex)
// and empties the result list before each.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class AttributeInfoTable;
class Color;
class IAttributes;
class Result;
} // namespace Vesk

namespace Vesk::Resource
{
class IGraphNode;
}

namespace Vesk::Graph
{
class IFactory;

class IDeserializeAttributeTracker
{
public:
    // The factory that builds the node; nodes create their controllers through it.
    virtual const IFactory* GetFactory() const = 0;
    // The description element being built; null for a node built from a class name and attribute lists.
    virtual const Resource::IGraphNode* GetResourceNode() const = 0;
    virtual const IAttributes* GetAttributes() const = 0;
    // The instance parameters that expressions in values are evaluated against; may be null.
    virtual const IAttributes* GetParameters() const = 0;
    virtual UInt32 GetCurrentIndex() const = 0;
    // The last level of the current attribute's name: 0 for a name without dots.
    virtual UInt32 GetAttributeLevel() const = 0;
    virtual void SetExcluded(Bool excluded) = 0;
    virtual void SetChildrenSkipped(Bool skipped) = 0;
    virtual Bool IsExcluded() const = 0;
    virtual Bool AreChildrenSkipped() const = 0;
    // The level being handled; a node pushes it before it hands the rest of a name to a sub-object.
    virtual void PushLevel() = 0;
    virtual void PopLevel() = 0;
    virtual SInt32 GetCurrentLevel() const = 0;
    // Makes an id relative to the graph's package (or the base path) absolute; absolute ids, ids with ":" and
    // empty ids stay. False when the description's graph or package is missing.
    virtual Bool ResolveNodeId(String& id) const = 0;
    virtual Bool HasValue() const = 0;

    // The include and exclude tests: one listed entry must match (features: every listed one must be available;
    // an empty feature list matches, any other empty list does not). A list that cannot be read does not match.
    virtual Bool MatchesUserConfigurations(Bool evaluate) = 0;
    virtual Bool MatchesLanguages(Bool evaluate) = 0;
    virtual Bool MatchesTargetClasses(Bool evaluate) = 0;
    virtual Bool MatchesTargetDevices(Bool evaluate) = 0;
    virtual Bool MatchesTargetHosts(Bool evaluate) = 0;
    virtual Bool MatchesOperatingSystems(Bool evaluate) = 0;
    virtual Bool MatchesGpus(Bool evaluate) = 0;
    virtual Bool MatchesVideoApis(Bool evaluate) = 0;
    virtual Bool MatchesAudioApis(Bool evaluate) = 0;
    virtual Bool MatchesPrescaleFactors(Bool evaluate) = 0;
    virtual Bool MatchesFeatures(Bool evaluate) = 0;

    virtual Bool GetValue(Color& value, Bool evaluate) = 0;
    virtual Bool GetValue(Float& value, Bool evaluate) = 0;
    virtual Bool GetValue(Double& value, Bool evaluate) = 0;
    virtual Bool GetValue(SInt32& value, Bool evaluate) = 0;
    virtual Bool GetValue(UInt32& value, Bool evaluate) = 0;
    virtual Bool GetValue(Bool& value, Bool evaluate) = 0;
    virtual Bool GetValue(String& value, Bool evaluate) = 0;
    // An angle with its unit ("d"/"deg", "r"/"rad"), in radians.
    virtual Bool GetAngleValue(Float& value, Bool evaluate) = 0;
    virtual Bool GetAngleValue(Double& value, Bool evaluate) = 0;
    // One colour component with its type postfix ('f', 'i' or 'h').
    virtual Bool GetColorValue(Float& value, Bool evaluate) = 0;
    // A list into a buffer of at most maxCount values.
    virtual Bool GetValues(Float* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    virtual Bool GetValues(Double* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    virtual Bool GetValues(SInt32* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    virtual Bool GetValues(UInt32* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    virtual Bool GetValues(Bool* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    virtual Bool GetValues(String* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    // A list appended to an array, which is emptied first when clearFirst is true.
    virtual Bool GetValues(Array<Float>& values, Bool clearFirst, Bool evaluate) = 0;
    virtual Bool GetValues(Array<Double>& values, Bool clearFirst, Bool evaluate) = 0;
    virtual Bool GetValues(Array<SInt32>& values, Bool clearFirst, Bool evaluate) = 0;
    virtual Bool GetValues(Array<UInt32>& values, Bool clearFirst, Bool evaluate) = 0;
    virtual Bool GetValues(Array<Bool>& values, Bool clearFirst, Bool evaluate) = 0;
    virtual Bool GetValues(Array<String>& values, Bool clearFirst, Bool evaluate) = 0;
    virtual Bool GetAngleValues(Float* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    virtual Bool GetAngleValues(Double* values, UInt32 maxCount, UInt32& count, Bool evaluate) = 0;
    virtual Bool GetAngleValues(Array<Float>& values, Bool clearFirst, Bool evaluate) = 0;
    virtual Bool GetAngleValues(Array<Double>& values, Bool clearFirst, Bool evaluate) = 0;
    // A Bool: true sets the mask's bits in bits, false clears them (the inverse form the other way round).
    virtual Bool GetBitValue(UInt32 mask, UInt32& bits, Bool evaluate) = 0;
    virtual Bool GetInverseBitValue(UInt32 mask, UInt32& bits, Bool evaluate) = 0;
    // A list of bit numbers into a bit set.
    virtual Bool GetBitsToSet(UInt32& bits, Bool evaluate) = 0;

    // The id of the name at the current level (one, two levels up) in a class's attribute table: the table's
    // unknown id for a name it does not hold, 0xFFFFFFFF without a table.
    virtual UInt32 GetAttributeId(const AttributeInfoTable* table) const = 0;
    virtual UInt32 GetParentAttributeId(const AttributeInfoTable* table) const = 0;
    virtual UInt32 GetGrandParentAttributeId(const AttributeInfoTable* table) const = 0;
    virtual String GetAttributeName() const = 0;
    virtual String GetParentAttributeName() const = 0;
    virtual String GetGrandParentAttributeName() const = 0;
    // The messages of the current attribute.
    virtual Result& GetResultList() = 0;
    virtual ~IDeserializeAttributeTracker() = default;
};

// The read-when-present helpers with which node classes read optional attributes: the value (of any type GetValue
// reads) is read only when the attribute has one, so an attribute without a value keeps the default and leaves no
// message. Always true.
template <class T> Bool DeserializeValue(T& value, IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        tracker->GetValue(value, true);
    }
    return true;
}
inline Bool DeserializeBitsToSet(UInt32& bits, IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        tracker->GetBitsToSet(bits, true);
    }
    return true;
}
inline Bool DeserializeBitValue(UInt32& bits, UInt32 mask, IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        tracker->GetBitValue(mask, bits, true);
    }
    return true;
}

// The walk of an attribute's levels that nodes and controllers share: at the attribute's last level its base
// attribute (readBase), before it the indexed attribute one level deeper (readIndexed, between PushLevel and
// PopLevel); false past the last level.
template <class ReadBase, class ReadIndexed>
Bool DeserializeLevels(IDeserializeAttributeTracker* tracker, ReadBase readBase, ReadIndexed readIndexed)
{
    const SInt32 current = tracker->GetCurrentLevel();
    const SInt32 last = static_cast<SInt32>(tracker->GetAttributeLevel());
    if (current == last)
    {
        return readBase();
    }
    if (current > last)
    {
        return false;
    }
    tracker->PushLevel();
    const Bool known = readIndexed();
    tracker->PopLevel();
    return known;
}
} // namespace Vesk::Graph
