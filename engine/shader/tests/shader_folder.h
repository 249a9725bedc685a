// A shader folder on disk with the files a test gives, read through the tools' file interface, the creator of a
// shader resource class run on one of them, and a shader's native form read back.
#pragma once

#include "engine/base/attributes.h"
#include "engine/base/tools_file_interface.h"
#include "engine/resource/i_object.h"
#include "engine/resource/shader.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ShaderTest
{
using Attributes = std::vector<std::pair<const char*, const char*>>;

struct ShaderFolder
{
    Vesk::Testing::TemporaryFolder folder;
    Vesk::Util::ToolsFileInterface files;

    void Write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path(folder.Path(name));
        std::filesystem::create_directories(path.parent_path());
        TestSupport::WriteWholeFile(path.string(), text);
    }

    // Writes source as name and creates a T from it (no attributes at all when none are given).
    template <typename T>
    std::unique_ptr<T> Create(const std::string& source, Vesk::Result& result, const Attributes& attributes,
                              const std::string& name)
    {
        using namespace Vesk;
        Write(name, source);
        Util::Attributes list;
        for (const auto& [key, value] : attributes)
        {
            list.AddAttribute(String(key), String(value));
        }
        Bool release = false;
        Resource::IObject* created = T::Create(
            nullptr, &files, IEnums::ResourceType::SHADER, attributes.empty() ? nullptr : &list, String("id"),
            folder.Get(name), IEnums::FileCategory::DEFAULT, ConstData(source.data(), source.size()), release, result);
        EXPECT_TRUE(release);
        return std::unique_ptr<T>(static_cast<T*>(created));
    }
};

// The shader that a shader's native form (its CreateBinary) reads back as; null, with the reasons in result.
inline std::unique_ptr<Vesk::Resource::IObject> ReadNativeShader(const Vesk::Data& binary, Vesk::Result& result)
{
    using namespace Vesk;
    Bool release = false;
    return std::unique_ptr<Resource::IObject>(
        Resource::NativeShader::Create(nullptr, nullptr, IEnums::ResourceType::SHADER, nullptr, String("id"),
                                       String("s.vshd"), IEnums::FileCategory::DEFAULT, binary, release, result));
}
} // namespace ShaderTest
