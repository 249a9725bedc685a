// The one table of the GL entry-point layer: every GL function that the OpenGL back ends call, with its kind, name
// (without the "gl" prefix), result type, parameters and argument list. gl_platform.h declares the wrappers from it,
// gl_platform.cpp generates their bodies and the driver's function pointers, and the call counters are indexed by
// it. Kinds:
//   System        an OpenGL 1.1 function, taken from the system library
//   Loaded        a later function, loaded at run time by name
//   Adapted       a wrapper written by hand that converts its arguments for the desktop function
//   Framebuffer   the EXT function when the driver lists GL_EXT_framebuffer_object, else the core one, else nothing
//   VertexArray   the core function when vertex array objects are core or ARB, else the APPLE one, else nothing
//   TextureArray  the core function when texture arrays are supported, else nothing
//   Multisample   the core pointer when it was loaded, else the EXT one, else nothing
//   NoOp          does nothing on desktop GL
#pragma once

// clang-format off
// The OpenGL 1.1 functions of the system library (Adapted: glClearDepthf and glDepthRangef widen to double).
#define VESK_GL_SYSTEM_ENTRY_POINTS(X) \
    X(System, BindTexture, void, (GLenum target, GLuint texture), (target, texture)) \
    X(System, BlendFunc, void, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor)) \
    X(System, Clear, void, (GLbitfield mask), (mask)) \
    X(System, ClearColor, void, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha)) \
    X(Adapted, ClearDepthf, void, (GLfloat d), (d)) \
    X(System, ClearStencil, void, (GLint s), (s)) \
    X(System, ColorMask, void, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha), (red, green, blue, alpha)) \
    X(System, CopyTexImage2D, void, (GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border), (target, level, internalformat, x, y, width, height, border)) \
    X(System, CopyTexSubImage2D, void, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height), (target, level, xoffset, yoffset, x, y, width, height)) \
    X(System, CullFace, void, (GLenum mode), (mode)) \
    X(System, DeleteTextures, void, (GLsizei n, const GLuint *textures), (n, textures)) \
    X(System, DepthFunc, void, (GLenum func), (func)) \
    X(System, DepthMask, void, (GLboolean flag), (flag)) \
    X(Adapted, DepthRangef, void, (GLfloat n, GLfloat f), (n, f)) \
    X(System, Disable, void, (GLenum cap), (cap)) \
    X(System, DrawArrays, void, (GLenum mode, GLint first, GLsizei count), (mode, first, count)) \
    X(System, DrawBuffer, void, (GLenum buf), (buf)) \
    X(System, DrawElements, void, (GLenum mode, GLsizei count, GLenum type, const void *indices), (mode, count, type, indices)) \
    X(System, Enable, void, (GLenum cap), (cap)) \
    X(System, Finish, void, (), ()) \
    X(System, Flush, void, (), ()) \
    X(System, FrontFace, void, (GLenum mode), (mode)) \
    X(System, GenTextures, void, (GLsizei n, GLuint *textures), (n, textures)) \
    X(System, GetBooleanv, void, (GLenum pname, GLboolean *data), (pname, data)) \
    X(System, GetError, GLenum, (), ()) \
    X(System, GetFloatv, void, (GLenum pname, GLfloat *data), (pname, data)) \
    X(System, GetIntegerv, void, (GLenum pname, GLint *data), (pname, data)) \
    X(System, GetString, const GLubyte *, (GLenum name), (name)) \
    X(System, GetTexParameterfv, void, (GLenum target, GLenum pname, GLfloat *params), (target, pname, params)) \
    X(System, GetTexParameteriv, void, (GLenum target, GLenum pname, GLint *params), (target, pname, params)) \
    X(System, Hint, void, (GLenum target, GLenum mode), (target, mode)) \
    X(System, IsEnabled, GLboolean, (GLenum cap), (cap)) \
    X(System, IsTexture, GLboolean, (GLuint texture), (texture)) \
    X(System, LineWidth, void, (GLfloat width), (width)) \
    X(System, PixelStorei, void, (GLenum pname, GLint param), (pname, param)) \
    X(System, PolygonOffset, void, (GLfloat factor, GLfloat units), (factor, units)) \
    X(System, ReadBuffer, void, (GLenum src), (src)) \
    X(System, ReadPixels, void, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels), (x, y, width, height, format, type, pixels)) \
    X(System, Scissor, void, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height)) \
    X(System, StencilFunc, void, (GLenum func, GLint ref, GLuint mask), (func, ref, mask)) \
    X(System, StencilMask, void, (GLuint mask), (mask)) \
    X(System, StencilOp, void, (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass)) \
    X(System, TexImage2D, void, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels), (target, level, internalformat, width, height, border, format, type, pixels)) \
    X(System, TexParameterf, void, (GLenum target, GLenum pname, GLfloat param), (target, pname, param)) \
    X(System, TexParameterfv, void, (GLenum target, GLenum pname, const GLfloat *params), (target, pname, params)) \
    X(System, TexParameteri, void, (GLenum target, GLenum pname, GLint param), (target, pname, param)) \
    X(System, TexParameteriv, void, (GLenum target, GLenum pname, const GLint *params), (target, pname, params)) \
    X(System, TexSubImage2D, void, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels), (target, level, xoffset, yoffset, width, height, format, type, pixels)) \
    X(System, Viewport, void, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

// Every further OpenGL ES 2.0 function, loaded at run time (Adapted: the buffer sizes widen to pointer size).
#define VESK_GL_LOADED_ENTRY_POINTS(X) \
    X(Loaded, ActiveTexture, void, (GLenum texture), (texture)) \
    X(Loaded, AttachShader, void, (GLuint program, GLuint shader), (program, shader)) \
    X(Loaded, BindAttribLocation, void, (GLuint program, GLuint index, const GLchar *name), (program, index, name)) \
    X(Loaded, BindBuffer, void, (GLenum target, GLuint buffer), (target, buffer)) \
    X(Loaded, BlendColor, void, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha)) \
    X(Loaded, BlendEquation, void, (GLenum mode), (mode)) \
    X(Loaded, BlendEquationSeparate, void, (GLenum modeRGB, GLenum modeAlpha), (modeRGB, modeAlpha)) \
    X(Loaded, BlendFuncSeparate, void, (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha), (sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha)) \
    X(Adapted, BufferData, void, (GLenum target, GLint size, const void *data, GLenum usage), (target, size, data, usage)) \
    X(Adapted, BufferSubData, void, (GLenum target, GLint offset, GLint size, const void *data), (target, offset, size, data)) \
    X(Loaded, CompileShader, void, (GLuint shader), (shader)) \
    X(Loaded, CompressedTexImage2D, void, (GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const void *data), (target, level, internalformat, width, height, border, imageSize, data)) \
    X(Loaded, CompressedTexSubImage2D, void, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLsizei imageSize, const void *data), (target, level, xoffset, yoffset, width, height, format, imageSize, data)) \
    X(Loaded, CreateProgram, GLuint, (), ()) \
    X(Loaded, CreateShader, GLuint, (GLenum type), (type)) \
    X(Loaded, DeleteBuffers, void, (GLsizei n, const GLuint *buffers), (n, buffers)) \
    X(Loaded, DeleteProgram, void, (GLuint program), (program)) \
    X(Loaded, DeleteShader, void, (GLuint shader), (shader)) \
    X(Loaded, DetachShader, void, (GLuint program, GLuint shader), (program, shader)) \
    X(Loaded, DisableVertexAttribArray, void, (GLuint index), (index)) \
    X(Loaded, EnableVertexAttribArray, void, (GLuint index), (index)) \
    X(Loaded, GenBuffers, void, (GLsizei n, GLuint *buffers), (n, buffers)) \
    X(Loaded, GenerateMipmap, void, (GLenum target), (target)) \
    X(Loaded, GetActiveAttrib, void, (GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name), (program, index, bufSize, length, size, type, name)) \
    X(Loaded, GetActiveUniform, void, (GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name), (program, index, bufSize, length, size, type, name)) \
    X(Loaded, GetAttachedShaders, void, (GLuint program, GLsizei maxCount, GLsizei *count, GLuint *shaders), (program, maxCount, count, shaders)) \
    X(Loaded, GetAttribLocation, GLint, (GLuint program, const GLchar *name), (program, name)) \
    X(Loaded, GetBufferParameteriv, void, (GLenum target, GLenum pname, GLint *params), (target, pname, params)) \
    X(Loaded, GetProgramiv, void, (GLuint program, GLenum pname, GLint *params), (program, pname, params)) \
    X(Loaded, GetProgramInfoLog, void, (GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog), (program, bufSize, length, infoLog)) \
    X(Loaded, GetShaderiv, void, (GLuint shader, GLenum pname, GLint *params), (shader, pname, params)) \
    X(Loaded, GetShaderInfoLog, void, (GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog), (shader, bufSize, length, infoLog)) \
    X(Loaded, GetShaderSource, void, (GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *source), (shader, bufSize, length, source)) \
    X(Loaded, GetUniformfv, void, (GLuint program, GLint location, GLfloat *params), (program, location, params)) \
    X(Loaded, GetUniformiv, void, (GLuint program, GLint location, GLint *params), (program, location, params)) \
    X(Loaded, GetUniformLocation, GLint, (GLuint program, const GLchar *name), (program, name)) \
    X(Loaded, GetVertexAttribfv, void, (GLuint index, GLenum pname, GLfloat *params), (index, pname, params)) \
    X(Loaded, GetVertexAttribiv, void, (GLuint index, GLenum pname, GLint *params), (index, pname, params)) \
    X(Loaded, GetVertexAttribPointerv, void, (GLuint index, GLenum pname, void * *pointer), (index, pname, pointer)) \
    X(Loaded, IsBuffer, GLboolean, (GLuint buffer), (buffer)) \
    X(Loaded, IsProgram, GLboolean, (GLuint program), (program)) \
    X(Loaded, IsShader, GLboolean, (GLuint shader), (shader)) \
    X(Loaded, LinkProgram, void, (GLuint program), (program)) \
    X(Loaded, SampleCoverage, void, (GLfloat value, GLboolean invert), (value, invert)) \
    X(Loaded, ShaderSource, void, (GLuint shader, GLsizei count, const GLchar *const *string, const GLint *length), (shader, count, string, length)) \
    X(Loaded, StencilFuncSeparate, void, (GLenum face, GLenum func, GLint ref, GLuint mask), (face, func, ref, mask)) \
    X(Loaded, StencilMaskSeparate, void, (GLenum face, GLuint mask), (face, mask)) \
    X(Loaded, StencilOpSeparate, void, (GLenum face, GLenum sfail, GLenum dpfail, GLenum dppass), (face, sfail, dpfail, dppass)) \
    X(Loaded, Uniform1f, void, (GLint location, GLfloat v0), (location, v0)) \
    X(Loaded, Uniform1fv, void, (GLint location, GLsizei count, const GLfloat *value), (location, count, value)) \
    X(Loaded, Uniform1i, void, (GLint location, GLint v0), (location, v0)) \
    X(Loaded, Uniform1iv, void, (GLint location, GLsizei count, const GLint *value), (location, count, value)) \
    X(Loaded, Uniform2f, void, (GLint location, GLfloat v0, GLfloat v1), (location, v0, v1)) \
    X(Loaded, Uniform2fv, void, (GLint location, GLsizei count, const GLfloat *value), (location, count, value)) \
    X(Loaded, Uniform2i, void, (GLint location, GLint v0, GLint v1), (location, v0, v1)) \
    X(Loaded, Uniform2iv, void, (GLint location, GLsizei count, const GLint *value), (location, count, value)) \
    X(Loaded, Uniform3f, void, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2), (location, v0, v1, v2)) \
    X(Loaded, Uniform3fv, void, (GLint location, GLsizei count, const GLfloat *value), (location, count, value)) \
    X(Loaded, Uniform3i, void, (GLint location, GLint v0, GLint v1, GLint v2), (location, v0, v1, v2)) \
    X(Loaded, Uniform3iv, void, (GLint location, GLsizei count, const GLint *value), (location, count, value)) \
    X(Loaded, Uniform4f, void, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3), (location, v0, v1, v2, v3)) \
    X(Loaded, Uniform4fv, void, (GLint location, GLsizei count, const GLfloat *value), (location, count, value)) \
    X(Loaded, Uniform4i, void, (GLint location, GLint v0, GLint v1, GLint v2, GLint v3), (location, v0, v1, v2, v3)) \
    X(Loaded, Uniform4iv, void, (GLint location, GLsizei count, const GLint *value), (location, count, value)) \
    X(Loaded, UniformMatrix2fv, void, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value)) \
    X(Loaded, UniformMatrix3fv, void, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value)) \
    X(Loaded, UniformMatrix4fv, void, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value)) \
    X(Loaded, UseProgram, void, (GLuint program), (program)) \
    X(Loaded, ValidateProgram, void, (GLuint program), (program)) \
    X(Loaded, VertexAttrib1f, void, (GLuint index, GLfloat x), (index, x)) \
    X(Loaded, VertexAttrib1fv, void, (GLuint index, const GLfloat *v), (index, v)) \
    X(Loaded, VertexAttrib2f, void, (GLuint index, GLfloat x, GLfloat y), (index, x, y)) \
    X(Loaded, VertexAttrib2fv, void, (GLuint index, const GLfloat *v), (index, v)) \
    X(Loaded, VertexAttrib3f, void, (GLuint index, GLfloat x, GLfloat y, GLfloat z), (index, x, y, z)) \
    X(Loaded, VertexAttrib3fv, void, (GLuint index, const GLfloat *v), (index, v)) \
    X(Loaded, VertexAttrib4f, void, (GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w), (index, x, y, z, w)) \
    X(Loaded, VertexAttrib4fv, void, (GLuint index, const GLfloat *v), (index, v)) \
    X(Loaded, VertexAttribPointer, void, (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer), (index, size, type, normalized, stride, pointer))

