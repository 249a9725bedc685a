#include "platform/d3d/hlsl_front_end.h"

#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/hlsl_blob_layout.h"

#include <glslang/Include/Types.h>
#include <glslang/MachineIndependent/localintermediate.h>
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace D3dLayer
{
namespace
{
namespace Table = BlobLayout::ConstantTable;
using ReflectedObject = glslang::TObjectReflection;

struct Profile
{
    const char* suffix;
    unsigned major;
    unsigned minor;
};
constexpr Profile kProfiles[] = {
    {"2_0", 2, 0},           {"2_a", 2, 0},           {"2_b", 2, 0},           {"3_0", 3, 0},
    {"4_0_level_9_1", 4, 0}, {"4_0_level_9_2", 4, 0}, {"4_0_level_9_3", 4, 0}, {"4_0", 4, 0}};

// glslang's process-wide tables are counted by glslang itself; holding them only while a check runs keeps a
// program that compiles once from keeping them for ever.
struct ProcessTables
{
    ProcessTables() { glslang::InitializeProcess(); }
    ~ProcessTables() { glslang::FinalizeProcess(); }
};

std::string Upper(std::string text)
{
    for (char& c : text)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// glslang keeps semantics upper-cased; the compiler keeps the source's spelling. The first ": <name>" of the source
// that matches the semantic without regard to case gives it.
std::string SourceSpelling(const std::string& source, const std::string& upperSemantic)
{
    for (size_t colon = source.find(':'); colon != std::string::npos; colon = source.find(':', colon + 1))
    {
        size_t start = colon + 1;
        while (start < source.size() && std::isspace(static_cast<unsigned char>(source[start])) != 0)
        {
            ++start;
        }
        size_t end = start;
        while (end < source.size() && IsIdentifierChar(source[end]))
        {
            ++end;
        }
        if (end > start && Upper(source.substr(start, end - start)) == upperSemantic)
        {
            return source.substr(start, end - start);
        }
    }
    return upperSemantic;
}

// "aTexCoord0" is semantic "aTexCoord" with index 0.
void SplitSemantic(const std::string& full, std::string& name, unsigned& index)
{
    size_t digits = full.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(full[digits - 1])) != 0)
    {
        --digits;
    }
    // Up to nine digits always fit; a longer run stays part of the name.
    if (digits == full.size() || digits == 0 || full.size() - digits > 9)
    {
        name = full;
        index = 0;
        return;
    }
    name = full.substr(0, digits);
    index = static_cast<unsigned>(std::stoul(full.substr(digits)));
}

unsigned VariableType(glslang::TBasicType type)
{
    switch (type)
    {
    case glslang::EbtBool:
        return D3D_SVT_BOOL;
    case glslang::EbtInt:
        return D3D_SVT_INT;
    case glslang::EbtUint:
        return D3D_SVT_UINT;
    case glslang::EbtFloat:
        return D3D_SVT_FLOAT;
    default:
        return D3D_SVT_VOID;
    }
}

unsigned ComponentType(glslang::TBasicType type)
{
    switch (type)
    {
    case glslang::EbtInt:
        return D3D_REGISTER_COMPONENT_SINT32;
    case glslang::EbtUint:
    case glslang::EbtBool:
        return D3D_REGISTER_COMPONENT_UINT32;
    case glslang::EbtFloat:
        return D3D_REGISTER_COMPONENT_FLOAT32;
    default:
        return D3D_REGISTER_COMPONENT_UNKNOWN;
    }
}

// Class, rows, columns, elements, registers per element and bytes of a numeric variable, by the HLSL packing rules:
// a matrix is column-major, one 16-byte register per column; array elements start on a register each.
void DescribeNumeric(const glslang::TType& type, ReflectionData::Variable& v, unsigned& registersPerElement)
{
    v.type = VariableType(type.getBasicType());
    if (type.isMatrix())
    {
        // glslang stores an HLSL floatRxC with R as its column count.
        v.variableClass = D3D_SVC_MATRIX_COLUMNS;
        v.rows = static_cast<unsigned>(type.getMatrixCols());
        v.columns = static_cast<unsigned>(type.getMatrixRows());
        registersPerElement = v.columns;
    }
    else
    {
        v.variableClass = type.isVector() ? D3D_SVC_VECTOR : D3D_SVC_SCALAR;
        v.rows = 1;
        v.columns = static_cast<unsigned>(type.isVector() ? type.getVectorSize() : 1);
        registersPerElement = 1;
    }
    if (type.isStruct())
    {
        v.variableClass = D3D_SVC_STRUCT;
    }
    v.elements = type.isArray() ? static_cast<unsigned>(std::max(type.getCumulativeArraySize(), 0)) : 0;
    const unsigned lastRegisterBytes = (type.isMatrix() ? v.rows : v.columns) * 4;
    const unsigned elementBytes = (registersPerElement - 1) * 16 + lastRegisterBytes;
    const unsigned elements = std::max(v.elements, 1u);
    v.size = (elements - 1) * registersPerElement * 16 + elementBytes;
    v.registerCount = elements * registersPerElement;
}

// The lowest register of a kind that no earlier assignment took.
class RegisterSpace
{
public:
    void Take(unsigned first, unsigned count)
    {
        for (unsigned r = first; r < first + count; ++r)
        {
            mTaken.insert(r);
        }
    }
    unsigned TakeFree(unsigned count)
    {
        unsigned first = 0;
        while (!IsFree(first, count))
        {
            ++first;
        }
        Take(first, count);
        return first;
    }

private:
    bool IsFree(unsigned first, unsigned count) const
    {
        for (unsigned r = first; r < first + count; ++r)
        {
            if (mTaken.count(r) != 0)
            {
                return false;
            }
        }
        return true;
    }
    std::set<unsigned> mTaken;
};

// Register indices and counts are 16-bit numbers in the constant table; a variable that could need more (at most
// four registers per element) is refused before any register is handed out.
bool WithinRegisterLimits(const glslang::TProgram& program, std::string& log)
{
    constexpr long long kMaxRegisters = 0xFFFF;
    for (int u = 0; u < program.getNumUniformVariables(); ++u)
    {
        const ReflectedObject& uniform = program.getUniform(u);
        const glslang::TType* type = uniform.getType();
        const long long elements = type != nullptr && type->isArray() ? type->getCumulativeArraySize() : 1;
        if (elements * 4 > kMaxRegisters)
        {
            log += "ERROR: '" + uniform.name + "' : too many registers\n";
            return false;
        }
    }
    return true;
}

void AddBuffersAndVariables(const glslang::TProgram& program, const HlslTarget& target, ReflectionData& data)
{
    const int blockCount = program.getNumUniformBlocks();
    // "$Globals" comes first, then the cbuffers in the front end's order.
    std::vector<int> order;
    for (int b = 0; b < blockCount; ++b)
    {
        const bool globals = program.getUniformBlock(b).name == "$Global";
        order.insert(globals ? order.begin() : order.end(), b);
    }
    RegisterSpace bufferRegisters;
    for (int b : order)
    {
        const int binding = program.getUniformBlock(b).getBinding();
        if (binding >= 0)
        {
            bufferRegisters.Take(static_cast<unsigned>(binding), 1);
        }
    }
    RegisterSpace sets[3]; // bool, int4, float4 registers of shader models 2 and 3
    for (int b : order)
    {
        const ReflectedObject& block = program.getUniformBlock(b);
        ReflectionData::Buffer& buffer = data.buffers.emplace_back();
        buffer.name = block.name == "$Global" ? "$Globals" : block.name;
        buffer.size = (static_cast<unsigned>(std::max(block.size, 0)) + 15) / 16 * 16;
        buffer.reg = block.getBinding() >= 0 ? static_cast<unsigned>(block.getBinding()) : bufferRegisters.TakeFree(1);
        buffer.firstVariable = static_cast<unsigned>(data.variables.size());
        std::vector<const ReflectedObject*> members;
        for (int u = 0; u < program.getNumUniformVariables(); ++u)
        {
            if (program.getUniform(u).index == b)
            {
                members.push_back(&program.getUniform(u));
            }
        }
        std::stable_sort(members.begin(), members.end(),
                         [](const ReflectedObject* l, const ReflectedObject* r) { return l->offset < r->offset; });
        for (const ReflectedObject* member : members)
        {
            ReflectionData::Variable& v = data.variables.emplace_back();
            v.name = member->name;
            v.offset = static_cast<unsigned>(std::max(member->offset, 0));
            unsigned perElement = 1;
            DescribeNumeric(*member->getType(), v, perElement);
            if (target.IsModel3OrBelow())
            {
                v.registerSet = v.type == D3D_SVT_BOOL                            ? Table::kBool
                                : v.type == D3D_SVT_INT || v.type == D3D_SVT_UINT ? Table::kInt4
                                                                                  : Table::kFloat4;
                v.reg = sets[v.registerSet].TakeFree(v.registerCount);
            }
            else
            {
                v.registerSet = Table::kFloat4;
                v.reg = v.offset / 16;
            }
        }
        buffer.variableCount = static_cast<unsigned>(data.variables.size()) - buffer.firstVariable;
    }
}

unsigned Dimension(const glslang::TSampler& sampler)
{
    switch (sampler.dim)
    {
    case glslang::Esd1D:
        return D3D_SRV_DIMENSION_TEXTURE1D;
    case glslang::Esd2D:
        return sampler.isArrayed() ? D3D_SRV_DIMENSION_TEXTURE2DARRAY : D3D_SRV_DIMENSION_TEXTURE2D;
    case glslang::Esd3D:
        return D3D_SRV_DIMENSION_TEXTURE3D;
    case glslang::EsdCube:
        return sampler.isArrayed() ? D3D_SRV_DIMENSION_TEXTURECUBEARRAY : D3D_SRV_DIMENSION_TEXTURECUBE;
    default:
        return D3D_SRV_DIMENSION_UNKNOWN;
    }
}

// Samplers (Direct3D 9 samplers and sampler states) and textures, then the constant buffers, as the compiler lists
// its bound resources.
void AddResources(const glslang::TProgram& program, ReflectionData& data)
{
    std::vector<const ReflectedObject*> opaque;
    for (int u = 0; u < program.getNumUniformVariables(); ++u)
    {
        const ReflectedObject& uniform = program.getUniform(u);
        if (uniform.index < 0 && uniform.getType() != nullptr &&
            uniform.getType()->getBasicType() == glslang::EbtSampler)
        {
            opaque.push_back(&uniform);
        }
    }
    RegisterSpace samplerRegisters;
    RegisterSpace textureRegisters;
    // A Direct3D 9 sampler holds its texture: it is bound as a sampler.
    const auto isTexture = [](const ReflectedObject& o)
    {
        const glslang::TSampler& sampler = o.getType()->getSampler();
        return sampler.isTexture() && !sampler.isCombined();
    };
    for (const ReflectedObject* o : opaque)
    {
        const unsigned count =
            o->getType()->isArray() ? static_cast<unsigned>(o->getType()->getCumulativeArraySize()) : 1;
        if (o->getBinding() >= 0)
        {
            (isTexture(*o) ? textureRegisters : samplerRegisters).Take(static_cast<unsigned>(o->getBinding()), count);
        }
    }
    for (const bool textures : {false, true})
    {
        const size_t first = data.resources.size();
        for (const ReflectedObject* o : opaque)
        {
            if (isTexture(*o) != textures)
            {
                continue;
            }
            const glslang::TSampler& sampler = o->getType()->getSampler();
            ReflectionData::Resource& r = data.resources.emplace_back();
            r.name = o->name;
            r.type = textures ? D3D_SIT_TEXTURE : D3D_SIT_SAMPLER;
            r.bindCount = o->getType()->isArray() ? static_cast<unsigned>(o->getType()->getCumulativeArraySize()) : 1;
            r.bindPoint = o->getBinding() >= 0 ? static_cast<unsigned>(o->getBinding())
                                               : (textures ? textureRegisters : samplerRegisters).TakeFree(r.bindCount);
            // A Direct3D 9 sampler is a texture and its sampling together: it keeps the texture's shape.
            r.dimension = sampler.isPureSampler() ? unsigned{D3D_SRV_DIMENSION_UNKNOWN} : Dimension(sampler);
            r.returnType = textures ? D3D_RETURN_TYPE_FLOAT : D3D_RETURN_TYPE_NONE;
        }
        std::stable_sort(data.resources.begin() + static_cast<std::ptrdiff_t>(first), data.resources.end(),
                         [](const ReflectionData::Resource& l, const ReflectionData::Resource& r)
                         { return l.bindPoint < r.bindPoint; });
    }
    for (const ReflectionData::Buffer& buffer : data.buffers)
    {
        ReflectionData::Resource& r = data.resources.emplace_back();
        r.name = buffer.name;
        r.type = D3D_SIT_CBUFFER;
        r.bindPoint = buffer.reg;
    }
}

void AddInputs(const glslang::TProgram& program, const std::string& source, ReflectionData& data)
{
    unsigned nextRegister = 0;
    for (int i = 0; i < program.getNumPipeInputs(); ++i)
    {
        const ReflectedObject& pipeInput = program.getPipeInput(i);
        const glslang::TType* type = pipeInput.getType();
        if (type == nullptr)
        {
            continue;
        }
        const glslang::TQualifier& qualifier = type->getQualifier();
        ReflectionData::Input& input = data.inputs.emplace_back();
        if (qualifier.builtIn == glslang::EbvFragCoord || qualifier.builtIn == glslang::EbvPosition)
        {
            input.semantic = "SV_POSITION";
            input.systemValue = D3D_NAME_POSITION;
        }
        else
        {
            const std::string upper = qualifier.semanticName != nullptr ? qualifier.semanticName : pipeInput.name;
            SplitSemantic(SourceSpelling(source, upper), input.semantic, input.semanticIndex);
        }
        input.reg = nextRegister++;
        input.componentType = ComponentType(type->getBasicType());
        const int components = type->isMatrix() ? type->getMatrixRows() : type->isVector() ? type->getVectorSize() : 1;
        input.mask = (1u << std::clamp(components, 1, 4)) - 1;
        input.readWriteMask = input.mask;
    }
}
} // namespace

