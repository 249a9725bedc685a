#include "platform/d3d/recording_device9.h"

#include "platform/d3d/hlsl_blob_layout.h"
#include "platform/d3d/mip_chain.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace D3dLayer
{
namespace
{
// The common part of every object that the device makes: its record and the shared log.
class Recorded
{
public:
    explicit Recorded(std::shared_ptr<CallLog9> log) : mLog(std::move(log))
    {
        mRecord.id = mLog->nextId++;
        ++mLog->liveObjects;
    }
    virtual ~Recorded() { --mLog->liveObjects; }
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;

    ResourceRecord9& Record() { return mRecord; }
    CallLog9& Log() { return *mLog; }

private:
    std::shared_ptr<CallLog9> mLog;
    ResourceRecord9 mRecord;
};

template <typename Interface> class RecordedObject : public RefCounted<Interface>, public Recorded
{
public:
    explicit RecordedObject(std::shared_ptr<CallLog9> log) : Recorded(std::move(log)) {}
};

std::int64_t IdOf(IUnknown* object)
{
    const ResourceRecord9* record = RecordOf(object);
    return record != nullptr ? record->id : 0;
}

ResourceRecord9* MutableRecordOf(IUnknown* object)
{
    auto* recorded = dynamic_cast<Recorded*>(object);
    return recorded != nullptr ? &recorded->Record() : nullptr;
}

UINT BytesPerPixel(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_A8:
    case D3DFMT_L8:
        return 1;
    case D3DFMT_R5G6B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A8L8:
    case D3DFMT_D16:
    case D3DFMT_R16F:
        return 2;
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_D32:
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
    case D3DFMT_G16R16F:
    case D3DFMT_R32F:
        return 4;
    case D3DFMT_A16B16G16R16F:
    case D3DFMT_G32R32F:
        return 8;
    case D3DFMT_A32B32G32R32F:
        return 16;
    default:
        return 0;
    }
}

bool IsDepthFormat(D3DFORMAT format)
{
    return format == D3DFMT_D16 || format == D3DFMT_D24X8 || format == D3DFMT_D24S8 || format == D3DFMT_D32;
}

bool IsPowerOfTwo(UINT value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// A range [offset, offset + size) inside length; size 0 with offset 0 is the whole resource.
bool LockRange(UINT length, UINT offset, UINT& size)
{
    if (size == 0 && offset == 0)
    {
        size = length;
    }
    return offset <= length && size <= length - offset && size != 0;
}

template <typename Interface, typename Desc, D3DRESOURCETYPE Type>
class Buffer9 final : public RecordedObject<Interface>
{
public:
    Buffer9(std::shared_ptr<CallLog9> log, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool)
        : RecordedObject<Interface>(std::move(log))
    {
        ResourceRecord9& record = this->Record();
        record.type = Type;
        record.format = format;
        record.usage = usage;
        record.pool = pool;
        record.width = length;
        record.bytes.assign(length, 0);
    }
    D3DRESOURCETYPE GetType() override { return Type; }
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override
    {
        ResourceRecord9& record = this->Record();
        UINT range = size;
        HRESULT result = this->Log().TakeFailure("Lock");
        if (result == S_OK && (data == nullptr || record.locked || !LockRange(record.width, offset, range)))
        {
            result = D3DERR_INVALIDCALL;
        }
        if (data != nullptr)
        {
            *data = result == S_OK ? record.bytes.data() + offset : nullptr;
        }
        record.locked = record.locked || result == S_OK;
        this->Log().Record("Lock", result, {record.id, offset, size, flags});
        return result;
    }
    HRESULT Unlock() override
    {
        ResourceRecord9& record = this->Record();
        const HRESULT result = record.locked ? S_OK : D3DERR_INVALIDCALL;
        record.locked = false;
        this->Log().Record("Unlock", result, {record.id});
        return result;
    }
    HRESULT GetDesc(Desc* desc) override
    {
        if (desc == nullptr)
        {
            return D3DERR_INVALIDCALL;
        }
        const ResourceRecord9& record = this->Record();
        *desc = Desc{};
        desc->Format = record.format;
        desc->Type = Type;
        desc->Usage = record.usage;
        desc->Pool = record.pool;
        desc->Size = record.width;
        return S_OK;
    }
};

using VertexBuffer9 = Buffer9<IDirect3DVertexBuffer9, D3DVERTEXBUFFER_DESC, D3DRTYPE_VERTEXBUFFER>;
using IndexBuffer9 = Buffer9<IDirect3DIndexBuffer9, D3DINDEXBUFFER_DESC, D3DRTYPE_INDEXBUFFER>;

class Surface9 final : public RecordedObject<IDirect3DSurface9>
{
public:
    Surface9(std::shared_ptr<CallLog9> log, UINT width, UINT height, D3DFORMAT format, DWORD usage, D3DPOOL pool)
        : RecordedObject(std::move(log))
    {
        ResourceRecord9& record = Record();
        record.type = D3DRTYPE_SURFACE;
        record.format = format;
        record.usage = usage;
        record.pool = pool;
        record.width = width;
        record.height = height;
        record.pitch = width * BytesPerPixel(format);
        record.bytes.assign(static_cast<std::size_t>(record.pitch) * height, 0);
    }
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_SURFACE; }
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override
    {
        if (desc == nullptr)
        {
            return D3DERR_INVALIDCALL;
        }
        const ResourceRecord9& record = Record();
        *desc = D3DSURFACE_DESC{record.format, D3DRTYPE_SURFACE, record.usage, record.pool, D3DMULTISAMPLE_NONE, 0,
                                record.width,  record.height};
        return S_OK;
    }
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override
    {
        ResourceRecord9& record = Record();
        HRESULT result = Log().TakeFailure("LockRect");
        // Default-pool surfaces (render targets, depth surfaces, non-dynamic textures) cannot be locked.
        const bool lockable = record.pool != D3DPOOL_DEFAULT || (record.usage & D3DUSAGE_DYNAMIC) != 0;
        const bool inside =
            rect == nullptr ||
            (rect->left >= 0 && rect->top >= 0 && rect->left < rect->right && rect->top < rect->bottom &&
             static_cast<UINT>(rect->right) <= record.width && static_cast<UINT>(rect->bottom) <= record.height);
        if (result == S_OK && (locked == nullptr || record.locked || !lockable || !inside))
        {
            result = D3DERR_INVALIDCALL;
        }
        if (locked != nullptr)
        {
            *locked = D3DLOCKED_RECT{0, nullptr};
            if (result == S_OK)
            {
                const UINT x = rect != nullptr ? static_cast<UINT>(rect->left) : 0;
                const UINT y = rect != nullptr ? static_cast<UINT>(rect->top) : 0;
                locked->Pitch = static_cast<INT>(record.pitch);
                locked->pBits = record.bytes.data() + static_cast<std::size_t>(y) * record.pitch +
                                static_cast<std::size_t>(x) * BytesPerPixel(record.format);
            }
        }
        record.locked = record.locked || result == S_OK;
        Log().Record("LockRect", result, {record.id, flags});
        return result;
    }
    HRESULT UnlockRect() override
    {
        ResourceRecord9& record = Record();
        const HRESULT result = record.locked ? S_OK : D3DERR_INVALIDCALL;
        record.locked = false;
        Log().Record("UnlockRect", result, {record.id});
        return result;
    }
};

// The levels (and faces) of a texture are surfaces of their own, each held by the texture with one reference.
template <typename Interface, D3DRESOURCETYPE Type> class TextureBase9 : public RecordedObject<Interface>
{
public:
    TextureBase9(std::shared_ptr<CallLog9> log, UINT width, UINT height, UINT levels, UINT faces, DWORD usage,
                 D3DFORMAT format, D3DPOOL pool)
        : RecordedObject<Interface>(log)
    {
        ResourceRecord9& record = this->Record();
        record.type = Type;
        record.format = format;
        record.usage = usage;
        record.pool = pool;
        record.width = width;
        record.height = height;
        record.levels = levels;
        for (UINT face = 0; face < faces; ++face)
        {
            UINT w = width;
            UINT h = height;
            for (UINT level = 0; level < levels; ++level)
            {
                mSurfaces.push_back(new Surface9(log, w, h, format, usage, pool));
                w = w > 1 ? w / 2 : 1;
                h = h > 1 ? h / 2 : 1;
            }
        }
    }
    ~TextureBase9() override
    {
        for (Surface9* surface : mSurfaces)
        {
            surface->Release();
        }
    }
    D3DRESOURCETYPE GetType() override { return Type; }
    DWORD GetLevelCount() override { return this->Record().levels; }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override
    {
        return level < this->Record().levels ? mSurfaces[level]->GetDesc(desc) : D3DERR_INVALIDCALL;
    }

protected:
    Surface9* Find(UINT face, UINT level)
    {
        const std::size_t index = static_cast<std::size_t>(face) * this->Record().levels + level;
        return level < this->Record().levels && index < mSurfaces.size() ? mSurfaces[index] : nullptr;
    }
    HRESULT HandOut(const char* name, UINT face, UINT level, IDirect3DSurface9** surface)
    {
        Surface9* found = Find(face, level);
        HRESULT result = this->Log().TakeFailure(name);
        if (result == S_OK && (found == nullptr || surface == nullptr))
        {
            result = D3DERR_INVALIDCALL;
        }
        if (surface != nullptr)
        {
            *surface = result == S_OK ? found : nullptr;
        }
        if (result == S_OK)
        {
            found->AddRef();
        }
        this->Log().Record(name, result, {this->Record().id, face, level});
        return result;
    }

private:
    std::vector<Surface9*> mSurfaces;
};

class Texture9 final : public TextureBase9<IDirect3DTexture9, D3DRTYPE_TEXTURE>
{
public:
    using TextureBase9::TextureBase9;
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) override
    {
        return HandOut("GetSurfaceLevel", 0, level, surface);
    }
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override
    {
        Surface9* found = Find(0, level);
        return found != nullptr ? found->LockRect(locked, rect, flags) : D3DERR_INVALIDCALL;
    }
    HRESULT UnlockRect(UINT level) override
    {
        Surface9* found = Find(0, level);
        return found != nullptr ? found->UnlockRect() : D3DERR_INVALIDCALL;
    }
};

