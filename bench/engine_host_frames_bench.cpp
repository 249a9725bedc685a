// The 3D view's engine host on llvmpipe at 1280 x 720: frames per second of a paint (engine frame on the OpenGL back
// end into the EGL frame buffer, with the host's activation and present) over a small lit scene, the cost of a frame
// capture (read-back as BGRX rows), and the time from the host's Init to the end of its first frame.
#include "app/view3d/c3d_vesk.h"
#include "engine/core/app_base.h"
#include "engine/core/i_app_state.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_loader.h"
#include "platform/win32/windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
const char* const kPackage = R"(<Package id="bench_scene">
  <Resource id="graph" fileName="graph.xml" type="GRAPH"/>
  <Instance graphResourceId="graph"/>
</Package>)";
const char* const kGraph = R"(<Graph>
  <Namespace id="bench_scene">
    <View id="view"/>
    <Camera id="camera" viewId="view" projectionType="PERSPECTIVE" fieldOfViewY="0.11547005" nearPlane="0.1" farPlane="100"
            clearColorBuffer="true" colorClearValue="0.5f,0.7f,1f,1f" clearDepthBuffer="true"/>
    <Light id="sun"/>
    <FixedProgram id="program" lightingEnabled="true"/>
    <Material id="material" programId="program" lightStageUnit="0"/>
    <CameraState cameraId="camera">
      <LightState lightId="sun">
        <MaterialState materialId="material">
          <Transform posZ="-20"><PlaneGeometry scaleFactorX="12" scaleFactorY="4" hasNormal="true"/></Transform>
          <Transform posZ="-5" angleX="25d" angleY="35d"><CubeGeometry scaleFactor="2"/></Transform>
        </MaterialState>
      </LightState>
    </CameraState>
  </Namespace>
</Graph>)";

class BenchApp final : public Vesk::App::AppBase
{
public:
    explicit BenchApp(std::string package) : mPackage(std::move(package)) {}
    Vesk::Bool Configure(Vesk::IEngineConfiguration* configuration, Vesk::IFileInterface*) override
    {
        // As the 3D view's application: the logic step inside BeginFrame, no waiting for a vertical blank.
        configuration->SetLogicThreadMode(Vesk::IEnums::RunLoopMode::SEQUENTIAL);
        return true;
    }
    Vesk::Bool Init(const Vesk::IAppState* state) override
    {
        state->GetLoader()->AddPackage(Vesk::String(mPackage.c_str()), 0);
        return true;
    }
    Vesk::Bool DeInit(const Vesk::IAppState*) override { return true; }

private:
    std::string mPackage;
};

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

// The scene package as a folder in the temporary folder; its path.
std::string WriteScenePackage()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kes_bench_scene.veskres";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "package.xml") << kPackage;
    std::ofstream(folder / "graph.xml") << kGraph;
    return folder.string();
}

HWND MakeParent()
{
    static const bool registered = []
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &ParentProc;
        windowClass.lpszClassName = "BenchHostParent";
        return RegisterClassA(&windowClass) != 0;
    }();
    return registered ? CreateWindowExA(0, "BenchHostParent", "3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1280, 720,
                                        nullptr, nullptr, nullptr, nullptr)
                      : nullptr;
}

// A host started at 1280 x 720 on its own parent window with the scene package and painted once; de-initialised and
// its window destroyed on leaving the benchmark. Started() is false, with the benchmark skipped, where it did not
// start.
class StartedHost
{
public:
    explicit StartedHost(benchmark::State& state)
        : mApp(WriteScenePackage()), mParent(MakeParent()), mHost(nullptr, &mApp)
    {
        mStarted = mHost.Init(nullptr, mParent) && mHost.Resize(1280, 720);
        if (!mStarted)
        {
            state.SkipWithError("The host did not start (no EGL device?)");
            return;
        }
        mHost.Redraw();
    }
    StartedHost(const StartedHost&) = delete;
    StartedHost& operator=(const StartedHost&) = delete;
    ~StartedHost()
    {
        mHost.DeInit();
        DestroyWindow(mParent);
    }

    bool Started() const { return mStarted; }
    C3D_Vesk& Host() { return mHost; }

private:
    BenchApp mApp;
    HWND mParent;
    C3D_Vesk mHost;
    bool mStarted = false;
};

void BM_HostPaint1280x720(benchmark::State& state)
{
    StartedHost started(state);
    if (!started.Started())
    {
        return;
    }
    for (auto _ : state)
    {
        started.Host().Redraw();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HostPaint1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HostCapture1280x720(benchmark::State& state)
{
    StartedHost started(state);
    if (!started.Started())
    {
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(started.Host().CaptureFrame());
    }
    state.SetBytesProcessed(state.iterations() * 1280LL * 720LL * 4LL);
}
BENCHMARK(BM_HostCapture1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// From Init (window, engine, contexts, start-up package) to the end of the first paint at the view's size.
void BM_HostInitToFirstFrame(benchmark::State& state)
{
    const std::string package = WriteScenePackage();
    for (auto _ : state)
    {
        BenchApp app(package);
        HWND parent = MakeParent();
        C3D_Vesk host(nullptr, &app);
        const auto start = std::chrono::steady_clock::now();
        const bool started = host.Init(nullptr, parent) && host.Resize(1280, 720);
        host.Redraw();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        host.DeInit();
        DestroyWindow(parent);
        if (!started)
        {
            state.SkipWithError("The host did not start (no EGL device?)");
            return;
        }
    }
}
BENCHMARK(BM_HostInitToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
} // namespace
