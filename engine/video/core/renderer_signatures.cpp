// Layout signatures and name registries. Everything here runs under the renderer's mutex, so objects may use it
// from the loader thread while the render thread draws.

#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"
#include "engine/video/core/renderer.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"

namespace Vesk::Video
{
namespace
{
void AppendNumber(String& text, UInt32 value)
{
    text.Append(Util::UInt32ToString(value));
}

void GetItemValues(const IConstantBuffer* buffer, UInt32 i, UInt32 (&values)[4])
{
    values[0] = static_cast<UInt32>(buffer->GetItemType(i));
    values[1] = static_cast<UInt32>(buffer->GetItemUniformItem(i));
    values[2] = static_cast<UInt32>(buffer->GetItemCustomIndex(i));
    values[3] = static_cast<UInt32>(buffer->GetItemByteOffset(i));
}

void GetItemValues(const IVertexBuffer* buffer, UInt32 i, UInt32 (&values)[4])
{
    values[0] = static_cast<UInt32>(buffer->GetAttributeType(i));
    values[1] = static_cast<UInt32>(buffer->GetAttributeItem(i));
    values[2] = static_cast<UInt32>(buffer->GetAttributeCustomIndex(i));
    values[3] = buffer->GetAttributeByteOffset(i);
}

// "<count>:", then the four values of each item (type, item, custom index as unsigned, byte offset), separated by
// "," and ended by ":".
template <class Source> String ItemsText(const Source* source, UInt32 count)
{
    String text;
    AppendNumber(text, count);
    text += ':';
    for (UInt32 i = 0; i < count; ++i)
    {
        UInt32 values[4];
        GetItemValues(source, i, values);
        for (UInt32 k = 0; k < 4; ++k)
        {
            AppendNumber(text, values[k]);
            text += k < 3 ? ',' : ':';
        }
    }
    return text;
}

// The signature id of each buffer (0 for none), each ended by ":".
template <class BufferAt> void AppendIds(String& text, UInt32 count, BufferAt bufferAt)
{
    for (UInt32 i = 0; i < count; ++i)
    {
        const auto* buffer = bufferAt(i);
        AppendNumber(text, buffer == nullptr ? 0 : buffer->GetSignatureId());
        text += ':';
    }
}
} // namespace

UInt32 Renderer::GetNameId(NameRegistry registry, const String& name)
{
    mMutex.Lock();
    const SInt32 id = mNames[registry].FindOrAdd(name);
    mMutex.Unlock();
    return static_cast<UInt32>(id);
}

String Renderer::GetName(NameRegistry registry, UInt32 id) const
{
    mMutex.Lock();
    const KeyIndex<String>& names = mNames[registry];
    String name = id < static_cast<UInt32>(names.GetCount()) ? names.GetKey(static_cast<SInt32>(id)) : String();
    mMutex.Unlock();
    return name;
}

UInt32 Renderer::GetFirstNameId(const String& name)
{
    return GetNameId(FIRST_NAMES, name);
}

UInt32 Renderer::GetSecondNameId(const String& name)
{
    return GetNameId(SECOND_NAMES, name);
}

UInt32 Renderer::GetConstantBufferNameId(const String& name)
{
    return GetNameId(CONSTANT_BUFFER_NAMES, name);
}

UInt32 Renderer::GetUniformNameId(const String& name)
{
    return GetNameId(UNIFORM_NAMES, name);
}

UInt32 Renderer::GetAttributeNameId(const String& name)
{
    return GetNameId(ATTRIBUTE_NAMES, name);
}

String Renderer::GetFirstName(UInt32 id) const
{
    return GetName(FIRST_NAMES, id);
}

String Renderer::GetSecondName(UInt32 id) const
{
    return GetName(SECOND_NAMES, id);
}

String Renderer::GetConstantBufferName(UInt32 id) const
{
    return GetName(CONSTANT_BUFFER_NAMES, id);
}

String Renderer::GetUniformName(UInt32 id) const
{
    return GetName(UNIFORM_NAMES, id);
}

String Renderer::GetAttributeName(UInt32 id) const
{
    return GetName(ATTRIBUTE_NAMES, id);
}

UInt32 Renderer::AcquireSignature(const String& text, SignaturesByText& byText, SignaturesById& byId)
{
    mMutex.Lock();
    Signature* signature = nullptr;
    if (Signature** found = byText.FindValue(text))
    {
        signature = *found;
    }
    else
    {
        signature = new Signature{text, mNextSignatureId++, 0};
        byText.Add(text, signature);
        byId.Add(signature->mId, signature);
    }
    ++signature->mReferences;
    const UInt32 id = signature->mId;
    mMutex.Unlock();
    return id;
}

Bool Renderer::ReleaseSignature(UInt32 id, SignaturesByText& byText, SignaturesById& byId)
{
    mMutex.Lock();
    if (id == 0)
    {
        mMutex.Unlock();
        return true;
    }
    const SInt32 index = byId.Find(id);
    if (index < 0)
    {
        VESK_PRINT_ERROR("Cannot find ID %d", static_cast<SInt32>(id));
        mMutex.Unlock();
        return false;
    }
    Signature* signature = byId.GetValue(index);
    if (--signature->mReferences <= 0)
    {
        const SInt32 textIndex = byText.Find(signature->mText);
        if (textIndex < 0)
        {
            VESK_PRINT_ERROR("Cannot find string %s", signature->mText.Begin());
        }
        else
        {
            byText.Remove(textIndex);
        }
        delete signature;
        byId.Remove(index);
    }
    mMutex.Unlock();
    return true;
}

UInt32 Renderer::Acquire(SignatureKind kind, const String& text)
{
    return AcquireSignature(text, mSignatures[kind].mByText, mSignatures[kind].mById);
}

Bool Renderer::Release(SignatureKind kind, UInt32 id)
{
    return ReleaseSignature(id, mSignatures[kind].mByText, mSignatures[kind].mById);
}

UInt32 Renderer::AcquireConstantBufferSignature(IConstantBuffer* constantBuffer)
{
    return Acquire(CONSTANT_BUFFER_SIGNATURES, ItemsText(constantBuffer, constantBuffer->GetNumberOfItems()));
}

Bool Renderer::ReleaseConstantBufferSignature(IConstantBuffer* constantBuffer)
{
    return Release(CONSTANT_BUFFER_SIGNATURES, constantBuffer->GetSignatureId());
}

UInt32 Renderer::AcquireConstantsSignature(IConstants* constants)
{
    String text;
    const UInt32 count = constants->GetNumberOfConstantBuffers();
    AppendNumber(text, count);
    text += ':';
    AppendIds(text, count, [&](UInt32 i) { return constants->GetConstantBuffer(i); });
    return Acquire(CONSTANTS_SIGNATURES, text);
}

Bool Renderer::ReleaseConstantsSignature(IConstants* constants)
{
    return Release(CONSTANTS_SIGNATURES, constants->GetSignatureId());
}

UInt32 Renderer::AcquireIndexBufferSignature(IIndexBuffer* indexBuffer)
{
    String text;
    AppendNumber(text, static_cast<UInt32>(indexBuffer->GetIndexType()));
    text += ',';
    AppendNumber(text, static_cast<UInt32>(indexBuffer->GetPrimitiveType()));
    text += ':';
    return Acquire(INDEX_BUFFER_SIGNATURES, text);
}

Bool Renderer::ReleaseIndexBufferSignature(IIndexBuffer* indexBuffer)
{
    return Release(INDEX_BUFFER_SIGNATURES, indexBuffer->GetSignatureId());
}

UInt32 Renderer::AcquireIndicesSignature(IIndices* indices)
{
    String text;
    const UInt32 count = indices->GetNumberOfIndexBuffers();
    AppendNumber(text, count);
    text += ':';
    // Only the first buffer counts.
    AppendIds(text, count > 0 ? 1 : 0, [&](UInt32 i) { return indices->GetIndexBuffer(i); });
    return Acquire(INDICES_SIGNATURES, text);
}

Bool Renderer::ReleaseIndicesSignature(IIndices* indices)
{
    return Release(INDICES_SIGNATURES, indices->GetSignatureId());
}

UInt32 Renderer::AcquireVertexBufferSignature(IVertexBuffer* vertexBuffer)
{
    return Acquire(VERTEX_BUFFER_SIGNATURES, ItemsText(vertexBuffer, vertexBuffer->GetNumberOfAttributes()));
}

Bool Renderer::ReleaseVertexBufferSignature(IVertexBuffer* vertexBuffer)
{
    return Release(VERTEX_BUFFER_SIGNATURES, vertexBuffer->GetSignatureId());
}

UInt32 Renderer::AcquireVerticesSignature(IVertices* vertices)
{
    String text;
    const UInt32 count = vertices->GetNumberOfVertexBuffers();
    AppendNumber(text, count);
    text += ',';
    AppendNumber(text, static_cast<UInt32>(vertices->GetPrimitiveType()));
    text += ':';
    AppendIds(text, count, [&](UInt32 i) { return vertices->GetVertexBuffer(i); });
    return Acquire(VERTICES_SIGNATURES, text);
}

Bool Renderer::ReleaseVerticesSignature(IVertices* vertices)
{
    return Release(VERTICES_SIGNATURES, vertices->GetSignatureId());
}
} // namespace Vesk::Video