class CubeTexture9 final : public TextureBase9<IDirect3DCubeTexture9, D3DRTYPE_CUBETEXTURE>
{
public:
    using TextureBase9::TextureBase9;
    HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level, IDirect3DSurface9** surface) override
    {
        return face <= D3DCUBEMAP_FACE_NEGATIVE_Z ? HandOut("GetCubeMapSurface", face, level, surface)
                                                  : D3DERR_INVALIDCALL;
    }
    HRESULT LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override
    {
        Surface9* found = face <= D3DCUBEMAP_FACE_NEGATIVE_Z ? Find(face, level) : nullptr;
        return found != nullptr ? found->LockRect(locked, rect, flags) : D3DERR_INVALIDCALL;
    }
    HRESULT UnlockRect(D3DCUBEMAP_FACES face, UINT level) override
    {
        Surface9* found = face <= D3DCUBEMAP_FACE_NEGATIVE_Z ? Find(face, level) : nullptr;
        return found != nullptr ? found->UnlockRect() : D3DERR_INVALIDCALL;
    }
};

class Declaration9 final : public RecordedObject<IDirect3DVertexDeclaration9>
{
public:
    Declaration9(std::shared_ptr<CallLog9> log, std::vector<D3DVERTEXELEMENT9> elements)
        : RecordedObject(std::move(log))
    {
        Record().elements = std::move(elements);
    }
    HRESULT GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) override
    {
        if (count == nullptr)
        {
            return D3DERR_INVALIDCALL;
        }
        const std::vector<D3DVERTEXELEMENT9>& own = Record().elements;
        if (elements != nullptr)
        {
            std::memcpy(elements, own.data(), own.size() * sizeof(D3DVERTEXELEMENT9));
        }
        *count = static_cast<UINT>(own.size());
        return S_OK;
    }
};

