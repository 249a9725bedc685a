#include "engine/reflection/graph_class_tree.h"

#include "engine/base/array.h"
#include "engine/base/error_output.h"
#include "engine/base/map.h"
#include "engine/reflection/attribute_info_table.h"
#include "engine/reflection/graph_class_data.h"
#include "engine/reflection/graph_class_property_tables.h"

#include <memory>
#include <optional>

namespace Vesk::Graph
{
namespace
{
// The class names without the leading "Vesk::Graph::", by id.
#define VESK_GRAPH_CLASS_NAME(name) #name,
const Char* const kShortNames[] = {VESK_GRAPH_NODE_CLASSES(VESK_GRAPH_CLASS_NAME) "TextGeometry::OutlineTexture",
                                   VESK_GRAPH_CONTROLLER_CLASSES(VESK_GRAPH_CLASS_NAME)};
#undef VESK_GRAPH_CLASS_NAME
static_assert(std::size(kShortNames) == kNumberOfClasses);

constexpr const Char kGraphNamespace[] = "Vesk::Graph::";

Bool IsValid(ClassId id)
{
    return ToIndex(id) < kNumberOfClasses;
}

class Catalogue
{
public:
    static const Catalogue& Get() { return GetForBinding(); }
    // Binding is the one change after construction; it goes through the record's atomic create function.
    static Catalogue& GetForBinding()
    {
        static Catalogue catalogue;
        return catalogue;
    }

    const ClassRow* mRows[kNumberOfClasses] = {};
    Array<AttributeInfo> mEntries[kNumberOfClasses];
    std::unique_ptr<AttributeInfoTable> mTables[kNumberOfClasses];
    std::optional<NodeClassInfo> mNodeRecords[kNumberOfClasses];
    std::optional<ControllerClassInfo> mControllerRecords[kNumberOfClasses];
    Map<String, ClassId> mNames;

private:
    Catalogue()
    {
        for (const ClassRow& row : ClassData::GetClassRows())
        {
            mRows[ToIndex(row.mId)] = &row;
        }
        for (auto family :
             {ClassData::GetStructuralAttributes, ClassData::GetStateAttributes, ClassData::GetGeometryAttributes,
              ClassData::GetTextureAttributes, ClassData::GetShadingAttributes, ClassData::GetCameraAttributes,
              ClassData::GetAnimationAttributes, ClassData::GetPhysicsAudioAttributes})
        {
            for (const ClassData::ClassAttributes& attributes : family())
            {
                BuildTable(attributes);
            }
        }
        for (UInt32 i = 0; i < kNumberOfClasses; ++i)
        {
            BuildRecord(static_cast<ClassId>(i));
        }
        for (UInt32 i = 0; i < kNumberOfClasses; ++i)
        {
            if (static_cast<ClassId>(i) != ClassId::TextGeometryOutlineTexture)
            {
                AddNameForms(static_cast<ClassId>(i));
            }
        }
    }

    void BuildTable(const ClassData::ClassAttributes& attributes)
    {
        Array<AttributeInfo>& entries = mEntries[ToIndex(attributes.mId)];
        const SInt32 count = static_cast<SInt32>(attributes.mRows.size());
        entries.Reserve(count + 1);
        for (SInt32 id = 0; id < count; ++id)
        {
            const ClassData::AttributeRow& row = attributes.mRows[id];
            entries.Add(
                AttributeInfo{id, String(row.mName), row.mProperty, row.mMask, row.mAllComponents, row.mElement});
        }
        entries.Add(AttributeInfo{count, String(), 0, 0, 0, 0});
        mTables[ToIndex(attributes.mId)] = std::make_unique<AttributeInfoTable>(entries.GetItems(), count + 1);
    }

    void BuildRecord(ClassId id)
    {
        const UInt32 i = ToIndex(id);
        if (mNodeRecords[i] || mControllerRecords[i])
        {
            return;
        }
        const ClassId base = mRows[i]->mBase;
        if (base != ClassId::Count)
        {
            BuildRecord(base);
        }
        String name(kGraphNamespace);
        name.Append(kShortNames[i], static_cast<SInt32>(std::char_traits<Char>::length(kShortNames[i])));
        const PropertyInfoTable* propertyTable = GetClassPropertyInfoTable(id);
        const AttributeInfoTable* attributeTable = mTables[i].get();
        if (IsControllerClass(id))
        {
            const ControllerClassInfo* baseRecord =
                base == ClassId::Count ? nullptr : &*mControllerRecords[ToIndex(base)];
            mControllerRecords[i].emplace(name, nullptr, baseRecord, propertyTable, attributeTable);
        }
        else
        {
            const NodeClassInfo* baseRecord = base == ClassId::Count ? nullptr : &*mNodeRecords[ToIndex(base)];
            mNodeRecords[i].emplace(name, nullptr, baseRecord, propertyTable, attributeTable);
        }
    }

