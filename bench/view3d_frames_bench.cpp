// The 3D view of the sample case on llvmpipe at 1280 x 720, measured through the program itself: the application
// opens the sample case (its movie view) and the 3D view beside it (command ID_3D_VIEW), whose first initial update
// starts the engine with the program's standard 3D packages. Measured: frames per second of the open view (each frame
// one Update3DView: the scene brought to the movie's time, the logic step, the engine frame on the OpenGL back end,
// the present), and the time from the command that opens the 3D view to the end of its first frame.
//
// The program runs in a folder of its own below the temporary folder (the language libraries copied, the standard
// 3D packages linked from the build), as the installation holds them beside the program.
#include "app/ids/kes_ids.h"
#include "app/shell/kes_app.h"
#include "app/shell/main_frame.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "bench/sample_program.h"
#include "platform/basilo/directories.h"
#include "platform/plog/log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The program with the sample case open in its movie view.
class SampleProgram
{
public:
    SampleProgram()
    {
        mRoot = Bench::MakeProgramFolders("kes_view3d_bench");
        Bench::UseProgramFolders(mRoot);
        mStarted = Bench::StartSampleProgram(mApp, mFrame) && CMainFrame::GetActiveMovieView(mFrame) != nullptr;
    }
    ~SampleProgram()
    {
        Bench::EndProgram(mApp, mFrame);
        Bench::RemoveProgramFolders(mRoot);
    }
    SampleProgram(const SampleProgram&) = delete;
    SampleProgram& operator=(const SampleProgram&) = delete;

    bool Started() const { return mStarted; }

    // Opens the 3D view beside the movie view, as the user's command does; true when its engine runs.
    bool Open3DView()
    {
        mFrame->SendMessage(WM_COMMAND, ID_3D_VIEW, 0);
        C3D_View* view = View();
        return view != nullptr && view->IsEngineStarted() && Get3DScene() != nullptr && Get3DScene()->Host != nullptr;
    }
    void Close3DView()
    {
        if (C3D_View* view = View())
        {
            view->GetParentFrame()->SendMessage(WM_CLOSE);
            mApp->PumpMessages();
        }
    }
    C3D_View* View() { return dynamic_cast<C3D_View*>(CMainFrame::GetActive3DView(mFrame)); }
    // Sizes the open 3D view's frame so that the view, and with it the engine's frame, is 1280 x 720.
    void SizeFor1280x720()
    {
        CWnd* frame = View()->GetParentFrame();
        CRect child;
        frame->GetWindowRect(&child);
        CRect client;
        View()->GetClientRect(&client);
        frame->MoveWindow(0, 0, child.Width() + kWidth - client.Width(), child.Height() + kHeight - client.Height());
        mApp->PumpMessages();
    }
    // Sizes the main window so that a 3D view opened in it starts at 1280 x 720: the view of an opening grows with
    // the main window by a share of its own, measured from one opening to the next, and the main window grows by what
    // the view lacks divided by that share. The 3D view is closed again.
    bool SizeMainWindowFor1280x720()
    {
        double shareX = 1.0;
        double shareY = 1.0;
        int lastWidth = 0;
        int lastHeight = 0;
        CSize lastMove;
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            if (!Open3DView())
            {
                return false;
            }
            const int width = static_cast<int>(Host().GetWidth());
            const int height = static_cast<int>(Host().GetHeight());
            Close3DView();
            if (width == kWidth && height == kHeight)
            {
                return true;
            }
            if (attempt > 0 && lastMove.cx != 0 && width != lastWidth)
            {
                shareX = double(width - lastWidth) / lastMove.cx;
            }
            if (attempt > 0 && lastMove.cy != 0 && height != lastHeight)
            {
                shareY = double(height - lastHeight) / lastMove.cy;
            }
            lastWidth = width;
            lastHeight = height;
            lastMove = CSize(static_cast<int>(std::lround((kWidth - width) / shareX)),
                             static_cast<int>(std::lround((kHeight - height) / shareY)));
            CRect main;
            mFrame->GetWindowRect(&main);
            mFrame->MoveWindow(main.left, main.top, main.Width() + lastMove.cx, main.Height() + lastMove.cy);
            mApp->PumpMessages();
        }
        return false;
    }
    static C3D_Vesk& Host() { return *Get3DScene()->Host; }

private:
    std::filesystem::path mRoot;
    std::unique_ptr<CKesApp> mApp;
    CMainFrame* mFrame = nullptr;
    bool mStarted = false;
};

void SetSizeCounters(benchmark::State& state)
{
    state.counters["width"] = double(SampleProgram::Host().GetWidth());
    state.counters["height"] = double(SampleProgram::Host().GetHeight());
}

void BM_View3dFrames1280x720(benchmark::State& state)
{
    SampleProgram program;
    if (!program.Started() || !program.Open3DView())
    {
        state.SkipWithError("The sample case's 3D view did not start (no EGL device, or the program folder lacks "
                            "the language libraries or the standard 3D packages)");
        return;
    }
    program.SizeFor1280x720();
    Update3DView();
    for (auto _ : state)
    {
        Update3DView();
    }
    SetSizeCounters(state);
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    program.Close3DView();
}
BENCHMARK(BM_View3dFrames1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the command that opens the 3D view to the end of its first frame, at 1280 x 720 (the main window is sized
// first, from openings that are not measured).
void BM_View3dOpenToFirstFrame(benchmark::State& state)
{
    SampleProgram program;
    if (!program.Started() || !program.SizeMainWindowFor1280x720())
    {
        state.SkipWithError("The sample case's 3D view did not start at 1280 x 720");
        return;
    }
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const bool opened = program.Open3DView();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!opened)
        {
            state.SkipWithError("The sample case's 3D view did not start again");
            return;
        }
        SetSizeCounters(state);
        program.Close3DView();
    }
}
BENCHMARK(BM_View3dOpenToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
} // namespace