// Functions that choose the driver function by a capability flag or by which pointer was loaded.
#define VESK_GL_VARIANT_ENTRY_POINTS(X) \
    X(Framebuffer, BindFramebuffer, void, (GLenum target, GLuint framebuffer), (target, framebuffer)) \
    X(Framebuffer, BindRenderbuffer, void, (GLenum target, GLuint renderbuffer), (target, renderbuffer)) \
    X(Framebuffer, CheckFramebufferStatus, GLenum, (GLenum target), (target)) \
    X(Framebuffer, DeleteFramebuffers, void, (GLsizei n, const GLuint *framebuffers), (n, framebuffers)) \
    X(Framebuffer, DeleteRenderbuffers, void, (GLsizei n, const GLuint *renderbuffers), (n, renderbuffers)) \
    X(Framebuffer, FramebufferRenderbuffer, void, (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer), (target, attachment, renderbuffertarget, renderbuffer)) \
    X(Framebuffer, FramebufferTexture2D, void, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level), (target, attachment, textarget, texture, level)) \
    X(Framebuffer, GenFramebuffers, void, (GLsizei n, GLuint *framebuffers), (n, framebuffers)) \
    X(Framebuffer, GenRenderbuffers, void, (GLsizei n, GLuint *renderbuffers), (n, renderbuffers)) \
    X(Framebuffer, GetFramebufferAttachmentParameteriv, void, (GLenum target, GLenum attachment, GLenum pname, GLint *params), (target, attachment, pname, params)) \
    X(Framebuffer, GetRenderbufferParameteriv, void, (GLenum target, GLenum pname, GLint *params), (target, pname, params)) \
    X(Framebuffer, IsFramebuffer, GLboolean, (GLuint framebuffer), (framebuffer)) \
    X(Framebuffer, IsRenderbuffer, GLboolean, (GLuint renderbuffer), (renderbuffer)) \
    X(Framebuffer, RenderbufferStorage, void, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height), (target, internalformat, width, height)) \
    X(VertexArray, BindVertexArray, void, (GLuint array), (array)) \
    X(VertexArray, DeleteVertexArrays, void, (GLsizei n, const GLuint *arrays), (n, arrays)) \
    X(VertexArray, GenVertexArrays, void, (GLsizei n, GLuint *arrays), (n, arrays)) \
    X(VertexArray, IsVertexArray, GLboolean, (GLuint array), (array)) \
    X(TextureArray, CompressedTexImage3D, void, (GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLsizei imageSize, const void *data), (target, level, internalformat, width, height, depth, border, imageSize, data)) \
    X(TextureArray, CompressedTexSubImage3D, void, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLsizei imageSize, const void *data), (target, level, xoffset, yoffset, zoffset, width, height, depth, format, imageSize, data)) \
    X(TextureArray, CopyTexSubImage3D, void, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLint x, GLint y, GLsizei width, GLsizei height), (target, level, xoffset, yoffset, zoffset, x, y, width, height)) \
    X(TextureArray, FramebufferTextureLayer, void, (GLenum target, GLenum attachment, GLuint texture, GLint level, GLint layer), (target, attachment, texture, level, layer)) \
    X(TextureArray, TexImage3D, void, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, const void *pixels), (target, level, internalformat, width, height, depth, border, format, type, pixels)) \
    X(TextureArray, TexSubImage3D, void, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const void *pixels), (target, level, xoffset, yoffset, zoffset, width, height, depth, format, type, pixels)) \
    X(Multisample, RenderbufferStorageMultisample, void, (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height), (target, samples, internalformat, width, height))