template <typename Interface> class Shader9 final : public RecordedObject<Interface>
{
public:
    Shader9(std::shared_ptr<CallLog9> log, std::vector<DWORD> code) : RecordedObject<Interface>(std::move(log))
    {
        this->Record().code = std::move(code);
    }
    HRESULT GetFunction(void* data, UINT* size) override
    {
        if (size == nullptr)
        {
            return D3DERR_INVALIDCALL;
        }
        const std::vector<DWORD>& code = this->Record().code;
        if (data != nullptr)
        {
            std::memcpy(data, code.data(), code.size() * sizeof(DWORD));
        }
        *size = static_cast<UINT>(code.size() * sizeof(DWORD));
        return S_OK;
    }
};

// The tokens of a shader-model 2 or 3 code blob of the given kind, up to and with its end token; empty when the code
// is not one. Only comments may stand between the version and the end token, as in the layer's compiled blobs.
std::vector<DWORD> ReadShaderCode(const DWORD* function, std::uint32_t kind)
{
    namespace Layout = BlobLayout;
    if (function == nullptr || (function[0] & Layout::kVersionKindMask) != kind)
    {
        return {};
    }
    const DWORD major = (function[0] >> 8) & 0xFFu;
    if (major != 2 && major != 3)
    {
        return {};
    }
    // A bound on the walk: a blob never holds more than a few megabytes.
    constexpr std::size_t kMaxTokens = std::size_t{1} << 22;
    std::size_t at = 1;
    while (at < kMaxTokens)
    {
        const DWORD token = function[at];
        if (token == Layout::kEndToken)
        {
            return std::vector<DWORD>(function, function + at + 1);
        }
        if ((token & 0xFFFFu) != Layout::kCommentToken)
        {
            return {};
        }
        at += 1 + ((token >> Layout::kCommentLengthShift) & Layout::kCommentLengthMask);
    }
    return {};
}

UINT DeclTypeSize(BYTE type)
{
    static constexpr UINT kSizes[] = {4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8};
    return type < sizeof(kSizes) / sizeof(kSizes[0]) ? kSizes[type] : 0;
}

bool IsKnownRenderState(DWORD state)
{
    switch (state)
    {
    case D3DRS_ZENABLE:
    case D3DRS_FILLMODE:
    case D3DRS_SHADEMODE:
    case D3DRS_ZWRITEENABLE:
    case D3DRS_ALPHATESTENABLE:
    case D3DRS_SRCBLEND:
    case D3DRS_DESTBLEND:
    case D3DRS_CULLMODE:
    case D3DRS_ZFUNC:
    case D3DRS_ALPHABLENDENABLE:
    case D3DRS_SPECULARENABLE:
    case D3DRS_STENCILENABLE:
    case D3DRS_STENCILFAIL:
    case D3DRS_STENCILZFAIL:
    case D3DRS_STENCILPASS:
    case D3DRS_STENCILFUNC:
    case D3DRS_STENCILREF:
    case D3DRS_STENCILMASK:
    case D3DRS_STENCILWRITEMASK:
    case D3DRS_LIGHTING:
    case D3DRS_AMBIENT:
    case D3DRS_COLORVERTEX:
    case D3DRS_DIFFUSEMATERIALSOURCE:
    case D3DRS_SPECULARMATERIALSOURCE:
    case D3DRS_AMBIENTMATERIALSOURCE:
    case D3DRS_EMISSIVEMATERIALSOURCE:
    case D3DRS_COLORWRITEENABLE:
    case D3DRS_BLENDOP:
    case D3DRS_SCISSORTESTENABLE:
    case D3DRS_SLOPESCALEDEPTHBIAS:
    case D3DRS_TWOSIDEDSTENCILMODE:
    case D3DRS_CCW_STENCILFAIL:
    case D3DRS_CCW_STENCILZFAIL:
    case D3DRS_CCW_STENCILPASS:
    case D3DRS_CCW_STENCILFUNC:
    case D3DRS_DEPTHBIAS:
    case D3DRS_SEPARATEALPHABLENDENABLE:
    case D3DRS_SRCBLENDALPHA:
    case D3DRS_DESTBLENDALPHA:
    case D3DRS_BLENDOPALPHA:
        return true;
    default:
        return false;
    }
}

std::vector<float> Floats(const void* data, std::size_t count)
{
    std::vector<float> values(count);
    if (data != nullptr && count != 0)
    {
        std::memcpy(values.data(), data, count * sizeof(float));
    }
    return values;
}

// The number of vertices that count primitives of the type read; 0 for an unknown type.
UINT VerticesFor(D3DPRIMITIVETYPE type, UINT count)
{
    switch (type)
    {
    case D3DPT_POINTLIST:
        return count;
    case D3DPT_LINELIST:
        return 2 * count;
    case D3DPT_LINESTRIP:
        return count + 1;
    case D3DPT_TRIANGLELIST:
        return 3 * count;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
        return count + 2;
    default:
        return 0;
    }
}
} // namespace

const ResourceRecord9* RecordOf(IUnknown* object)
{
    return MutableRecordOf(object);
}

D3DCAPS9 RecordingDevice9::DefaultCaps()
{
    D3DCAPS9 caps{};
    caps.TextureCaps = 0;
    caps.MaxTextureWidth = 8192;
    caps.MaxTextureHeight = 8192;
    caps.MaxAnisotropy = 16;
    caps.MaxSimultaneousTextures = 8;
    caps.MaxStreams = 16;
    caps.VertexShaderVersion = 0xFFFE0300u;
    caps.MaxVertexShaderConst = 256;
    caps.PixelShaderVersion = 0xFFFF0300u;
    caps.NumSimultaneousRTs = 4;
    return caps;
}

