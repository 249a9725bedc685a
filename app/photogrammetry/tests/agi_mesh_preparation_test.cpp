#include "app/photogrammetry/agi_mesh_preparation.h"

#include "app/photogrammetry/obj_resource.h"
#include "platform/basilo/kes_cfg.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"
#include "testing/desktop/questions.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace
{
using Vesk::Resource::ObjResource;

class MeshPreparationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ResetQuestions();
        KesCfg.mAgiScaling = false;
    }

    // An executable script in the test folder that stands in for the decimation program.
    std::string Script(const std::string& name, const std::string& body)
    {
        folder.WriteFile(name, "#!/bin/sh\n" + body);
        chmod(folder.Path(name).c_str(), 0755);
        return folder.Path(name);
    }

    // A status window that keeps every text.
    CAgiMeshPreparation::StatusText Recorder()
    {
        return [this](const std::string& text) { texts.push_back(text); };
    }

    TestSupport::TemporaryFolder folder{"mesh-preparation"};
    CAgiMeshPreparation preparation;
    std::vector<std::string> texts;
};

TEST_F(MeshPreparationTest, DecimationProgramOutcomes)
{
    struct Case
    {
        const char* what;
        std::string body; // empty: no program at that path
        bool result;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"lines relayed trimmed, exit 0",
         "echo '  Reading x.obj '\necho 'Done'\nexit 0\n",
         true,
         {"Reading x.obj", "Done"}},
        {"standard error relayed too", "echo 'to out'\necho 'to err' >&2\nexit 0\n", true, {"to out", "to err"}},
        {"an ERROR line with exit 0 fails",
         "echo 'step 1'\necho 'ERROR: no memory'\necho 'step 2'\nexit 0\n",
         false,
         {"step 1", "ERROR: no memory", "step 2"}},
        {"a non-zero exit fails", "echo 'Reading'\nexit 3\n", false, {"Reading"}},
        {"a last line without a line end is relayed", "printf 'partial'\nexit 0\n", true, {"partial"}},
        {"no such program", "", false, {"The process could not be launched. Message: The program was not found."}},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            texts.clear();
            const std::string program = c.body.empty() ? folder.Path("missing") : Script("decimator", c.body);
            EXPECT_EQ(preparation.LaunchProcess({program, "in.obj", "out.obj", "10"}, folder.Path(), Recorder()),
                      c.result);
            EXPECT_EQ(texts, c.texts);
        });
}

TEST_F(MeshPreparationTest, ArgumentsTravelAsTheyAreWithoutAShell)
{
    const std::string program = Script("args", "for a in \"$@\"; do echo \"[$a]\"; done\npwd\n");
    EXPECT_TRUE(preparation.LaunchProcess({program, "a b.obj", "$(rm -rf x);.obj", "100"}, folder.Path(), Recorder()));
    const std::vector<std::string> expected = {"[a b.obj]", "[$(rm -rf x);.obj]", "[100]", folder.Path()};
    EXPECT_EQ(texts, expected);
}

TEST_F(MeshPreparationTest, AProgramThatRunsTooLongIsStopped)
{
    // A virtual clock that moves a second at every look: the 5-second limit is over after a few passes.
    auto now = std::chrono::steady_clock::time_point();
    preparation.SetClock([&now] { return now += std::chrono::seconds(1); });
    preparation.SetDecimationTimeLimit(std::chrono::seconds(5));
    const std::string program = Script("hang", "echo 'started'\nexec sleep 60\n");
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(preparation.LaunchProcess({program}, folder.Path(), Recorder()));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Mesh decimation did not finish in time and was stopped.");
}

TEST_F(MeshPreparationTest, ADecimationCanBeCancelled)
{
    const std::string program = Script("hang", "echo 'started'\nexec sleep 60\n");
    const auto status = [&](const std::string& text)
    {
        texts.push_back(text);
        preparation.CancelDecimation(); // as the user's cancel button would, while the program runs
    };
    EXPECT_FALSE(preparation.LaunchProcess({program}, folder.Path(), status));
    const std::vector<std::string> expected = {"started", "Mesh decimation cancelled."};
    EXPECT_EQ(texts, expected);
}