// Functions that desktop GL does not need: they do nothing.
#define VESK_GL_NO_OP_ENTRY_POINTS(X) \
    X(NoOp, DiscardFramebufferEXT, void, (GLenum target, GLsizei numAttachments, const GLenum *attachments), (target, numAttachments, attachments)) \
    X(NoOp, GetShaderPrecisionFormat, void, (GLenum shadertype, GLenum precisiontype, GLint *range, GLint *precision), (shadertype, precisiontype, range, precision)) \
    X(NoOp, ReleaseShaderCompiler, void, (), ()) \
    X(NoOp, ShaderBinary, void, (GLsizei count, const GLuint *shaders, GLenum binaryFormat, const void *binary, GLsizei length), (count, shaders, binaryFormat, binary, length))

// The OpenGL ES 3.0 functions that the capability probe and the uniform blocks use, loaded at run time.
#define VESK_GL_ES30_ENTRY_POINTS(X) \
    X(Loaded, GetStringi, const GLubyte *, (GLenum name, GLuint index), (name, index)) \
    X(Loaded, BindBufferBase, void, (GLenum target, GLuint index, GLuint buffer), (target, index, buffer)) \
    X(Loaded, GetUniformBlockIndex, GLuint, (GLuint program, const GLchar *uniformBlockName), (program, uniformBlockName)) \
    X(Loaded, GetActiveUniformBlockiv, void, (GLuint program, GLuint uniformBlockIndex, GLenum pname, GLint *params), (program, uniformBlockIndex, pname, params)) \
    X(Loaded, GetActiveUniformBlockName, void, (GLuint program, GLuint uniformBlockIndex, GLsizei bufSize, GLsizei *length, GLchar *uniformBlockName), (program, uniformBlockIndex, bufSize, length, uniformBlockName)) \
    X(Loaded, UniformBlockBinding, void, (GLuint program, GLuint uniformBlockIndex, GLuint uniformBlockBinding), (program, uniformBlockIndex, uniformBlockBinding))
// clang-format on
