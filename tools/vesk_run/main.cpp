// vesk_run [--renderer null|gles2|gles3] [--frames N] [--output FOLDER] [PACKAGE...]
//
// Starts the engine headless on the chosen renderer (default: the null renderer; gles2 and gles3 draw with the
// OpenGL back end into an off-screen window on Mesa through EGL, and the screenshot is read back from GL), loads the
// built-in packages and the packages given, runs N frames (default 120) at a fixed 60 frames a second, first with the
// logic on its own thread and then on the main thread, and writes for each run a screenshot ("screenshot_<mode>.png")
// and the statistics text
// ("statistics_<mode>.txt") into the output folder (default: the current folder). Both screenshots show the output
// of logic step N: the run with the logic on its own thread, whose frames draw the step before, takes N + 1 frames.
// Prints what it loaded and how long the frames took. Returns 1 when the engine could not start, a run failed, a
// package given did not load or a file could not be written.
#include "engine/base/built_in_packages.h"
#include "engine/base/error_output.h"
#include "engine/core/app_base.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_package.h"
#include "engine/host/engine.h"
#include "engine/host/headless_host.h"
#include "engine/host/loader.h"
#include "engine/host/logic_thread.h"
#include "engine/host/screenshot_control.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/resource/i_image.h"
#include "engine/video/i_renderer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace Vesk;

namespace
{
struct Options
{
    IEnums::VideoApi videoApi = IEnums::VideoApi::DUMMY;
    std::string renderer = "null";
    unsigned long frames = 120;
    std::string output = ".";
    std::vector<std::string> packages;
};

class RunApp final : public App::AppBase
{
public:
    Bool Init(const IAppState*) override { return true; }
    Bool DeInit(const IAppState*) override { return true; }
};

Bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--frames" && i + 1 < argc)
        {
            char* end = nullptr;
            options.frames = std::strtoul(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || options.frames == 0)
            {
                return false;
            }
        }
        else if (argument == "--renderer" && i + 1 < argc)
        {
            const std::string renderer = argv[++i];
            options.renderer = renderer;
            if (renderer == "null")
            {
                options.videoApi = IEnums::VideoApi::DUMMY;
            }
            else if (renderer == "gles2")
            {
                options.videoApi = IEnums::VideoApi::GLES20;
            }
            else if (renderer == "gles3")
            {
                options.videoApi = IEnums::VideoApi::GLES30;
            }
            else
            {
                return false;
            }
        }
        else if (argument == "--output" && i + 1 < argc)
        {
            options.output = argv[++i];
        }
        else if (argument.rfind("--", 0) == 0)
        {
            return false;
        }
        else
        {
            options.packages.push_back(argument);
        }
    }
    return true;
}

Bool WriteScreenshot(const Resource::IImage* image, const std::string& fileName)
{
    if (image == nullptr)
    {
        return false;
    }
    // The raw image's one stream views its pixels; the encoder takes a surface, so they are copied into one.
    IVideoStream* stream = image->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE);
    if (stream == nullptr)
    {
        return false;
    }
    const ConstData& pixels = stream->GetPixels(0, 0);
    Util::VideoSurface surface(image->GetPixelFormat(0), image->GetPixelSizeX(0), image->GetPixelSizeY(0));
    const MutableData& target = surface.GetMutablePixels();
    const Bool copied = pixels.GetByteSize() == target.GetByteSize();
    if (copied)
    {
        std::memcpy(target.GetData(), pixels.GetData(), pixels.GetByteSize());
    }
    delete stream;
    return copied && Util::WritePngImageToFile(fileName.c_str(), &surface, IEnums::CompressionType::LOSSLESS);
}

