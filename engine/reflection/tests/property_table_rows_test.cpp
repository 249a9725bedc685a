// The property tables of a few classes of every family, row by row as the class vocabularies document them:
// index, type name, semantic, minimum..maximum count, required flag and default texts. Default texts are written
// with elements separated by ';', the components of one element by '|', "n*" in front of an element that repeats
// n times, and "(none)" for a reference, which has no default elements.
#include "engine/base/enums.h"
#include "engine/reflection/graph_class_property_tables.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/reflection/property_info_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Graph;

namespace
{
// Named as the property semantics they stand for.
// NOLINTBEGIN(readability-identifier-naming)
constexpr SInt32 VALUE = static_cast<SInt32>(IEnums::PropertySemantic::VALUE);
constexpr SInt32 ANGLE = static_cast<SInt32>(IEnums::PropertySemantic::ANGLE);
constexpr SInt32 MASK = static_cast<SInt32>(IEnums::PropertySemantic::MASK);
constexpr SInt32 OBJECT = static_cast<SInt32>(IEnums::PropertySemantic::OBJECT);
constexpr SInt32 ID = static_cast<SInt32>(IEnums::PropertySemantic::ID);
// NOLINTEND(readability-identifier-naming)

struct PropertyRow
{
    SInt32 index;
    const char* type;
    SInt32 semantic;
    SInt32 minCount;
    SInt32 maxCount;
    bool required;
    const char* defaults;
};

struct ClassRows
{
    ClassId id;
    std::vector<PropertyRow> rows;
};

std::string ToStd(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

std::string EncodeDefaults(const PropertyInfo& info)
{
    if (info.defaults.GetCount() == 0)
    {
        return "(none)";
    }
    std::vector<std::string> elements;
    for (const Array<String>& element : info.defaults)
    {
        std::string text;
        for (SInt32 i = 0; i < element.GetCount(); ++i)
        {
            text += (i == 0 ? "" : "|") + ToStd(element[i]);
        }
        elements.push_back(text);
    }
    std::string encoded;
    for (size_t i = 0; i < elements.size();)
    {
        size_t j = i;
        while (j < elements.size() && elements[j] == elements[i])
        {
            ++j;
        }
        encoded += (encoded.empty() ? "" : ";") + (j - i > 1 ? std::to_string(j - i) + "*" : "") + elements[i];
        i = j;
    }
    return encoded;
}

// clang-format off
const std::vector<ClassRows> kDocumentedClasses = {
    {ClassId::Node,
     {
         {0, "Vesk::String", ID, 1, 1, false, ""},
         {1, "Vesk::UInt32", MASK, 1, 1, false, "26"},
     }},
    {ClassId::Transform,
     {
         {0, "Vesk::Graph::Matrix", VALUE, 1, 1, false, "1.000000|0.000000|0.000000|0.000000|0.000000|1.000000|0.000000|0.000000|0.000000|0.000000|1.000000|0.000000|0.000000|0.000000|0.000000|1.000000"},
         {1, "Vesk::Graph::Vector", ANGLE, 1, 1, false, "0.000000rad|0.000000rad|0.000000rad|0.000000rad"},
         {2, "Vesk::IEnums::RotationOrder", VALUE, 1, 1, false, "ZYX"},
         {3, "Vesk::Graph::Vector", VALUE, 1, 1, false, "0.000000|0.000000|1.000000|0.000000"},
         {4, "Vesk::Float", ANGLE, 1, 1, false, "nanrad"},
         {5, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::Aligner,
     {
         {0, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {1, "Vesk::IEnums::Axis", VALUE, 1, 1, false, "NONE"},
         {2, "Vesk::IEnums::SortOrder", VALUE, 1, 1, false, "ASCENDING"},
         {3, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "UNDEFINED"},
         {4, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "UNDEFINED"},
         {5, "Vesk::IEnums::AlignmentZ", VALUE, 1, 1, false, "UNDEFINED"},
         {6, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "CENTER"},
         {7, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "CENTER"},
         {8, "Vesk::IEnums::AlignmentZ", VALUE, 1, 1, false, "CENTER"},
         {9, "Vesk::Graph::Vector", VALUE, 1, 1, false, "-1.000000|-1.000000|-1.000000|0.000000"},
         {10, "Vesk::Graph::Vector", VALUE, 1, 1, false, "-1.000000|-1.000000|-1.000000|0.000000"},
         {11, "Vesk::Graph::Vector", VALUE, 1, 1, false, "-1.000000|-1.000000|-1.000000|0.000000"},
         {12, "Vesk::Graph::Vector", VALUE, 1, 1, false, "0.000000|0.000000|0.000000|0.000000"},
         {13, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
     }},
    {ClassId::SubState,
     {
         {0, "Vesk::IEnums::TraversalState", MASK, 1, 1, false, "2147483648"},
         {1, "Vesk::IEnums::TraversalState", MASK, 1, 1, false, "0"},
     }},
    {ClassId::Culler,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ISubject>", OBJECT, 1, 1, true, "(none)"},
         {1, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ICuller>", OBJECT, 0, 1, false, "(none)"},
     }},
    {ClassId::Reference,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::INode>", OBJECT, 1, 1, true, "(none)"},
     }},
    {ClassId::AnchorStateCopy,
     {
         {0, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {1, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::TextureState,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::TextureStateCopy,
     {
         {0, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {1, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {3, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::MultiLight,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ILight>", OBJECT, 0, 1024, false, "(none)"},
         {1, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::MultiTexture,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", OBJECT, 1, 1024, true, "(none)"},
         {1, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::LayerState,
     {
         {0, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::PlaneGeometry,
     {
         {0, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {1, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::SInt32", VALUE, 8, 8, false, "8*0"},
         {3, "Vesk::IEnums::BufferAccessMode", VALUE, 1, 1, false, "DEFAULT"},
         {4, "Vesk::UInt32", VALUE, 1, 1, false, "1"},
         {5, "Vesk::UInt32", MASK, 1, 1, false, "4099"},
         {6, "Vesk::Graph::Vector", VALUE, 1, 1, false, "1.000000|1.000000|1.000000|0.000000"},
         {7, "Vesk::Float", VALUE, 2, 2, false, "2*1.000000"},
         {8, "Vesk::Float", VALUE, 2, 2, false, "2*1.000000"},
         {9, "Vesk::Float", VALUE, 2, 2, false, "2*1.000000"},
         {10, "Vesk::Float", VALUE, 2, 2, false, "2*1.000000"},
         {11, "Vesk::Float", VALUE, 2, 2, false, "2*0.000000"},
         {12, "Vesk::Float", VALUE, 2, 2, false, "2*0.000000"},
         {13, "Vesk::Float", VALUE, 2, 2, false, "2*1.000000"},
         {14, "Vesk::Float", VALUE, 2, 2, false, "2*1.000000"},
         {15, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {16, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {17, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {18, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {19, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "CENTER"},
         {20, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "CENTER"},
     }},
    {ClassId::NinePatchPlaneGeometry,
     {
         {0, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
         {1, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
         {3, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
         {4, "Vesk::Float", VALUE, 2, 2, false, "2*0.000000"},
         {5, "Vesk::Float", VALUE, 2, 2, false, "2*0.000000"},
         {6, "Vesk::Float", VALUE, 2, 2, false, "2*0.000000"},
         {7, "Vesk::Float", VALUE, 2, 2, false, "2*0.000000"},
         {8, "Vesk::Bool", VALUE, 1, 1, false, "true"},
     }},
    {ClassId::GenericGeometry,
     {
         {0, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {1, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::SInt32", VALUE, 8, 8, false, "8*0"},
         {3, "Vesk::UInt32", VALUE, 1, 1, false, "1"},
         {4, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {5, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {6, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {7, "Vesk::UInt32", MASK, 1, 1, false, "0"},
         {8, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {9, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {10, "Vesk::IEnums::BufferAccessMode", VALUE, 1, 1, false, "READ_AND_WRITE"},
         {11, "Vesk::IEnums::BufferAccessMode", VALUE, 1, 1, false, "READ_AND_WRITE"},
         {12, "Vesk::IEnums::PrimitiveType", VALUE, 1, 1, false, "TRIANGLES"},
         {13, "Vesk::IEnums::IndexType", VALUE, 1, 1, false, "UINT16"},
         {14, "Vesk::String", VALUE, 1, 1, false, ""},
     }},
    {ClassId::ResourceShadowGeometry,
     {
         {0, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IMesh>", OBJECT, 1, 1, true, "(none)"},
         {1, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {3, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {4, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {5, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {6, "Vesk::IEnums::PolygonFaces", VALUE, 1, 1, false, "BACK_ONLY"},
         {7, "Vesk::IEnums::ShadowVolumeGenerationMode", VALUE, 1, 1, false, "DEFAULT"},
         {8, "Vesk::UInt32", VALUE, 1, 1, false, "1"},
     }},
    {ClassId::Texture,
     {
         {0, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {1, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {3, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {4, "Vesk::UInt32", MASK, 1, 1, false, "1792"},
         {5, "Vesk::IEnums::MipMapGenerationMode", VALUE, 1, 1, false, "DEFAULT"},
         {6, "Vesk::IEnums::PixelFormat", VALUE, 1, 1, false, "UNDEFINED"},
         {7, "Vesk::IEnums::TextureWrapMode", VALUE, 1, 1, false, "REPEAT"},
         {8, "Vesk::IEnums::TextureWrapMode", VALUE, 1, 1, false, "REPEAT"},
         {9, "Vesk::IEnums::TextureWrapMode", VALUE, 1, 1, false, "CLAMP_TO_EDGE"},
         {10, "Vesk::IEnums::TextureFilter", VALUE, 1, 1, false, "LINEAR"},
         {11, "Vesk::IEnums::TextureFilter", VALUE, 1, 1, false, "LINEAR"},
         {12, "Vesk::IEnums::TextureFilter", VALUE, 1, 1, false, "LINEAR"},
         {13, "Vesk::IEnums::DepthTestMode", VALUE, 1, 1, false, "NONE"},
         {14, "Vesk::IEnums::DepthTestFunction", VALUE, 1, 1, false, "LESS_OR_EQUAL"},
         {15, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {16, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {17, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::FrameBuffer,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", OBJECT, 0, 1, false, "(none)"},
         {2, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", OBJECT, 0, 1, false, "(none)"},
         {3, "Vesk::IEnums::DepthBufferFormat", VALUE, 1, 1, false, "D16"},
         {4, "Vesk::IEnums::StencilBufferFormat", VALUE, 1, 1, false, "NONE"},
         {5, "Vesk::IEnums::Orientation", VALUE, 1, 1, false, "ROTATE_0"},
         {6, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {7, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {8, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {9, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {10, "Vesk::UInt32", VALUE, 1, 1, false, "1"},
         {11, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {12, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {13, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {14, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
         {15, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {16, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {17, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
     }},
    {ClassId::CubemapTexture,
     {
         {0, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IImage>", OBJECT, 0, 6, false, "(none)"},
     }},
    {ClassId::FlatTextTexture,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IText>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", OBJECT, 0, 1, false, "(none)"},
         {2, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IFont>", OBJECT, 0, 1, false, "(none)"},
         {3, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IText>", OBJECT, 0, 1, false, "(none)"},
         {4, "Vesk::String", VALUE, 1, 1, false, ""},
         {5, "Vesk::String", VALUE, 1, 1, false, ""},
         {6, "Vesk::IEnums::FontType", VALUE, 1, 1, false, "UNDEFINED"},
         {7, "Vesk::Float", VALUE, 1, 1, false, "10.000000"},
         {8, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {9, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {10, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {11, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {12, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {13, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {14, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {15, "Vesk::Color", VALUE, 1, 1, false, "255i, 255i, 255i, 255i"},
         {16, "Vesk::Color", VALUE, 1, 1, false, "0i, 0i, 0i, 0i"},
         {17, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {18, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {19, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {20, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {21, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {22, "Vesk::IEnums::TextAlignmentX", VALUE, 1, 1, false, "CENTER"},
         {23, "Vesk::IEnums::TextAlignmentY", VALUE, 1, 1, false, "CENTER"},
     }},
    {ClassId::Material,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IProgram>", OBJECT, 1, 1, true, "(none)"},
         {1, "Vesk::IEnums::PolygonFaces", VALUE, 1, 1, false, "FRONT_ONLY"},
         {2, "Vesk::IEnums::ColorBufferMode", VALUE, 1, 1, false, "WRITE_ONLY"},
         {3, "Vesk::IEnums::ColorBufferMask", VALUE, 1, 1, false, "ALL"},
         {4, "Vesk::IEnums::DepthBufferMode", VALUE, 1, 1, false, "READ_AND_WRITE"},
         {5, "Vesk::IEnums::ColorBufferMask", VALUE, 1, 1, false, ""},
         {6, "Vesk::IEnums::DepthTestFunction", VALUE, 1, 1, false, "LESS_OR_EQUAL"},
         {7, "Vesk::IEnums::StencilBufferMode", VALUE, 1, 1, false, "NONE"},
         {8, "Vesk::IEnums::ColorBufferMask", VALUE, 1, 1, false, ""},
         {9, "Vesk::IEnums::StencilTestFunction", VALUE, 1, 1, false, "ALWAYS"},
         {10, "Vesk::IEnums::StencilTestFunction", VALUE, 1, 1, false, "ALWAYS"},
         {11, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {12, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {13, "Vesk::UInt32", VALUE, 1, 1, false, "4294967295"},
         {14, "Vesk::UInt32", VALUE, 1, 1, false, "4294967295"},
         {15, "Vesk::IEnums::StencilBufferAction", VALUE, 1, 1, false, "KEEP"},
         {16, "Vesk::IEnums::StencilBufferAction", VALUE, 1, 1, false, "KEEP"},
         {17, "Vesk::IEnums::StencilBufferAction", VALUE, 1, 1, false, "KEEP"},
         {18, "Vesk::IEnums::StencilBufferAction", VALUE, 1, 1, false, "KEEP"},
         {19, "Vesk::IEnums::StencilBufferAction", VALUE, 1, 1, false, "KEEP"},
         {20, "Vesk::IEnums::StencilBufferAction", VALUE, 1, 1, false, "KEEP"},
         {21, "Vesk::IEnums::BlendMode", VALUE, 1, 1, false, "NONE"},
         {22, "Vesk::IEnums::BlendFunction", VALUE, 1, 1, false, "SRC_ALPHA"},
         {23, "Vesk::IEnums::BlendFunction", VALUE, 1, 1, false, "SRC_ALPHA"},
         {24, "Vesk::IEnums::BlendFunction", VALUE, 1, 1, false, "ONE_MINUS_SRC_ALPHA"},
         {25, "Vesk::IEnums::BlendFunction", VALUE, 1, 1, false, "ONE_MINUS_SRC_ALPHA"},
         {26, "Vesk::IEnums::BlendEquation", VALUE, 1, 1, false, "ADD"},
         {27, "Vesk::IEnums::BlendEquation", VALUE, 1, 1, false, "ADD"},
         {28, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {29, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {30, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {31, "Vesk::Color", VALUE, 1, 1, false, "0i, 0i, 0i, 255i"},
         {32, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {33, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {34, "Vesk::IEnums::ObjectSortMode", VALUE, 1, 1, false, "UNDEFINED"},
         {35, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {36, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {37, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {38, "Vesk::SInt32", VALUE, 1, 1, false, "-1"},
         {39, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {40, "Vesk::UInt32", VALUE, 1, 1, false, "1"},
         {41, "Vesk::UInt32", VALUE, 1, 1, false, "1"},
         {42, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {43, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {44, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {45, "Vesk::SInt32", VALUE, 8, 8, false, "8*0"},
         {46, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::FixedParameters,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IFixedParameters>", OBJECT, 0, 16, false, "(none)"},
         {1, "Vesk::Color", VALUE, 4, 4, false, "3*255i, 255i, 255i, 255i;0i, 0i, 0i, 0i"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
     }},
    {ClassId::FixedProgram,
     {
         {0, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {1, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {2, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {3, "Vesk::Bool", VALUE, 2, 2, false, "2*false"},
         {4, "Vesk::IEnums::LightModel", VALUE, 1, 1, false, "ONE_SIDED"},
     }},
    {ClassId::ShaderParameters,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IMaterial>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IProgram>", OBJECT, 0, 1, false, "(none)"},
         {2, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IShader>", OBJECT, 0, 1, false, "(none)"},
         {3, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IShader>", OBJECT, 0, 1, false, "(none)"},
         {4, "Vesk::String", VALUE, 1, 1, false, ""},
     }},
    {ClassId::ConstantBufferParameter,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IConstantBufferParameter>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::String", VALUE, 1, 1, false, ""},
         {2, "Vesk::IEnums::UniformType", VALUE, 1, 1, false, "UNDEFINED"},
         {3, "Vesk::IEnums::AluOperation", VALUE, 1, 1, false, "REPLACE"},
         {4, "Vesk::String", VALUE, 1, 1, false, ""},
     }},
    {ClassId::Camera,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IView>", OBJECT, 1, 1, true, "(none)"},
         {1, "Vesk::IEnums::ProjectionType", VALUE, 1, 1, false, "PERSPECTIVE"},
         {2, "Vesk::IEnums::ScreenOrientation", VALUE, 1, 1, false, "DEFAULT"},
         {3, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {4, "Vesk::IEnums::DepthSortMode", VALUE, 1, 1, false, "WORLD_Z"},
         {5, "Vesk::IEnums::VertexOrder", VALUE, 1, 1, false, "COUNTER_CLOCKWISE"},
         {6, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {7, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {8, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {9, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {10, "Vesk::Color", VALUE, 1, 1, false, "0i, 0i, 0i, 255i"},
         {11, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {12, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {13, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {14, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {15, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {16, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {17, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "LEFT"},
         {18, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "RIGHT"},
         {19, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "TOP"},
         {20, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "BOTTOM"},
         {21, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {22, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {23, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {24, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {25, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {26, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {27, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {28, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {29, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {30, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {31, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {32, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {33, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {34, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {35, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {36, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {37, "Vesk::Float", VALUE, 1, 1, false, "1000.000000"},
         {38, "Vesk::Graph::Vector", VALUE, 1, 1, false, "0.000000|0.000000|0.000000|0.000000"},
         {39, "Vesk::Graph::Vector", VALUE, 1, 1, false, "0.000000|0.000000|0.000000|0.000000"},
         {40, "Vesk::Graph::Vector", VALUE, 1, 1, false, "0.000000|0.000000|0.000000|0.000000"},
         {41, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::Light,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::IEnums::LightType", VALUE, 1, 1, false, "POINT"},
         {2, "Vesk::IEnums::LightShape", VALUE, 1, 1, false, "CIRCLE"},
         {3, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {4, "Vesk::Color", VALUE, 4, 4, false, "51i, 51i, 51i, 255i;2*255i, 255i, 255i, 255i;0i, 0i, 0i, 0i"},
         {5, "Vesk::Graph::Vector", VALUE, 1, 1, false, "1.000000|0.000000|0.000000|340282346638528859811704183484516925440.000000"},
         {6, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {7, "Vesk::Float", ANGLE, 1, 1, false, "1.570796rad"},
         {8, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {9, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {10, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {11, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {12, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::ShadowCamera,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ILight>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ICamera>", OBJECT, 0, 1, false, "(none)"},
         {2, "Vesk::IEnums::ShadowMapPlacementMode", VALUE, 1, 1, false, "DEFAULT"},
         {3, "Vesk::IEnums::ShadowMapAlignmentMode", VALUE, 1, 1, false, "DEFAULT"},
         {4, "Vesk::Graph::Vector", VALUE, 1, 1, false, "0.000000|1.000000|0.000000|0.000000"},
         {5, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {6, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
     }},
    {ClassId::View,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IFrameBuffer>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {3, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {4, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {5, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {6, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "LEFT"},
         {7, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "RIGHT"},
         {8, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "TOP"},
         {9, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "BOTTOM"},
         {10, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {11, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {12, "Vesk::IEnums::LengthMeasure", VALUE, 1, 1, false, "PIXELS"},
         {13, "Vesk::IEnums::LengthMeasure", VALUE, 1, 1, false, "PIXELS"},
     }},
    {ClassId::Button,
     {
         {0, "Vesk::String", VALUE, 4, 4, false, "4*"},
         {1, "Vesk::SInt32", VALUE, 4, 4, false, "4*-1"},
         {2, "Vesk::Float", VALUE, 4, 4, false, "4*0.000000"},
         {3, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {4, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IFrameBuffer>", OBJECT, 0, 1, false, "(none)"},
         {5, "Vesk::IEnums::PolygonFaces", VALUE, 1, 1, false, "FRONT_ONLY"},
         {6, "Vesk::String", VALUE, 1, 1, false, ""},
         {7, "Vesk::SInt32", VALUE, 1, 1, false, "-1"},
         {8, "Vesk::Graph::Vector", VALUE, 1, 1, false, "1.000000|1.000000|1.000000|0.000000"},
         {9, "Vesk::IEnums::TouchAreaShape", VALUE, 1, 1, false, "RECTANGLE"},
         {10, "Vesk::IEnums::AlignmentX", VALUE, 1, 1, false, "CENTER"},
         {11, "Vesk::IEnums::AlignmentY", VALUE, 1, 1, false, "CENTER"},
         {12, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {13, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {14, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {15, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {16, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
         {17, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {18, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {19, "Vesk::Float", VALUE, 1, 1, false, "-1.000000"},
         {20, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {21, "Vesk::IEnums::MouseButton", VALUE, 1, 1, false, "LEFT"},
         {22, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {23, "Vesk::UInt32", VALUE, 1, 1, false, "4294967295"},
     }},
    {ClassId::WaveUniformTimeController,
     {
         {0, "Vesk::UInt32", MASK, 0, 32, false, "32*0"},
         {1, "Vesk::IEnums::Waveform", VALUE, 0, 32, false, "32*NONE"},
         {2, "Vesk::Float", VALUE, 0, 32, false, "32*0.000000"},
         {3, "Vesk::Float", VALUE, 0, 32, false, "32*0.000000"},
         {4, "Vesk::Float", VALUE, 0, 32, false, "32*0.000000"},
         {5, "Vesk::Float", VALUE, 0, 32, false, "32*0.000000"},
         {6, "Vesk::Float", VALUE, 0, 32, false, "32*0.000000"},
     }},
    {ClassId::AnimationTimeController,
     {
         {0, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IAnimation>", OBJECT, 0, 1, false, "(none)"},
         {1, "Vesk::IEnums::AnimationKey", MASK, 1, 1, false, "0"},
         {2, "Vesk::IEnums::BlendReference", VALUE, 1, 1, false, "SUM"},
         {3, "Vesk::IEnums::BlendDirection", VALUE, 1, 1, false, "SHORTEST"},
     }},
    {ClassId::ClipTransition,
     {
         {0, "Vesk::IEnums::TriggerCondition", MASK, 1, 1, false, "1"},
         {1, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IVariable>", OBJECT, 0, 16, false, "(none)"},
         {2, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IClip>", OBJECT, 1, 1, true, "(none)"},
         {3, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IClip>", OBJECT, 1, 1, true, "(none)"},
         {4, "Vesk::Double", VALUE, 1, 1, false, "0.000000"},
         {5, "Vesk::Double", VALUE, 1, 1, false, "0.000000"},
         {6, "Vesk::Double", VALUE, 1, 1, false, "0.000000"},
         {7, "Vesk::Double", VALUE, 1, 1, false, "0.000000"},
     }},
    {ClassId::Timeline,
     {
         {0, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {1, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {3, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {4, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {5, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {6, "Vesk::SInt32", VALUE, 1, 1, false, "0"},
         {7, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {8, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {9, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {10, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {11, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {12, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {13, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {14, "Vesk::UInt32", MASK, 1, 1, false, "4294967295"},
         {15, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITimeline>", OBJECT, 0, 1, false, "(none)"},
         {16, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IAnimation>", OBJECT, 0, 1, false, "(none)"},
         {17, "Vesk::String", VALUE, 1, 1, false, ""},
         {18, "Vesk::UInt32", VALUE, 1, 1, false, "4294967295"},
         {19, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
     }},
    {ClassId::Body,
     {
         {0, "Vesk::UInt32", MASK, 1, 1, false, "1"},
         {1, "Vesk::UInt32", MASK, 1, 1, false, "4294967295"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "nan"},
         {3, "Vesk::Float", VALUE, 1, 1, false, "nan"},
         {4, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {5, "Vesk::Graph::Vector", VALUE, 1, 1, false, "1.000000|1.000000|1.000000|0.000000"},
         {6, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {7, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {8, "Vesk::Bool", VALUE, 1, 1, false, "true"},
         {9, "Vesk::Bool", VALUE, 1, 1, false, "false"},
     }},
    {ClassId::HingeJoint,
     {
         {0, "Vesk::Graph::Vector", VALUE, 1, 1, false, "1.000000|0.000000|0.000000|0.000000"},
         {1, "Vesk::Float", ANGLE, 1, 1, false, "-infrad"},
         {2, "Vesk::Float", ANGLE, 1, 1, false, "infrad"},
     }},
    {ClassId::Joint,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IBody>", OBJECT, 0, 2, false, "(none)"},
         {1, "Vesk::Float", VALUE, 1, 1, false, "400000.000000"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "8000.000000"},
         {3, "Vesk::Graph::Vector", VALUE, 2, 2, false, "2*0.000000|0.000000|0.000000|1.000000"},
         {4, "Vesk::Bool", VALUE, 2, 2, false, "2*true"},
     }},
    {ClassId::AudioSequence,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IAudioSource>", OBJECT, 0, 256, false, "(none)"},
         {1, "Vesk::UInt32", VALUE, 1, 1, false, "0"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {3, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {4, "Vesk::Float", VALUE, 1, 1, false, "1.000000"},
         {5, "Vesk::Float", VALUE, 1, 1, false, "9999999933815812510711506376257961984.000000"},
         {6, "Vesk::IEnums::SampleFormat", VALUE, 1, 1, false, "DEFAULT"},
         {7, "Vesk::Bool", VALUE, 1, 1, false, "false"},
         {8, "Vesk::UInt32", VALUE, 1, 1, false, "3"},
     }},
    {ClassId::Contact,
     {
         {0, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ISurface>", OBJECT, 0, 2, false, "(none)"},
         {1, "Vesk::Float", VALUE, 1, 1, false, "0.500000"},
         {2, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {3, "Vesk::Float", VALUE, 1, 1, false, "0.000000"},
         {4, "Vesk::Float", VALUE, 1, 1, false, "60000.000000"},
         {5, "Vesk::Float", VALUE, 1, 1, false, "700.000000"},
         {6, "Vesk::Float", VALUE, 1, 1, false, "0.500000"},
         {7, "Vesk::Float", VALUE, 1, 1, false, "0.100000"},
         {8, "Vesk::Float", VALUE, 1, 1, false, "0.000010"},
     }},
};
// clang-format on

TEST(PropertyTableRows, MatchTheDocumentedTables)
{
    for (const ClassRows& documented : kDocumentedClasses)
    {
        const std::string className =
            ToStd(IsControllerClass(documented.id) ? ClassTree::GetControllerClassInfo(documented.id)->GetClassName()
                                                   : ClassTree::GetNodeClassInfo(documented.id)->GetClassName());
        SCOPED_TRACE(className);
        const PropertyInfoTable* table = GetClassPropertyInfoTable(documented.id);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->GetNumberOfProperties(), static_cast<SInt32>(documented.rows.size()));
        for (const PropertyRow& row : documented.rows)
        {
            SCOPED_TRACE("property " + std::to_string(row.index));
            const PropertyInfo* info = table->FindByIndex(row.index);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(ToStd(info->typeName), row.type);
            EXPECT_EQ(info->semantic, row.semantic);
            EXPECT_EQ(info->minCount, row.minCount);
            EXPECT_EQ(info->maxCount, row.maxCount);
            EXPECT_EQ(info->required, row.required ? 1 : 0);
            EXPECT_EQ(info->defaultCount, row.maxCount);
            EXPECT_EQ(EncodeDefaults(*info), row.defaults);
        }
    }
}
} // namespace
