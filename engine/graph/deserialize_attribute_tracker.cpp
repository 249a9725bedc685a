#include "engine/graph/deserialize_attribute_tracker.h"

#include "engine/base/enum.h"
#include "engine/base/enum_reader.h"
#include "engine/base/i_attributes.h"
#include "engine/base/i_feature_set.h"
#include "engine/base/paths.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/reflection/attribute_info_table.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/i_object.h"
#include "engine/resource/i_package.h"

namespace Vesk::Graph
{
DeserializeAttributeTracker::DeserializeAttributeTracker(const IFactory* factory,
                                                         const IAppConfiguration* configuration, const String& basePath,
                                                         const IAttributes* attributes, const IAttributes* parameters)
    : mFactory(factory), mConfiguration(configuration), mAttributes(attributes), mParameters(parameters),
      mBasePath(&basePath)
{
}

DeserializeAttributeTracker::DeserializeAttributeTracker(const IFactory* factory,
                                                         const IAppConfiguration* configuration,
                                                         const Resource::IGraphNode* resourceNode,
                                                         const IAttributes* parameters)
    : mFactory(factory), mConfiguration(configuration), mResourceNode(resourceNode),
      mAttributes(resourceNode == nullptr ? nullptr : resourceNode->GetAttributes()), mParameters(parameters)
{
}

void DeserializeAttributeTracker::SetCurrentIndex(UInt32 index)
{
    mCurrentIndex = index;
    mCurrentLevel = 0;
}

UInt32 DeserializeAttributeTracker::GetAttributeLevel() const
{
    return mAttributes == nullptr ? 0 : mAttributes->GetAttributeLevel(mCurrentIndex);
}

Bool DeserializeAttributeTracker::HasValue() const
{
    return mAttributes != nullptr && mAttributes->HasAttributeValue(mCurrentIndex);
}

Bool DeserializeAttributeTracker::ResolveNodeId(String& id) const
{
    if (id.GetLength() == 0 || id[0] == '/' || id.FindChar(':') >= 0)
    {
        return true;
    }
    if (mResourceNode == nullptr)
    {
        const String base = mBasePath == nullptr ? String() : *mBasePath;
        id = Util::NormalizePath(base + "/" + id);
        return true;
    }
    const Resource::IGraph* graph = mResourceNode->GetGraph();
    const Resource::IObject* object = graph == nullptr ? nullptr : graph->GetObjectInterface();
    const Resource::IPackage* package = object == nullptr ? nullptr : object->GetPackage();
    if (package == nullptr)
    {
        return false;
    }
    String path = String("/") + id;
    // Packages nest as deep as the loader allowed; the chain ends at the outermost.
    for (const Resource::IPackage* outer = package; outer != nullptr; outer = outer->GetParentPackage())
    {
        path = String("/") + outer->GetId() + path;
    }
    id = Util::NormalizePath(path);
    return true;
}

// ---- value readers: the attribute list's readers by index with the current index

Bool DeserializeAttributeTracker::GetValue(Color& value, Bool evaluate)
{
    return mAttributes->GetValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetValue(Float& value, Bool evaluate)
{
    return mAttributes->GetValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetValue(Double& value, Bool evaluate)
{
    return mAttributes->GetValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetValue(SInt32& value, Bool evaluate)
{
    return mAttributes->GetValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetValue(UInt32& value, Bool evaluate)
{
    return mAttributes->GetValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetValue(Bool& value, Bool evaluate)
{
    return mAttributes->GetValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetValue(String& value, Bool evaluate)
{
    return mAttributes->GetValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetAngleValue(Float& value, Bool evaluate)
{
    return mAttributes->GetAngleValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetAngleValue(Double& value, Bool evaluate)
{
    return mAttributes->GetAngleValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}
Bool DeserializeAttributeTracker::GetColorValue(Float& value, Bool evaluate)
{
    return mAttributes->GetColorValueByIndex(mCurrentIndex, ParametersFor(evaluate), value, mResult);
}

#define VESK_TRACKER_BUFFER_READER(Name, Reader, Type)                                                                 \
    Bool DeserializeAttributeTracker::Name(Type* values, UInt32 maxCount, UInt32& count, Bool evaluate)                \
    {                                                                                                                  \
        count = 0;                                                                                                     \
        return mAttributes->Reader(mCurrentIndex, ParametersFor(evaluate), values, maxCount, mResult, &count);         \
    }
#define VESK_TRACKER_ARRAY_READER(Name, Reader, Type)                                                                  \
    Bool DeserializeAttributeTracker::Name(Array<Type>& values, Bool clearFirst, Bool evaluate)                        \
    {                                                                                                                  \
        return mAttributes->Reader(mCurrentIndex, ParametersFor(evaluate), values, mResult, clearFirst);               \
    }
VESK_TRACKER_BUFFER_READER(GetValues, GetValuesByIndex, Float)
VESK_TRACKER_BUFFER_READER(GetValues, GetValuesByIndex, Double)
VESK_TRACKER_BUFFER_READER(GetValues, GetValuesByIndex, SInt32)
VESK_TRACKER_BUFFER_READER(GetValues, GetValuesByIndex, UInt32)
VESK_TRACKER_BUFFER_READER(GetValues, GetValuesByIndex, Bool)
VESK_TRACKER_BUFFER_READER(GetValues, GetValuesByIndex, String)
VESK_TRACKER_ARRAY_READER(GetValues, GetValuesByIndex, Float)
VESK_TRACKER_ARRAY_READER(GetValues, GetValuesByIndex, Double)
VESK_TRACKER_ARRAY_READER(GetValues, GetValuesByIndex, SInt32)
VESK_TRACKER_ARRAY_READER(GetValues, GetValuesByIndex, UInt32)
VESK_TRACKER_ARRAY_READER(GetValues, GetValuesByIndex, Bool)
VESK_TRACKER_ARRAY_READER(GetValues, GetValuesByIndex, String)
VESK_TRACKER_BUFFER_READER(GetAngleValues, GetAngleValuesByIndex, Float)
VESK_TRACKER_BUFFER_READER(GetAngleValues, GetAngleValuesByIndex, Double)
VESK_TRACKER_ARRAY_READER(GetAngleValues, GetAngleValuesByIndex, Float)
VESK_TRACKER_ARRAY_READER(GetAngleValues, GetAngleValuesByIndex, Double)
#undef VESK_TRACKER_BUFFER_READER
#undef VESK_TRACKER_ARRAY_READER

Bool DeserializeAttributeTracker::GetBitValue(UInt32 mask, UInt32& bits, Bool evaluate)
{
    Bool value = false;
    if (!GetValue(value, evaluate))
    {
        return false;
    }
    bits = value ? (bits | mask) : (bits & ~mask);
    return true;
}

Bool DeserializeAttributeTracker::GetInverseBitValue(UInt32 mask, UInt32& bits, Bool evaluate)
{
    Bool value = false;
    if (!GetValue(value, evaluate))
    {
        return false;
    }
    bits = value ? (bits & ~mask) : (bits | mask);
    return true;
}

Bool DeserializeAttributeTracker::GetBitsToSet(UInt32& bits, Bool evaluate)
{
    return mAttributes->GetBitsToSetByIndex(mCurrentIndex, ParametersFor(evaluate), bits, mResult);
}

// ---- names and ids by level

String DeserializeAttributeTracker::GetNameAtLevel(SInt32 level) const
{
    if (mAttributes == nullptr || level < 0 || level > static_cast<SInt32>(GetAttributeLevel()))
    {
        return String();
    }
    const Char* name = mAttributes->GetAttributeName(mCurrentIndex, static_cast<UInt32>(level));
    return String(name == nullptr ? "" : name);
}

UInt32 DeserializeAttributeTracker::GetIdAtLevel(const AttributeInfoTable* table, SInt32 level) const
{
    if (table == nullptr)
    {
        return 0xFFFFFFFFu;
    }
    if (mAttributes == nullptr || level < 0 || level > static_cast<SInt32>(GetAttributeLevel()))
    {
        return static_cast<UInt32>(table->GetUnknownId());
    }
    const String name = GetNameAtLevel(level);
    return static_cast<UInt32>(AttributeInfoTable::GetAttributeId(
        table, name, mAttributes->GetAttributeHash(mCurrentIndex, static_cast<UInt32>(level))));
}

UInt32 DeserializeAttributeTracker::GetAttributeId(const AttributeInfoTable* table) const
{
    return GetIdAtLevel(table, mCurrentLevel);
}
UInt32 DeserializeAttributeTracker::GetParentAttributeId(const AttributeInfoTable* table) const
{
    return GetIdAtLevel(table, mCurrentLevel - 1);
}
UInt32 DeserializeAttributeTracker::GetGrandParentAttributeId(const AttributeInfoTable* table) const
{
    return GetIdAtLevel(table, mCurrentLevel - 2);
}
String DeserializeAttributeTracker::GetAttributeName() const
{
    return GetNameAtLevel(mCurrentLevel);
}
String DeserializeAttributeTracker::GetParentAttributeName() const
{
    return GetNameAtLevel(mCurrentLevel - 1);
}
String DeserializeAttributeTracker::GetGrandParentAttributeName() const
{
    return GetNameAtLevel(mCurrentLevel - 2);
}

// ---- include and exclude conditions

template <class E> Bool DeserializeAttributeTracker::ReadEnumList(Array<E>& values, Bool evaluate)
{
    Array<String> names;
    if (!GetValues(names, true, evaluate))
    {
        return false;
    }
    for (const String& name : names)
    {
        E value{};
        if (!IEnums::ReadEnumValue(IEnums::GetEnum<E>(), name.Trim(), value, mResult))
        {
            return false;
        }
        values.Add(value);
    }
    return true;
}

template <class E, class Test> Bool DeserializeAttributeTracker::MatchesEnumList(Bool evaluate, Test test)
{
    Array<E> values;
    if (!ReadEnumList(values, evaluate) || mConfiguration == nullptr)
    {
        return false;
    }
    for (const E value : values)
    {
        if (test(value))
        {
            return true;
        }
    }
    return false;
}

Bool DeserializeAttributeTracker::MatchesUserConfigurations(Bool evaluate)
{
    Array<String> names;
    if (!GetValues(names, true, evaluate) || mConfiguration == nullptr)
    {
        return false;
    }
    for (const String& name : names)
    {
        if (mConfiguration->IsUserConfigurationAvailable(name.Trim()))
        {
            return true;
        }
    }
    return false;
}

Bool DeserializeAttributeTracker::MatchesLanguages(Bool evaluate)
{
    return MatchesEnumList<IEnums::Language>(evaluate,
                                             [this](IEnums::Language v) { return mConfiguration->IsLanguage(v); });
}

Bool DeserializeAttributeTracker::MatchesTargetClasses(Bool evaluate)
{
    const IPlatformConfiguration* platform = mConfiguration ? mConfiguration->GetPlatformConfiguration() : nullptr;
    return platform != nullptr &&
           MatchesEnumList<IEnums::TargetClass>(evaluate, [platform](auto v) { return platform->IsTargetClass(v); });
}

Bool DeserializeAttributeTracker::MatchesTargetDevices(Bool evaluate)
{
    const IPlatformConfiguration* platform = mConfiguration ? mConfiguration->GetPlatformConfiguration() : nullptr;
    return platform != nullptr &&
           MatchesEnumList<IEnums::TargetDevice>(evaluate, [platform](auto v) { return platform->IsTargetDevice(v); });
}

Bool DeserializeAttributeTracker::MatchesTargetHosts(Bool evaluate)
{
    const IPlatformConfiguration* platform = mConfiguration ? mConfiguration->GetPlatformConfiguration() : nullptr;
    return platform != nullptr &&
           MatchesEnumList<IEnums::TargetHost>(evaluate, [platform](auto v) { return platform->IsTargetHost(v); });
}

Bool DeserializeAttributeTracker::MatchesOperatingSystems(Bool evaluate)
{
    const IPlatformConfiguration* platform = mConfiguration ? mConfiguration->GetPlatformConfiguration() : nullptr;
    return platform != nullptr && MatchesEnumList<IEnums::OperatingSystem>(evaluate, [platform](auto v)
                                                                           { return platform->IsOperatingSystem(v); });
}

Bool DeserializeAttributeTracker::MatchesGpus(Bool evaluate)
{
    const IPlatformConfiguration* platform = mConfiguration ? mConfiguration->GetPlatformConfiguration() : nullptr;
    return platform != nullptr &&
           MatchesEnumList<IEnums::Gpu>(evaluate, [platform](auto v) { return platform->IsGpu(v); });
}

Bool DeserializeAttributeTracker::MatchesVideoApis(Bool evaluate)
{
    const IEngineConfiguration* engine = mConfiguration ? mConfiguration->GetEngineConfiguration() : nullptr;
    return engine != nullptr &&
           MatchesEnumList<IEnums::VideoApi>(evaluate, [engine](auto v) { return engine->IsVideoApi(v); });
}

Bool DeserializeAttributeTracker::MatchesAudioApis(Bool evaluate)
{
    const IEngineConfiguration* engine = mConfiguration ? mConfiguration->GetEngineConfiguration() : nullptr;
    return engine != nullptr &&
           MatchesEnumList<IEnums::AudioApi>(evaluate, [engine](auto v) { return engine->IsAudioApi(v); });
}

Bool DeserializeAttributeTracker::MatchesPrescaleFactors(Bool evaluate)
{
    Array<UInt32> factors;
    const IEngineConfiguration* engine = mConfiguration ? mConfiguration->GetEngineConfiguration() : nullptr;
    if (!GetValues(factors, true, evaluate) || engine == nullptr)
    {
        return false;
    }
    for (const UInt32 factor : factors)
    {
        if (engine->IsPrescaleFactor(factor))
        {
            return true;
        }
    }
    return false;
}

Bool DeserializeAttributeTracker::MatchesFeatures(Bool evaluate)
{
    Array<IEnums::Feature> features;
    if (!ReadEnumList(features, evaluate))
    {
        return false;
    }
    const IEngineConfiguration* engine = mConfiguration ? mConfiguration->GetEngineConfiguration() : nullptr;
    const IFeatureSet* available = engine == nullptr ? nullptr : engine->GetFeatureSet();
    for (const IEnums::Feature feature : features)
    {
        if (available == nullptr || !available->IsFeatureAvailable(feature))
        {
            return false;
        }
    }
    return true;
}
} // namespace Vesk::Graph