// One run of the engine in the given logic mode; false when it could not start or a frame failed.
Bool Run(const Options& options, IEnums::RunLoopMode mode, const char* name)
{
    // The application outlives the host, whose destructor stops the engine.
    RunApp app;
    Core::HeadlessHost host(options.videoApi);
    IEngineConfiguration* engineConfiguration = host.GetEngineConfiguration();
    IAppConfiguration* appConfiguration = host.GetAppConfiguration();
    engineConfiguration->SetLogicThreadMode(mode);
    appConfiguration->SetDisplaySize(800, 600);
    Core::Engine* engine = host.GetEngine();
    Bool good = host.Init(&app);
    std::vector<IPackage*> packages;
    // The packages the user named: the run fails when one of them did not load.
    std::vector<IPackage*> named;
    if (good)
    {
        Core::Loader* loader = engine->GetLoader();
        for (SInt32 i = 0; i < Core::BuiltInPackages::GetCount(); ++i)
        {
            packages.push_back(loader->AddPackage(Core::BuiltInPackages::GetName(i), IPackage::STARTUP));
        }
        for (const std::string& path : options.packages)
        {
            const auto category = path.rfind('/', 0) == 0 ? IEnums::FileCategory::ROOT : IEnums::FileCategory::DEFAULT;
            packages.push_back(loader->AddPackage(path.c_str(), static_cast<SInt32>(category), IPackage::STARTUP));
            named.push_back(packages.back());
        }
    }
    // The frame that Start runs would take the time measured since the clock started, which differs from run to
    // run; with the time scaled to nothing it takes none, and every run draws the same pictures.
    appConfiguration->SetTimeScale(0.0);
    const auto started = std::chrono::steady_clock::now();
    good = good && engine->Start();
    appConfiguration->SetTimeScale(1.0);
    const auto firstFrame = std::chrono::steady_clock::now();
    const Video::IRenderer* renderer = engine->GetVideoRenderer();
    std::printf("%s: engine %s on %s\n", name, good ? "started" : "did not start",
                renderer != nullptr ? renderer->GetClassInfo().GetClassName().Begin() : options.renderer.c_str());
    for (const IPackage* package : packages)
    {
        if (package != nullptr)
        {
            std::printf("  package %s: %s\n", package->GetId().Begin(),
                        package->IsLoaded() ? "loaded" : (package->HasLoadingFailed() ? "failed" : "not loaded"));
        }
    }
    // With the logic on its own thread a frame draws what the step before it built (the first frame draws
    // nothing), so that run takes one frame more: the last frame of either run draws the output of step N.
    const unsigned long runFrames = options.frames + (mode == IEnums::RunLoopMode::INTERLEAVED ? 1 : 0);
    unsigned long frames = 0;
    if (good)
    {
        appConfiguration->SetFixedFrames(60, static_cast<UInt32>(runFrames));
        for (; frames < runFrames && good; ++frames)
        {
            if (frames + 1 == runFrames)
            {
                engine->GetScreenshotControl()->RequestScreenshot();
            }
            good = engine->BeginFrame() && engine->EndFrame();
        }
    }
    const auto ended = std::chrono::steady_clock::now();
    if (good)
    {
        const std::string base = options.output + "/";
        const std::string screenshot = base + "screenshot_" + name + ".png";
        const std::string statistics = base + "statistics_" + name + ".txt";
        const Bool pictured = WriteScreenshot(engine->GetScreenshotControl()->GetScreenshot(), screenshot);
        std::ofstream statisticsFile(statistics);
        statisticsFile << engine->GetSystemStatisticsText().Begin();
        statisticsFile.close();
        const Bool written = statisticsFile.good();
        const double startSeconds = std::chrono::duration<double>(firstFrame - started).count();
        const double frameSeconds = std::chrono::duration<double>(ended - firstFrame).count();
        std::printf("  %lu frames, %u logic steps, start to first frame %.3f s, %.1f frames a second\n", frames,
                    engine->GetLogicThread()->GetStepCount(), startSeconds,
                    frameSeconds > 0.0 ? double(frames) / frameSeconds : 0.0);
        std::printf("  wrote %s%s and %s%s\n", screenshot.c_str(), pictured ? "" : " (failed)", statistics.c_str(),
                    written ? "" : " (failed)");
        good = pictured && written;
    }
    for (const IPackage* package : named)
    {
        good = good && package != nullptr && package->IsLoaded();
    }
    return good;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr,
                     "usage: vesk_run [--renderer null|gles2|gles3] [--frames N] [--output FOLDER] [PACKAGE...]\n");
        return 2;
    }
    const Bool threaded = Run(options, IEnums::RunLoopMode::INTERLEAVED, "logic_thread");
    const Bool sequential = Run(options, IEnums::RunLoopMode::SEQUENTIAL, "main_thread");
    return threaded && sequential ? 0 : 1;
}
