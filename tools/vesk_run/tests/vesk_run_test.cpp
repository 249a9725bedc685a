// vesk_run as a user starts it: the built program, on the GL renderers, writes for each logic mode a screenshot that
// GL drew and read back (the start-up picture fading in, the debug overlay's text over it) and the statistics text;
// on the null renderer it loads a package given and fails when that package or its files cannot be had.
#include "platform/egl/egl_context.h"
#include "testing/case_table.h"
#include "testing/rgba_png.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{
using Picture = TestSupport::RgbaPicture;

struct RendererCase
{
    const char* what;
    const char* renderer;
};

// How two pictures of the same size differ: the pixels that differ and the largest difference of a channel.
struct PictureDifference
{
    size_t pixels = 0;
    int largest = 0;
};

// The debug overlay's texts lie in a column at the left edge; its statistics lines hold times measured on the real
// clock, so they differ from run to run and the pictures are compared right of them.
constexpr size_t kOverlayTextWidth = 200;

// The screenshot that a run in `mode` wrote into `folder`, which must be the window's 800 x 600 pixels, beside its
// statistics, which begin with the frame rate.
void ReadRunOutput(const TestSupport::TemporaryFolder& folder, const char* mode, Picture& picture)
{
    ASSERT_TRUE(TestSupport::ReadRgbaPng(folder.Path(std::string("screenshot_") + mode + ".png"), picture));
    ASSERT_EQ(picture.width, 800u);
    ASSERT_EQ(picture.height, 600u);
    const std::string statistics = TestSupport::ReadWholeFile(folder.Path(std::string("statistics_") + mode + ".txt"));
    EXPECT_EQ(statistics.rfind("FPS:", 0), 0u) << statistics;
}

PictureDifference Compare(const Picture& first, const Picture& second)
{
    PictureDifference difference;
    for (size_t i = 0; i < first.pixels.size() && i < second.pixels.size(); ++i)
    {
        if (i % first.width < kOverlayTextWidth)
        {
            continue;
        }
        int largest = 0;
        for (size_t c = 0; c < 4; ++c)
        {
            largest = std::max(largest, std::abs(int(first.pixels[i][c]) - int(second.pixels[i][c])));
        }
        difference.pixels += largest != 0 ? 1 : 0;
        difference.largest = std::max(difference.largest, largest);
    }
    return difference;
}

// Three fresh runs of each GL renderer: the screenshots are GL's pictures, and every run in either mode draws the
// same one, the output of the last logic step (with the logic on its own thread the frame is drawn from the cameras
// and colours of that step, not of the next one, which begins only after the frame was drawn).
// Right of the debug overlay's texts the pictures are equal to the last bit (the frame that Start runs takes no
// time, so the growing picture has the same size in every run).
TEST(VeskRunTest, TheGlRenderersWriteTheSameScreenshotThatGlDrewInEveryRunAndMode)
{
    if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat()))
    {
        GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    static constexpr int kRuns = 3;
    const RendererCase cases[] = {{"OpenGL ES 2.0", "gles2"}, {"OpenGL ES 3.0", "gles3"}};
    TestSupport::ForEachCase(
        cases,
        [](const RendererCase& c)
        {
            Picture first;
            for (int run = 0; run < kRuns; ++run)
            {
                SCOPED_TRACE("run " + std::to_string(run + 1));
                TestSupport::TemporaryFolder folder("vesk-run");
                ASSERT_EQ(TestSupport::RunProgram(
                              {KES_VESK_RUN, "--renderer", c.renderer, "--frames", "30", "--output", folder.Path()}),
                          0);
                for (const char* mode : {"logic_thread", "main_thread"})
                {
                    SCOPED_TRACE(mode);
                    Picture picture;
                    ASSERT_NO_FATAL_FAILURE(ReadRunOutput(folder, mode, picture));
                    if (!first.pixels.empty())
                    {
                        const PictureDifference difference = Compare(first, picture);
                        EXPECT_EQ(difference.pixels, 0u)
                            << "a picture other than the first run's (largest difference " << difference.largest << ")";
                        continue;
                    }
                    std::set<std::array<unsigned char, 4>> colours(picture.pixels.begin(), picture.pixels.end());
                    EXPECT_GT(colours.size(), 16u) << "a picture, not one cleared colour";
                    size_t lit = 0;
                    for (const auto& pixel : picture.pixels)
                    {
                        lit += pixel[0] + pixel[1] + pixel[2] > 96 ? 1 : 0;
                    }
                    EXPECT_GT(lit, picture.pixels.size() / 50) << "the start-up picture covers part of the window";
                    // Over the scene, in the top left corner, the debug overlay's system text begins with "FPS:" in
                    // the text's light yellow: the stem of the "F" is lit, the margin and the inside of the "F" not.
                    const auto at = [&picture](unsigned x, unsigned y)
                    {
                        const auto& pixel = picture.pixels[static_cast<size_t>(y) * picture.width + x];
                        return std::array<unsigned char, 3>{pixel[0], pixel[1], pixel[2]};
                    };
                    const std::array<unsigned char, 3> text{255, 255, 128};
                    const std::array<unsigned char, 3> black{0, 0, 0};
                    for (unsigned y : {12u, 16u, 21u})
                    {
                        EXPECT_EQ(at(10, y), text) << "the stem of the F at y " << y;
                    }
                    EXPECT_EQ(at(5, 5), black) << "the margin";
                    EXPECT_EQ(at(14, 19), black) << "below the F's middle bar";
                    first = picture;
                }
            }
        });
}

struct NullRunCase
{
    const char* what;
    const char* package;
    const char* outputBelow;
    int exitStatus;
};

TEST(VeskRunTest, TheNullRendererRunsAPackageGivenAndFailsWhenItOrItsFilesCannotBeHad)
{
    const std::string scene = std::string(KES_ENGINE_TEST_PACKAGES) + "/scene.veskpkg";
    const NullRunCase cases[] = {
        {"a package that loads", scene.c_str(), "", 0},
        {"a package that is not there", "/nowhere/missing.veskpkg", "", 1},
        {"an output folder that is not there", scene.c_str(), "missing", 1},
    };
    TestSupport::ForEachCase(
        cases,
        [](const NullRunCase& c)
        {
            TestSupport::TemporaryFolder folder("vesk-run");
            const std::string output = folder.Path(c.outputBelow);
            ASSERT_EQ(TestSupport::RunProgram({KES_VESK_RUN, "--frames", "5", "--output", output, c.package}),
                      c.exitStatus);
            if (c.exitStatus != 0)
            {
                return;
            }
            for (const char* mode : {"logic_thread", "main_thread"})
            {
                SCOPED_TRACE(mode);
                Picture picture;
                ReadRunOutput(folder, mode, picture);
            }
        });
}
} // namespace
