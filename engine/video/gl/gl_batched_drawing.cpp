#include "engine/video/gl/gl_batched_drawing.h"

#include "engine/base/enum_sizes.h"
#include "engine/video/core/attribute.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
// Uploads count bytes into the buffer, making it again when it is too small or more than twice too large.
void Upload(GLenum target, GLuint& buffer, UInt32& size, const void* data, UInt32 needed)
{
    if (buffer != 0 && (size < needed || needed < size / 2))
    {
        glDeleteBuffers(1, &buffer);
        buffer = 0;
        size = 0;
    }
    if (needed == 0)
    {
        return;
    }
    if (buffer != 0)
    {
        glBindBuffer(target, buffer);
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(needed), data);
    }
    else
    {
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(needed), data, GL_STATIC_DRAW);
        size = needed;
    }
}
} // namespace

Bool BatchedVertices::Reset()
{
    return RemoveAllVertexBuffers();
}

Bool BatchedIndices::Reset()
{
    return RemoveAllIndexBuffers();
}

// ---- vertex buffer

BatchedVertexBuffer::~BatchedVertexBuffer() = default;

Bool BatchedVertexBuffer::DeInit()
{
    if (mBuffer != 0)
    {
        auto* state = static_cast<State*>(GetState());
        if (state != nullptr && state->mArrayBuffer == mBuffer)
        {
            state->mArrayBuffer = 0;
        }
        glDeleteBuffers(1, &mBuffer);
        mBuffer = 0;
    }
    mBufferSize = 0;
    mData = nullptr;
    mCount = 0;
    return VertexBuffer::DeInit();
}

IAttribute* BatchedVertexBuffer::GetAttribute(UInt32 index) const
{
    return index < mLayout.size() ? mLayout[index] : nullptr;
}

IEnums::AttributeType BatchedVertexBuffer::GetAttributeType(UInt32 index) const
{
    return index < mLayout.size() ? mLayout[index]->GetType() : IEnums::AttributeType::UNDEFINED;
}

IEnums::AttributeItem BatchedVertexBuffer::GetAttributeItem(UInt32 index) const
{
    return index < mItems.size() ? mItems[index] : IEnums::AttributeItem::CUSTOM;
}

SInt32 BatchedVertexBuffer::GetAttributeCustomIndex(UInt32 index) const
{
    return index < mLayout.size() ? mLayout[index]->GetCustomIndex() : -1;
}

UInt32 BatchedVertexBuffer::GetAttributeByteOffset(UInt32 index) const
{
    return index < mLayout.size() ? mLayout[index]->GetByteOffset() : 0;
}

Bool BatchedVertexBuffer::ResetLayout()
{
    mLayout.clear();
    mItems.clear();
    mVertexSize = 0;
    return true;
}

Bool BatchedVertexBuffer::CopyLayout(const IVertexBuffer* source)
{
    mLayout.clear();
    mItems.clear();
    for (UInt32 i = 0; i < source->GetNumberOfAttributes(); ++i)
    {
        mLayout.push_back(static_cast<Attribute*>(source->GetAttribute(i)));
        mItems.push_back(source->GetAttributeItem(i));
    }
    mVertexSize = source->GetVertexStride();
    return true;
}

Bool BatchedVertexBuffer::SetBatchedData(const void* data, UInt32 count)
{
    mData = data;
    mCount = count;
    if (HasClientSideArrays(GetRenderer()))
    {
        return true;
    }
    Upload(GL_ARRAY_BUFFER, mBuffer, mBufferSize, data, count * mVertexSize);
    if (auto* state = static_cast<State*>(GetState()))
    {
        state->mArrayBuffer = mBuffer;
    }
    return true;
}

Bool BatchedVertexBuffer::Enable(UInt32)
{
    EnableVertexAttributes(*static_cast<State*>(GetState()), mBuffer, mData, mLayout.data(),
                           static_cast<UInt32>(mLayout.size()), mVertexSize);
    return true;
}

// ---- index buffer

BatchedIndexBuffer::~BatchedIndexBuffer() = default;

Bool BatchedIndexBuffer::DeInit()
{
    if (mBuffer != 0)
    {
        auto* state = static_cast<State*>(GetState());
        if (state != nullptr && state->mElementArrayBuffer == mBuffer)
        {
            state->mElementArrayBuffer = 0;
        }
        glDeleteBuffers(1, &mBuffer);
        mBuffer = 0;
    }
    mBufferSize = 0;
    mData = nullptr;
    mCount = 0;
    return IndexBuffer::DeInit();
}

Bool BatchedIndexBuffer::SetBatchedData(const void* data, UInt32 count)
{
    mData = data;
    mCount = count;
    if (HasClientSideArrays(GetRenderer()))
    {
        return true;
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, mBuffer, mBufferSize, data, count * IEnums::GetIndexTypeByteSize(GetIndexType()));
    if (auto* state = static_cast<State*>(GetState()))
    {
        state->mElementArrayBuffer = mBuffer;
    }
    return true;
}

Bool BatchedIndexBuffer::Draw()
{
    if (mCount == 0 || (mData == nullptr && mBuffer == 0))
    {
        return true;
    }
    GLenum mode = 0;
    if (!GetGlPrimitiveMode(GetPrimitiveType(), mode))
    {
        return false;
    }
    const IEnums::IndexType indexType = GetIndexType();
    const GLenum type = indexType == IEnums::IndexType::UINT8    ? GL_UNSIGNED_BYTE
                        : indexType == IEnums::IndexType::UINT32 ? GL_UNSIGNED_INT
                                                                 : GL_UNSIGNED_SHORT;
    auto* state = static_cast<State*>(GetState());
    state->BindElementArrayBuffer(mBuffer);
    glDrawElements(mode, static_cast<GLsizei>(mCount), type, mBuffer != 0 ? nullptr : mData);
    return true;
}
} // namespace Vesk::Video::GlEs20
