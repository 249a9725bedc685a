// Layout signatures and name registries. Everything here runs under the renderer's mutex, so objects may use it
// from the loader thread while the render thread draws.

#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"
#include "engine/video/core/renderer.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

namespace Vesk::Video
{
namespace
{
void AppendNumber(String& text, UInt32 value)
{
    text.Append(Util::UInt32ToString(value));
}

// The four values of one item, separated by "," and ended by ":".
void AppendItem(String& text, UInt32 type, UInt32 item, SInt32 customIndex, UInt32 byteOffset)
{
    AppendNumber(text, type);
    text += ',';
    AppendNumber(text, item);
    text += ',';
    AppendNumber(text, static_cast<UInt32>(customIndex));
    text += ',';
    AppendNumber(text, byteOffset);
    text += ':';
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
    String text;
    const UInt32 count = constantBuffer->GetNumberOfItems();
    AppendNumber(text, count);
    text += ':';
    for (UInt32 i = 0; i < count; ++i)
    {
        AppendItem(text, static_cast<UInt32>(constantBuffer->GetItemType(i)),
                   static_cast<UInt32>(constantBuffer->GetItemUniformItem(i)), constantBuffer->GetItemCustomIndex(i),
                   static_cast<UInt32>(constantBuffer->GetItemByteOffset(i)));
    }
    return Acquire(CONSTANT_BUFFER_SIGNATURES, text);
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
    for (UInt32 i = 0; i < count; ++i)
    {
        const IConstantBuffer* buffer = constants->GetConstantBuffer(i);
        AppendNumber(text, buffer == nullptr ? 0 : buffer->GetSignatureId());
        text += ':';
    }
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
    if (count > 0)
    {
        const IIndexBuffer* buffer = indices->GetIndexBuffer(0);
        AppendNumber(text, buffer == nullptr ? 0 : buffer->GetSignatureId());
        text += ':';
    }
    return Acquire(INDICES_SIGNATURES, text);
}

Bool Renderer::ReleaseIndicesSignature(IIndices* indices)
{
    return Release(INDICES_SIGNATURES, indices->GetSignatureId());
}

UInt32 Renderer::AcquireVertexBufferSignature(IVertexBuffer* vertexBuffer)
{
    String text;
    const UInt32 count = vertexBuffer->GetNumberOfAttributes();
    AppendNumber(text, count);
    text += ':';
    for (UInt32 i = 0; i < count; ++i)
    {
        AppendItem(text, static_cast<UInt32>(vertexBuffer->GetAttributeType(i)),
                   static_cast<UInt32>(vertexBuffer->GetAttributeItem(i)), vertexBuffer->GetAttributeCustomIndex(i),
                   static_cast<UInt32>(vertexBuffer->GetAttributeByteOffset(i)));
    }
    return Acquire(VERTEX_BUFFER_SIGNATURES, text);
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
    for (UInt32 i = 0; i < count; ++i)
    {
        const IVertexBuffer* buffer = vertices->GetVertexBuffer(i);
        AppendNumber(text, buffer == nullptr ? 0 : buffer->GetSignatureId());
        text += ':';
    }
    return Acquire(VERTICES_SIGNATURES, text);
}

Bool Renderer::ReleaseVerticesSignature(IVertices* vertices)
{
    return Release(VERTICES_SIGNATURES, vertices->GetSignatureId());
}
} // namespace Vesk::Video
