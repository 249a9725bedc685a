// References of a node to resources: Vesk::Graph::ResourceTarget (at most one resource of interface I) and
// Vesk::Graph::ResourceArrayTarget (a list of them). An entry is given either by id (normally from an attribute of
// the holder, made absolute with the attribute tracker's ResolveNodeId) or by object (set by code), never both. The
// holder initialises its targets in its InitSelf: ids then resolve through the engine's resource collection with
// the typed look-up for I. Resources are not counted; the targets can resolve again on a configuration change
// (ConfigChanged) and after an id was changed (Update).
//
// A missing resource, or one of another type, is treated like a missing node (node_target.h): by the engine
// configuration's actions for GRAPH_NODE_NOT_FOUND_ERROR and GRAPH_NODE_WRONG_INTERFACE_ERROR.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/base/error_output.h"
#include "engine/base/string.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/resource/i_package.h"

namespace Vesk::Graph
{
// The collection's typed look-up for a resource interface.
template <class I> struct ResourceLookup;
// clang-format off
#define VESK_GRAPH_RESOURCE_LOOKUP(Name, Interface, Plural) \
    template <> struct ResourceLookup<Resource::Interface> \
    { \
        static const Resource::Interface* Find(const Resource::ICollection* collection, const String& id) \
        { \
            return collection->Get##Name(id); \
        } \
    };
VESK_RESOURCE_KINDS(VESK_GRAPH_RESOURCE_LOOKUP)
#undef VESK_GRAPH_RESOURCE_LOOKUP
// clang-format on
template <> struct ResourceLookup<Resource::IText>
{
    static const Resource::IText* Find(const Resource::ICollection* collection, const String& id)
    {
        return collection->GetText(id);
    }
};

template <class I> class IGenericResourceTarget
{
public:
    virtual Bool Init(IInitTracker* tracker) = 0;
    virtual Bool DeInit(IDeInitTracker* tracker) = 0;
    // Looks the named entries up again in the tracker's collection; changed (may be null) tells whether any moved.
    virtual Bool ConfigChanged(IConfigChangedTracker* tracker, Bool* changed) = 0;
    // Looks the named entries up again when the target is marked changed.
    virtual Bool Update() = 0;
    virtual Bool IsInitialized() const = 0;
    virtual Bool IsChanged() const = 0;
    virtual Bool SetInitialized(Bool initialized) = 0;
    virtual Bool SetChanged(Bool changed) = 0;
    virtual UInt32 GetMinNumberOfResources() const = 0;
    virtual UInt32 GetMaxNumberOfResources() const = 0;
    virtual Bool SetNumberOfResources(UInt32 count) = 0;
    virtual UInt32 GetNumberOfResources() const = 0;
    virtual Bool SetResourceId(const String& id, UInt32 index) = 0;
    virtual const String& GetResourceId(UInt32 index) const = 0;
    virtual Bool SetResource(const I* resource, UInt32 index) = 0;
    virtual const I* GetResource(UInt32 index) const = 0;
    virtual ~IGenericResourceTarget() = default;
};

// The flags and the collection of a resource target, and the look-up of one id, shared by both templates. The
// entries are kept as an id list and a resource list of the same count.
template <class I> class GenericResourceTarget : public IGenericResourceTarget<I>
{
public:
    Bool DeInit(IDeInitTracker* tracker) override
    {
        if (IsInitialized())
        {
            ClearNamedResources();
            mFlags = 0;
            mCollection = nullptr;
        }
        return true;
    }
    Bool ConfigChanged(IConfigChangedTracker* tracker, Bool* changed) override
    {
        const Resource::ICollection* collection = tracker->GetResourceCollection();
        for (SInt32 i = 0; i < mIds.GetCount() && i < mResources.GetCount(); ++i)
        {
            if (mIds[i].GetLength() == 0)
            {
                continue;
            }
            const I* found = collection == nullptr ? nullptr : ResourceLookup<I>::Find(collection, mIds[i]);
            if (found == nullptr)
            {
                VESK_PRINT_ERROR("Failed to get resource \"%s\"", mIds[i].Begin());
                return false;
            }
            if (found != mResources[i])
            {
                mResources[i] = found;
                if (changed != nullptr)
                {
                    *changed = true;
                    SetChanged(true);
                }
            }
        }
        return true;
    }
    Bool Update() override
    {
        if (!IsChanged())
        {
            return true;
        }
        for (SInt32 i = 0; i < mIds.GetCount() && i < mResources.GetCount(); ++i)
        {
            if (mIds[i].GetLength() == 0)
            {
                continue;
            }
            const I* found = mCollection == nullptr ? nullptr : ResourceLookup<I>::Find(mCollection, mIds[i]);
            if (found == nullptr)
            {
                VESK_PRINT_ERROR("Failed to get resource \"%s\"", mIds[i].Begin());
                return false;
            }
            mResources[i] = found;
        }
        return SetChanged(false);
    }
    Bool IsInitialized() const override { return (mFlags & kInitialized) != 0; }
    Bool IsChanged() const override { return (mFlags & kChanged) != 0; }
    Bool SetInitialized(Bool initialized) override { return SetFlag(kInitialized, initialized); }
    Bool SetChanged(Bool changed) override { return SetFlag(kChanged, changed); }
    UInt32 GetNumberOfResources() const override { return static_cast<UInt32>(mResources.GetCount()); }
    Bool SetResourceId(const String& id, UInt32 index) override
    {
        if (index >= GetNumberOfResources() || static_cast<SInt32>(index) >= mIds.GetCount())
        {
            return false;
        }
        if (mIds[static_cast<SInt32>(index)] == id)
        {
            return true;
        }
        mIds[static_cast<SInt32>(index)] = id;
        mResources[static_cast<SInt32>(index)] = nullptr;
        return SetChanged(true);
    }
    const String& GetResourceId(UInt32 index) const override
    {
        static const String empty;
        return static_cast<SInt32>(index) < mIds.GetCount() ? mIds[static_cast<SInt32>(index)] : empty;
    }
    Bool SetResource(const I* resource, UInt32 index) override
    {
        if (index >= GetNumberOfResources())
        {
            return false;
        }
        if (mResources[static_cast<SInt32>(index)] == resource)
        {
            return true;
        }
        if (static_cast<SInt32>(index) < mIds.GetCount())
        {
            mIds[static_cast<SInt32>(index)].Clear();
        }
        mResources[static_cast<SInt32>(index)] = resource;
        return SetChanged(true);
    }
    const I* GetResource(UInt32 index) const override
    {
        return static_cast<SInt32>(index) < mResources.GetCount() ? mResources[static_cast<SInt32>(index)] : nullptr;
    }
    const Resource::ICollection* GetCollection() const { return mCollection; }

protected:
    static constexpr UInt32 kInitialized = 0x1;
    static constexpr UInt32 kChanged = 0x2;
    // Entry counts come from descriptions; no description needs more.
    static constexpr UInt32 kMaxEntries = 65536;

    // Resolves every named entry through the tracker's collection. False, with the named entries emptied again,
    // when an entry given both ways or a failed look-up under the ABORT action ends the Init.
    Bool ResolveNamed(IInitTracker* tracker, Bool single)
    {
        mCollection = tracker->GetResourceCollection();
        IEnums::ResultAction notFound = IEnums::ResultAction::ABORT;
        IEnums::ResultAction wrongType = IEnums::ResultAction::ABORT;
        if (const IEngineConfiguration* configuration = tracker->GetTracker()->GetEngineConfiguration();
            configuration != nullptr)
        {
            notFound = configuration->GetResultAction(IEnums::ResultCode::GRAPH_NODE_NOT_FOUND_ERROR);
            wrongType = configuration->GetResultAction(IEnums::ResultCode::GRAPH_NODE_WRONG_INTERFACE_ERROR);
        }
        for (SInt32 i = 0; i < mIds.GetCount(); ++i)
        {
            const String& id = mIds[i];
            if (id.GetLength() == 0)
            {
                continue;
            }
            while (mResources.GetCount() <= i)
            {
                mResources.Add(nullptr);
            }
            if (mResources[i] != nullptr)
            {
                if (single)
                {
                    VESK_PRINT_ERROR("Cannot specify both resource ID \"%s\" and resource object", id.Begin());
                }
                else
                {
                    VESK_PRINT_ERROR("Cannot specify both resource ID and object for index %d", static_cast<int>(i));
                }
                return Fail();
            }
            const I* found = mCollection == nullptr ? nullptr : ResourceLookup<I>::Find(mCollection, id);
            if (found != nullptr)
            {
                mResources[i] = found;
                continue;
            }
            // A resource of another type is judged by the wrong-interface action, as node targets judge a node
            // without the interface.
            const Bool wrong = mCollection != nullptr && mCollection->GetObject(id) != nullptr;
            const IEnums::ResultAction action = wrong ? wrongType : notFound;
            if (action != IEnums::ResultAction::IGNORE)
            {
                if (wrong)
                {
                    VESK_PRINT_ERROR("Resource \"%s\" has wrong type", id.Begin());
                }
                else
                {
                    VESK_PRINT_ERROR("Failed to get resource \"%s\"", id.Begin());
                }
            }
            if (action == IEnums::ResultAction::ABORT)
            {
                return Fail();
            }
        }
        return true;
    }
    Bool Fail()
    {
        ClearNamedResources();
        mCollection = nullptr;
        return false;
    }
    void ClearNamedResources()
    {
        for (SInt32 i = 0; i < mIds.GetCount() && i < mResources.GetCount(); ++i)
        {
            if (mIds[i].GetLength() != 0)
            {
                mResources[i] = nullptr;
            }
        }
    }
    Bool SetCount(UInt32 count)
    {
        if (count > kMaxEntries)
        {
            return false;
        }
        const SInt32 wanted = static_cast<SInt32>(count);
        if (wanted == mResources.GetCount() && wanted == mIds.GetCount())
        {
            return true;
        }
        while (mResources.GetCount() < wanted)
        {
            mResources.Add(nullptr);
        }
        mResources.SetCount(wanted);
        mIds.SetCount(wanted);
        return SetChanged(true);
    }

    UInt32 mFlags = 0;
    const Resource::ICollection* mCollection = nullptr;
    Array<String> mIds;
    Array<const I*> mResources;

private:
    Bool SetFlag(UInt32 flag, Bool set)
    {
        mFlags = set ? (mFlags | flag) : (mFlags & ~flag);
        return true;
    }
};

template <class I, UInt32 MinCount> class ResourceTarget : public GenericResourceTarget<I>
{
    static_assert(MinCount <= 1, "Minimum number of targets cannot be greater than 1");
    using Base = GenericResourceTarget<I>;

public:
    Bool Init(IInitTracker* tracker) override
    {
        if (Base::IsInitialized())
        {
            return true;
        }
        const Bool named = Base::mIds.GetCount() != 0 && Base::mIds[0].GetLength() != 0;
        if (!Base::ResolveNamed(tracker, true))
        {
            return false;
        }
        if (named)
        {
            Base::SetCount(1);
        }
        if (MinCount == 1 && Base::GetNumberOfResources() == 0)
        {
            VESK_PRINT_ERROR("Need exactly 1 object");
            return false;
        }
        Base::mFlags = Base::kInitialized;
        return true;
    }
    Bool DeInit(IDeInitTracker* tracker) override
    {
        const Bool named = Base::mIds.GetCount() != 0 && Base::mIds[0].GetLength() != 0;
        if (Base::IsInitialized() && named)
        {
            Base::SetCount(1);
        }
        return Base::DeInit(tracker);
    }
    UInt32 GetMinNumberOfResources() const override { return MinCount; }
    UInt32 GetMaxNumberOfResources() const override { return 1; }
    Bool SetNumberOfResources(UInt32 count) override { return count <= 1 && Base::SetCount(count); }

    // Holders that read the id from an attribute set it here: one entry with the id, or none for an empty id.
    Bool SetResourceIdField(const String& id)
    {
        Base::SetCount(id.GetLength() == 0 ? 0 : 1);
        return id.GetLength() == 0 || Base::SetResourceId(id, 0);
    }
    // The id of the attribute the tracker stands on, made absolute: an attribute without a value leaves the target as
    // it is; false when the value cannot be read or resolved.
    Bool DeserializeResourceId(IDeserializeAttributeTracker* tracker)
    {
        String id;
        if (!tracker->HasValue())
        {
            return true;
        }
        if (!tracker->GetValue(id, true) || !tracker->ResolveNodeId(id))
        {
            return false;
        }
        SetResourceIdField(id);
        return true;
    }
    // The same for the holders whose attribute does not fail: a value that cannot be read or resolved leaves the
    // target as it is too. Always true.
    Bool DeserializeResourceIdIfResolved(IDeserializeAttributeTracker* tracker)
    {
        String id;
        if (tracker->HasValue() && tracker->GetValue(id, true) && tracker->ResolveNodeId(id))
        {
            SetResourceIdField(id);
        }
        return true;
    }
    // The same for the holders that keep an id which does not resolve, as read: a value that cannot be read leaves
    // the target as it is (true); otherwise the answer is whether the id resolved.
    Bool DeserializeResourceIdAsRead(IDeserializeAttributeTracker* tracker)
    {
        String id;
        if (!tracker->HasValue() || !tracker->GetValue(id, true))
        {
            return true;
        }
        const Bool resolved = tracker->ResolveNodeId(id);
        SetResourceIdField(id);
        return resolved;
    }
};

template <class I, UInt32 MinCount, UInt32 MaxCount, UInt32 InitialCount>
class ResourceArrayTarget : public GenericResourceTarget<I>
{
    static_assert(MinCount <= MaxCount, "Minimum number of targets cannot be greater than the maximum");
    using Base = GenericResourceTarget<I>;

public:
    ResourceArrayTarget()
    {
        Base::SetCount(InitialCount);
        Base::SetChanged(false);
    }

    Bool Init(IInitTracker* tracker) override
    {
        if (Base::IsInitialized())
        {
            return true;
        }
        if (!Base::ResolveNamed(tracker, false))
        {
            return false;
        }
        if (Base::GetNumberOfResources() < MinCount)
        {
            VESK_PRINT_ERROR("Need at least %d resources", static_cast<int>(MinCount));
            return Base::Fail();
        }
        for (UInt32 i = 0; i < MinCount; ++i)
        {
            if (Base::GetResource(i) == nullptr && Base::GetResourceId(i).GetLength() == 0)
            {
                VESK_PRINT_ERROR("Resource %d is empty", static_cast<int>(i));
                return Base::Fail();
            }
        }
        Base::mFlags = Base::kInitialized;
        return true;
    }
    UInt32 GetMinNumberOfResources() const override { return MinCount; }
    UInt32 GetMaxNumberOfResources() const override { return MaxCount; }
    Bool SetNumberOfResources(UInt32 count) override { return Base::SetCount(count); }
    const Array<const I*>& GetResources() const { return Base::mResources; }
    // Holders that read the id list from an attribute write it here.
    Array<String>& GetResourceIdsField() { return Base::mIds; }
};
} // namespace Vesk::Graph