RecordingDevice9::RecordingDevice9(UINT backBufferWidth, UINT backBufferHeight, const D3DCAPS9& caps)
    : mLog(std::make_shared<CallLog9>()), mCaps(caps)
{
    mBackBuffer =
        new Surface9(mLog, backBufferWidth, backBufferHeight, D3DFMT_X8R8G8B8, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    mAutoDepth =
        new Surface9(mLog, backBufferWidth, backBufferHeight, D3DFMT_D24S8, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT);
    Rebind(mState.renderTargets[0], mBackBuffer);
    Rebind(mState.depthStencil, mAutoDepth);
    mState.viewport = D3DVIEWPORT9{0, 0, backBufferWidth, backBufferHeight, 0.0f, 1.0f};
    mState.scissor = RECT{0, 0, static_cast<LONG>(backBufferWidth), static_cast<LONG>(backBufferHeight)};
    mState.vertexFloats.assign(static_cast<std::size_t>(caps.MaxVertexShaderConst) * 4, 0.0f);
    mState.pixelFloats.assign(DeviceState9::kPixelFloatRegisters * 4, 0.0f);
    mState.vertexIntegers.assign(DeviceState9::kIntegerRegisters * 4, 0);
    mState.pixelIntegers.assign(DeviceState9::kIntegerRegisters * 4, 0);
}

RecordingDevice9::~RecordingDevice9()
{
    for (StreamBinding9& stream : mState.streams)
    {
        Rebind(stream.buffer, static_cast<IDirect3DVertexBuffer9*>(nullptr));
    }
    Rebind(mState.indices, static_cast<IDirect3DIndexBuffer9*>(nullptr));
    Rebind(mState.declaration, static_cast<IDirect3DVertexDeclaration9*>(nullptr));
    for (IDirect3DBaseTexture9*& texture : mState.textures)
    {
        Rebind(texture, static_cast<IDirect3DBaseTexture9*>(nullptr));
    }
    Rebind(mState.vertexShader, static_cast<IDirect3DVertexShader9*>(nullptr));
    Rebind(mState.pixelShader, static_cast<IDirect3DPixelShader9*>(nullptr));
    for (IDirect3DSurface9*& target : mState.renderTargets)
    {
        Rebind(target, static_cast<IDirect3DSurface9*>(nullptr));
    }
    Rebind(mState.depthStencil, static_cast<IDirect3DSurface9*>(nullptr));
    mBackBuffer->Release();
    mAutoDepth->Release();
}

std::vector<std::string> RecordingDevice9::CallTexts() const
{
    return mLog->Texts();
}

void RecordingDevice9::FailNext(const std::string& callName, HRESULT result)
{
    mLog->failures.emplace_back(callName, result);
}

HRESULT RecordingDevice9::Record(const char* name, HRESULT result, std::vector<std::int64_t> args,
                                 std::vector<float> floats)
{
    return mLog->Record(name, result, std::move(args), std::move(floats)).result;
}

HRESULT RecordingDevice9::GetDeviceCaps(D3DCAPS9* caps)
{
    HRESULT result = mLog->TakeFailure("GetDeviceCaps");
    if (result == S_OK && caps == nullptr)
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        *caps = mCaps;
    }
    return Record("GetDeviceCaps", result, {});
}

HRESULT RecordingDevice9::BeginScene()
{
    HRESULT result = mLog->TakeFailure("BeginScene");
    if (result == S_OK && mState.inScene)
    {
        result = D3DERR_INVALIDCALL;
    }
    mState.inScene = mState.inScene || result == S_OK;
    return Record("BeginScene", result, {});
}

HRESULT RecordingDevice9::EndScene()
{
    HRESULT result = mLog->TakeFailure("EndScene");
    if (result == S_OK && !mState.inScene)
    {
        result = D3DERR_INVALIDCALL;
    }
    mState.inScene = mState.inScene && result != S_OK;
    return Record("EndScene", result, {});
}

HRESULT RecordingDevice9::Clear(DWORD count, const RECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil)
{
    HRESULT result = mLog->TakeFailure("Clear");
    const ResourceRecord9* depth = RecordOf(mState.depthStencil);
    const DWORD known = D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL;
    const bool bad = (count != 0 && rects == nullptr) || flags == 0 || (flags & ~known) != 0 ||
                     ((flags & D3DCLEAR_ZBUFFER) != 0 && depth == nullptr) ||
                     ((flags & D3DCLEAR_STENCIL) != 0 && (depth == nullptr || depth->format != D3DFMT_D24S8)) ||
                     ((flags & D3DCLEAR_ZBUFFER) != 0 && !(z >= 0.0f && z <= 1.0f));
    if (result == S_OK && bad)
    {
        result = D3DERR_INVALIDCALL;
    }
    return Record("Clear", result, {count, flags, color, stencil}, {z});
}

HRESULT RecordingDevice9::SetViewport(const D3DVIEWPORT9* viewport)
{
    HRESULT result = mLog->TakeFailure("SetViewport");
    const ResourceRecord9* target = RecordOf(mState.renderTargets[0]);
    if (result == S_OK &&
        (viewport == nullptr || target == nullptr || viewport->X > target->width ||
         viewport->Width > target->width - viewport->X || viewport->Y > target->height ||
         viewport->Height > target->height - viewport->Y || !(viewport->MinZ >= 0.0f && viewport->MinZ <= 1.0f) ||
         !(viewport->MaxZ >= 0.0f && viewport->MaxZ <= 1.0f)))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.viewport = *viewport;
    }
    if (viewport == nullptr)
    {
        return Record("SetViewport", result, {});
    }
    return Record("SetViewport", result, {viewport->X, viewport->Y, viewport->Width, viewport->Height},
                  {viewport->MinZ, viewport->MaxZ});
}

HRESULT RecordingDevice9::GetViewport(D3DVIEWPORT9* viewport)
{
    if (viewport == nullptr)
    {
        return D3DERR_INVALIDCALL;
    }
    *viewport = mState.viewport;
    return S_OK;
}

