// The program on a real X display at 1920 x 1080 (an Xvfb server started on a free display for the run), measured
// through the program itself:
// - MovieOnScreen: the sample case's movie view, maximised in the main window that fills the screen, shows the
//   movie's frames one after the other (25 per second of movie time) and the screen shows each (the main window's
//   picture made and put into its X window); MovieHeadless paints the same frames without a screen. Frames per
//   second of both; the goal is at least 30 on screen.
// - View3dOnScreen: the 3D view, maximised beside the movie, runs one engine frame per iteration (Update3DView) and
//   the screen shows it (the frame read back from the engine's frame buffer into the window's picture); View3d-
//   Headless runs the same frames without a screen.
// - StartToFirstFrame: from starting `kestrova case.kes` (the program of the build, a process of its own) to the
//   moment the X screen shows the case's first vehicle in the movie view.
//
// The in-process programs run in a folder of their own below the temporary folder (the language libraries copied,
// the standard 3D packages linked from the build), as the installation holds them beside the program.
#include "app/ids/kes_ids.h"
#include "app/shell/kes_app.h"
#include "app/shell/main_frame.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "bench/sample_program.h"
#include "platform/basilo/directories.h"
#include "platform/mfc/menu_track.h"
#include "platform/plog/log.h"
#include "platform/screen/sdl_screen.h"
#include "testing/desktop/x_display.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr double kMovieStep = 0.04; // seconds of movie time per frame

// The X display of the run, started at first use; empty name when Xvfb cannot start.
const std::string& Display()
{
    static TestSupport::XvfbServer server;
    static const bool started = server.Start(kScreenWidth, kScreenHeight, nullptr);
    static const std::string none;
    return started ? server.Name() : none;
}

// The program with the sample case open in its movie view, on the X display when `onScreen`.
class SampleProgram
{
public:
    explicit SampleProgram(bool onScreen)
    {
        mRoot = Bench::MakeProgramFolders("kes_screen_bench");
        Bench::UseProgramFolders(mRoot);
        mStarted = Bench::StartSampleProgram(mApp, mFrame);
        mMovie = mFrame != nullptr ? dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(mFrame)) : nullptr;
        mStarted = mStarted && mMovie != nullptr;
        if (mStarted && onScreen)
        {
            ::setenv("DISPLAY", Display().c_str(), 1);
            mStarted = !Display().empty() && mScreen.Open(nullptr);
        }
        if (mStarted)
        {
            // The main window fills the screen (without panels all of it is usable).
            mFrame->MoveWindow(0, 0, kScreenWidth, kScreenHeight);
            Maximise(mMovie);
            Show();
        }
    }
    ~SampleProgram()
    {
        Bench::EndProgram(mApp, mFrame);
        mScreen.Close();
        Bench::RemoveProgramFolders(mRoot);
    }
    SampleProgram(const SampleProgram&) = delete;
    SampleProgram& operator=(const SampleProgram&) = delete;

    bool Started() const { return mStarted; }
    CMovieView& Movie() { return *mMovie; }

    // The program's messages run, and on a screen the changed windows are shown.
    void Show()
    {
        mApp->PumpMessages();
        if (mScreen.IsOpen())
        {
            mScreen.ShowChanges();
        }
    }

    void Maximise(CView* view)
    {
        view->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
        mApp->PumpMessages();
    }

    // The movie at its start; the movie's time then runs on by one frame per call, from the end back to the start.
    void MovieToStart()
    {
        mFrame->SendMessage(WM_COMMAND, IDC_PLAY_BEGINN, 0);
        mStart = mMovie->GetTime();
        mTime = mStart;
        Show();
    }
    void NextMovieFrame()
    {
        mTime += kMovieStep;
        if (mTime > mMovie->GetTimeMax())
        {
            mTime = mStart;
        }
        mMovie->SetMovieTime(mTime, TRUE);
        mMovie->UpdateWindow();
    }

    bool Open3DView()
    {
        mFrame->SendMessage(WM_COMMAND, ID_3D_VIEW, 0);
        auto* view = dynamic_cast<C3D_View*>(CMainFrame::GetActive3DView(mFrame));
        if (view == nullptr || !view->IsEngineStarted() || Get3DScene() == nullptr || Get3DScene()->Host == nullptr)
        {
            return false;
        }
        Maximise(view);
        Show();
        return true;
    }

