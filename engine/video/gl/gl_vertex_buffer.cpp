#include "engine/video/gl/gl_vertex_buffer.h"

#include "engine/base/c_runtime.h"
#include "engine/base/enum_items.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/method_call.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/i_program.h"
#include "engine/video/i_renderer.h"

#include <algorithm>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

// ---- VertexBuffer

void EnableVertexAttributes(State& state, GLuint buffer, const void* clientData, Attribute* const* attributes,
                            UInt32 count, UInt32 stride)
{
    const void* base = nullptr;
    if (buffer != 0)
    {
        state.BindArrayBuffer(buffer);
    }
    else
    {
        base = clientData;
        if (base == nullptr)
        {
            return;
        }
        state.BindArrayBuffer(0);
    }
    IProgram* program = state.mCurrentProgram;
    const UInt32 first = state.mNumberOfAttributesInUse;
    while (static_cast<UInt32>(state.mAttributesInUse.GetCount()) < first + count)
    {
        state.mAttributesInUse.Add(0);
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        if (program != nullptr)
        {
            attributes[i]->ApplyToProgram(program, stride, 1, base);
        }
        state.mAttributesInUse[static_cast<SInt32>(first + i)] = static_cast<UInt32>(attributes[i]->GetCustomIndex());
    }
    state.mNumberOfAttributesInUse = first + count;
}

Bool GetGlPrimitiveMode(IEnums::PrimitiveType type, GLenum& mode)
{
    switch (type)
    {
    case IEnums::PrimitiveType::POINTS:
        mode = GL_POINTS;
        return true;
    case IEnums::PrimitiveType::LINE_STRIP:
        mode = GL_LINE_STRIP;
        return true;
    case IEnums::PrimitiveType::LINE_LOOP:
        mode = GL_LINE_LOOP;
        return true;
    case IEnums::PrimitiveType::LINES:
        mode = GL_LINES;
        return true;
    case IEnums::PrimitiveType::TRIANGLE_STRIP:
        mode = GL_TRIANGLE_STRIP;
        return true;
    case IEnums::PrimitiveType::TRIANGLE_FAN:
        mode = GL_TRIANGLE_FAN;
        return true;
    case IEnums::PrimitiveType::TRIANGLES:
        mode = GL_TRIANGLES;
        return true;
    default:
        return false;
    }
}

VertexBuffer::VertexBuffer(IRenderer* renderer) : NamedVertexBuffer(renderer) {}

VertexBuffer::~VertexBuffer() = default;

VESK_VIDEO_BACK_END_RECORD(GlEs20, VertexBuffer, Video::VertexBuffer)

const IObject::ClassInfo& VertexBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}

State* VertexBuffer::GetGlState() const
{
    return static_cast<State*>(GetState());
}

void VertexBuffer::FreeStoredCopy()
{
    mStoredCopy.reset();
    SetBackEndStorage(nullptr);
}

