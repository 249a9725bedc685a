// A fresh program and work folder per test, with the settings read from it and the question queues emptied.
#pragma once

#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "testing/desktop/questions.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ShellTest
{
namespace fs = std::filesystem;

class FolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetProgramFolder(mFolder.string().c_str());
        KesCfg.ReadConfig(1, 0, false);
        TestSupport::ResetQuestions();
    }
    void TearDown() override { SetProgramFolder(""); }
    std::string Path(const std::string& name) const { return mTemporary.Path(name); }

    TestSupport::TemporaryFolder mTemporary{"kes-shell-test"};
    fs::path mFolder{mTemporary.Path()};
};
} // namespace ShellTest
