#include "engine/video/gl/gl_state.h"

#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
constexpr GLenum kTextureTargets[State::NumberOfTextureTargets] = {GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP,
                                                                   GL_TEXTURE_2D_ARRAY, GL_TEXTURE_CUBE_MAP_ARRAY};
} // namespace

State::State(IVideoInterface* videoInterface) : Video::State(videoInterface) {}

void State::Reset()
{
    Video::State::Reset();
    mFrameTimeSeconds = mFrameTimeFraction = 0;
    for (auto& units : mBoundTextures)
    {
        for (GLuint& name : units)
        {
            name = 0;
        }
    }
    mElementArrayBuffer = 0;
    mArrayBuffer = 0;
    mVertexArray = 0;
    mAttributeLayout = 0;
    ForgetAttributes();
    for (AttributeLocationRecord& record : mAttributeRecords)
    {
        record = AttributeLocationRecord();
    }
    mPolygonOffset[0] = mPolygonOffset[1] = 0;
    ResetContext();
}

void State::ResetContext()
{
    for (UInt32 unit = kMaxTextureUnits; unit-- > 0;)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    }
    mActiveTextureUnit = 0;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ResetVertexArray();
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDisable(GL_SAMPLE_COVERAGE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0);
    glDisable(GL_BLEND);
    glUseProgram(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, 0.0f);
}

void State::ResetVertexArray()
{
    if (IsVertexArrayObjectSupported())
    {
        glBindVertexArray(0);
    }
}

void State::ResetAttributes()
{
    if (IsVertexArrayObjectSupported())
    {
        glBindVertexArray(0);
    }
    mVertexArray = 0;
    for (SInt32 i = 0; i < GetMaxVertexAttribs(); ++i)
    {
        glDisableVertexAttribArray(static_cast<GLuint>(i));
    }
    glUseProgram(0);
    ForgetAttributes();
}

void State::ForgetHelperPass()
{
    glEnable(GL_SCISSOR_TEST);
    ResetAttributes();
    for (AttributeLocationRecord& record : mAttributeRecords)
    {
        record = AttributeLocationRecord();
    }
    mAttributeLayout = 0;
    mArrayBuffer = 0;
    mCurrentProgram = nullptr;
    mPreviousProgram = nullptr;
    mRenderStates.Reset();
}

void State::ForgetAttributes()
{
    for (AttributeLocationRecord& record : mAttributeRecords)
    {
        record.mEnabled = false;
    }
    for (SInt32 i = 0; i < mAttributeLocations.GetCount(); ++i)
    {
        mAttributeLocations[i] = -1;
    }
    mNumberOfAttributesInUse = 0;
}

Bool State::SetActiveTextureUnit(UInt32 unit)
{
    if (mActiveTextureUnit == unit)
    {
        return false;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    mActiveTextureUnit = unit;
    return true;
}

Bool State::BindTexture(UInt32 target, UInt32 unit, GLuint name)
{
    if (target >= NumberOfTextureTargets || unit >= kMaxTextureUnits || mBoundTextures[target][unit] == name)
    {
        return false;
    }
    SetActiveTextureUnit(unit);
    glBindTexture(kTextureTargets[target], name);
    mBoundTextures[target][unit] = name;
    return true;
}

Bool State::UnbindTexture(UInt32 target, UInt32 unit)
{
    if (target >= NumberOfTextureTargets || unit >= kMaxTextureUnits || mBoundTextures[target][unit] == 0)
    {
        return false;
    }
    SetActiveTextureUnit(unit);
    glBindTexture(kTextureTargets[target], 0);
    mBoundTextures[target][unit] = 0;
    return true;
}

Bool State::BindArrayBuffer(GLuint name)
{
    if (mArrayBuffer == name)
    {
        return false;
    }
    glBindBuffer(GL_ARRAY_BUFFER, name);
    mArrayBuffer = name;
    return true;
}

Bool State::BindElementArrayBuffer(GLuint name)
{
    if (mElementArrayBuffer == name)
    {
        return false;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    mElementArrayBuffer = name;
    return true;
}

Bool State::SetVertexAttribute(GLuint location, GLint componentCount, GLenum type, Bool normalized, GLsizei stride,
                               UInt64 sourceKey, const void* pointer)
{
    const GLboolean glNormalized = normalized ? GL_TRUE : GL_FALSE;
    if (mVertexArray != 0 || location >= kMaxAttributeLocations)
    {
        glVertexAttribPointer(location, componentCount, type, glNormalized, stride, pointer);
        glEnableVertexAttribArray(location);
        return true;
    }
    AttributeLocationRecord& record = mAttributeRecords[location];
    const UInt64 pointerValue = reinterpret_cast<UInt64>(pointer);
    Bool called = false;
    if (record.mComponentCount != static_cast<UInt32>(componentCount) || record.mNormalized != glNormalized ||
        record.mSourceKey != sourceKey || record.mPointer != pointerValue ||
        record.mStride != static_cast<UInt32>(stride) || record.mType != type)
    {
        glVertexAttribPointer(location, componentCount, type, glNormalized, stride, pointer);
        record.mComponentCount = static_cast<UInt32>(componentCount);
        record.mNormalized = glNormalized;
        record.mSourceKey = sourceKey;
        record.mPointer = pointerValue;
        record.mStride = static_cast<UInt32>(stride);
        record.mType = type;
        called = true;
    }
    if (!record.mEnabled)
    {
        glEnableVertexAttribArray(location);
        record.mEnabled = true;
        called = true;
    }
    return called;
}

Bool State::DisableVertexAttribute(GLuint location)
{
    if (location >= kMaxAttributeLocations || !mAttributeRecords[location].mEnabled)
    {
        return false;
    }
    glDisableVertexAttribArray(location);
    mAttributeRecords[location].mEnabled = false;
    return true;
}

void State::GrowAttributeLocations(UInt32 count)
{
    while (static_cast<UInt32>(mAttributeLocations.GetCount()) < count)
    {
        mAttributeLocations.Add(-1);
    }
}

Bool State::SetColorMask(UInt32 bits)
{
    if (mRenderStates.mColorBufferMask == bits)
    {
        return false;
    }
    glColorMask((bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0);
    mRenderStates.mColorBufferMask = bits;
    return true;
}

Bool State::SetDepthMask(UInt32 write)
{
    if (mRenderStates.mDepthBufferMask == write)
    {
        return false;
    }
    glDepthMask(write != 0 ? GL_TRUE : GL_FALSE);
    mRenderStates.mDepthBufferMask = write;
    return true;
}

Bool State::SetStencilMask(UInt32 mask)
{
    if (mRenderStates.mStencilWriteMask == mask)
    {
        return false;
    }
    glStencilMask(mask);
    mRenderStates.mStencilWriteMask = mask;
    return true;
}

Bool State::SetPolygonOffset(Float factor, Float units)
{
    if (mPolygonOffset[0] == factor && mPolygonOffset[1] == units)
    {
        return false;
    }
    glPolygonOffset(factor, units);
    mPolygonOffset[0] = factor;
    mPolygonOffset[1] = units;
    return true;
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
using namespace GlPlatform;

void State::ResetVertexArray()
{
    glBindVertexArray(mDefaultVertexArray);
}

void State::ResetAttributes()
{
    // The default vertex array stays bound, and with it every array it has enabled: those the cache knows of are
    // disabled before it forgets them, so that no later draw reads through a pointer nobody set up for it.
    for (GLuint location = 0; location < kMaxAttributeLocations; ++location)
    {
        DisableVertexAttribute(location);
    }
    glUseProgram(0);
    ForgetAttributes();
}
} // namespace Vesk::Video::GlEs30