Bool VertexBuffer::Update(Float)
{
    BufferChanges& changes = GetChanges();
    if (changes.GetFlags() == 0 || GetNumberOfComponents() == 0)
    {
        return true;
    }
    State* state = GetGlState();
    const UInt32 vertexCount = GetCapacity();
    const UInt32 stride = GetVertexStride();
    const UInt8* data = static_cast<const UInt8*>(GetData());
    const Bool recreate = changes.Has(BufferChanges::kRecreate);
    Bool needsCopy;
    if (!NeedsBufferObject())
    {
        if (mGlBuffer != 0)
        {
            state->BindArrayBuffer(0);
            glDeleteBuffers(1, &mGlBuffer);
            mGlBuffer = 0;
        }
        needsCopy = true;
    }
    else
    {
        if (recreate && mGlBuffer != 0)
        {
            if (state->mArrayBuffer == mGlBuffer)
            {
                state->mArrayBuffer = 0;
            }
            glDeleteBuffers(1, &mGlBuffer);
            mGlBuffer = 0;
        }
        if (!IsDynamicBatchingAllowed())
        {
            FreeStoredCopy();
        }
        const UInt64 size = static_cast<UInt64>(vertexCount) * stride;
        if (mGlBuffer == 0 && size > 0 && data != nullptr)
        {
            glGenBuffers(1, &mGlBuffer);
            state->BindArrayBuffer(mGlBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLint>(size), data,
                         GetAccessMode() == IEnums::BufferAccessMode::READ_ONLY ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
        }
        else if (mGlBuffer != 0 && data != nullptr)
        {
            const UInt32 end = changes.GetRangeEnd() < vertexCount ? changes.GetRangeEnd() : vertexCount;
            const UInt32 start = changes.GetRangeStart();
            if (end > start)
            {
                state->BindArrayBuffer(mGlBuffer);
                glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLint>(static_cast<UInt64>(start) * stride),
                                static_cast<GLint>(static_cast<UInt64>(end - start) * stride),
                                data + static_cast<UInt64>(start) * stride);
            }
        }
        needsCopy = IsDynamicBatchingAllowed();
    }
    if (recreate)
    {
        FreeStoredCopy();
    }
    if (needsCopy && data != nullptr)
    {
        const UInt64 size = static_cast<UInt64>(vertexCount) * stride;
        if (!mStoredCopy)
        {
            mStoredCopy = std::make_unique<UInt8[]>(size);
            SetBackEndStorage(mStoredCopy.get());
            changes.ResetRange();
            changes.InvalidateRange(0, vertexCount);
        }
        const UInt32 end = changes.GetRangeEnd() < vertexCount ? changes.GetRangeEnd() : vertexCount;
        const UInt32 start = changes.GetRangeStart();
        if (end > start)
        {
            const UInt64 offset = static_cast<UInt64>(start) * stride;
            System::MemCopy(mStoredCopy.get() + offset, data + offset, static_cast<UInt64>(end - start) * stride);
        }
    }
    changes.Clear(BufferChanges::kRecreate | BufferChanges::kDataChanged);
    changes.ResetRange();
    return true;
}

Bool VertexBuffer::CreateBufferNow()
{
    return Update(0.0f);
}

Bool VertexBuffer::DestroyBufferNow()
{
    if (mGlBuffer != 0)
    {
        State* state = GetGlState();
        if (state->mArrayBuffer == mGlBuffer)
        {
            state->mArrayBuffer = 0;
        }
        glDeleteBuffers(1, &mGlBuffer);
        mGlBuffer = 0;
    }
    return true;
}

Bool VertexBuffer::CreateSelf()
{
    GetChanges().Set(BufferChanges::kDataChanged);
    if (!InvokeOnRenderThread(new Util::MethodCall0<VertexBuffer>(this, &VertexBuffer::CreateBufferNow), false))
    {
        return false;
    }
    GetChanges().Clear(BufferChanges::kNotCreated);
    return true;
}

Bool VertexBuffer::DestroySelf()
{
    if (!InvokeOnRenderThread(new Util::MethodCall0<VertexBuffer>(this, &VertexBuffer::DestroyBufferNow), false))
    {
        return false;
    }
    GetChanges().Set(BufferChanges::kNotCreated);
    FreeStoredCopy();
    return true;
}

Bool VertexBuffer::SuspendSelf()
{
    if (!InvokeOnRenderThread(new Util::MethodCall0<VertexBuffer>(this, &VertexBuffer::DestroyBufferNow), false))
    {
        return false;
    }
    if (!IsDynamicBatchingAllowed())
    {
        FreeStoredCopy();
    }
    return true;
}

Bool VertexBuffer::ResumeSelf()
{
    // The buffer object is gone: the whole block goes up again.
    GetChanges().Set(BufferChanges::kRecreate);
    GetChanges().Invalidate();
    return CreateSelf();
}

Bool VertexBuffer::Enable(UInt32)
{
    if (!Resume())
    {
        return false;
    }
    EnableVertexAttributes(*GetGlState(), mGlBuffer, mStoredCopy.get(), mAttributes.begin(),
                           static_cast<UInt32>(mAttributes.GetCount()), GetVertexStride());
    return true;
}

// ---- Vertices

Vertices::Vertices(IRenderer* renderer) : Video::Vertices(renderer) {}