// An OBJ of `faces` copies of one triangle: large in faces, cheap to read.
std::string RepeatedTriangle(int faces)
{
    std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    for (int i = 0; i < faces; ++i)
    {
        text += "f 1 2 3\n";
    }
    return text;
}

TEST_F(MeshPreparationTest, FacesAreCountedUpToOneMoreThanTheTarget)
{
    preparation.mImportMode = 1; // vehicle model without high quality: 100000 faces
    preparation.UpdateDecimationTarget();
    struct Case
    {
        const char* what;
        int faces;
        int counted;
    };
    const Case cases[] = {
        {"one face fewer than the target", 99999, 99999},
        {"exactly the target", 100000, 100000},
        {"more: counting stops at the target + 1", 100500, 100001},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 folder.WriteFile("car.obj", RepeatedTriangle(c.faces));
                                 EXPECT_EQ(preparation.CountObjFaces(folder.Path("car.obj")), c.counted);
                             });
    EXPECT_EQ(preparation.CountObjFaces(folder.Path("none.obj")), -1);
}

TEST_F(MeshPreparationTest, AMeshOfTheTargetIsReadFromTheDecimatedFile)
{
    // The stand-in notes its arguments and writes a one-triangle mesh as its output.
    preparation.mImportMode = 1;
    preparation.SetDecimationProgram(Script(
        "note", "echo \"$@\" > called.txt\nprintf 'v 0 0 0\\nv 1 0 0\\nv 0 1 0\\nf 1 2 3\\n' > \"$2\"\necho Done\n"));
    folder.WriteFile("car.obj", RepeatedTriangle(100000));
    std::unique_ptr<ObjResource> mesh;
    TestSupport::PrintedToStderr([&]
                                 { mesh.reset(preparation.CreateObjResource(folder.Path("car.obj"), Recorder())); });
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetNumberOfIndices(0), 3u);
    EXPECT_EQ(folder.ReadFile("called.txt"), "car.obj car_decimated.obj 100000\n");
    EXPECT_TRUE(TestSupport::TakeMessageBoxTexts().empty());

    // Without the decimate flag the file is read as it is.
    preparation.mDecimateMesh = false;
    std::remove(folder.Path("called.txt").c_str());
    folder.WriteFile("small.obj", RepeatedTriangle(3));
    TestSupport::PrintedToStderr([&]
                                 { mesh.reset(preparation.CreateObjResource(folder.Path("small.obj"), Recorder())); });
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetNumberOfIndices(0), 9u);
    EXPECT_TRUE(folder.ReadFile("called.txt").empty());
}

TEST_F(MeshPreparationTest, AFailedDecimationLeavesNoOutputAndTheUndecimatedMeshIsRead)
{
    preparation.mImportMode = 1;
    preparation.SetDecimationProgram(
        Script("half", "echo 'v 0 0 0' > \"$2\"\necho 'Writing'\necho 'ERROR: disk full'\nexit 0\n"));
    folder.WriteFile("car.obj", RepeatedTriangle(100000));
    std::unique_ptr<ObjResource> mesh;
    TestSupport::PrintedToStderr([&]
                                 { mesh.reset(preparation.CreateObjResource(folder.Path("car.obj"), Recorder())); });
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetNumberOfIndices(0), 300000u);
    EXPECT_TRUE(folder.ReadFile("car_decimated.obj").empty()) << "the half-written output is removed";
    EXPECT_EQ(TestSupport::TakeMessageBoxTexts(),
              std::vector<std::string>{"Unable to launch mesh decimation process!"});
    const std::vector<std::string> expected = {"Writing", "ERROR: disk full"};
    EXPECT_EQ(texts, expected);
}

