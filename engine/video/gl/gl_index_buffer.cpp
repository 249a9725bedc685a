#include "engine/video/gl/gl_index_buffer.h"

#include "engine/base/c_runtime.h"
#include "engine/base/method_call.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/gl_vertex_buffer.h"

#include <algorithm>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
Bool GetGlIndexType(IEnums::IndexType type, GLenum& glType)
{
    switch (type)
    {
    case IEnums::IndexType::UINT8:
        glType = GL_UNSIGNED_BYTE;
        return true;
    case IEnums::IndexType::UINT16:
        glType = GL_UNSIGNED_SHORT;
        return true;
    case IEnums::IndexType::UINT32:
        glType = GL_UNSIGNED_INT;
        return true;
    default:
        return false;
    }
}
} // namespace

IndexBuffer::IndexBuffer(IRenderer* renderer) : Video::IndexBuffer(renderer) {}

IndexBuffer::~IndexBuffer() = default;

VESK_VIDEO_BACK_END_RECORD(GlEs20, IndexBuffer, Video::IndexBuffer)

const IObject::ClassInfo& IndexBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}

State* IndexBuffer::GetGlState() const
{
    return static_cast<State*>(GetState());
}

void IndexBuffer::DeleteBuffer(GLuint& name)
{
    if (name == 0)
    {
        return;
    }
    State* state = GetGlState();
    if (state->mElementArrayBuffer == name)
    {
        state->mElementArrayBuffer = 0;
    }
    glDeleteBuffers(1, &name);
    name = 0;
}

Bool IndexBuffer::Update(Float)
{
    BufferChanges& changes = GetChanges();
    if (changes.GetFlags() == 0 || GetData() == nullptr || GetNumberOfIndices() == 0)
    {
        return true;
    }
    State* state = GetGlState();
    const UInt32 shift = GetIndexShift();
    const UInt32 count = GetCapacity();
    const UInt8* data = static_cast<const UInt8*>(GetData());
    if (GetDrawRanges() == nullptr)
    {
        DeleteBuffer(mGlRangeBuffer);
        if (changes.Has(BufferChanges::kRecreate))
        {
            DeleteBuffer(mGlBuffer);
        }
        if (mGlBuffer == 0 && count > 0)
        {
            glGenBuffers(1, &mGlBuffer);
            state->BindElementArrayBuffer(mGlBuffer);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLint>(count << shift), data, GL_STATIC_DRAW);
        }
        else if (mGlBuffer != 0 && changes.Has(BufferChanges::kDataChanged))
        {
            const UInt32 end = changes.GetRangeEnd() < count ? changes.GetRangeEnd() : count;
            const UInt32 start = changes.GetRangeStart();
            if (end > start)
            {
                state->BindElementArrayBuffer(mGlBuffer);
                glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLint>(start << shift),
                                static_cast<GLint>((end - start) << shift), data + (start << shift));
            }
        }
    }
    else
    {
        DeleteBuffer(mGlBuffer);
        if (changes.Has(BufferChanges::kDrawRangesChanged | BufferChanges::kDrawRangeSelectionChanged))
        {
            UpdateRanges();
        }
    }
    if (changes.Has(BufferChanges::kRecreate))
    {
        mStoredCopy.reset();
        SetBackEndStorage(nullptr);
    }
    if (IsDynamicBatchingAllowed())
    {
        if (!mStoredCopy)
        {
            mStoredCopy = std::make_unique<UInt8[]>(static_cast<std::size_t>(count) << shift);
            SetBackEndStorage(mStoredCopy.get());
            changes.ResetRange();
            changes.InvalidateRange(0, count);
        }
        const UInt32 end = changes.GetRangeEnd() < count ? changes.GetRangeEnd() : count;
        const UInt32 start = changes.GetRangeStart();
        if (end > start)
        {
            System::MemCopy(mStoredCopy.get() + (static_cast<UInt64>(start) << shift),
                            data + (static_cast<UInt64>(start) << shift), static_cast<UInt64>(end - start) << shift);
        }
    }
    changes.Clear(changes.GetFlags());
    changes.ResetRange();
    return true;
}

