// Vesk::Graph::DeserializeAttributeTracker: the attribute tracker that the graph factory makes for every node and
// controller it builds (see i_deserialize_attribute_tracker.h for what it answers). One tracker serves one node
// creation on one thread and lives on the factory's stack. The attribute lists, the parameters, the base path and
// the configurations are borrowed.
#pragma once

#include "engine/base/result.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Graph
{
class DeserializeAttributeTracker : public IDeserializeAttributeTracker
{
public:
    // A node built from a class name: relative ids resolve against the base path, which must outlive the tracker.
    DeserializeAttributeTracker(const IFactory* factory, const IAppConfiguration* configuration, const String& basePath,
                                const IAttributes* attributes, const IAttributes* parameters);
    // An element of a graph description: relative ids resolve against the packages of the element's graph.
    DeserializeAttributeTracker(const IFactory* factory, const IAppConfiguration* configuration,
                                const Resource::IGraphNode* resourceNode, const IAttributes* parameters);

    const IFactory* GetFactory() const override { return mFactory; }
    const Resource::IGraphNode* GetResourceNode() const override { return mResourceNode; }
    const IAttributes* GetAttributes() const override { return mAttributes; }
    const IAttributes* GetParameters() const override { return mParameters; }
    UInt32 GetCurrentIndex() const override { return mCurrentIndex; }
    UInt32 GetAttributeLevel() const override;
    void SetExcluded(Bool excluded) override { mExcluded = excluded; }
    void SetChildrenSkipped(Bool skipped) override { mChildrenSkipped = skipped; }
    Bool IsExcluded() const override { return mExcluded; }
    Bool AreChildrenSkipped() const override { return mChildrenSkipped; }
    void PushLevel() override { ++mCurrentLevel; }
    void PopLevel() override { --mCurrentLevel; }
    SInt32 GetCurrentLevel() const override { return mCurrentLevel; }
    Bool ResolveNodeId(String& id) const override;
    Bool HasValue() const override;

    Bool MatchesUserConfigurations(Bool evaluate) override;
    Bool MatchesLanguages(Bool evaluate) override;
    Bool MatchesTargetClasses(Bool evaluate) override;
    Bool MatchesTargetDevices(Bool evaluate) override;
    Bool MatchesTargetHosts(Bool evaluate) override;
    Bool MatchesOperatingSystems(Bool evaluate) override;
    Bool MatchesGpus(Bool evaluate) override;
    Bool MatchesVideoApis(Bool evaluate) override;
    Bool MatchesAudioApis(Bool evaluate) override;
    Bool MatchesPrescaleFactors(Bool evaluate) override;
    Bool MatchesFeatures(Bool evaluate) override;

    Bool GetValue(Color& value, Bool evaluate) override;
    Bool GetValue(Float& value, Bool evaluate) override;
    Bool GetValue(Double& value, Bool evaluate) override;
    Bool GetValue(SInt32& value, Bool evaluate) override;
    Bool GetValue(UInt32& value, Bool evaluate) override;
    Bool GetValue(Bool& value, Bool evaluate) override;
    Bool GetValue(String& value, Bool evaluate) override;
    Bool GetAngleValue(Float& value, Bool evaluate) override;
    Bool GetAngleValue(Double& value, Bool evaluate) override;
    Bool GetColorValue(Float& value, Bool evaluate) override;
    Bool GetValues(Float* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetValues(Double* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetValues(SInt32* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetValues(UInt32* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetValues(Bool* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetValues(String* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetValues(Array<Float>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetValues(Array<Double>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetValues(Array<SInt32>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetValues(Array<UInt32>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetValues(Array<Bool>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetValues(Array<String>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetAngleValues(Float* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetAngleValues(Double* values, UInt32 maxCount, UInt32& count, Bool evaluate) override;
    Bool GetAngleValues(Array<Float>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetAngleValues(Array<Double>& values, Bool clearFirst, Bool evaluate) override;
    Bool GetBitValue(UInt32 mask, UInt32& bits, Bool evaluate) override;
    Bool GetInverseBitValue(UInt32 mask, UInt32& bits, Bool evaluate) override;
    Bool GetBitsToSet(UInt32& bits, Bool evaluate) override;

    UInt32 GetAttributeId(const AttributeInfoTable* table) const override;
    UInt32 GetParentAttributeId(const AttributeInfoTable* table) const override;
    UInt32 GetGrandParentAttributeId(const AttributeInfoTable* table) const override;
    String GetAttributeName() const override;
    String GetParentAttributeName() const override;
    String GetGrandParentAttributeName() const override;
    Result& GetResultList() override { return mResult; }

    // Selects the attribute that the next DeserializeAttribute reads; the graph factory alone calls it.
    void SetCurrentIndex(UInt32 index);

private:
    const IAttributes* ParametersFor(Bool evaluate) const { return evaluate ? mParameters : nullptr; }
    UInt32 GetIdAtLevel(const AttributeInfoTable* table, SInt32 level) const;
    String GetNameAtLevel(SInt32 level) const;
    // The current value as a list of enum names of E, each mapped through E's table; false when the list cannot
    // be read or holds an unknown name.
    template <class E> Bool ReadEnumList(Array<E>& values, Bool evaluate);
    template <class E, class Test> Bool MatchesEnumList(Bool evaluate, Test test);

    const IFactory* mFactory;
    const IAppConfiguration* mConfiguration;
    const Resource::IGraphNode* mResourceNode = nullptr;
    const IAttributes* mAttributes;
    const IAttributes* mParameters;
    const String* mBasePath = nullptr;
    UInt32 mCurrentIndex = 0;
    SInt32 mCurrentLevel = 0;
    Bool mExcluded = false;
    Bool mChildrenSkipped = false;
    Result mResult;
};
} // namespace Vesk::Graph