VESK_VIDEO_BACK_END_RECORD(GlEs20, Vertices, Video::Vertices)

const IObject::ClassInfo& Vertices::GetClassInfo() const
{
    return GetStaticClassInfo();
}

State* Vertices::GetGlState() const
{
    return static_cast<State*>(GetState());
}

Bool Vertices::UsesAttribute(UInt32 nameId) const
{
    for (SInt32 i = 0; i < mAttributeIds.GetCount(); ++i)
    {
        if (mAttributeIds[i] == nameId)
        {
            return true;
        }
    }
    return false;
}

SInt32 Vertices::AddVertexBuffer(IVertexBuffer* buffer)
{
    const SInt32 index = AppendVertexBuffer(buffer);
    if (index < 0)
    {
        return -1;
    }
    for (UInt32 i = 0; i < buffer->GetNumberOfAttributes(); ++i)
    {
        mAttributeIds.Add(static_cast<UInt32>(buffer->GetAttributeCustomIndex(i)));
    }
    return index;
}

Bool Vertices::RemoveAllVertexBuffers()
{
    ClearVertexBuffers();
    mAttributeIds.Empty();
    return true;
}

Bool Vertices::Apply()
{
    State* state = GetGlState();
    IProgram* program = state->mCurrentProgram;
    Array<SInt32>& locations = state->mAttributeLocations;
    auto disable = [&](UInt32 nameId)
    {
        const SInt32 location = locations[static_cast<SInt32>(nameId)];
        if (location >= 0)
        {
            state->DisableVertexAttribute(static_cast<GLuint>(location));
        }
        locations[static_cast<SInt32>(nameId)] = -1;
    };
    // 1. Arrays that the previous layout used and these vertices do not.
    if (state->mAttributeLayout != GetSignatureId())
    {
        for (UInt32 i = 0; i < state->mNumberOfAttributesInUse; ++i)
        {
            const UInt32 nameId = state->mAttributesInUse[static_cast<SInt32>(i)];
            if (!UsesAttribute(nameId) && nameId < static_cast<UInt32>(locations.GetCount()))
            {
                disable(nameId);
            }
        }
    }
    IVertices* lastVertices = state->mPreviousVertices;
    state->mPreviousVertices = this;
    // 3. Another program may place the same attributes elsewhere.
    if (state->mPreviousProgram != program)
    {
        for (SInt32 i = 0; i < mAttributeIds.GetCount(); ++i)
        {
            const UInt32 nameId = mAttributeIds[i];
            if (nameId >= static_cast<UInt32>(locations.GetCount()))
            {
                continue;
            }
            const SInt32 old = locations[static_cast<SInt32>(nameId)];
            if (old >= 0 && (program == nullptr || old != program->GetAttributeIndex(nameId)))
            {
                disable(nameId);
            }
        }
        state->mAttributeLayout = 0;
    }
    // 4. The same vertices with the same layout: the set-up is still in force.
    if (lastVertices == this && state->mAttributeLayout == GetSignatureId())
    {
        return true;
    }
    state->mNumberOfAttributesInUse = 0;
    for (UInt32 i = 0; i < GetNumberOfVertexBuffers(); ++i)
    {
        if (!GetVertexBuffer(i)->Enable(i))
        {
            return false;
        }
    }
    state->mAttributeLayout = GetSignatureId();
    return true;
}

Bool Vertices::Draw()
{
    const UInt32 count = GetNumberOfHeldDrawnVertices();
    if (count == 0)
    {
        return true;
    }
    GLenum mode = 0;
    if (!GetGlPrimitiveMode(GetPrimitiveType(), mode))
    {
        return false;
    }
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    return true;
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
VESK_VIDEO_BACK_END_RECORD(GlEs30, Vertices, GlEs20::Vertices)

const IObject::ClassInfo& Vertices::GetClassInfo() const
{
    return GetStaticClassInfo();
}

VESK_VIDEO_BACK_END_RECORD(GlEs30, VertexBuffer, GlEs20::VertexBuffer)

const IObject::ClassInfo& VertexBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}
} // namespace Vesk::Video::GlEs30
