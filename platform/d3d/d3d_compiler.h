// The HLSL compile and reflect entry points of the Direct3D layer. D3DCompile checks a source with glslang's HLSL
// front end for one entry point and target, and on success hands out a code blob in the layer's own form
// (hlsl_blob_layout.h): a version token, the shader model 2 and 3 constant table, the reflection records and an end
// token. Nothing is translated into GPU code; the recording devices take the blob as a shader's bytecode.
// D3DReflect reads the reflection records of such a blob back as a reflection object.
//
// Reflection follows the compiler's rules: only the constant buffers, variables and resources that the entry point
// uses are listed; the globals outside any cbuffer form the buffer "$Globals". Registers that the source does not
// give are assigned in declaration order, each the lowest free one of its kind ("$Globals" first among buffers).
// The input signature lists the entry point's inputs with the semantic spelling of the source; a trailing number
// of a semantic is its index ("aTexCoord0" is name "aTexCoord", index 0).
#pragma once

#include "platform/d3d/d3d_unknown.h"

// D3DCompile flags: accepted and ignored, the layer does not optimise.
#define D3DCOMPILE_DEBUG (1u << 0)
#define D3DCOMPILE_SKIP_OPTIMIZATION (1u << 2)
#define D3DCOMPILE_OPTIMIZATION_LEVEL3 (1u << 15)

class ID3DBlob : public IUnknown
{
public:
    virtual LPVOID GetBufferPointer() = 0;
    virtual SIZE_T GetBufferSize() = 0;
};
using ID3D10Blob = ID3DBlob;

struct D3D_SHADER_MACRO
{
    LPCSTR Name;
    LPCSTR Definition;
};

// Include handlers are not supported: D3DCompile refuses a non-null one.
class ID3DInclude;

enum D3D_SHADER_INPUT_TYPE
{
    D3D_SIT_CBUFFER = 0,
    D3D_SIT_TBUFFER = 1,
    D3D_SIT_TEXTURE = 2,
    D3D_SIT_SAMPLER = 3,
};

enum D3D_CBUFFER_TYPE
{
    D3D_CT_CBUFFER = 0,
};

enum D3D_SRV_DIMENSION
{
    D3D_SRV_DIMENSION_UNKNOWN = 0,
    D3D_SRV_DIMENSION_TEXTURE1D = 2,
    D3D_SRV_DIMENSION_TEXTURE2D = 4,
    D3D_SRV_DIMENSION_TEXTURE2DARRAY = 5,
    D3D_SRV_DIMENSION_TEXTURE3D = 8,
    D3D_SRV_DIMENSION_TEXTURECUBE = 9,
    D3D_SRV_DIMENSION_TEXTURECUBEARRAY = 10,
};

enum D3D_RESOURCE_RETURN_TYPE
{
    D3D_RETURN_TYPE_NONE = 0,
    D3D_RETURN_TYPE_SINT = 3,
    D3D_RETURN_TYPE_UINT = 4,
    D3D_RETURN_TYPE_FLOAT = 5,
};

enum D3D_REGISTER_COMPONENT_TYPE
{
    D3D_REGISTER_COMPONENT_UNKNOWN = 0,
    D3D_REGISTER_COMPONENT_UINT32 = 1,
    D3D_REGISTER_COMPONENT_SINT32 = 2,
    D3D_REGISTER_COMPONENT_FLOAT32 = 3,
};

enum D3D_NAME
{
    D3D_NAME_UNDEFINED = 0,
    D3D_NAME_POSITION = 1,
};

enum D3D_SHADER_VARIABLE_CLASS
{
    D3D_SVC_SCALAR = 0,
    D3D_SVC_VECTOR = 1,
    D3D_SVC_MATRIX_ROWS = 2,
    D3D_SVC_MATRIX_COLUMNS = 3,
    D3D_SVC_OBJECT = 4,
    D3D_SVC_STRUCT = 5,
};

enum D3D_SHADER_VARIABLE_TYPE
{
    D3D_SVT_VOID = 0,
    D3D_SVT_BOOL = 1,
    D3D_SVT_INT = 2,
    D3D_SVT_FLOAT = 3,
    D3D_SVT_UINT = 19,
};

// Variable flag: the entry point uses the variable (every listed variable has it).
#define D3D_SVF_USED 2u

struct D3D11_SHADER_DESC
{
    UINT Version; // (program type << 16) | (major << 4) | minor; program type 0 pixel, 1 vertex
    LPCSTR Creator;
    UINT Flags;
    UINT ConstantBuffers;
    UINT BoundResources;
    UINT InputParameters;
    UINT OutputParameters; // outputs are not recorded: always 0
};

struct D3D11_SHADER_BUFFER_DESC
{
    LPCSTR Name;
    D3D_CBUFFER_TYPE Type;
    UINT Variables;
    UINT Size; // bytes, a multiple of 16
    UINT uFlags;
};