void IndexBuffer::UpdateRanges()
{
    State* state = GetGlState();
    const UInt32 shift = GetIndexShift();
    const Bool selected = GetDrawRangeSelection() != nullptr;
    const UInt32 taken = selected ? GetNumberOfSelectedDrawRanges() : GetNumberOfDrawRanges();
    UInt64 total = 0;
    for (UInt32 i = 0; i < taken; ++i)
    {
        const UInt32 number = selected ? GetDrawRangeSelection()[i] : i;
        if (number < GetNumberOfDrawRanges())
        {
            total += GetDrawRanges()[number].mCount;
        }
    }
    if (total > 0x3FFFFFFF)
    {
        total = 0;
    }
    if (!mCompacted || total > mCompactedCapacity)
    {
        mCompacted = std::make_unique<UInt8[]>(static_cast<std::size_t>(total << shift) + 1);
        mCompactedCapacity = static_cast<UInt32>(total);
        DeleteBuffer(mGlRangeBuffer);
    }
    // Ranges that reach past the data are left out rather than read.
    PackDrawRanges(mCompacted.get(), mCompactedCapacity, mCompactedCount);
    if (NeedsBufferObject() && mCompactedCapacity != 0)
    {
        if (mGlRangeBuffer != 0)
        {
            state->BindElementArrayBuffer(mGlRangeBuffer);
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLint>(mCompactedCapacity << shift),
                            mCompacted.get());
        }
        else
        {
            glGenBuffers(1, &mGlRangeBuffer);
            state->BindElementArrayBuffer(mGlRangeBuffer);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLint>(mCompactedCapacity << shift), mCompacted.get(),
                         selected ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        }
    }
}

Bool IndexBuffer::Draw()
{
    if ((GetData() == nullptr && !mStoredCopy) || GetNumberOfIndices() == 0)
    {
        return true;
    }
    GLenum mode = 0;
    GLenum type = 0;
    if (!GetGlPrimitiveMode(GetPrimitiveType(), mode) || !GetGlIndexType(GetIndexType(), type))
    {
        return false;
    }
    State* state = GetGlState();
    // A draw count beyond the indices the block holds would have the driver read past it.
    const UInt32 count = HeldIndexCount(*this);
    if (mGlBuffer != 0)
    {
        state->BindElementArrayBuffer(mGlBuffer);
        glDrawElements(mode, static_cast<GLsizei>(count), type, nullptr);
    }
    else if (mCompacted)
    {
        if (mCompactedCount == 0)
        {
            return true;
        }
        if (mGlRangeBuffer != 0)
        {
            state->BindElementArrayBuffer(mGlRangeBuffer);
            glDrawElements(mode, static_cast<GLsizei>(mCompactedCount), type, nullptr);
        }
        else
        {
            state->BindElementArrayBuffer(0);
            glDrawElements(mode, static_cast<GLsizei>(mCompactedCount), type, mCompacted.get());
        }
    }
    else if (mStoredCopy)
    {
        state->BindElementArrayBuffer(0);
        glDrawElements(mode, static_cast<GLsizei>(count), type, mStoredCopy.get());
    }
    return true;
}

Bool IndexBuffer::CreateBufferNow()
{
    return Update(0.0f);
}

Bool IndexBuffer::ReleaseBuffersNow()
{
    DeleteBuffer(mGlBuffer);
    DeleteBuffer(mGlRangeBuffer);
    mCompacted.reset();
    mCompactedCapacity = 0;
    mCompactedCount = 0;
    mStoredCopy.reset();
    SetBackEndStorage(nullptr);
    return true;
}

Bool IndexBuffer::CreateSelf()
{
    GetChanges().Set(BufferChanges::kDataChanged | BufferChanges::kDrawRangesChanged |
                     BufferChanges::kDrawRangeSelectionChanged);
    if (!InvokeOnRenderThread(new Util::MethodCall0<IndexBuffer>(this, &IndexBuffer::CreateBufferNow), false))
    {
        return false;
    }
    GetChanges().Clear(BufferChanges::kNotCreated);
    return true;
}

Bool IndexBuffer::DestroySelf()
{
    if (!InvokeOnRenderThread(new Util::MethodCall0<IndexBuffer>(this, &IndexBuffer::ReleaseBuffersNow), false))
    {
        return false;
    }
    GetChanges().Set(BufferChanges::kNotCreated);
    return true;
}

VESK_VIDEO_BACK_END_RECORD(GlEs20, Indices, Video::Indices)
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
VESK_VIDEO_BACK_END_RECORD(GlEs30, IndexBuffer, GlEs20::IndexBuffer)

const IObject::ClassInfo& IndexBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}
} // namespace Vesk::Video::GlEs30
