// A fresh program and work folder per test, and the answers and records of the headless questions.
#pragma once

#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/mem_file.h"
#include "platform/win32/win_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ShellTest
{
namespace fs = std::filesystem;

class FolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("kes_shell_test_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        SetProgramFolder(mFolder.string().c_str());
        KesCfg.ReadConfig(1, 0, false);
        KesWin32::ClearMessageBoxAnswers();
        KesWin32::TakeMessageBoxes();
    }
    void TearDown() override
    {
        SetProgramFolder("");
        fs::remove_all(mFolder);
    }
    std::string Path(const std::string& name) const { return (mFolder / name).string(); }
    static std::vector<BYTE> ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void WriteText(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The texts of the message boxes asked since the last call.
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& box : KesWin32::TakeMessageBoxes())
        {
            texts.push_back(box.text);
        }
        return texts;
    }

    fs::path mFolder;
};
} // namespace ShellTest
