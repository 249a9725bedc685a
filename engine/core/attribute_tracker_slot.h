// The attribute tracker class that the graph factory makes for every node and controller it builds from attribute
// lists or a graph description. The class lives in the scene-graph base: its code binds itself into the slot when it
// lands, before the factory is first used. Until then the slot is empty, no tracker can be made, and every creation
// that reads attributes fails as a tracker that cannot be allocated would make it fail.
//
// The class has two constructors, (factory, application configuration, namespace path, attributes, parameters)
// for a node built from a class name and (factory, application configuration, description element, parameters)
// for an element of a graph description, and selects its current attribute with SetCurrentIndex, which the
// factory alone calls. Binding takes no lock; lookups only read.
#pragma once

#include "engine/base/string.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"

#include <memory>
#include <new>

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Graph
{
class AttributeTrackerSlot
{
public:
    using Tracker = std::unique_ptr<IDeserializeAttributeTracker>;

    AttributeTrackerSlot() = default;
    AttributeTrackerSlot(const AttributeTrackerSlot&) = delete;
    AttributeTrackerSlot& operator=(const AttributeTrackerSlot&) = delete;

    // Binding the same class again succeeds; another class fails and leaves the slot as it is.
    template <class Concrete> Bool Bind()
    {
        return Bind(&CreateForList<Concrete>, &CreateForElement<Concrete>, &Select<Concrete>);
    }
    Bool IsBound() const { return mCreateForList != nullptr; }

    // Null while no class is bound or when the tracker cannot be allocated. The path is referred to, not copied.
    Tracker Create(const IFactory* factory, const IAppConfiguration* appConfiguration, const String& namespacePath,
                   const IAttributes* attributes, const IAttributes* parameters) const
    {
        return Tracker(mCreateForList == nullptr
                           ? nullptr
                           : mCreateForList(factory, appConfiguration, namespacePath, attributes, parameters));
    }
    Tracker Create(const IFactory* factory, const IAppConfiguration* appConfiguration,
                   const Resource::IGraphNode* element, const IAttributes* parameters) const
    {
        return Tracker(
            mCreateForElement == nullptr ? nullptr : mCreateForElement(factory, appConfiguration, element, parameters));
    }
    // Makes the attribute at the index the one the next DeserializeAttribute reads. Only for trackers of this slot.
    void SetCurrentIndex(IDeserializeAttributeTracker& tracker, UInt32 index) const { mSelect(tracker, index); }

private:
    using CreateForListFunction = IDeserializeAttributeTracker* (*)(const IFactory*, const IAppConfiguration*,
                                                                    const String&, const IAttributes*,
                                                                    const IAttributes*);
    using CreateForElementFunction = IDeserializeAttributeTracker* (*)(const IFactory*, const IAppConfiguration*,
                                                                       const Resource::IGraphNode*, const IAttributes*);
    using SelectFunction = void (*)(IDeserializeAttributeTracker&, UInt32);

    Bool Bind(CreateForListFunction forList, CreateForElementFunction forElement, SelectFunction select)
    {
        if (mCreateForList != nullptr)
        {
            return mCreateForList == forList && mCreateForElement == forElement && mSelect == select;
        }
        mCreateForList = forList;
        mCreateForElement = forElement;
        mSelect = select;
        return true;
    }

    template <class Concrete>
    static IDeserializeAttributeTracker* CreateForList(const IFactory* factory, const IAppConfiguration* configuration,
                                                       const String& path, const IAttributes* attributes,
                                                       const IAttributes* parameters)
    {
        return new (std::nothrow) Concrete(factory, configuration, path, attributes, parameters);
    }
    template <class Concrete>
    static IDeserializeAttributeTracker*
    CreateForElement(const IFactory* factory, const IAppConfiguration* configuration,
                     const Resource::IGraphNode* element, const IAttributes* parameters)
    {
        return new (std::nothrow) Concrete(factory, configuration, element, parameters);
    }
    template <class Concrete> static void Select(IDeserializeAttributeTracker& tracker, UInt32 index)
    {
        static_cast<Concrete&>(tracker).SetCurrentIndex(index);
    }

    CreateForListFunction mCreateForList = nullptr;
    CreateForElementFunction mCreateForElement = nullptr;
    SelectFunction mSelect = nullptr;
};
} // namespace Vesk::Graph
