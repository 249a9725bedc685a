// Vesk::Video::IConstantBuffer and IConstants: the renderer's constant buffer (class "ConstantBuffer"), a block of
// predefined or custom uniforms over data that its owner keeps, with the buffer's own copy of the bytes; and the set
// of constant buffers (class "Constants") that a draw item binds as a whole, each under a name: a predefined one by
// ConstantBufferItem (MATERIAL is known as "cbMaterial"), a custom one by a name of the renderer's constant-buffer
// registry.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/video/i_uniform.h"

namespace Vesk::Video
{
class IConstantBuffer;
class IObject;
class IProgram;

// One constant buffer of a constants object and the name it is known by.
struct ConstantBufferEntry
{
    IConstantBuffer* mBuffer = nullptr;
    // CUSTOM for a custom entry.
    IEnums::ConstantBufferItem mItem = IEnums::ConstantBufferItem::CUSTOM;
    UInt32 mNameId = 0;
};

class IConstantBuffer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: upload the buffer's items to the program.
    virtual Bool ApplyToProgram(IProgram* program, UInt32 nameId, const ConstantBufferEntry* entry) = 0;
    virtual Bool SetAccessMode(IEnums::BufferAccessMode mode) = 0;
    virtual IEnums::BufferAccessMode GetAccessMode() const = 0;
    // Room for capacity bytes; not owned. A new pointer marks the data changed, a new capacity also asks for a
    // re-created buffer.
    virtual Bool SetData(const void* data, UInt32 capacity) = 0;
    virtual Bool SetMutableData(void* data, UInt32 capacity) = 0;
    // The bytes in use.
    virtual Bool SetSize(UInt32 size) = 0;
    virtual Bool InvalidateRange(UInt32 firstByte, UInt32 count) = 0;
    // Marks the whole range changed.
    virtual Bool Invalidate() = 0;
    virtual const void* GetData() const = 0;
    virtual void* GetMutableData() const = 0;
    // The buffer's own copy of the bytes, made by Init and each Update.
    virtual UInt8* GetStore() = 0;
    virtual const UInt8* GetStore() const = 0;
    virtual UInt32 GetCapacity() const = 0;
    virtual UInt32 GetSize() const = 0;
    virtual Bool IsDataChanged() const = 0;

    // The items, the back end's: an add places a uniform of the type at the byte offset, advances the offset past it
    // and answers the item's index, or -1.
    virtual SInt32 AddCustomItem(const String& name, IEnums::UniformType type, UInt32& byteOffset) = 0;
    virtual SInt32 AddCustomItem(UInt32 nameId, IEnums::UniformType type, UInt32& byteOffset) = 0;
    virtual SInt32 AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset) = 0;
    virtual Bool RemoveAllItems() = 0;
    // -1 when absent.
    virtual SInt32 GetCustomItemIndex(const String& name) = 0;
    virtual SInt32 GetCustomItemIndex(UInt32 nameId) const = 0;
    virtual SInt32 GetPredefinedItemIndex(IEnums::UniformItem item) const = 0;
    virtual UInt32 GetNumberOfItems() const = 0;
    // Type, item, custom index and byte offset of each item make the buffer's layout signature.
    virtual IEnums::UniformType GetItemType(UInt32 index) const = 0;
    virtual IEnums::UniformItem GetItemUniformItem(UInt32 index) const = 0;
    virtual SInt32 GetItemCustomIndex(UInt32 index) const = 0;
    virtual SInt32 GetItemByteOffset(UInt32 index) const = 0;
    virtual IUniform* GetItem(UInt32 index) const = 0;
    // The typed interface of an item when its type matches, else null.
#define VESK_VIDEO_DECLARE_TYPED_ITEM_GETTER(Name, Component, Type, Count)                                             \
    virtual I##Name##Uniform* Get##Name##Item(UInt32 index) const = 0;
    VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_DECLARE_TYPED_ITEM_GETTER)
#undef VESK_VIDEO_DECLARE_TYPED_ITEM_GETTER
    // Whether the other buffer holds the same values, so a program need not upload them again.
    virtual Bool IsCompatible(IConstantBuffer* other) = 0;
    // The layout signature while initialised, else 0.
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IConstantBuffer() = default;
};

class IConstants
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Make the constants current in the render state cache, and leave them.
    virtual Bool Enable() = 0;
    virtual Bool Disable() = 0;
    // Each buffer's ApplyToProgram in order; false at the first failure.
    virtual Bool ApplyToProgram(IProgram* program) = 0;
    // The buffer's index; -1 when the name (or its id) is taken.
    virtual SInt32 AddCustomConstantBuffer(const String& name, IConstantBuffer* buffer) = 0;
    virtual SInt32 AddCustomConstantBuffer(UInt32 nameId, IConstantBuffer* buffer) = 0;
    // Under the item's name and its second name; -1 when one of them is taken.
    virtual SInt32 AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IConstantBuffer* buffer) = 0;
    // As the DEFAULT item.
    virtual SInt32 AddConstantBuffer(IConstantBuffer* buffer) = 0;
    virtual Bool RemoveAllConstantBuffers() = 0;
    // -1 when absent.
    virtual SInt32 GetConstantBufferIndex(const String& name) = 0;
    virtual SInt32 GetConstantBufferIndex(UInt32 nameId) const = 0;
    virtual SInt32 GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem item) const = 0;
    virtual UInt32 GetNumberOfConstantBuffers() const = 0;
    // Past the end: CUSTOM, 0 and null.
    virtual IEnums::ConstantBufferItem GetConstantBufferItem(UInt32 index) const = 0;
    virtual UInt32 GetConstantBufferNameId(UInt32 index) const = 0;
    virtual IConstantBuffer* GetConstantBuffer(UInt32 index) const = 0;
    // The same number of buffers, each compatible with the other's buffer at its index.
    virtual Bool IsCompatible(IConstants* other) = 0;
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IConstants() = default;
};
} // namespace Vesk::Video
