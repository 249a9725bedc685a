// Vesk::Graph::TextGeometry: a text drawn with a bitmap font: one rectangle per character, placed by the glyph
// rectangles of the font resource and textured from the font's map picture (bound as a texture like any other),
// coloured with the text colour. The text is given, or taken from a text resource; "\n" starts a new line. The text
// block is aligned on the node's origin by the text alignment and sized in font pixels times the scale factor. The
// bounding box follows a new text or scale at once; the vertices follow in the next drawn frame.
//
// Outline and system fonts, which need the text rendered into a texture of the node's own, are not drawn by this
// node: it initialises and draws nothing for them. The layout settings (container size and fitting, bounding modes,
// alignment units, borders and offsets) are kept for the layout nodes.
#pragma once

#include "engine/base/color.h"
#include "engine/base/string.h"
#include "engine/graph/drawable_geometry.h"
#include "engine/graph/i_text_geometry.h"
#include "engine/graph/node_target.h"
#include "engine/graph/resource_target.h"

#include <vector>

namespace Vesk::Resource
{
class IFont;
class IText;
} // namespace Vesk::Resource

namespace Vesk::Graph
{
class ITexture;
class IText;

class TextGeometry : public ScalableGeometry<ITextGeometry>
{
public:
    // Position 3, texture coordinate 2, colour 4 floats per vertex; four vertices and six indices per character.
    static constexpr UInt32 kFloatsPerVertex = 9;
    static constexpr UInt32 kMaxCharacters = 0x3FFF;

    // The texture class for the text of outline and system fonts (text_geometry_outline_texture.h). The node draws
    // bitmap fonts only and so creates none yet.
    class OutlineTexture;

    explicit TextGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    // The text's buffers are never batched.
    Bool SetDynamicBatchingAllowed(Bool) override { return false; }
    Bool IsDynamicBatchingAllowed() const override { return false; }

    Bool SetText(const String& text) override;
    const String& GetText() const override { return mText; }
    Bool SetTextColor(const Color& color) override;
    const Color& GetTextColor() const override { return mTextColor; }
    IEnums::FontType GetFontType() const { return mFontType; }

    // The characters laid out (those the font has a glyph for), and the vertex table of the last layout.
    UInt32 GetNumberOfCharacters() const { return mCharacters; }
    const Float* GetVertexData() const { return mVertices.data(); }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool PrepareGeometry(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    void RefreshVertexData() override;
    void ScaleFactorChanged() override;

private:
    // A character with a glyph, placed in font pixels: x from the left of its line, and the line.
    struct Placed
    {
        const Resource::IRectangle* mGlyph;
        Float mX;
        UInt32 mLine;
    };

    void ResetSettings();
    // The characters the tables must hold for the text: at least the reserved ones, at most kMaxCharacters.
    UInt32 GetNeededCapacity() const;
    // Places the text's characters with the font, measures its lines and sets the volume's box; nothing is placed
    // without a font that has glyphs. Run at Init and at once when the text changes, so that the box is never
    // older than the text: a text culled by a stale box would never reach the output step that fills its tables.
    void Measure();
    // The volume's box: the measured text block, aligned on the origin and scaled.
    void SetVolumeBox();
    // Fills the vertex and index tables from the last measure; the capacity grows to the text and never shrinks.
    void Layout();
    Bool DeserializeKept(UInt32 id, IDeserializeAttributeTracker* tracker, Bool& known);

    ResourceTarget<Resource::IFont, 0> mFontResource;
    ResourceTarget<Resource::IText, 0> mTextResource;
    NodeTarget<IText, 0> mParentText;
    NodeTarget<ITexture, 0> mOutputTexture;
    IEnums::FontType mFontType = IEnums::FontType::UNDEFINED;
    String mSystemFontName;
    Float mFontSize = 0.0f;
    Color mTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color mBackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    String mText;
    UInt32 mReservedCharacters = 0;
    Float mSpaceWidth = 1.0f;
    Float mDigitWidth = 1.0f;
    Float mSpacing = 0.0f;
    Float mLeading = 0.0f;
    Bool mSameDigitWidth = false;
    IEnums::TextAlignmentX mTextAlignmentX = IEnums::TextAlignmentX::CENTER;
    IEnums::TextAlignmentY mTextAlignmentY = IEnums::TextAlignmentY::CENTER;
    // Kept for the layout nodes and the text textures.
    Bool mWordWrapping = false;
    Bool mContainerFitting = false;
    UInt32 mContainerFittingIterations = 0;
    Float mContainerSizeX = 0.0f;
    Float mContainerSizeY = 0.0f;
    Float mEmbolding = 0.0f;
    Float mBlur = 0.0f;
    Bool mAllowNpotTexture = true;
    Bool mUsePrescale = false;
    IEnums::ObjectBoundingMode mObjectBoundingModeX = IEnums::ObjectBoundingMode::CONTAINER;
    IEnums::ObjectBoundingMode mObjectBoundingModeY = IEnums::ObjectBoundingMode::CONTAINER;
    IEnums::AlignmentX mContainerAlignmentX = IEnums::AlignmentX::CENTER;
    IEnums::AlignmentY mContainerAlignmentY = IEnums::AlignmentY::CENTER;
    Float mAlignmentUnitX = -1.0f;
    Float mAlignmentUnitY = -1.0f;
    Float mBorderX = 0.0f;
    Float mBorderY = 0.0f;
    Float mOffsetX = 0.0f;
    Float mOffsetY = 0.0f;
    IEnums::PixelFormat mPixelFormat = IEnums::PixelFormat::R8_G8_B8_A8;

    // The last measure, in font pixels; no line widths while nothing was measured.
    std::vector<Placed> mPlaced;
    std::vector<Float> mLineWidths;
    Float mPixel = 1.0f;
    Float mLineStep = 0.0f;
    Float mBlockTop = 0.0f;
    Float mBlockHeight = 0.0f;

    std::vector<Float> mVertices;
    std::vector<UInt16> mIndices;
    UInt32 mCapacity = 0;
    UInt32 mCharacters = 0;
};
} // namespace Vesk::Graph