HRESULT RecordingDevice9::SetScissorRect(const RECT* rect)
{
    HRESULT result = mLog->TakeFailure("SetScissorRect");
    if (result == S_OK && (rect == nullptr || rect->right < rect->left || rect->bottom < rect->top))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.scissor = *rect;
    }
    if (rect == nullptr)
    {
        return Record("SetScissorRect", result, {});
    }
    return Record("SetScissorRect", result, {rect->left, rect->top, rect->right, rect->bottom});
}

HRESULT RecordingDevice9::GetScissorRect(RECT* rect)
{
    if (rect == nullptr)
    {
        return D3DERR_INVALIDCALL;
    }
    *rect = mState.scissor;
    return S_OK;
}

HRESULT RecordingDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    HRESULT result = mLog->TakeFailure("SetRenderState");
    if (result == S_OK && !IsKnownRenderState(state))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.renderStates[state] = value;
    }
    return Record("SetRenderState", result, {state, value});
}

HRESULT RecordingDevice9::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    if (value == nullptr || !IsKnownRenderState(state))
    {
        return D3DERR_INVALIDCALL;
    }
    const auto found = mState.renderStates.find(state);
    *value = found != mState.renderStates.end() ? found->second : 0;
    return S_OK;
}

HRESULT RecordingDevice9::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value)
{
    HRESULT result = mLog->TakeFailure("SetSamplerState");
    if (result == S_OK && (sampler >= DeviceState9::kSamplers || type < D3DSAMP_ADDRESSU || type > 13))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.samplerStates[sampler][type] = value;
    }
    return Record("SetSamplerState", result, {sampler, type, value});
}

HRESULT RecordingDevice9::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    HRESULT result = mLog->TakeFailure("SetTextureStageState");
    if (result == S_OK && (stage >= DeviceState9::kStages || type < D3DTSS_COLOROP || type > 32))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.stageStates[stage][type] = value;
    }
    return Record("SetTextureStageState", result, {stage, type, value});
}

HRESULT RecordingDevice9::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    HRESULT result = mLog->TakeFailure("SetTransform");
    const bool known = state == D3DTS_VIEW || state == D3DTS_PROJECTION || state == D3DTS_WORLD ||
                       (state >= D3DTS_TEXTURE0 && state <= D3DTS_TEXTURE7);
    if (result == S_OK && (matrix == nullptr || !known))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.transforms[state] = *matrix;
    }
    return Record("SetTransform", result, {state}, Floats(matrix, matrix != nullptr ? 16 : 0));
}

HRESULT RecordingDevice9::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    if (matrix == nullptr)
    {
        return D3DERR_INVALIDCALL;
    }
    const auto found = mState.transforms.find(state);
    if (found != mState.transforms.end())
    {
        *matrix = found->second;
        return S_OK;
    }
    *matrix = D3DMATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    return S_OK;
}

HRESULT RecordingDevice9::SetLight(DWORD index, const D3DLIGHT9* light)
{
    HRESULT result = mLog->TakeFailure("SetLight");
    // The API limits the range of point and spot lights to the square root of the largest float.
    const float maxRange = std::sqrt(std::numeric_limits<float>::max());
    const bool bad = light == nullptr || light->Type < D3DLIGHT_POINT || light->Type > D3DLIGHT_DIRECTIONAL ||
                     (light->Type != D3DLIGHT_DIRECTIONAL && !(light->Range >= 0.0f && light->Range <= maxRange));
    if (result == S_OK && bad)
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.lights[index] = *light;
    }
    return Record("SetLight", result, {index, light != nullptr ? static_cast<DWORD>(light->Type) : DWORD{0}},
                  light != nullptr ? Floats(&light->Diffuse, 25) : std::vector<float>{});
}

HRESULT RecordingDevice9::LightEnable(DWORD index, BOOL enable)
{
    HRESULT result = mLog->TakeFailure("LightEnable");
    if (result == S_OK)
    {
        mState.lightEnabled[index] = enable != FALSE;
    }
    return Record("LightEnable", result, {index, enable});
}

HRESULT RecordingDevice9::SetMaterial(const D3DMATERIAL9* material)
{
    HRESULT result = mLog->TakeFailure("SetMaterial");
    if (result == S_OK && material == nullptr)
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        mState.material = *material;
    }
    return Record("SetMaterial", result, {}, Floats(material, material != nullptr ? 17 : 0));
}

HRESULT RecordingDevice9::GetMaterial(D3DMATERIAL9* material)
{
    if (material == nullptr)
    {
        return D3DERR_INVALIDCALL;
    }
    *material = mState.material;
    return S_OK;
}

HRESULT RecordingDevice9::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                             IDirect3DVertexBuffer9** buffer, HANDLE* shared)
{
    HRESULT result = mLog->TakeFailure("CreateVertexBuffer");
    const DWORD known = D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC;
    if (result == S_OK && (buffer == nullptr || shared != nullptr || length == 0 || (usage & ~known) != 0 ||
                           pool > D3DPOOL_SYSTEMMEM || (pool == D3DPOOL_MANAGED && (usage & D3DUSAGE_DYNAMIC) != 0)))
    {
        result = D3DERR_INVALIDCALL;
    }
    IDirect3DVertexBuffer9* made = nullptr;
    if (result == S_OK)
    {
        made = new VertexBuffer9(mLog, length, usage, D3DFMT_UNKNOWN, pool);
    }
    if (buffer != nullptr)
    {
        *buffer = made;
    }
    return Record("CreateVertexBuffer", result, {length, usage, fvf, pool, IdOf(made)});
}

