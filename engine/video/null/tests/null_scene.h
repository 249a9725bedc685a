// The output pass of a scene of N nodes as it reaches a renderer, for the null back end's test of constant memory
// and its full-size run under bench/: one camera and view, every node with its own transform, two materials (one
// solid, one transparent), three layers and four textures in turn, shared constants and shared vertices.
#pragma once

#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_material.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_texture.h"
#include "engine/video/i_vertices.h"

#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_NULL_SCENE_HEAP_BYTES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VESK_NULL_SCENE_HEAP_BYTES 1
#endif
#ifdef VESK_NULL_SCENE_HEAP_BYTES
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace Vesk::Video::Testing
{
class NullScene
{
public:
    NullScene(IRenderer& renderer, UInt32 nodes) : mRenderer(renderer), mTransforms(nodes)
    {
        mObjects = {renderer.CreateObject("Camera"),   renderer.CreateObject("View"),
                    renderer.CreateObject("Material"), renderer.CreateObject("Material"),
                    renderer.CreateObject("Vertices"), renderer.CreateObject("Constants")};
        mCamera = dynamic_cast<ICamera*>(mObjects[0]);
        mMaterials[0] = dynamic_cast<IMaterial*>(mObjects[2]);
        mMaterials[1] = dynamic_cast<IMaterial*>(mObjects[3]);
        mVertices = dynamic_cast<IVertices*>(mObjects[4]);
        mConstants = dynamic_cast<IConstants*>(mObjects[5]);
        for (ITexture*& texture : mTextures)
        {
            mObjects.push_back(renderer.CreateObject("Texture"));
            texture = dynamic_cast<ITexture*>(mObjects.back());
        }
        if (IsComplete())
        {
            mCamera->SetView(dynamic_cast<IView*>(mObjects[1]));
            mMaterials[1]->SetObjectSortMode(IEnums::ObjectSortMode::BY_DEPTH);
        }
    }
    ~NullScene()
    {
        for (IObject*& object : mObjects)
        {
            mRenderer.DestroyObject(object);
        }
    }
    NullScene(const NullScene&) = delete;
    NullScene& operator=(const NullScene&) = delete;

    Bool IsComplete() const
    {
        return mCamera != nullptr && mObjects[1] != nullptr && mMaterials[0] != nullptr && mMaterials[1] != nullptr &&
               mVertices != nullptr && mConstants != nullptr && mTextures[0] != nullptr && mTextures[1] != nullptr &&
               mTextures[2] != nullptr && mTextures[3] != nullptr;
    }

    void RunFrame()
    {
        mRenderer.BeginSubmission();
        mRenderer.SetCamera(mCamera);
        for (UInt32 i = 0; i < mTransforms.size(); ++i)
        {
            mRenderer.SetLayer(i % 3);
            mRenderer.SetMaterial(mMaterials[i % 2]);
            mRenderer.SetConstants(mConstants);
            mRenderer.SetTexture(mTextures[i % 4], 0);
            mRenderer.SetTransform(&mTransforms[i], static_cast<SInt32>(i));
            mRenderer.PushVertices(mVertices, nullptr);
        }
        mRenderer.EndSubmission();
        mRenderer.BeginRendering(false);
        mRenderer.EndRendering();
    }

    // The bytes the program holds on the heap now: the sanitizer's count under the address sanitizer, else the C
    // library's (blocks in use in every arena and those mapped on their own).
    static UInt64 GetHeapBytes()
    {
#ifdef VESK_NULL_SCENE_HEAP_BYTES
        return __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 info = mallinfo2();
        return static_cast<UInt64>(info.uordblks) + static_cast<UInt64>(info.hblkhd);
#endif
    }

private:
    IRenderer& mRenderer;
    std::vector<Math::Matrix<Float>> mTransforms;
    std::vector<IObject*> mObjects;
    ICamera* mCamera = nullptr;
    IMaterial* mMaterials[2] = {};
    IVertices* mVertices = nullptr;
    IConstants* mConstants = nullptr;
    ITexture* mTextures[4] = {};
};
} // namespace Vesk::Video::Testing
