// Exporting 10 s of a two-vehicle scene at 25 frames a second: every frame is drawn by the scene view and either
// encoded into an MP4 video or written as a PNG file. Both report frames per second; their ratio is the cost of the
// video against plain pictures.
#include "app/views2d/video_writer.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
constexpr int kFrames = 250; // 10 s at 25 frames a second
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Two vehicles crossing: one along x at 36 km/h, one along y at 18 km/h.
class Scene
{
public:
    Scene()
    {
        for (int n = 0; n < 2; ++n)
        {
            mFzg[n] = new CMvFzg(&mData, n, n == 0 ? "Fahrzeug 1" : "Fahrzeug 2");
            mList.Add(mFzg[n]);
        }
        mView.SetMvList(&mList);
        mView.SetClientSize(kWidth, kHeight);
        mView.SetViewScale(0.1);
        mView.SetViewCentre(MvPoint{-1500, -1000});
        mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    }
    ~Scene() { cairo_surface_destroy(mSurface); }

    // Draws frame k (at k / 25 s) into the picture.
    cairo_surface_t* Draw(int k)
    {
        const double t = k / 25.0;
        mFzg[0]->SetOrigin(MvPoint{-3000.0 + 1000.0 * t, 0.0});
        mFzg[1]->SetOrigin(MvPoint{0.0, -2500.0 + 500.0 * t});
        cairo_t* cr = cairo_create(mSurface);
        mView.Render(cr);
        cairo_destroy(cr);
        cairo_surface_flush(mSurface);
        return mSurface;
    }

private:
    CKesData mData;
    CMvList mList;
    CMvView mView;
    CMvFzg* mFzg[2] = {};
    cairo_surface_t* mSurface = nullptr;
};

std::string TempName(const char* name)
{
    return std::string(P_tmpdir) + "/kes_bench_" + std::to_string(::getpid()) + "_" + name;
}

void BM_ExportMp4(benchmark::State& state)
{
    Scene scene;
    const std::string path = TempName("export.mp4");
    for (auto _ : state)
    {
        CVideoWriter writer;
        if (!writer.Open(path.c_str(), CVideoWriter::Format::Mp4, kWidth, kHeight, 25))
        {
            state.SkipWithError("the MP4 writer cannot be opened");
            break;
        }
        for (int k = 0; k < kFrames; ++k)
        {
            cairo_surface_t* frame = scene.Draw(k);
            writer.Write(cairo_image_surface_get_data(frame), kWidth, kHeight, cairo_image_surface_get_stride(frame));
        }
        writer.Close();
    }
    std::remove(path.c_str());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExportMp4)->Unit(benchmark::kMillisecond);

void BM_ExportPng(benchmark::State& state)
{
    Scene scene;
    const std::string path = TempName("frame.png");
    for (auto _ : state)
    {
        for (int k = 0; k < kFrames; ++k)
        {
            cairo_surface_write_to_png(scene.Draw(k), path.c_str());
        }
    }
    std::remove(path.c_str());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);
} // namespace