HRESULT RecordingDevice9::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                            IDirect3DIndexBuffer9** buffer, HANDLE* shared)
{
    HRESULT result = mLog->TakeFailure("CreateIndexBuffer");
    const DWORD known = D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC;
    if (result == S_OK && (buffer == nullptr || shared != nullptr || length == 0 || (usage & ~known) != 0 ||
                           (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32) || pool > D3DPOOL_SYSTEMMEM ||
                           (pool == D3DPOOL_MANAGED && (usage & D3DUSAGE_DYNAMIC) != 0)))
    {
        result = D3DERR_INVALIDCALL;
    }
    IDirect3DIndexBuffer9* made = nullptr;
    if (result == S_OK)
    {
        made = new IndexBuffer9(mLog, length, usage, format, pool);
    }
    if (buffer != nullptr)
    {
        *buffer = made;
    }
    return Record("CreateIndexBuffer", result, {length, usage, format, pool, IdOf(made)});
}

HRESULT RecordingDevice9::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                                  IDirect3DVertexDeclaration9** declaration)
{
    HRESULT result = mLog->TakeFailure("CreateVertexDeclaration");
    std::vector<D3DVERTEXELEMENT9> list;
    bool bad = elements == nullptr || declaration == nullptr;
    bool ended = false;
    for (std::size_t i = 0; !bad && i <= MAXD3DDECLLENGTH; ++i)
    {
        const D3DVERTEXELEMENT9& element = elements[i];
        list.push_back(element);
        if (element.Stream == 0xFF)
        {
            ended = element.Type == D3DDECLTYPE_UNUSED;
            break;
        }
        bad = element.Stream >= mCaps.MaxStreams || element.Type >= D3DDECLTYPE_UNUSED ||
              element.Method != D3DDECLMETHOD_DEFAULT || element.Usage > D3DDECLUSAGE_SAMPLE || element.Offset % 4 != 0;
        for (std::size_t j = 0; !bad && j < i; ++j)
        {
            bad = elements[j].Usage == element.Usage && elements[j].UsageIndex == element.UsageIndex;
        }
    }
    if (result == S_OK && (bad || !ended))
    {
        result = D3DERR_INVALIDCALL;
    }
    IDirect3DVertexDeclaration9* made = nullptr;
    if (result == S_OK)
    {
        made = new Declaration9(mLog, list);
    }
    if (declaration != nullptr)
    {
        *declaration = made;
    }
    std::vector<std::int64_t> args{IdOf(made)};
    for (const D3DVERTEXELEMENT9& element : list)
    {
        args.insert(args.end(),
                    {element.Stream, element.Offset, element.Type, element.Method, element.Usage, element.UsageIndex});
    }
    return Record("CreateVertexDeclaration", result, std::move(args));
}

HRESULT RecordingDevice9::CheckTexture(UINT width, UINT height, UINT& levels, DWORD usage, D3DFORMAT format,
                                       D3DPOOL pool) const
{
    const DWORD known = D3DUSAGE_RENDERTARGET | D3DUSAGE_DYNAMIC;
    if (width == 0 || height == 0 || width > mCaps.MaxTextureWidth || height > mCaps.MaxTextureHeight ||
        BytesPerPixel(format) == 0 || IsDepthFormat(format) || (usage & ~known) != 0 || pool > D3DPOOL_SYSTEMMEM)
    {
        return D3DERR_INVALIDCALL;
    }
    if ((usage & D3DUSAGE_RENDERTARGET) != 0 && pool != D3DPOOL_DEFAULT)
    {
        return D3DERR_INVALIDCALL;
    }
    const UINT full = FullChainLevels(width, height);
    levels = levels == 0 ? full : levels;
    if (levels > full)
    {
        return D3DERR_INVALIDCALL;
    }
    // Power-of-two sizes are required by POW2 alone; with NONPOW2CONDITIONAL as well, other sizes are allowed for
    // textures without a mip chain.
    if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height))
    {
        const bool pow2 = (mCaps.TextureCaps & D3DPTEXTURECAPS_POW2) != 0;
        const bool conditional = (mCaps.TextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL) != 0;
        if (pow2 && (!conditional || levels != 1))
        {
            return D3DERR_INVALIDCALL;
        }
    }
    return S_OK;
}

HRESULT RecordingDevice9::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                        D3DPOOL pool, IDirect3DTexture9** texture, HANDLE* shared)
{
    HRESULT result = mLog->TakeFailure("CreateTexture");
    UINT levelCount = levels;
    if (result == S_OK && (texture == nullptr || shared != nullptr))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        result = CheckTexture(width, height, levelCount, usage, format, pool);
    }
    IDirect3DTexture9* made = nullptr;
    if (result == S_OK)
    {
        made = new Texture9(mLog, width, height, levelCount, 1, usage, format, pool);
    }
    if (texture != nullptr)
    {
        *texture = made;
    }
    return Record("CreateTexture", result, {width, height, levels, usage, format, pool, IdOf(made)});
}

HRESULT RecordingDevice9::CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                            IDirect3DCubeTexture9** texture, HANDLE* shared)
{
    HRESULT result = mLog->TakeFailure("CreateCubeTexture");
    UINT levelCount = levels;
    if (result == S_OK && (texture == nullptr || shared != nullptr))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        result = CheckTexture(edge, edge, levelCount, usage, format, pool);
    }
    IDirect3DCubeTexture9* made = nullptr;
    if (result == S_OK)
    {
        made = new CubeTexture9(mLog, edge, edge, levelCount, 6, usage, format, pool);
    }
    if (texture != nullptr)
    {
        *texture = made;
    }
    return Record("CreateCubeTexture", result, {edge, levels, usage, format, pool, IdOf(made)});
}

HRESULT RecordingDevice9::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                                    D3DMULTISAMPLE_TYPE multiSample, DWORD quality, BOOL discard,
                                                    IDirect3DSurface9** surface, HANDLE* shared)
{
    HRESULT result = mLog->TakeFailure("CreateDepthStencilSurface");
    if (result == S_OK && (surface == nullptr || shared != nullptr || width == 0 || height == 0 ||
                           !IsDepthFormat(format) || multiSample != D3DMULTISAMPLE_NONE || quality != 0))
    {
        result = D3DERR_INVALIDCALL;
    }
    IDirect3DSurface9* made = nullptr;
    if (result == S_OK)
    {
        made = new Surface9(mLog, width, height, format, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT);
    }
    if (surface != nullptr)
    {
        *surface = made;
    }
    return Record("CreateDepthStencilSurface", result,
                  {width, height, format, multiSample, quality, discard, IdOf(made)});
}

