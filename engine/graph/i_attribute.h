// Vesk::Graph::IAttribute and the typed vertex attribute interfaces: one per-vertex input of a geometry (position,
// normal, colour, texture coordinates, bone data or a custom value), stored interleaved in the geometry's vertex
// data. An attribute owns no storage: every access asks its container for the current vertex data, so the data may
// move without the attributes knowing. Normalised integer types share the typed interface of the plain type with the
// same component kind and count.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/string.h"

namespace Vesk::Graph
{
// What an attribute needs of the geometry that holds the vertex data: its writable data (null while it has none;
// asking may count as a change of the vertices) and the bytes from one vertex to the next.
class IVertexBufferView
{
public:
    virtual void* GetVertexData() = 0;
    virtual UInt32 GetVertexStride() const = 0;
    virtual ~IVertexBufferView() = default;
};

class IAttribute
{
public:
    virtual SInt32 GetIndex() const = 0;
    virtual const String& GetName() const = 0;
    virtual SInt32 GetItem() const = 0;
    virtual SInt32 GetType() const = 0;
    virtual Bool IsNormalized() const = 0;
    virtual SInt32 GetByteOffset() const = 0;
    virtual ~IAttribute() = default;
};

// The typed view of an attribute whose components are N values of T at each vertex.
template <class T, UInt32 N> class ITypedAttribute
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IAttribute, Attribute);
    // The vertex's components; the container must hold vertex data.
    virtual const T* GetValues(UInt32 vertex) const = 0;
    virtual T* GetValues(UInt32 vertex) = 0;
    virtual ~ITypedAttribute() = default;
};

using IFloatAttribute = ITypedAttribute<float, 1>;
using IFloatVector2Attribute = ITypedAttribute<float, 2>;
using IFloatVector3Attribute = ITypedAttribute<float, 3>;
using IFloatVector4Attribute = ITypedAttribute<float, 4>;
using IUInt8Attribute = ITypedAttribute<unsigned char, 1>;
using IUInt8Vector2Attribute = ITypedAttribute<unsigned char, 2>;
using IUInt8Vector3Attribute = ITypedAttribute<unsigned char, 3>;
using IUInt8Vector4Attribute = ITypedAttribute<unsigned char, 4>;
using ISInt8Attribute = ITypedAttribute<signed char, 1>;
using ISInt8Vector2Attribute = ITypedAttribute<signed char, 2>;
using ISInt8Vector3Attribute = ITypedAttribute<signed char, 3>;
using ISInt8Vector4Attribute = ITypedAttribute<signed char, 4>;
using IUInt16Attribute = ITypedAttribute<unsigned short, 1>;
using IUInt16Vector2Attribute = ITypedAttribute<unsigned short, 2>;
using IUInt16Vector3Attribute = ITypedAttribute<unsigned short, 3>;
using IUInt16Vector4Attribute = ITypedAttribute<unsigned short, 4>;
using ISInt16Attribute = ITypedAttribute<short, 1>;
using ISInt16Vector2Attribute = ITypedAttribute<short, 2>;
using ISInt16Vector3Attribute = ITypedAttribute<short, 3>;
using ISInt16Vector4Attribute = ITypedAttribute<short, 4>;
} // namespace Vesk::Graph
