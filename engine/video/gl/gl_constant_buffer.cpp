#include "engine/video/gl/gl_constant_buffer.h"

#include "engine/base/c_runtime.h"
#include "engine/base/enum_items.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/method_call.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_program.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

ConstantBuffer::ConstantBuffer(IRenderer* renderer) : ItemConstantBuffer(renderer) {}

ConstantBuffer::~ConstantBuffer()
{
    RemoveAllItems();
}

VESK_VIDEO_BACK_END_RECORD(GlEs20, ConstantBuffer, Video::ConstantBuffer)

const IObject::ClassInfo& ConstantBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}

Bool ConstantBuffer::ApplyItems(IProgram* program)
{
    const UInt8* store = GetStore();
    if (program == nullptr || store == nullptr)
    {
        return true;
    }
    for (const Uniform* item : mItems)
    {
        // An item beyond the bytes stored (a size or capacity that the next Update has not reached) is not read.
        if (HoldsBytes(item->GetByteOffset(), IEnums::GetUniformTypeByteSize(item->GetType())))
        {
            item->ApplyToProgram(program, 0, store);
        }
    }
    return true;
}

Bool ConstantBuffer::ApplyToProgram(IProgram* program, UInt32, const ConstantBufferEntry*)
{
    return ApplyItems(program);
}

VESK_VIDEO_BACK_END_RECORD(GlEs20, Constants, Video::Constants)
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
using namespace GlPlatform;

ConstantBuffer::~ConstantBuffer() = default;

VESK_VIDEO_BACK_END_RECORD(GlEs30, ConstantBuffer, GlEs20::ConstantBuffer)

const IObject::ClassInfo& ConstantBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}

Bool ConstantBuffer::Update(Float time)
{
    const Bool changed = GetChanges().GetFlags() != 0;
    if (!GlEs20::ConstantBuffer::Update(time))
    {
        return false;
    }
    mUploadPending = mUploadPending || changed;
    return true;
}

Bool ConstantBuffer::ApplyToProgram(IProgram* program, UInt32 nameId, const ConstantBufferEntry* entry)
{
    auto* glProgram = dynamic_cast<GlEs20::Program*>(program);
    const UInt8* store = GetStore();
    if (glProgram == nullptr || glProgram->GetGlProgram() == 0 || store == nullptr)
    {
        return ApplyItems(program);
    }
    String name;
    if (entry != nullptr && entry->mItem != IEnums::ConstantBufferItem::CUSTOM)
    {
        const Char* predefined = IEnums::GetConstantBufferItemName(entry->mItem);
        name = predefined != nullptr ? String(predefined) : String();
    }
    else
    {
        name = GetRenderer()->GetConstantBufferName(entry != nullptr ? entry->mNameId : nameId);
    }
    const GLuint block =
        name.GetLength() > 0 ? glGetUniformBlockIndex(glProgram->GetGlProgram(), name.Begin()) : GL_INVALID_INDEX;
    if (block == GL_INVALID_INDEX)
    {
        return ApplyItems(program);
    }
    if (mGlBuffer == 0)
    {
        glGenBuffers(1, &mGlBuffer);
        mUploadPending = true;
    }
    // The uniform buffer binding is not part of the state cache: bind and upload through the indexed target only.
    if (mUploadPending)
    {
        glBindBuffer(GL_UNIFORM_BUFFER, mGlBuffer);
        // The block is the capacity's size; only what the store holds is copied into it.
        const UInt32 stored = std::min(GetCapacity(), GetStoreSize());
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(GetCapacity()),
                     stored == GetCapacity() ? store : nullptr, GL_DYNAMIC_DRAW);
        if (stored != GetCapacity() && stored != 0)
        {
            glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(stored), store);
        }
        glBindBuffer(GL_UNIFORM_BUFFER, 0);
        mUploadPending = false;
    }
    glUniformBlockBinding(glProgram->GetGlProgram(), block, block);
    glBindBufferBase(GL_UNIFORM_BUFFER, block, mGlBuffer);
    glProgram->NoteUniformBufferBinding();
    return true;
}

Bool ConstantBuffer::ReleaseGlBuffer()
{
    if (mGlBuffer != 0)
    {
        glDeleteBuffers(1, &mGlBuffer);
        mGlBuffer = 0;
    }
    mUploadPending = true;
    return true;
}

Bool ConstantBuffer::DestroySelf()
{
    return InvokeOnRenderThread(new Util::MethodCall0<ConstantBuffer>(this, &ConstantBuffer::ReleaseGlBuffer), false) &&
           GlEs20::ConstantBuffer::DestroySelf();
}
} // namespace Vesk::Video::GlEs30
