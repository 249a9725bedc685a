// A recorder of what the GL back end asks of the driver, put between the entry-point layer and the real driver
// functions (llvmpipe draws on as before): each draw with the values that the bound program's uniforms hold at that
// moment, read back from GL itself, and each texture and renderbuffer made with its size, levels and internal
// format. One recorder at a time; it puts the driver functions back when it goes.
#pragma once

#include "engine/video/gl/gl_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vesk::Video::Testing
{
class GlCallRecorder
{
public:
    struct Draw
    {
        GLenum mode = 0;
        Bool indexed = false;
        GLsizei count = 0;
        // The first vertex, or for indexed draws the first index.
        UInt64 first = 0;
        // The uniforms asked for that the bound program has, by name.
        std::map<std::string, std::vector<Float>> uniforms;
    };

    // A texture (by its first level-0 upload) or a renderbuffer (by its storage), in the order they were made.
    struct Resource
    {
        Bool renderbuffer = false;
        GLuint name = 0;
        Bool cube = false;
        GLsizei width = 0;
        GLsizei height = 0;
        UInt32 levels = 1;
        GLenum internalFormat = 0;
        // A texture attached as a colour target of a frame buffer.
        Bool target = false;
    };

    // The uniforms to read at every draw: names with their number of floats.
    explicit GlCallRecorder(std::vector<std::pair<std::string, UInt32>> uniforms) : mUniforms(std::move(uniforms))
    {
        EXPECT_EQ(sCurrent, nullptr) << "one recorder at a time";
        sCurrent = this;
        GlPlatform::Driver& driver = GlPlatform::GetDriver();
        mReal = driver;
        // Only where the driver has the function: the layer chooses among variants by which ones are there.
        Replace(driver.DrawArrays, &DrawArrays);
        Replace(driver.DrawElements, &DrawElements);
        Replace(driver.TexImage2D, &TexImage2D);
        Replace(driver.GenerateMipmap, &GenerateMipmap);
        Replace(driver.FramebufferTexture2D, &FramebufferTexture2D);
        Replace(driver.FramebufferTexture2DEXT, &FramebufferTexture2DEXT);
        Replace(driver.RenderbufferStorage, &RenderbufferStorage);
        Replace(driver.RenderbufferStorageEXT, &RenderbufferStorageEXT);
    }
    ~GlCallRecorder()
    {
        GlPlatform::GetDriver() = mReal;
        sCurrent = nullptr;
    }
    GlCallRecorder(const GlCallRecorder&) = delete;
    GlCallRecorder& operator=(const GlCallRecorder&) = delete;

    const std::vector<Draw>& Draws() const { return mDraws; }
    const std::vector<Resource>& Resources() const { return mResources; }
    void Clear()
    {
        mDraws.clear();
        mResources.clear();
    }

private:
    static GlCallRecorder& Current() { return *sCurrent; }
    template <class Function> static void Replace(Function& slot, Function recording)
    {
        if (slot != nullptr)
        {
            slot = recording;
        }
    }

    void RecordDraw(GLenum mode, Bool indexed, GLsizei count, UInt64 first)
    {
        Draw draw{mode, indexed, count, first, {}};
        GLint program = 0;
        mReal.GetIntegerv(GL_CURRENT_PROGRAM, &program);
        for (const auto& [name, floats] : mUniforms)
        {
            const GLint location =
                program != 0 ? mReal.GetUniformLocation(static_cast<GLuint>(program), name.c_str()) : -1;
            if (location >= 0)
            {
                std::vector<Float> values(16, 0.0f);
                mReal.GetUniformfv(static_cast<GLuint>(program), location, values.data());
                values.resize(floats);
                draw.uniforms[name] = values;
            }
        }
        mDraws.push_back(std::move(draw));
    }

    Resource* TextureNamed(GLuint name)
    {
        const auto it = std::find_if(mResources.begin(), mResources.end(),
                                     [&](const Resource& r) { return !r.renderbuffer && r.name == name; });
        return it != mResources.end() ? &*it : nullptr;
    }

    GLuint BoundTexture(Bool cube) const
    {
        GLint name = 0;
        mReal.GetIntegerv(cube ? GL_TEXTURE_BINDING_CUBE_MAP : GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    }

    static Bool IsCubeFace(GLenum target)
    {
        return target >= GL_TEXTURE_CUBE_MAP_POSITIVE_X && target <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z;
    }

    static void GL_APIENTRY DrawArrays(GLenum mode, GLint first, GLsizei count)
    {
        Current().mReal.DrawArrays(mode, first, count);
        Current().RecordDraw(mode, false, count, static_cast<UInt64>(first));
    }
    static void GL_APIENTRY DrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
    {
        Current().mReal.DrawElements(mode, count, type, indices);
        // With an element buffer bound the pointer is a byte offset into it.
        const UInt64 size = type == GL_UNSIGNED_INT ? 4 : (type == GL_UNSIGNED_SHORT ? 2 : 1);
        Current().RecordDraw(mode, true, count, reinterpret_cast<std::uintptr_t>(indices) / size);
    }
    static void GL_APIENTRY TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                                       GLint border, GLenum format, GLenum type, const void* pixels)
    {
        GlCallRecorder& recorder = Current();
        recorder.mReal.TexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
        const Bool cube = IsCubeFace(target);
        const GLuint name = recorder.BoundTexture(cube);
        Resource* texture = recorder.TextureNamed(name);
        if (texture == nullptr && level == 0)
        {
            recorder.mResources.push_back(
                {false, name, cube, width, height, 1, static_cast<GLenum>(internalFormat), false});
        }
        else if (texture != nullptr)
        {
            texture->levels = std::max(texture->levels, static_cast<UInt32>(level) + 1);
        }
    }
    static void GL_APIENTRY GenerateMipmap(GLenum target)
    {
        GlCallRecorder& recorder = Current();
        recorder.mReal.GenerateMipmap(target);
        if (Resource* texture = recorder.TextureNamed(recorder.BoundTexture(target == GL_TEXTURE_CUBE_MAP)))
        {
            UInt32 levels = 1;
            for (GLsizei size = std::max(texture->width, texture->height); size > 1; size /= 2)
            {
                ++levels;
            }
            texture->levels = levels;
        }
    }
    static void Attach(GLenum attachment, GLuint texture)
    {
        if (Resource* made = Current().TextureNamed(texture); made != nullptr && attachment == GL_COLOR_ATTACHMENT0)
        {
            made->target = true;
        }
    }
    static void GL_APIENTRY FramebufferTexture2D(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture,
                                                 GLint level)
    {
        Current().mReal.FramebufferTexture2D(target, attachment, textureTarget, texture, level);
        Attach(attachment, texture);
    }
    static void GL_APIENTRY FramebufferTexture2DEXT(GLenum target, GLenum attachment, GLenum textureTarget,
                                                    GLuint texture, GLint level)
    {
        Current().mReal.FramebufferTexture2DEXT(target, attachment, textureTarget, texture, level);
        Attach(attachment, texture);
    }
    static void GL_APIENTRY RenderbufferStorage(GLenum target, GLenum internalFormat, GLsizei width, GLsizei height)
    {
        Current().mReal.RenderbufferStorage(target, internalFormat, width, height);
        Current().mResources.push_back({true, 0, false, width, height, 1, internalFormat, false});
    }
    static void GL_APIENTRY RenderbufferStorageEXT(GLenum target, GLenum internalFormat, GLsizei width, GLsizei height)
    {
        Current().mReal.RenderbufferStorageEXT(target, internalFormat, width, height);
        Current().mResources.push_back({true, 0, false, width, height, 1, internalFormat, false});
    }

    static inline GlCallRecorder* sCurrent = nullptr;
    std::vector<std::pair<std::string, UInt32>> mUniforms;
    GlPlatform::Driver mReal;
    std::vector<Draw> mDraws;
    std::vector<Resource> mResources;
};
} // namespace Vesk::Video::Testing
