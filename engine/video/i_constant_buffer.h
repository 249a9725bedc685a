// Vesk::Video::IConstantBuffer and IConstants: the renderer's constant buffer (class "ConstantBuffer"), a block of
// named or predefined uniforms over data that its owner keeps, and the set of constant buffers (class "Constants")
// that a draw binds as a whole.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interfaces when it lands.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"

namespace Vesk::Video
{
class IObject;

class IConstantBuffer
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    // Keeps the pointer (the data stays the caller's) and marks the data, and a changed capacity, as changed.
    virtual Bool SetMutableData(void* data, UInt32 capacity) = 0;
    // The bytes in use.
    virtual Bool SetSize(UInt32 size) = 0;
    // Marks the whole range changed.
    virtual Bool Invalidate() = 0;
    // Adds a uniform at the offset and advances the offset; the item's index, or -1.
    virtual SInt32 AddCustomItem(const String& name, IEnums::UniformType type, UInt32& byteOffset) = 0;
    virtual SInt32 AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset) = 0;
    virtual Bool RemoveAllItems() = 0;
    // The items as the layout signature describes them, and the signature id held while initialised.
    virtual UInt32 GetNumberOfItems() const = 0;
    virtual IEnums::UniformType GetItemType(UInt32 index) const = 0;
    virtual IEnums::UniformItem GetItemUniformItem(UInt32 index) const = 0;
    virtual SInt32 GetItemCustomIndex(UInt32 index) const = 0;
    virtual SInt32 GetItemByteOffset(UInt32 index) const = 0;
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IConstantBuffer() = default;
};

class IConstants
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    // The buffer's index; -1 when the name is taken.
    virtual SInt32 AddCustomConstantBuffer(const String& name, IConstantBuffer* buffer) = 0;
    // The buffer's index; -1 when the item is taken.
    virtual SInt32 AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IConstantBuffer* buffer) = 0;
    // The buffers as the layout signature describes them, and the signature id held while initialised.
    virtual UInt32 GetNumberOfConstantBuffers() const = 0;
    virtual IConstantBuffer* GetConstantBuffer(UInt32 index) const = 0;
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IConstants() = default;
};
} // namespace Vesk::Video
