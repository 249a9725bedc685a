// Vesk::Video::GlEs20::ConstantBuffer and Constants: the OpenGL back end's constant buffer is the caller's bytes,
// copied into the buffer's store at each Update, with a list of typed uniform items that say which uniform lies at
// which byte offset. Applying it to a program hands each item's value from the store to the program's typed setter,
// which uploads only what changed. The OpenGL ES 3.0 buffer hands a program whose shaders declare the buffer as a
// uniform block ("cbMaterial", or the custom buffer's name) the whole store as a GL uniform buffer instead; the
// caller then lays the items out as the block's std140 layout does.
//
// Items may be added before or after Init; the buffer owns them.
#pragma once

#include "engine/video/core/constants.h"
#include "engine/video/core/item_constant_buffer.h"
#include "engine/video/gl/gl_api.h"

namespace Vesk::Video::GlEs20
{
class ConstantBuffer : public ItemConstantBuffer
{
public:
    explicit ConstantBuffer(IRenderer* renderer);
    ~ConstantBuffer() override;

    // Record "Vesk::Video::GlEs20::ConstantBuffer", base "Vesk::Video::ConstantBuffer".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    // Each item's value in the store to the program; the results of the setters are not used.
    Bool ApplyToProgram(IProgram* program, UInt32 nameId, const ConstantBufferEntry* entry) override;

protected:
    Bool ApplyItems(IProgram* program);
};

class Constants : public Video::Constants
{
public:
    explicit Constants(IRenderer* renderer) : Video::Constants(renderer) {}
    // Record "Vesk::Video::GlEs20::Constants", base "Vesk::Video::Constants".
    VESK_VIDEO_CLASS_RECORD
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
class ConstantBuffer : public GlEs20::ConstantBuffer
{
public:
    explicit ConstantBuffer(IRenderer* renderer) : GlEs20::ConstantBuffer(renderer) {}
    ~ConstantBuffer() override;
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    Bool Update(Float time) override;
    // A program with a uniform block of the buffer's name gets the store as a uniform buffer, bound at the
    // block's index; any other program gets the items one by one.
    Bool ApplyToProgram(IProgram* program, UInt32 nameId, const ConstantBufferEntry* entry) override;
    GLuint GetGlBuffer() const { return mGlBuffer; }

protected:
    Bool DestroySelf() override;
    // Render thread.
    Bool ReleaseGlBuffer();

private:
    GLuint mGlBuffer = 0;
    // The store changed since it last went to the uniform buffer.
    Bool mUploadPending = true;
};
} // namespace Vesk::Video::GlEs30