HRESULT RecordingDevice9::CreateVertexShader(const DWORD* function, IDirect3DVertexShader9** shader)
{
    HRESULT result = mLog->TakeFailure("CreateVertexShader");
    std::vector<DWORD> code = ReadShaderCode(function, BlobLayout::kVertexVersion);
    if (result == S_OK && (shader == nullptr || code.empty()))
    {
        result = D3DERR_INVALIDCALL;
    }
    IDirect3DVertexShader9* made = nullptr;
    if (result == S_OK)
    {
        made = new Shader9<IDirect3DVertexShader9>(mLog, std::move(code));
    }
    if (shader != nullptr)
    {
        *shader = made;
    }
    return Record("CreateVertexShader", result, {IdOf(made)});
}

HRESULT RecordingDevice9::CreatePixelShader(const DWORD* function, IDirect3DPixelShader9** shader)
{
    HRESULT result = mLog->TakeFailure("CreatePixelShader");
    std::vector<DWORD> code = ReadShaderCode(function, BlobLayout::kPixelVersion);
    if (result == S_OK && (shader == nullptr || code.empty()))
    {
        result = D3DERR_INVALIDCALL;
    }
    IDirect3DPixelShader9* made = nullptr;
    if (result == S_OK)
    {
        made = new Shader9<IDirect3DPixelShader9>(mLog, std::move(code));
    }
    if (shader != nullptr)
    {
        *shader = made;
    }
    return Record("CreatePixelShader", result, {IdOf(made)});
}

HRESULT RecordingDevice9::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    const HRESULT result = mLog->TakeFailure("SetVertexDeclaration");
    if (result == S_OK)
    {
        Rebind(mState.declaration, declaration);
    }
    return Record("SetVertexDeclaration", result, {IdOf(declaration)});
}

HRESULT RecordingDevice9::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride)
{
    HRESULT result = mLog->TakeFailure("SetStreamSource");
    if (result == S_OK && stream >= mCaps.MaxStreams)
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        StreamBinding9& binding = mState.streams[stream];
        Rebind(binding.buffer, buffer);
        binding.offset = offset;
        binding.stride = stride;
    }
    return Record("SetStreamSource", result, {stream, IdOf(buffer), offset, stride});
}

HRESULT RecordingDevice9::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    const HRESULT result = mLog->TakeFailure("SetIndices");
    if (result == S_OK)
    {
        Rebind(mState.indices, buffer);
    }
    return Record("SetIndices", result, {IdOf(buffer)});
}

HRESULT RecordingDevice9::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    HRESULT result = mLog->TakeFailure("SetTexture");
    if (result == S_OK && stage >= DeviceState9::kSamplers)
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        Rebind(mState.textures[stage], texture);
    }
    return Record("SetTexture", result, {stage, IdOf(texture)});
}

HRESULT RecordingDevice9::SetVertexShader(IDirect3DVertexShader9* shader)
{
    const HRESULT result = mLog->TakeFailure("SetVertexShader");
    if (result == S_OK)
    {
        Rebind(mState.vertexShader, shader);
    }
    return Record("SetVertexShader", result, {IdOf(shader)});
}

HRESULT RecordingDevice9::SetPixelShader(IDirect3DPixelShader9* shader)
{
    const HRESULT result = mLog->TakeFailure("SetPixelShader");
    if (result == S_OK)
    {
        Rebind(mState.pixelShader, shader);
    }
    return Record("SetPixelShader", result, {IdOf(shader)});
}

HRESULT RecordingDevice9::SetConstants(const char* name, std::vector<float>* floats, std::vector<int>* integers,
                                       UINT start, const void* data, UINT count)
{
    HRESULT result = mLog->TakeFailure(name);
    const std::size_t registers = (floats != nullptr ? floats->size() : integers->size()) / 4;
    if (result == S_OK && (data == nullptr || start > registers || count > registers - start))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK && count != 0)
    {
        void* target = floats != nullptr ? static_cast<void*>(floats->data() + std::size_t{start} * 4)
                                         : static_cast<void*>(integers->data() + std::size_t{start} * 4);
        std::memcpy(target, data, std::size_t{count} * 4 * 4);
    }
    std::vector<std::int64_t> args{start, count};
    if (integers != nullptr && data != nullptr && result == S_OK)
    {
        const int* values = static_cast<const int*>(data);
        args.insert(args.end(), values, values + std::size_t{count} * 4);
    }
    return Record(name, result, std::move(args),
                  floats != nullptr && result == S_OK ? Floats(data, std::size_t{count} * 4) : std::vector<float>{});
}

HRESULT RecordingDevice9::SetVertexShaderConstantF(UINT start, const float* data, UINT count)
{
    return SetConstants("SetVertexShaderConstantF", &mState.vertexFloats, nullptr, start, data, count);
}

HRESULT RecordingDevice9::SetVertexShaderConstantI(UINT start, const int* data, UINT count)
{
    return SetConstants("SetVertexShaderConstantI", nullptr, &mState.vertexIntegers, start, data, count);
}

HRESULT RecordingDevice9::SetPixelShaderConstantF(UINT start, const float* data, UINT count)
{
    return SetConstants("SetPixelShaderConstantF", &mState.pixelFloats, nullptr, start, data, count);
}

HRESULT RecordingDevice9::SetPixelShaderConstantI(UINT start, const int* data, UINT count)
{
    return SetConstants("SetPixelShaderConstantI", nullptr, &mState.pixelIntegers, start, data, count);
}

