// Vesk::Graph::IFrameBuffer: an off-screen render target as views see it: the video frame-buffer object, its size
// in pixels, the orientation to render in and the screen area that input relates to it. The format, layer, level,
// sample and flag setters are refused once the node is initialised; the orientation and input coordinates may
// change at any time.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Input
{
class IScreenArea;
}
namespace Vesk::Video
{
class IFrameBuffer;
}

namespace Vesk::Graph
{
class INode;
class ITexture;
template <class I> class IGenericNodeTarget;

class IFrameBuffer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericNodeTarget<ITexture>* GetColorTextureTarget() = 0;
    virtual const IGenericNodeTarget<ITexture>* GetColorTextureTarget() const = 0;
    virtual IGenericNodeTarget<ITexture>* GetDepthTextureTarget() = 0;
    virtual const IGenericNodeTarget<ITexture>* GetDepthTextureTarget() const = 0;
    virtual IGenericNodeTarget<ITexture>* GetStencilTextureTarget() = 0;
    virtual const IGenericNodeTarget<ITexture>* GetStencilTextureTarget() const = 0;
    virtual Bool SetDepthBufferFormat(IEnums::DepthBufferFormat format) = 0;
    virtual IEnums::DepthBufferFormat GetDepthBufferFormat() const = 0;
    virtual Bool SetStencilBufferFormat(IEnums::StencilBufferFormat format) = 0;
    virtual IEnums::StencilBufferFormat GetStencilBufferFormat() const = 0;
    virtual Bool SetRendererOrientation(IEnums::Orientation orientation) = 0;
    virtual IEnums::Orientation GetRendererOrientation() const = 0;
    virtual Bool SetDelinearizationEnabled(Bool enabled) = 0;
    virtual Bool IsDelinearizationEnabled() const = 0;
    virtual Bool SetMipMapGenerationEnabled(Bool enabled) = 0;
    virtual Bool IsMipMapGenerationEnabled() const = 0;
    virtual Bool SetTargetLayer(UInt32 layer) = 0;
    virtual UInt32 GetTargetLayer() const = 0;
    virtual Bool SetTargetMipLevel(UInt32 level) = 0;
    virtual UInt32 GetTargetMipLevel() const = 0;
    virtual Bool SetNumberOfSamples(UInt32 count) = 0;
    virtual UInt32 GetNumberOfSamples() const = 0;
    virtual Bool SetSortOrder(SInt32 sortOrder) = 0;
    virtual SInt32 GetSortOrder() const = 0;
    // The pixel size worked out when the video object was built.
    virtual UInt32 GetSizeX() const = 0;
    virtual UInt32 GetSizeY() const = 0;
    // Each input-coordinate setter stores its values and updates the screen area.
    virtual Bool SetInCoordSize(Float sizeX, Float sizeY) = 0;
    virtual Bool SetInCoordSizeX(Float sizeX) = 0;
    virtual Bool SetInCoordSizeY(Float sizeY) = 0;
    virtual Float GetInCoordSizeX() const = 0;
    virtual Float GetInCoordSizeY() const = 0;
    virtual Bool SetInCoord(Float x1, Float y1, Float x2, Float y2) = 0;
    virtual Bool SetInCoord1(Float x1, Float y1) = 0;
    virtual Bool SetInCoord2(Float x2, Float y2) = 0;
    virtual Bool SetInCoordX1(Float x1) = 0;
    virtual Bool SetInCoordY1(Float y1) = 0;
    virtual Bool SetInCoordX2(Float x2) = 0;
    virtual Bool SetInCoordY2(Float y2) = 0;
    virtual Float GetInCoordX1() const = 0;
    virtual Float GetInCoordY1() const = 0;
    virtual Float GetInCoordX2() const = 0;
    virtual Float GetInCoordY2() const = 0;
    virtual UInt32 GetNumberOfFrameBufferObjects() const = 0;
    // The video frame buffer whatever the index; null before Init.
    virtual Video::IFrameBuffer* GetFrameBufferObject(UInt32 index) const = 0;
    virtual Input::IScreenArea* GetScreenArea() const = 0;
    virtual ~IFrameBuffer() = default;
};
} // namespace Vesk::Graph