private:
    std::filesystem::path mRoot;
    std::unique_ptr<CKesApp> mApp;
    CMainFrame* mFrame = nullptr;
    CMovieView* mMovie = nullptr;
    KesScreen::CSdlScreen mScreen;
    bool mStarted = false;
    double mStart = 0.0;
    double mTime = 0.0;
};

void SetViewCounters(benchmark::State& state, CWnd& view)
{
    CRect client;
    view.GetClientRect(&client);
    state.counters["width"] = client.Width();
    state.counters["height"] = client.Height();
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void MovieFrames(benchmark::State& state, bool onScreen)
{
    SampleProgram program(onScreen);
    if (!program.Started())
    {
        state.SkipWithError("The sample case did not open (or Xvfb, package xvfb, did not start)");
        return;
    }
    program.MovieToStart();
    for (auto _ : state)
    {
        program.NextMovieFrame();
        if (onScreen)
        {
            program.Show();
        }
    }
    SetViewCounters(state, program.Movie());
}

void BM_MovieOnScreen(benchmark::State& state)
{
    MovieFrames(state, true);
}
BENCHMARK(BM_MovieOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MovieHeadless(benchmark::State& state)
{
    MovieFrames(state, false);
}
BENCHMARK(BM_MovieHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void View3dFrames(benchmark::State& state, bool onScreen)
{
    SampleProgram program(onScreen);
    if (!program.Started() || !program.Open3DView())
    {
        state.SkipWithError("The sample case's 3D view did not start (no EGL device, no Xvfb, or the program folder "
                            "lacks the standard 3D packages)");
        return;
    }
    for (auto _ : state)
    {
        Update3DView();
        if (onScreen)
        {
            program.Show();
        }
    }
    SetViewCounters(state, *Get3DScene()->View);
}

void BM_View3dOnScreen(benchmark::State& state)
{
    View3dFrames(state, true);
}
BENCHMARK(BM_View3dOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_View3dHeadless(benchmark::State& state)
{
    View3dFrames(state, false);
}
BENCHMARK(BM_View3dHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

// From starting the program with a copy of the sample case to the screen showing the case's first vehicle (red) in
// the movie view: on the row of the screen that crosses it where the program lays the case out on a screen of this
// size (behind the welcome message of a first start, and after it).
void BM_StartToFirstFrame(benchmark::State& state)
{
    if (Display().empty())
    {
        state.SkipWithError("Xvfb (package xvfb) did not start");
        return;
    }
    const std::filesystem::path root = Bench::MakeProgramFolders("kes_screen_start_bench");
    const std::string kase = (root / "Kreuzung.kes").string();
    std::filesystem::copy_file(Bench::kProgramBin + "/sample/Kreuzung.kes", kase);
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("KES_DESKTOP_SCRIPT=", 0) != 0 &&
            entry.rfind("XDG_CONFIG_HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0 &&
            entry.rfind("TMPDIR=", 0) != 0)
        {
            environment.push_back(entry);
        }
    }
    environment.push_back("DISPLAY=" + Display());
    environment.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
    environment.push_back("XDG_RUNTIME_DIR=" + (root / "runtime").string());
    environment.push_back("TMPDIR=" + (root / "temp").string());
    std::vector<char*> envp;
    for (std::string& entry : environment)
    {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = Bench::kProgramBin + "/kestrova";
    std::vector<char*> argv{program.data(), const_cast<char*>(kase.c_str()), nullptr};
    // The main window's menu bar (one item high) stands above its client area, where the movie view lies.
    const RECT row{0, kAfxMenuItemHeight + 464, kScreenWidth, kAfxMenuItemHeight + 465};
    auto showsRed = [&]
    {
        const TestSupport::XScreenPicture picture(Display(), row);
        for (int x = 0; x < picture.Width(); ++x)
        {
            const COLORREF c = picture.At(x, 0);
            if (GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80)
            {
                return true;
            }
        }
        return false;
    };
    for (auto _ : state)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = -1;
        const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        bool shown = false;
        while (spawned && !shown && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
        {
            shown = showsRed();
            if (!shown)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (spawned)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (!shown)
        {
            state.SkipWithError("The program did not show the case within a minute");
            break;
        }
        // The next start finds the screen as the first did: without the last program's windows.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
} // namespace