unsigned HlslTarget::VersionToken() const
{
    return (vertex ? BlobLayout::kVertexVersion : BlobLayout::kPixelVersion) | major << 8 | minor;
}

unsigned HlslTarget::ShaderDescVersion() const
{
    return (vertex ? 1u : 0u) << 16 | major << 4 | minor;
}

bool ParseHlslTarget(const char* text, HlslTarget& target)
{
    if (text == nullptr || (std::strncmp(text, "vs_", 3) != 0 && std::strncmp(text, "ps_", 3) != 0))
    {
        return false;
    }
    for (const Profile& profile : kProfiles)
    {
        if (std::strcmp(text + 3, profile.suffix) == 0)
        {
            target.vertex = text[0] == 'v';
            target.major = profile.major;
            target.minor = profile.minor;
            target.name = text;
            return true;
        }
    }
    return false;
}

bool CheckHlsl(const std::string& source, const std::string& entryPoint, const HlslTarget& target, ReflectionData& data,
               std::string& log)
{
    const ProcessTables tables;
    const EShLanguage stage = target.vertex ? EShLangVertex : EShLangFragment;
    const auto messages = static_cast<EShMessages>(EShMsgReadHlsl | EShMsgHlslOffsets |
                                                   (target.IsModel3OrBelow() ? int{EShMsgHlslDX9Compatible} : 0));
    glslang::TShader shader(stage);
    const char* text = source.c_str();
    const int length = static_cast<int>(source.size());
    shader.setStringsWithLengths(&text, &length, 1);
    shader.setEntryPoint(entryPoint.c_str());
    shader.setEnvInput(glslang::EShSourceHlsl, stage, glslang::EShClientOpenGL, 100);
    shader.setEnvClient(glslang::EShClientOpenGL, glslang::EShTargetOpenGL_450);
    shader.setEnvTarget(glslang::EShTargetNone, glslang::EShTargetSpv_1_0);
    glslang::TShader::ForbidIncluder includer;
    if (!shader.parse(GetDefaultResources(), 100, false, messages, includer))
    {
        log = shader.getInfoLog();
        return false;
    }
    // glslang only warns about a missing entry point; the compiler refuses it.
    if (shader.getIntermediate()->getNumEntryPoints() == 0)
    {
        log = std::string(shader.getInfoLog()) + "ERROR: entry point '" + entryPoint + "' not found\n";
        return false;
    }
    glslang::TProgram program;
    program.addShader(&shader);
    if (!program.link(messages) || !program.buildReflection(EShReflectionDefault))
    {
        log = std::string(shader.getInfoLog()) + program.getInfoLog();
        return false;
    }
    log = shader.getInfoLog();
    data = ReflectionData();
    data.shaderVersion = target.ShaderDescVersion();
    if (!WithinRegisterLimits(program, log))
    {
        return false;
    }
    AddBuffersAndVariables(program, target, data);
    AddResources(program, data);
    AddInputs(program, source, data);
    return true;
}
} // namespace D3dLayer
