// The program run by the desktop's script on the sample case, as the run command runs it: in the movie view the
// person pans the picture, hides and shows the tool bars and prints; the pictures show what each did.
#include "app/kestrova/tests/kes_app_fixture.h"
#include "testing/desktop/png_pixels.h"
#include "testing/run_program.h"

#include <fstream>
#include <string>

namespace
{
using namespace KesAppTesting;
using TestSupport::PngPixels;

class MovieScriptTest : public KesAppTest
{
protected:
    // Runs the program with the script; its exit code.
    int RunScript(const std::string& steps)
    {
        const std::string script = mRoot + "/script.txt";
        std::ofstream(script) << steps;
        const std::string runtime = mRoot + "/runtime";
        ::mkdir(runtime.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("KES_DESKTOP_SCRIPT", script.c_str(), 1);
        // The program's own leaks are the in-process tests' business; under the sanitizer the font library's cache,
        // which it never frees, would end the child with an error code.
        const char* sanitizer = ::getenv("ASAN_OPTIONS");
        const std::string before = sanitizer ? sanitizer : "";
        ::setenv("ASAN_OPTIONS", (before.empty() ? std::string("detect_leaks=0") : before + ":detect_leaks=0").c_str(),
                 1);
        const int code = TestSupport::RunProgram({kBin + "/kestrova"});
        if (sanitizer)
        {
            ::setenv("ASAN_OPTIONS", before.c_str(), 1);
        }
        else
        {
            ::unsetenv("ASAN_OPTIONS");
        }
        ::unsetenv("KES_DESKTOP_SCRIPT");
        return code;
    }
    std::string Out(const std::string& name) const { return mRoot + "/" + name; }

    // The share of sample points at which picture `b`, shifted by (dx, dy) pixels, shows what `a` shows.
    static double SameShifted(const PngPixels& a, const PngPixels& b, int dx, int dy)
    {
        int same = 0;
        int all = 0;
        for (int y = 4; y < a.Height() - 4; y += 3)
        {
            for (int x = 4; x < a.Width() - 4; x += 3)
            {
                const int bx = x + dx;
                const int by = y + dy;
                if (bx < 0 || by < 0 || bx >= b.Width() || by >= b.Height())
                {
                    continue;
                }
                ++all;
                same += a.At(x, y) == b.At(bx, by) ? 1 : 0;
            }
        }
        return all > 0 ? static_cast<double>(same) / all : 0.0;
    }
};

TEST_F(MovieScriptTest, PanningBarsAndPrintOfTheMovieViewShowInItsPictures)
{
    const std::string steps = "file " + kSample + "\n" +
                              "command ID_FILE_OPEN\n"
                              "picture " +
                              Out("start.png") +
                              "\n"
                              "command ID_MV_PAN_LINKS\n"
                              "picture " +
                              Out("left.png") +
                              "\n"
                              "command ID_MV_PAN_OBEN\n"
                              "picture " +
                              Out("up.png") +
                              "\n"
                              "command ID_MV_BAR_MOVIE\n"
                              "picture " +
                              Out("no_movie_bar.png") +
                              "\n"
                              "command ID_MV_BAR_MOVIE\n"
                              "picture " +
                              Out("movie_bar_again.png") +
                              "\n"
                              "command ID_MV_BAR_DARST\n"
                              "command ID_MV_BAR_DARST_2\n"
                              "picture " +
                              Out("no_display_bars.png") +
                              "\n"
                              "command ID_MV_BAR_DARST\n"
                              "command ID_MV_BAR_DARST_2\n"
                              "command ID_FILE_PRINT\n"
                              "picture " +
                              Out("print.png") + "\nquit\n";
    ASSERT_EQ(RunScript(steps), 0);

    const PngPixels start(Out("start.png"));
    const PngPixels left(Out("left.png"));
    const PngPixels up(Out("up.png"));
    ASSERT_TRUE(start.IsValid());
    ASSERT_TRUE(left.IsValid());
    ASSERT_TRUE(up.IsValid());
    ASSERT_EQ(left.Width(), start.Width());
    // Panning left moves the picture a quarter of the view to the right, panning up a quarter down.
    EXPECT_GT(TestSupport::DifferingShare(Out("start.png"), Out("left.png")), 0.0);
    EXPECT_GT(SameShifted(start, left, start.Width() / 4, 0), 0.9);
    EXPECT_LT(SameShifted(start, left, 0, 0), SameShifted(start, left, start.Width() / 4, 0));
    EXPECT_GT(SameShifted(left, up, 0, left.Height() / 4), 0.9);
    EXPECT_LT(SameShifted(left, up, 0, 0), SameShifted(left, up, 0, left.Height() / 4));

    // Each hidden bar leaves its row to the view, which grows into it; shown again, the picture is as before.
    const PngPixels noMovieBar(Out("no_movie_bar.png"));
    const PngPixels noDisplayBars(Out("no_display_bars.png"));
    EXPECT_EQ(noMovieBar.Width(), up.Width());
    EXPECT_GT(noMovieBar.Height(), up.Height());
    EXPECT_GT(noDisplayBars.Height(), up.Height());
    EXPECT_EQ(TestSupport::DifferingShare(Out("up.png"), Out("movie_bar_again.png")), 0.0);

    // Print shows the printed page in the view's place, not the scene.
    const PngPixels print(Out("print.png"));
    ASSERT_TRUE(print.IsValid());
    EXPECT_GT(TestSupport::DifferingShare(Out("movie_bar_again.png"), Out("print.png")), 0.0);
    // The sheet's margin in its colour where the scene shows its white ground.
    EXPECT_EQ(up.At(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(print.At(5, 5), KesCfg.mDruckRandFarbe);
}
} // namespace
