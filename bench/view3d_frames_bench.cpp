// The 3D view's engine on llvmpipe at 1280 x 720 with the program's own application object and standard 3D
// packages: frames per second of the scene (one paint: the logic step, the engine frame on the OpenGL back end, the
// present), and the time from opening the view (the host's Init with the application object, which loads the
// start-up packages) to the end of its first frame.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/vesk_main.h"
#include "platform/basilo/directories.h"
#include "platform/win32/windows.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr Vesk::UInt32 kWidth = 1280;
constexpr Vesk::UInt32 kHeight = 720;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeParent()
{
    static const bool registered = []
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &ParentProc;
        windowClass.lpszClassName = "BenchView3dParent";
        return RegisterClassA(&windowClass) != 0;
    }();
    return registered ? CreateWindowExA(0, "BenchView3dParent", "3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                        static_cast<int>(kWidth), static_cast<int>(kHeight), nullptr, nullptr, nullptr,
                                        nullptr)
                      : nullptr;
}

// The view's engine host with the program's application object, started at 1280 x 720.
class OpenView
{
public:
    OpenView() : mParent(MakeParent()), mHost(nullptr, &mMain)
    {
        SetProgramFolder(KES_PROGRAM_DIR);
        mStarted = mParent != nullptr && mHost.Init(nullptr, mParent) && mHost.Resize(kWidth, kHeight);
    }
    ~OpenView()
    {
        mHost.DeInit();
        if (mParent != nullptr)
        {
            DestroyWindow(mParent);
        }
    }
    OpenView(const OpenView&) = delete;
    OpenView& operator=(const OpenView&) = delete;

    bool Started() const { return mStarted; }
    C3D_Vesk& Host() { return mHost; }

private:
    VeskMain mMain;
    HWND mParent;
    C3D_Vesk mHost;
    bool mStarted = false;
};

void BM_View3dFrames1280x720(benchmark::State& state)
{
    OpenView view;
    if (!view.Started())
    {
        state.SkipWithError("The 3D view's engine did not start (no EGL device?)");
        return;
    }
    view.Host().Redraw();
    for (auto _ : state)
    {
        view.Host().Redraw();
    }
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_View3dFrames1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// From opening the view to the end of its first frame.
void BM_View3dOpenToFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        OpenView view;
        if (!view.Started())
        {
            state.SkipWithError("The 3D view's engine did not start (no EGL device?)");
            return;
        }
        view.Host().Redraw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_View3dOpenToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
} // namespace