TEST_F(MeshPreparationTest, TheDecimationProgramRunsThroughTheWait)
{
    // The real program on a sheet of 40 x 40 quads (3200 faces), reduced to 500 faces within 1%.
    std::ostringstream obj;
    const int n = 40;
    for (int j = 0; j <= n; ++j)
    {
        for (int i = 0; i <= n; ++i)
        {
            obj << "v " << i << ' ' << j << ' ' << std::sin(i * 0.3) << '\n';
        }
    }
    for (int j = 0; j < n; ++j)
    {
        for (int i = 0; i < n; ++i)
        {
            const int a = j * (n + 1) + i + 1;
            obj << "f " << a << ' ' << a + 1 << ' ' << a + n + 2 << ' ' << a + n + 1 << '\n';
        }
    }
    folder.WriteFile("scan.obj", obj.str());
    EXPECT_TRUE(preparation.LaunchProcess({KES_PELLACOR_PROGRAM, "scan.obj", "scan_decimated.obj", "500"},
                                          folder.Path(), Recorder()));
    std::unique_ptr<ObjResource> mesh;
    TestSupport::PrintedToStderr(
        [&] { mesh.reset(ObjResource::CreateFromFile(Vesk::String(folder.Path("scan_decimated.obj").c_str()))); });
    ASSERT_NE(mesh, nullptr);
    EXPECT_NEAR(mesh->GetNumberOfIndices(0) / 3.0, 500, 5);
    const std::vector<std::string> expected = {"Reading scan.obj", "Read 1681 vertices and 3200 faces",
                                               "Simplifying to 500 faces"};
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), expected);
    EXPECT_EQ(texts.back(), "Done");
}

TEST_F(MeshPreparationTest, FeedbackCountsTheSecondsUntilStopped)
{
    std::atomic<bool> stop{false};
    auto now = std::chrono::steady_clock::time_point();
    const CAgiMeshPreparation::Clock clock = [&now] { return now; };
    const CAgiMeshPreparation::Pause pause = [&now](std::chrono::milliseconds time, const std::atomic<bool>&)
    { now += time; };
    std::vector<std::string> shown;
    const CAgiMeshPreparation::StatusText status = [&](const std::string& text)
    {
        shown.push_back(text);
        stop = shown.size() == 3;
    };
    CAgiMeshPreparation::FeedbackThreadProc(status, stop, clock, pause);
    const std::vector<std::string> expected = {"Creating mesh from point cloud. Time elapsed: 1 seconds.",
                                               "Creating mesh from point cloud. Time elapsed: 2 seconds.",
                                               "Creating mesh from point cloud. Time elapsed: 3 seconds."};
    EXPECT_EQ(shown, expected);
    CAgiMeshPreparation::FeedbackThreadProc(nullptr, stop, clock, pause); // no status window: nothing to do
}

TEST_F(MeshPreparationTest, PointFilesAreReconstructedIntoAnObjWithItsTextureBesideIt)
{
    std::ostringstream points;
    for (int j = 0; j < 12; ++j)
    {
        for (int i = 0; i < 12; ++i)
        {
            points << i * 0.5 << ' ' << j * 0.5 + (i % 2) * 0.01 << ' ' << 0.1 * std::sin(i + j) << " 90 120 30\n";
        }
    }
    folder.WriteFile("site.xyz", points.str());
    preparation.mImportFilePath = folder.Path("site.xyz");
    EXPECT_TRUE(preparation.MakeObjFromE57OrXYZFile(Recorder()));
    EXPECT_EQ(preparation.mImportFilePath, folder.Path("site.obj"));
    EXPECT_FALSE(folder.ReadFile("site.png").empty());

    // A failure leaves its message for two seconds. The pause here notes what it was asked for and only lets the
    // feedback thread's one-second pauses last, until that thread is stopped.
    std::mutex lock;
    std::vector<std::chrono::milliseconds> pauses;
    preparation.SetPause(
        [&](std::chrono::milliseconds time, const std::atomic<bool>& stop)
        {
            {
                std::lock_guard<std::mutex> guard(lock);
                pauses.push_back(time);
            }
            while (time == std::chrono::seconds(1) && !stop)
            {
                std::this_thread::yield();
            }
        });
    folder.WriteFile("broken.xyz", "1 2\n");
    preparation.mImportFilePath = folder.Path("broken.xyz");
    texts.clear();
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(preparation.MakeObjFromE57OrXYZFile(Recorder())); });
    EXPECT_EQ(preparation.mImportFilePath, folder.Path("broken.xyz"));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Reconstruction failed! Returning to Viewer.");
    ASSERT_FALSE(pauses.empty());
    EXPECT_EQ(pauses.back(), std::chrono::milliseconds(2000));
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), std::chrono::milliseconds(2000)), 1);
}
} // namespace
