#include "engine/base/attributes.h"

#include "engine/base/attribute_report.h"
#include "engine/base/error_output.h"

#include <bit>
#include <new>

namespace Vesk::Util
{
namespace
{
// Parameter sets may refer to each other; a by-name read that nobody answers stops after this many hops.
constexpr SInt32 kMaxLookupDepth = 64;
thread_local SInt32 tLookupDepth = 0;
} // namespace

Attributes::Attributes() = default;

Attributes::Attributes(const Char* const* pairs)
{
    for (; pairs != nullptr && pairs[0] != nullptr; pairs += 2)
    {
        AddAttribute(String(pairs[0]), String(pairs[1] != nullptr ? pairs[1] : ""));
    }
}

Attributes::Attributes(const IAttributes& first, const IAttributes* second)
{
    CopyFrom(first, false);
    if (second != nullptr)
    {
        CopyFrom(*second, false);
    }
}

Attributes::Attributes(const IAttributes& source, Bool onlyUnused)
{
    CopyFrom(source, onlyUnused);
}

Attributes::~Attributes() = default;

Attributes::EntryStore::~EntryStore()
{
    Clear();
}

Attributes::AttributeEntry* Attributes::EntryStore::Locate(SInt32 i) const
{
    if (i < kInlineCount)
    {
        return std::launder(reinterpret_cast<AttributeEntry*>(mInline)) + i;
    }
    const SInt32 block = static_cast<SInt32>(std::bit_width(static_cast<UInt32>(i / kInlineCount))) - 1;
    return mBlocks[block] + (i - (kInlineCount << block));
}

Attributes::AttributeEntry& Attributes::EntryStore::Append(SInt32 level, SInt32 parent, const String& name)
{
    if (mCount >= kInlineCount &&
        static_cast<SInt32>(std::bit_width(static_cast<UInt32>(mCount / kInlineCount))) > mBlocks.GetCount())
    {
        const SInt32 size = kInlineCount << mBlocks.GetCount();
        mBlocks.Add(static_cast<AttributeEntry*>(::operator new(sizeof(AttributeEntry) * static_cast<size_t>(size))));
    }
    AttributeEntry* entry = new (Locate(mCount)) AttributeEntry{level, parent, name, String(), String(), false, false};
    ++mCount;
    return *entry;
}

void Attributes::EntryStore::Clear()
{
    for (SInt32 i = 0; i < mCount; ++i)
    {
        Locate(i)->~AttributeEntry();
    }
    for (AttributeEntry* block : mBlocks)
    {
        ::operator delete(block);
    }
    mBlocks.Clear();
    mCount = 0;
}

void Attributes::CopyFrom(const IAttributes& source, Bool onlyUnused)
{
    for (UInt32 i = 0; i < source.GetNumberOfAttributes(); ++i)
    {
        if (source.HasAttributeValue(i) && !(onlyUnused && source.IsAttributeUsed(i)))
        {
            const Char* value = source.GetFullAttributeValue(i);
            AddAttribute(source.GetFullAttributeName(i), String(value != nullptr ? value : ""));
        }
    }
    for (UInt32 i = 0; i < source.GetNumberOfParameters(); ++i)
    {
        AddParameters(source.GetParameters(i));
    }
}

Bool Attributes::Clear()
{
    mEntries.Clear();
    mIndexes.reset();
    mParameters.Clear();
    mUsedCount = 0;
    return true;
}

Bool Attributes::AddParameters(const IAttributes* parameters)
{
    if (parameters == nullptr)
    {
        return false;
    }
    for (const IAttributes* present : mParameters)
    {
        if (present == parameters)
        {
            return false;
        }
    }
    mParameters.Add(parameters);
    return true;
}

UInt32 Attributes::GetNumberOfParameters() const
{
    return static_cast<UInt32>(mParameters.GetCount());
}

const IAttributes* Attributes::GetParameters(UInt32 index) const
{
    return index < GetNumberOfParameters() ? mParameters[static_cast<SInt32>(index)] : nullptr;
}

SInt32 Attributes::FindChild(const String& name, SInt32 parent) const
{
    if (mIndexes != nullptr)
    {
        const KeyIndex<String>& names = mIndexes->names;
        for (SInt32 i = names.Find(name); i >= 0; i = names.FindNext(name, i))
        {
            if (mEntries[i].parent == parent)
            {
                return i;
            }
        }
        return -1;
    }
    for (SInt32 i = 0; i < mEntries.GetCount(); ++i)
    {
        const AttributeEntry& entry = mEntries[i];
        if (entry.parent == parent && entry.name == name)
        {
            return i;
        }
    }
    return -1;
}

SInt32 Attributes::FindFullName(const String& name) const
{
    if (mIndexes != nullptr)
    {
        const SInt32 found = mIndexes->fullNames.Find(name);
        return found < 0 ? -1 : mIndexes->fullNames.GetValue(found);
    }
    for (SInt32 i = 0; i < mEntries.GetCount(); ++i)
    {
        const AttributeEntry& entry = mEntries[i];
        if (entry.hasValue && entry.fullName == name)
        {
            return i;
        }
    }
    return -1;
}

Attributes::AttributeEntry& Attributes::AppendEntry(SInt32 level, SInt32 parent, const String& name)
{
    AttributeEntry& added = mEntries.Append(level, parent, name);
    if (mIndexes != nullptr)
    {
        mIndexes->names.Add(name);
    }
    else if (mEntries.GetCount() > kLinearSearchLimit)
    {
        mIndexes = std::make_unique<Indexes>();
        for (SInt32 i = 0; i < mEntries.GetCount(); ++i)
        {
            const AttributeEntry& entry = mEntries[i];
            mIndexes->names.Add(entry.name);
            if (entry.hasValue)
            {
                mIndexes->fullNames.Add(entry.fullName, i);
            }
        }
    }
    return added;
}

void Attributes::SetAddedValue(SInt32 index, const String& fullName, const String& value)
{
    AttributeEntry& entry = mEntries[index];
    entry.value = value;
    entry.fullName = fullName;
    entry.hasValue = true;
    if (mIndexes != nullptr)
    {
        mIndexes->fullNames.Add(fullName, index);
    }
}

Bool Attributes::AddAttribute(const String& name, const String& value)
{
    if (FindFullName(name) >= 0)
    {
        return false;
    }
    SInt32 result = -1;
    if (name.FindChar('.', 0) < 0)
    {
        // A level-0 entry of this name made only as the prefix of dotted names takes the value, as a dotted name
        // ending there would: a second entry of the same name would hide the value from by-name reads.
        const SInt32 found = FindChild(name, -1);
        if (found >= 0 && !mEntries[found].hasValue)
        {
            result = found;
        }
        else
        {
            AppendEntry(0, -1, name);
            result = mEntries.GetCount() - 1;
        }
    }
    else
    {
        // Walk the components between the dots; empty ones are dropped ("a..b" is "a" then "b").
        const Char* chars = name.Begin();
        const SInt32 length = name.GetLength();
        SInt32 parent = -1;
        SInt32 level = 0;
        SInt32 start = 0;
        while (start < length)
        {
            SInt32 end = start;
            while (end < length && chars[end] != '.')
            {
                ++end;
            }
            SInt32 next = end;
            while (next < length && chars[next] == '.')
            {
                ++next;
            }
            if (end == start)
            {
                start = next;
                continue;
            }
            const Bool last = next >= length;
            const String component(chars + start, end - start);
            SInt32 found = FindChild(component, parent);
            if (found >= 0 && last)
            {
                if (!mEntries[found].hasValue)
                {
                    result = found;
                }
                break;
            }
            if (found < 0)
            {
                AppendEntry(level, parent, component);
                found = mEntries.GetCount() - 1;
                if (last)
                {
                    result = found;
                }
            }
            parent = found;
            ++level;
            start = next;
        }
    }
    if (result < 0)
    {
        return false;
    }
    SetAddedValue(result, name, value);
    InvalidateEvaluator();
    return true;
}

Bool Attributes::SetAttributeValue(const String& name, const String& value)
{
    const SInt32 found = FindFullName(name);
    if (found < 0)
    {
        return false;
    }
    AttributeEntry& entry = mEntries[found];
    if (entry.used)
    {
        entry.used = false;
        --mUsedCount;
    }
    if (entry.value.IsEqual(value))
    {
        return true;
    }
    entry.value = value;
    InvalidateEvaluator();
    return true;
}

UInt32 Attributes::GetNumberOfAttributes() const
{
    return static_cast<UInt32>(mEntries.GetCount());
}

const Attributes::AttributeEntry* Attributes::GetAncestor(UInt32 index, UInt32 level, const Char* signature) const
{
    const SInt32 position = static_cast<SInt32>(index);
    if (position >= 0 && position < mEntries.GetCount())
    {
        const AttributeEntry* entry = &mEntries[position];
        while (entry != nullptr && static_cast<UInt32>(entry->level) != level)
        {
            entry = level > static_cast<UInt32>(entry->level) || entry->parent < 0 ? nullptr : &mEntries[entry->parent];
        }
        if (entry != nullptr)
        {
            return entry;
        }
    }
    System::PrintError(signature, __LINE__, "Index out of range");
    return nullptr;
}

UInt32 Attributes::GetAttributeHash(UInt32 index, UInt32 level) const
{
    const AttributeEntry* entry = GetAncestor(index, level, __PRETTY_FUNCTION__);
    return entry != nullptr ? entry->name.GetHashValue() : 0;
}

const Char* Attributes::GetAttributeName(UInt32 index, UInt32 level) const
{
    const AttributeEntry* entry = GetAncestor(index, level, __PRETTY_FUNCTION__);
    return entry != nullptr ? entry->name.Begin() : nullptr;
}

const Char* Attributes::GetAttributeValue(UInt32 index, UInt32 level) const
{
    const AttributeEntry* entry = GetAncestor(index, level, __PRETTY_FUNCTION__);
    return entry != nullptr && entry->hasValue ? entry->value.Begin() : nullptr;
}

String Attributes::GetFullAttributeName(UInt32 index) const
{
    if (index >= GetNumberOfAttributes())
    {
        VESK_PRINT_ERROR("Index out of range");
        return String();
    }
    String name = mEntries[static_cast<SInt32>(index)].name;
    for (SInt32 parent = mEntries[static_cast<SInt32>(index)].parent; parent >= 0; parent = mEntries[parent].parent)
    {
        name = mEntries[parent].name + "." + name;
    }
    return name;
}

const Char* Attributes::GetFullAttributeValue(UInt32 index) const
{
    if (index >= GetNumberOfAttributes())
    {
        return nullptr;
    }
    const AttributeEntry& entry = mEntries[static_cast<SInt32>(index)];
    return entry.hasValue ? entry.value.Begin() : nullptr;
}

SInt32 Attributes::FindAttribute(const Char* name) const
{
    return name != nullptr ? FindChild(String(name), -1) : -1;
}

SInt32 Attributes::GetAttributeIndex(const Char* path) const
{
    if (path == nullptr)
    {
        return -1;
    }
    String rest(path);
    SInt32 parent = -1;
    for (;;)
    {
        const SInt32 dot = rest.FindChar('.', 0);
        const SInt32 found = FindChild(dot < 0 ? rest : rest.Left(dot), parent);
        if (found < 0 || dot < 0)
        {
            return found;
        }
        rest = rest.Mid(dot + 1);
        parent = found;
    }
}

SInt32 Attributes::GetAttributeParent(UInt32 index) const
{
    return index < GetNumberOfAttributes() ? mEntries[static_cast<SInt32>(index)].parent : -1;
}

UInt32 Attributes::GetAttributeLevel(UInt32 index) const
{
    return index < GetNumberOfAttributes() ? static_cast<UInt32>(mEntries[static_cast<SInt32>(index)].level) : 0;
}

Bool Attributes::IsAttributeUsed(UInt32 index) const
{
    return index < GetNumberOfAttributes() && mEntries[static_cast<SInt32>(index)].used;
}

Bool Attributes::HasAttributeValue(UInt32 index) const
{
    return index < GetNumberOfAttributes() && mEntries[static_cast<SInt32>(index)].hasValue;
}

UInt32 Attributes::GetNumberOfUnusedAttributes() const
{
    return static_cast<UInt32>(mEntries.GetCount() - mUsedCount);
}

Bool Attributes::GetUnusedAttributeNames(Array<String>& names) const
{
    if (mUsedCount == mEntries.GetCount())
    {
        return false;
    }
    for (SInt32 i = 0; i < mEntries.GetCount(); ++i)
    {
        if (!mEntries[i].used)
        {
            names.Add(mEntries[i].name);
        }
    }
    return true;
}

Bool Attributes::SetAllAttributesUsed()
{
    for (SInt32 i = 0; i < mEntries.GetCount(); ++i)
    {
        mEntries[i].used = true;
    }
    mUsedCount = mEntries.GetCount();
    return true;
}

void Attributes::MarkUsed(const AttributeEntry& entry) const
{
    if (!entry.used)
    {
        const_cast<AttributeEntry&>(entry).used = true;
        ++mUsedCount;
    }
}

template <typename Form>
Bool Attributes::ReadText(UInt32 index, const IAttributes* parameters, String& text, Form& form,
                          const Char* signature) const
{
    if (index >= GetNumberOfAttributes())
    {
        System::PrintError(signature, __LINE__, "Index out of range");
        return false;
    }
    const AttributeEntry& entry = mEntries[static_cast<SInt32>(index)];
    MarkUsed(entry);
    if (!entry.hasValue)
    {
        return false;
    }
    text = entry.value;
    return EvaluateParameters(parameters, text, form);
}

Bool Attributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, String& value, Result& report) const
{
    return ReadText(index, parameters, value, report, __PRETTY_FUNCTION__);
}

