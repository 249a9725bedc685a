// The scene that the frame benchmarks draw: a view, a camera, a fixed-function program and a material, and below the
// camera and material states 1,000 transforms of nine cubes each, set out on a field in front of the camera. With
// the namespace and the two states that makes kCubeSceneNodes nodes, every one of which takes part in a frame.
#pragma once

#include "testing/vesk/graph_description.h"

#include <memory>
#include <string>

namespace Bench
{
constexpr int kCubeSceneTransforms = 1000;
constexpr int kCubesPerTransform = 9;
constexpr int kCubeSceneNodes = 7 + kCubeSceneTransforms * (1 + kCubesPerTransform);

inline std::unique_ptr<Vesk::Testing::DescribedElement> DescribeCubeScene(const char* namespaceId)
{
    using Vesk::Testing::Describe;
    auto material = Describe("MaterialState", {"materialId", "material"});
    for (int t = 0; t < kCubeSceneTransforms; ++t)
    {
        const std::string x = std::to_string(t % 40);
        const std::string z = std::to_string(-5 - t / 40);
        auto transform = Describe("Transform", {"posX", x.c_str(), "posZ", z.c_str()});
        for (int c = 0; c < kCubesPerTransform; ++c)
        {
            transform->Add(Describe("CubeGeometry", {"scaleFactor", "0.5"}));
        }
        material->Add(std::move(transform));
    }
    return Describe(
        "Namespace", {"id", namespaceId}, Describe("View", {"id", "view"}),
        Describe("Camera", {"id", "camera", "viewId", "view", "projectionType", "PERSPECTIVE", "farPlane", "100"}),
        Describe("FixedProgram", {"id", "program"}), Describe("Material", {"id", "material", "programId", "program"}),
        Describe("CameraState", {"cameraId", "camera"}, std::move(material)));
}
} // namespace Bench