    // The full name and each shorter form after a "::".
    void AddNameForms(ClassId id)
    {
        String name(kGraphNamespace);
        name.Append(kShortNames[ToIndex(id)],
                    static_cast<SInt32>(std::char_traits<Char>::length(kShortNames[ToIndex(id)])));
        for (;;)
        {
            mNames.Add(name, id);
            const SInt32 separator = name.Find("::", 2);
            if (separator < 0)
            {
                break;
            }
            name = name.Mid(separator + 2);
        }
    }
};

template <class Info, class Function>
Bool Bind(ClassId id, std::optional<Info>* records, Function createFunction, Bool rightKind)
{
    if (!IsValid(id) || !rightKind)
    {
        VESK_PRINT_ERROR("Class id %u is no class of this kind", ToIndex(id));
        return false;
    }
    Catalogue& catalogue = Catalogue::GetForBinding();
    const UInt32 i = ToIndex(id);
    Info& record = *records[i];
    if (catalogue.mRows[i]->mAbstract)
    {
        VESK_PRINT_ERROR("Class '%s' is abstract", record.GetClassName().Begin());
        return false;
    }
    if (!record.BindCreateFunction(createFunction))
    {
        VESK_PRINT_ERROR("Class '%s' cannot take this create function", record.GetClassName().Begin());
        return false;
    }
    return true;
}
} // namespace

const ClassRow* ClassTree::GetClassRow(ClassId id)
{
    return IsValid(id) ? Catalogue::Get().mRows[ToIndex(id)] : nullptr;
}

const NodeClassInfo* ClassTree::GetNodeClassInfo(ClassId id)
{
    return IsNodeClass(id) ? &*Catalogue::Get().mNodeRecords[ToIndex(id)] : nullptr;
}

const ControllerClassInfo* ClassTree::GetControllerClassInfo(ClassId id)
{
    return IsControllerClass(id) ? &*Catalogue::Get().mControllerRecords[ToIndex(id)] : nullptr;
}

const AttributeInfoTable* ClassTree::GetAttributeInfoTable(ClassId id)
{
    return IsValid(id) ? Catalogue::Get().mTables[ToIndex(id)].get() : nullptr;
}

const NodeClassInfo* ClassTree::GetRegisteredNodeClassInfo(UInt32 index)
{
    return index < kNumberOfNodeClasses ? GetNodeClassInfo(static_cast<ClassId>(index)) : nullptr;
}

const ControllerClassInfo* ClassTree::GetRegisteredControllerClassInfo(UInt32 index)
{
    return index < kNumberOfControllerClasses
               ? GetControllerClassInfo(static_cast<ClassId>(kFirstControllerClass + index))
               : nullptr;
}

ClassId ClassTree::FindClassId(const String& name)
{
    const ClassId* id = Catalogue::Get().mNames.FindValue(name);
    return id == nullptr ? ClassId::Count : *id;
}

const NodeClassInfo* ClassTree::FindNodeClassInfo(const String& name)
{
    return GetNodeClassInfo(FindClassId(name));
}

const ControllerClassInfo* ClassTree::FindControllerClassInfo(const String& name)
{
    return GetControllerClassInfo(FindClassId(name));
}

const ControllerClassInfo& ClassTree::GetDefaultControllerClassInfo(ClassId nodeClass)
{
    for (const ClassRow* row = GetClassRow(nodeClass); row != nullptr; row = GetClassRow(row->mBase))
    {
        if (row->mId == ClassId::ConstantBufferParameter)
        {
            return *GetControllerClassInfo(ClassId::WaveUniformTimeController);
        }
    }
    return *GetControllerClassInfo(ClassId::AnimationTimeController);
}

Bool ClassTree::BindCreateFunction(ClassId id, NodeCreateFunction createFunction)
{
    return Bind(id, Catalogue::GetForBinding().mNodeRecords, createFunction, IsNodeClass(id));
}

Bool ClassTree::BindCreateFunction(ClassId id, ControllerCreateFunction createFunction)
{
    return Bind(id, Catalogue::GetForBinding().mControllerRecords, createFunction, IsControllerClass(id));
}
} // namespace Vesk::Graph
