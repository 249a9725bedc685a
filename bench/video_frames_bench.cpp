// Renderer frame speed goal: building a frame of 10,000 draw items (the frame-building calls of a graph's output
// pass), handing it over and sorting its draw lists costs at most three times std::sort of the same items' sort
// keys alone (the floor). The counter ratio_to_floor gives frame time over floor time, both in processor time of the
// benchmark thread; per_item the frame time per draw item.
#include "engine/video/core/renderer.h"
#include "engine/video/core/state.h"
#include "engine/video/core/vertices.h"
#include "engine/video/null/objects.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;

constexpr UInt32 kItems = 10000;
constexpr UInt32 kMaterials = 16;
constexpr UInt32 kPrograms = 4;
constexpr UInt32 kTextures = 8;
constexpr UInt32 kMeshes = 100;

// The base renderer's whole frame machinery with a back end that draws nothing.
class SortingRenderer final : public Renderer
{
public:
    SortingRenderer() : mState(nullptr) {}
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::DUMMY; }
    UInt32 GetNumberOfShaderLanguages() const override { return 0; }
    IEnums::ShaderLanguage GetShaderLanguage(UInt32) const override { return IEnums::ShaderLanguage::UNDEFINED; }
    Bool Validate() override { return true; }
    Bool CaptureScreenshot(IVideoStream*, IEnums::ScreenOrientation) override { return true; }
    State* GetState() override { return &mState; }

    UInt32 mDrawn = 0;

protected:
    void SetViewport(UInt32, UInt32, UInt32, UInt32) override {}
    void DrawItems(ItemState* const*, UInt32 count) override { mDrawn += count; }

private:
    State mState;
};

// Vertices with a signature of their own choosing, so that the meshes fall into a few layouts.
class Mesh final : public Vertices
{
public:
    Mesh(IRenderer* renderer, UInt32 signature) : Vertices(renderer), mSignature(signature) {}
    UInt32 GetSignatureId() const override { return mSignature; }
    Bool Draw() override { return true; }
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool Apply() override { return true; }
    SInt32 AddVertexBuffer(IVertexBuffer*) override { return -1; }
    Bool RemoveAllVertexBuffers() override { return true; }

private:
    UInt32 mSignature;
};

// One item of the scene: which of the shared states it draws with.
struct SceneItem
{
    UInt32 mMaterial;
    UInt32 mTexture;
    UInt32 mMesh;
    Math::Matrix<Float> mTransform;
};

struct Scene
{
    Scene()
    {
        camera = std::make_unique<Dummy::Camera>(&renderer);
        view = std::make_unique<Dummy::View>(&renderer);
        camera->SetView(view.get());
        camera->SetDepthSortMode(IEnums::DepthSortMode::DISTANCE);
        for (UInt32 i = 0; i < kPrograms; ++i)
        {
            programs.push_back(std::make_unique<Dummy::FixedProgram>(&renderer));
        }
        for (UInt32 i = 0; i < kMaterials; ++i)
        {
            materials.push_back(std::make_unique<Dummy::Material>(&renderer));
            materials.back()->SetProgram(programs[i % kPrograms].get());
            // One material in four is transparent.
            materials.back()->SetObjectSortMode(i % 4 == 3 ? IEnums::ObjectSortMode::BY_DEPTH
                                                           : IEnums::ObjectSortMode::BY_MATERIAL);
            materials.back()->SetSortOrder(static_cast<SInt32>(i % 2));
        }
        for (UInt32 i = 0; i < kTextures; ++i)
        {
            textures.push_back(std::make_unique<Dummy::Texture>(&renderer));
        }
        for (UInt32 i = 0; i < kMeshes; ++i)
        {
            meshes.push_back(std::make_unique<Mesh>(&renderer, 1 + i % 10));
        }
        std::mt19937 random(7);
        for (UInt32 i = 0; i < kItems; ++i)
        {
            SceneItem item{static_cast<UInt32>(random() % kMaterials), static_cast<UInt32>(random() % kTextures),
                           static_cast<UInt32>(random() % kMeshes), Math::Matrix<Float>()};
            item.mTransform.SetTranslationComponent(static_cast<Float>(random() % 1000), static_cast<Float>(i % 97),
                                                    -static_cast<Float>(random() % 500));
            items.push_back(item);
        }
    }

    void BuildAndDraw()
    {
        renderer.BeginSubmission();
        renderer.SetCamera(camera.get());
        for (const SceneItem& item : items)
        {
            renderer.SetMaterial(materials[item.mMaterial].get());
            renderer.SetConstants(nullptr);
            renderer.SetTexture(textures[item.mTexture].get(), 0);
            renderer.SetTransform(&item.mTransform, 0);
            renderer.PushVertices(meshes[item.mMesh].get(), nullptr);
        }
        renderer.EndSubmission();
        renderer.BeginRendering(false);
        renderer.EndRendering();
    }

    // The sort keys of the same items: sort order, program, material, texture, mesh signature, sequence.
    std::vector<UInt64> Keys() const
    {
        std::vector<UInt64> keys;
        for (UInt32 i = 0; i < kItems; ++i)
        {
            const SceneItem& item = items[i];
            keys.push_back((UInt64(item.mMaterial % 2) << 62) | (UInt64(item.mMaterial % kPrograms) << 56) |
                           (UInt64(item.mMaterial) << 48) | (UInt64(item.mTexture) << 40) |
                           (UInt64(1 + item.mMesh % 10) << 32) | i);
        }
        return keys;
    }

    SortingRenderer renderer;
    std::unique_ptr<Dummy::Camera> camera;
    std::unique_ptr<Dummy::View> view;
    std::vector<std::unique_ptr<Dummy::FixedProgram>> programs;
    std::vector<std::unique_ptr<Dummy::Material>> materials;
    std::vector<std::unique_ptr<Dummy::Texture>> textures;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<SceneItem> items;
};

// The thread's processor time per run: on a shared machine the wall clock also counts the time other programs
// hold the processor, which differs between the two measurements of the ratio.
double SecondsOf(const std::function<void()>& work, int repeats)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (int i = 0; i < repeats; ++i)
    {
        work();
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    const double seconds =
        static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
    return seconds / repeats;
}

void FrameBuildingAndSorting(benchmark::State& state)
{
    Scene scene;
    scene.BuildAndDraw();
    for (auto _ : state)
    {
        scene.BuildAndDraw();
    }
    if (scene.renderer.mDrawn < kItems)
    {
        state.SkipWithError("not every item was drawn");
        return;
    }
    // The floor, measured here too so that the ratio compares runs on the same machine state.
    const std::vector<UInt64> keys = scene.Keys();
    std::vector<UInt64> sorting;
    const double floor = SecondsOf(
        [&]
        {
            sorting = keys;
            std::sort(sorting.begin(), sorting.end());
            benchmark::DoNotOptimize(sorting.data());
        },
        200);
    const double frame = SecondsOf([&] { scene.BuildAndDraw(); }, 200);
    state.counters["ratio_to_floor"] = frame / floor;
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * kItems,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameBuildingAndSorting)->Unit(benchmark::kMicrosecond);

void SortKeysAlone(benchmark::State& state)
{
    Scene scene;
    const std::vector<UInt64> keys = scene.Keys();
    std::vector<UInt64> sorting;
    for (auto _ : state)
    {
        sorting = keys;
        std::sort(sorting.begin(), sorting.end());
        benchmark::DoNotOptimize(sorting.data());
    }
}
BENCHMARK(SortKeysAlone)->Unit(benchmark::kMicrosecond);
} // namespace
