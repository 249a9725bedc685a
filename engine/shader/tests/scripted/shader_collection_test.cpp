// Shader resources as a program meets them: declared in a package and made by the resource collection.
#include "engine/base/tools_file_interface.h"
#include "engine/importers/importer_classes.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"
#include "engine/resource/tests/test_configuration.h"
#include "engine/shader/shader_classes.h"
#include "engine/shader/tests/shader_package.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vesk::Resource
{
namespace
{
TEST(ShaderCollection, AGlslFileOfAPackageBecomesAShaderWithItsIncludes)
{
    ShaderPackage engine;
    engine.Write("package.xml", R"(<Package id="p">
  <Resource id="flat" fileName="shaders/flat.glsl" shaderType="FRAGMENT"/>
</Package>)");
    engine.Write("shaders/flat.glsl", "precision mediump float;\n#include \"colour.glsl\"\n"
                                      "void main() { gl_FragColor = uColour; }\n");
    engine.Write("shaders/colour.glsl", "uniform lowp vec4 uColour;");
    Result result;
    IPackage* package = engine.Load(result);
    ASSERT_NE(package, nullptr) << result.GetString().Begin();
    IShader* shader = package->GetShader(String("flat"));
    ASSERT_NE(shader, nullptr) << result.GetString().Begin();
    EXPECT_EQ(shader->GetShaderType(), IEnums::ShaderType::FRAGMENT);
    EXPECT_EQ(shader->GetUniformIndex(String("uColour")), 0);
}
} // namespace
} // namespace Vesk::Resource