HRESULT RecordingDevice9::GetRenderTarget(DWORD index, IDirect3DSurface9** surface)
{
    HRESULT result = mLog->TakeFailure("GetRenderTarget");
    IDirect3DSurface9* found = index < DeviceState9::kRenderTargets ? mState.renderTargets[index] : nullptr;
    // The API answers a failure for an empty slot.
    if (result == S_OK && (surface == nullptr || found == nullptr))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (surface != nullptr)
    {
        *surface = result == S_OK ? found : nullptr;
    }
    if (result == S_OK)
    {
        found->AddRef();
    }
    return Record("GetRenderTarget", result, {index, result == S_OK ? IdOf(found) : 0});
}

HRESULT RecordingDevice9::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    HRESULT result = mLog->TakeFailure("SetRenderTarget");
    const ResourceRecord9* record = RecordOf(surface);
    const bool bad = index >= mCaps.NumSimultaneousRTs || index >= DeviceState9::kRenderTargets ||
                     (index == 0 && surface == nullptr) ||
                     (surface != nullptr && (record == nullptr || (record->usage & D3DUSAGE_RENDERTARGET) == 0));
    if (result == S_OK && bad)
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        Rebind(mState.renderTargets[index], surface);
        if (index == 0)
        {
            mState.viewport = D3DVIEWPORT9{0, 0, record->width, record->height, 0.0f, 1.0f};
            mState.scissor = RECT{0, 0, static_cast<LONG>(record->width), static_cast<LONG>(record->height)};
        }
    }
    return Record("SetRenderTarget", result, {index, IdOf(surface)});
}

HRESULT RecordingDevice9::GetDepthStencilSurface(IDirect3DSurface9** surface)
{
    HRESULT result = mLog->TakeFailure("GetDepthStencilSurface");
    if (result == S_OK && (surface == nullptr || mState.depthStencil == nullptr))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (surface != nullptr)
    {
        *surface = result == S_OK ? mState.depthStencil : nullptr;
    }
    if (result == S_OK)
    {
        mState.depthStencil->AddRef();
    }
    return Record("GetDepthStencilSurface", result, {result == S_OK ? IdOf(mState.depthStencil) : 0});
}

HRESULT RecordingDevice9::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    HRESULT result = mLog->TakeFailure("SetDepthStencilSurface");
    const ResourceRecord9* record = RecordOf(surface);
    if (result == S_OK && surface != nullptr && (record == nullptr || !IsDepthFormat(record->format)))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        Rebind(mState.depthStencil, surface);
    }
    return Record("SetDepthStencilSurface", result, {IdOf(surface)});
}

HRESULT RecordingDevice9::CheckDraw(D3DPRIMITIVETYPE type, UINT primitiveCount, UINT& vertexCount) const
{
    vertexCount = VerticesFor(type, primitiveCount);
    if (!mState.inScene || primitiveCount == 0 || vertexCount == 0 || mState.declaration == nullptr)
    {
        return D3DERR_INVALIDCALL;
    }
    for (const IDirect3DSurface9* target : mState.renderTargets)
    {
        const ResourceRecord9* record = RecordOf(const_cast<IDirect3DSurface9*>(target));
        if (record != nullptr && record->locked)
        {
            return D3DERR_INVALIDCALL;
        }
    }
    return S_OK;
}

// Every stream that the declaration reads must hold the vertices first .. first + count - 1 in full.
HRESULT RecordingDevice9::CheckStreams(UINT firstVertex, UINT vertexCount) const
{
    const ResourceRecord9* declaration = RecordOf(mState.declaration);
    for (const D3DVERTEXELEMENT9& element : declaration->elements)
    {
        if (element.Stream == 0xFF)
        {
            break;
        }
        const StreamBinding9& binding = mState.streams[element.Stream];
        const ResourceRecord9* buffer = RecordOf(binding.buffer);
        if (buffer == nullptr || buffer->locked)
        {
            return D3DERR_INVALIDCALL;
        }
        const std::uint64_t last = std::uint64_t{firstVertex} + vertexCount - 1;
        const std::uint64_t end = binding.offset + last * binding.stride + element.Offset + DeclTypeSize(element.Type);
        if (end > buffer->bytes.size())
        {
            return D3DERR_INVALIDCALL;
        }
    }
    return S_OK;
}

HRESULT RecordingDevice9::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount)
{
    HRESULT result = mLog->TakeFailure("DrawPrimitive");
    UINT vertexCount = 0;
    if (result == S_OK)
    {
        result = CheckDraw(type, primitiveCount, vertexCount);
    }
    if (result == S_OK)
    {
        result = CheckStreams(startVertex, vertexCount);
    }
    return Record("DrawPrimitive", result, {type, startVertex, primitiveCount});
}

HRESULT RecordingDevice9::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT numVertices,
                                               UINT startIndex, UINT primitiveCount)
{
    HRESULT result = mLog->TakeFailure("DrawIndexedPrimitive");
    UINT indexCount = 0;
    if (result == S_OK)
    {
        result = CheckDraw(type, primitiveCount, indexCount);
    }
    const ResourceRecord9* indices = RecordOf(mState.indices);
    if (result == S_OK && (indices == nullptr || indices->locked || numVertices == 0 || baseVertex < 0))
    {
        result = D3DERR_INVALIDCALL;
    }
    if (result == S_OK)
    {
        const std::size_t size = indices->format == D3DFMT_INDEX32 ? 4 : 2;
        if ((std::size_t{startIndex} + indexCount) * size > indices->bytes.size())
        {
            result = D3DERR_INVALIDCALL;
        }
        for (UINT i = 0; result == S_OK && i < indexCount; ++i)
        {
            std::uint32_t value = 0;
            std::memcpy(&value, indices->bytes.data() + (std::size_t{startIndex} + i) * size, size);
            if (value < minIndex || value - minIndex >= numVertices)
            {
                result = D3DERR_INVALIDCALL;
            }
        }
    }
    if (result == S_OK)
    {
        result = CheckStreams(static_cast<UINT>(baseVertex) + minIndex, numVertices);
    }
    return Record("DrawIndexedPrimitive", result,
                  {type, baseVertex, minIndex, numVertices, startIndex, primitiveCount});
}
} // namespace D3dLayer