Bool Attributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, String& value, Bool& failed) const
{
    return ReadText(index, parameters, value, failed, __PRETTY_FUNCTION__);
}

namespace
{
class LookupScope
{
public:
    LookupScope() { ++tLookupDepth; }
    ~LookupScope() { --tLookupDepth; }
    LookupScope(const LookupScope&) = delete;
    LookupScope& operator=(const LookupScope&) = delete;
};

// The named getters read the set's own attribute first, then ask each parameter set in turn; a chain of sets that
// lead back to each other ends at kMaxLookupDepth.
template <class ReadOwn, class ReadSet>
Bool ReadThroughParameters(const Array<const IAttributes*>& sets, ReadOwn readOwn, ReadSet readSet)
{
    if (readOwn())
    {
        return true;
    }
    if (tLookupDepth >= kMaxLookupDepth)
    {
        return false;
    }
    const LookupScope scope;
    for (const IAttributes* set : sets)
    {
        if (readSet(*set))
        {
            return true;
        }
    }
    return false;
}
} // namespace

#define VESK_DEFINE_SINGLE(Name, ByIndex, Type, Form)                                                                  \
    Bool Attributes::Name(const Char* name, const IAttributes* parameters, Type& value, Form& report) const            \
    {                                                                                                                  \
        return ReadThroughParameters(                                                                                  \
            mParameters, [&] { return AttributesBase::Name(name, parameters, value, report); },                        \
            [&](const IAttributes& set) { return set.Name(name, parameters, value, report); });                        \
    }
#define VESK_DEFINE_LIST(Name, ByIndex, Type, Form)                                                                    \
    Bool Attributes::Name(const Char* name, const IAttributes* parameters, Array<Type>& values, Form& report,          \
                          Bool clear) const                                                                            \
    {                                                                                                                  \
        return ReadThroughParameters(                                                                                  \
            mParameters, [&] { return AttributesBase::Name(name, parameters, values, report, clear); },                \
            [&](const IAttributes& set) { return set.Name(name, parameters, values, report, clear); });                \
    }
VESK_ATTRIBUTE_SINGLE_GETTERS(VESK_DEFINE_SINGLE)
VESK_ATTRIBUTE_LIST_GETTERS(VESK_DEFINE_LIST)
#undef VESK_DEFINE_SINGLE
#undef VESK_DEFINE_LIST
} // namespace Vesk::Util