struct D3D11_SHADER_VARIABLE_DESC
{
    LPCSTR Name;
    UINT StartOffset; // bytes from the start of the buffer, by the HLSL packing rules
    UINT Size;
    UINT uFlags;
};

struct D3D11_SHADER_TYPE_DESC
{
    D3D_SHADER_VARIABLE_CLASS Class;
    D3D_SHADER_VARIABLE_TYPE Type;
    UINT Rows;
    UINT Columns;
    UINT Elements; // 0 for a variable that is not an array
    UINT Members;
    UINT Offset;
    LPCSTR Name;
};

struct D3D11_SHADER_INPUT_BIND_DESC
{
    LPCSTR Name;
    D3D_SHADER_INPUT_TYPE Type;
    UINT BindPoint;
    UINT BindCount;
    UINT uFlags;
    D3D_RESOURCE_RETURN_TYPE ReturnType;
    D3D_SRV_DIMENSION Dimension;
    UINT NumSamples;
};

struct D3D11_SIGNATURE_PARAMETER_DESC
{
    LPCSTR SemanticName;
    UINT SemanticIndex;
    UINT Register;
    D3D_NAME SystemValueType;
    D3D_REGISTER_COMPONENT_TYPE ComponentType;
    BYTE Mask;
    BYTE ReadWriteMask;
    UINT Stream;
};

// The parts of a reflection object; they belong to it and live as long as it does.
class ID3D11ShaderReflectionType
{
public:
    virtual HRESULT GetDesc(D3D11_SHADER_TYPE_DESC* desc) = 0;

protected:
    ~ID3D11ShaderReflectionType() = default;
};

class ID3D11ShaderReflectionVariable
{
public:
    virtual HRESULT GetDesc(D3D11_SHADER_VARIABLE_DESC* desc) = 0;
    virtual ID3D11ShaderReflectionType* GetType() = 0;

protected:
    ~ID3D11ShaderReflectionVariable() = default;
};

// An index past the end gives an object whose GetDesc fails (never null), as the compiler's does.
class ID3D11ShaderReflectionConstantBuffer
{
public:
    virtual HRESULT GetDesc(D3D11_SHADER_BUFFER_DESC* desc) = 0;
    virtual ID3D11ShaderReflectionVariable* GetVariableByIndex(UINT index) = 0;
    virtual ID3D11ShaderReflectionVariable* GetVariableByName(LPCSTR name) = 0;

protected:
    ~ID3D11ShaderReflectionConstantBuffer() = default;
};

class ID3D11ShaderReflection : public IUnknown
{
public:
    virtual HRESULT GetDesc(D3D11_SHADER_DESC* desc) = 0;
    virtual ID3D11ShaderReflectionConstantBuffer* GetConstantBufferByIndex(UINT index) = 0;
    virtual ID3D11ShaderReflectionConstantBuffer* GetConstantBufferByName(LPCSTR name) = 0;
    virtual HRESULT GetResourceBindingDesc(UINT index, D3D11_SHADER_INPUT_BIND_DESC* desc) = 0;
    virtual HRESULT GetResourceBindingDescByName(LPCSTR name, D3D11_SHADER_INPUT_BIND_DESC* desc) = 0;
    virtual HRESULT GetInputParameterDesc(UINT index, D3D11_SIGNATURE_PARAMETER_DESC* desc) = 0;
};

// The reflection interface's identifier, and the one that callers written for the earlier compiler ask for; the
// layer answers both with the same object.
extern const IID IID_ID3D11ShaderReflection;
extern const IID IID_ID3D11ShaderReflectionEarlier;

// Compiles source (size bytes; a zero byte ends it early) for entryPoint and target ("vs_" or "ps_" followed by
// 2_0, 2_a, 2_b, 3_0, 4_0_level_9_1, 4_0_level_9_2, 4_0_level_9_3 or 4_0). defines: null or an array ended by a
// null Name. On success *code holds the blob and S_OK is returned; on failure E_FAIL, *code is null and *errors
// (when errors is not null) holds the front end's messages as zero-ended text. E_INVALIDARG for a missing source,
// entry point, target or code pointer; E_NOTIMPL for an include handler.
HRESULT D3DCompile(LPCVOID source, SIZE_T size, LPCSTR sourceName, const D3D_SHADER_MACRO* defines,
                   ID3DInclude* include, LPCSTR entryPoint, LPCSTR target, UINT flags1, UINT flags2, ID3DBlob** code,
                   ID3DBlob** errors);

// Reads the reflection records of a blob made by D3DCompile into a new ID3D11ShaderReflection (the caller owns the
// reference). E_NOINTERFACE for another interface; E_FAIL for bytes that are not a well-formed blob.
HRESULT D3DReflect(LPCVOID code, SIZE_T size, REFIID id, void** reflector);

// A new blob of size zero bytes, for callers that hand bytes on as a blob.
HRESULT D3DCreateBlob(SIZE_T size, ID3DBlob** blob);
