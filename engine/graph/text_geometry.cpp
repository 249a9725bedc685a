#include "engine/graph/text_geometry.h"

#include "engine/graph/drawable_settings.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_text.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/scale_part.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_font.h"
#include "engine/resource/i_kinds.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

#include <algorithm>
#include <new>

namespace Vesk::Graph
{
namespace
{
// The drawable settings' rows come first, without their dynamic batching row, whose place the text's first own row
// takes.
namespace TextAttribute
{
enum : UInt32
{
    RESERVED_CHARACTERS = DrawableSettings::ALLOW_DYNAMIC_BATCHING,
    SYSTEM_FONT_NAME,
    FONT_TYPE,
    FONT_SIZE,
    TEXT_COLOR,
    BACKGROUND_COLOR,
    PARENT_TEXT_ID,
    OUTPUT_TEXTURE_ID,
    FONT_RESOURCE_ID,
    TEXT_RESOURCE_ID,
    TEXT,
    ENABLE_WORD_WRAPPING,
    ENABLE_CONTAINER_FITTING,
    CONTAINER_FITTING_ITERATIONS,
    SCALE_FACTOR,
    SCALE_FACTOR_X,
    SCALE_FACTOR_Y,
    CONTAINER_SIZE_X,
    CONTAINER_SIZE_Y,
    SPACE_WIDTH,
    DIGIT_WIDTH,
    SPACING,
    LEADING,
    EMBOLDING,
    BLUR,
    USE_SAME_DIGIT_WIDTH,
    USE_PRESCALE,
    ALLOW_NPOT_TEXTURE,
    CONTAINER_ALIGNMENT_X,
    CONTAINER_ALIGNMENT_Y,
    TEXT_ALIGNMENT_X,
    TEXT_ALIGNMENT_Y,
    BORDER,
    BORDER_X,
    BORDER_Y,
    OFFSET,
    OFFSET_X,
    OFFSET_Y,
    OBJECT_BOUNDING_MODE,
    OBJECT_BOUNDING_MODE_X,
    OBJECT_BOUNDING_MODE_Y,
    ALIGNMENT_UNIT,
    ALIGNMENT_UNIT_X,
    ALIGNMENT_UNIT_Y,
    PIXEL_FORMAT,
};
} // namespace TextAttribute

// The font-wide values as the font writer stores them.
struct FontMetrics
{
    Float mLineHeight;
    Float mBaseline;
    Float mLetterSpacing;
    Float mLineGap;
    Float mSpaceWidth;
    Float mDigitWidth;
};

FontMetrics MetricsOf(const Resource::IFont* font)
{
    return FontMetrics{font->GetFontValue1(), font->GetFontValue2(), font->GetFontValue3(),
                       font->GetFontValue4(), font->GetFontValue5(), font->GetFontValue6()};
}

// The next code point of UTF-8 text, advancing at; a malformed byte counts as one character of its own value.
UInt32 NextCode(const String& text, SInt32& at)
{
    const auto byte = [&](SInt32 i) { return static_cast<UInt32>(static_cast<unsigned char>(text.Begin()[i])); };
    const UInt32 first = byte(at++);
    const UInt32 length = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    if (length == 0 || at + static_cast<SInt32>(length) > text.GetLength())
    {
        return first;
    }
    UInt32 code = first & (0x3F >> length);
    for (UInt32 k = 0; k < length; ++k)
    {
        const UInt32 next = byte(at);
        if ((next & 0xC0) != 0x80)
        {
            return first;
        }
        code = (code << 6) | (next & 0x3F);
        ++at;
    }
    return code;
}

Bool IsDigit(UInt32 code)
{
    return code >= '0' && code <= '9';
}
} // namespace

TextGeometry::TextGeometry(const IFactory* factory) : ScalableGeometry(factory)
{
    mDrawable.mDynamicBatching = false;
}

VESK_GRAPH_DEFINE_CLASS_INFO(TextGeometry)

void TextGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetSettings();
}

void TextGeometry::ResetSettings()
{
    mDrawable = DrawableSettings();
    mDrawable.mDynamicBatching = false;
    mFontResource.SetResourceIdField(String());
    mTextResource.SetResourceIdField(String());
    mFontType = IEnums::FontType::UNDEFINED;
    mSystemFontName = String();
    mFontSize = 0.0f;
    mTextColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mBackgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    mText = String();
    mReservedCharacters = 0;
    mScale = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
    mSpaceWidth = 1.0f;
    mDigitWidth = 1.0f;
    mSpacing = 0.0f;
    mLeading = 0.0f;
    mSameDigitWidth = false;
    mTextAlignmentX = IEnums::TextAlignmentX::CENTER;
    mTextAlignmentY = IEnums::TextAlignmentY::CENTER;
}

Bool TextGeometry::SetText(const String& text)
{
    if (text == mText)
    {
        return true;
    }
    mText = text;
    // Before Init the font is not resolved yet: Init measures the text then.
    if (IsInitialized())
    {
        Measure();
    }
    return MarkVerticesChanged();
}

Bool TextGeometry::SetTextColor(const Color& color)
{
    if (color.red == mTextColor.red && color.green == mTextColor.green && color.blue == mTextColor.blue &&
        color.alpha == mTextColor.alpha)
    {
        return true;
    }
    mTextColor = color;
    return MarkVerticesChanged();
}

UInt32 TextGeometry::GetNeededCapacity() const
{
    return std::min(std::max(static_cast<UInt32>(mText.GetLength()), mReservedCharacters), kMaxCharacters);
}

void TextGeometry::Measure()
{
    mPlaced.clear();
    mLineWidths.clear();
    const Resource::IFont* font = mFontResource.GetResource(0);
    if (font == nullptr || !font->HasGlyphs())
    {
        return;
    }
    const FontMetrics metrics = MetricsOf(font);
    mPixel = mFontSize > 0.0f && metrics.mLineHeight > 0.0f ? mFontSize / metrics.mLineHeight : 1.0f;
    mLineStep = metrics.mLineHeight + metrics.mLineGap + mLeading;
    // The tables hold no more characters than the capacity they will have when they are filled.
    const UInt32 room = std::max(mCapacity, GetNeededCapacity());

    // In font pixels, x right and y down from the top of the first line.
    mLineWidths.push_back(0.0f);
    Float pen = 0.0f;
    for (SInt32 at = 0; at < mText.GetLength();)
    {
        const UInt32 code = NextCode(mText, at);
        if (code == '\n')
        {
            mLineWidths.back() = std::max(pen - metrics.mLetterSpacing - mSpacing, 0.0f);
            mLineWidths.push_back(0.0f);
            pen = 0.0f;
            continue;
        }
        const Resource::IRectangle* glyph = font->FindGlyph(code);
        Float advance = glyph != nullptr ? glyph->GetCoordSizeX() : 0.0f;
        if (code == ' ')
        {
            advance = (glyph != nullptr ? advance : metrics.mSpaceWidth) * mSpaceWidth;
        }
        else if (IsDigit(code) && mSameDigitWidth)
        {
            advance = metrics.mDigitWidth * mDigitWidth;
        }
        if (glyph != nullptr && code != ' ' && mPlaced.size() < room)
        {
            mPlaced.push_back(Placed{glyph, pen, static_cast<UInt32>(mLineWidths.size() - 1)});
        }
        pen += advance + metrics.mLetterSpacing + mSpacing;
        mLineWidths.back() = std::max(pen - metrics.mLetterSpacing - mSpacing, 0.0f);
    }
    mBlockHeight = static_cast<Float>(mLineWidths.size()) * mLineStep - metrics.mLineGap - mLeading;
    switch (mTextAlignmentY)
    {
    case IEnums::TextAlignmentY::CENTER:
        mBlockTop = 0.5f * mBlockHeight;
        break;
    case IEnums::TextAlignmentY::BOTTOM:
        mBlockTop = mBlockHeight;
        break;
    case IEnums::TextAlignmentY::BASE_LINE:
        mBlockTop = metrics.mBaseline;
        break;
    default:
        mBlockTop = 0.0f;
        break;
    }
    SetVolumeBox();
}

void TextGeometry::SetVolumeBox()
{
    if (mVolume == nullptr || mLineWidths.empty())
    {
        return;
    }
    const Float maxWidth = *std::max_element(mLineWidths.begin(), mLineWidths.end());
    const Float left = mTextAlignmentX == IEnums::TextAlignmentX::LEFT    ? 0.0f
                       : mTextAlignmentX == IEnums::TextAlignmentX::RIGHT ? -maxWidth
                                                                          : -0.5f * maxWidth;
    const Float sx = mPixel * mScale.x;
    const Float sy = mPixel * mScale.y;
    mVolume->SetBox(Math::Vector<Float>(left * sx, (mBlockTop - mBlockHeight) * sy, 0.0f, 1.0f),
                    Math::Vector<Float>((left + maxWidth) * sx, mBlockTop * sy, 0.0f, 1.0f));
}

void TextGeometry::Layout()
{
    mCharacters = 0;
    if (mLineWidths.empty())
    {
        return;
    }
    const UInt32 needed = GetNeededCapacity();
    if (needed > mCapacity)
    {
        mCapacity = needed;
        mVertices.assign(static_cast<size_t>(mCapacity) * 4 * kFloatsPerVertex, 0.0f);
        mIndices.assign(static_cast<size_t>(mCapacity) * 6, 0);
    }

    // The rectangles in node units (y up), each with its texture corner.
    const Float sx = mPixel * mScale.x;
    const Float sy = mPixel * mScale.y;
    const Float colour[4] = {mTextColor.red, mTextColor.green, mTextColor.blue, mTextColor.alpha};
    for (const Placed& item : mPlaced)
    {
        if (mCharacters == mCapacity)
        {
            break;
        }
        const Float width = mLineWidths[item.mLine];
        const Float left = mTextAlignmentX == IEnums::TextAlignmentX::LEFT    ? 0.0f
                           : mTextAlignmentX == IEnums::TextAlignmentX::RIGHT ? -width
                                                                              : -0.5f * width;
        const Float lineTop = mBlockTop - static_cast<Float>(item.mLine) * mLineStep;
        const Resource::IRectangle* glyph = item.mGlyph;
        const Float x1 = (left + item.mX + glyph->GetCoordX1()) * sx;
        const Float x2 = (left + item.mX + glyph->GetCoordX2()) * sx;
        const Float y1 = (lineTop - glyph->GetCoordY1()) * sy;
        const Float y2 = (lineTop - glyph->GetCoordY2()) * sy;
        // Bottom left, bottom right, top left, top right, as the plane's.
        const Float corners[4][4] = {{x1, y2, glyph->GetTexCoordX1(), glyph->GetTexCoordY2()},
                                     {x2, y2, glyph->GetTexCoordX2(), glyph->GetTexCoordY2()},
                                     {x1, y1, glyph->GetTexCoordX1(), glyph->GetTexCoordY1()},
                                     {x2, y1, glyph->GetTexCoordX2(), glyph->GetTexCoordY1()}};
        Float* out = mVertices.data() + static_cast<size_t>(mCharacters) * 4 * kFloatsPerVertex;
        for (const auto& corner : corners)
        {
            const Float vertex[kFloatsPerVertex] = {corner[0], corner[1], 0.0f,      corner[2], corner[3],
                                                    colour[0], colour[1], colour[2], colour[3]};
            out = std::copy(vertex, vertex + kFloatsPerVertex, out);
        }
        const UInt16 base = static_cast<UInt16>(mCharacters * 4);
        const UInt16 quad[6] = {base,
                                static_cast<UInt16>(base + 1),
                                static_cast<UInt16>(base + 2),
                                static_cast<UInt16>(base + 2),
                                static_cast<UInt16>(base + 1),
                                static_cast<UInt16>(base + 3)};
        std::copy(quad, quad + 6, mIndices.data() + static_cast<size_t>(mCharacters) * 6);
        ++mCharacters;
    }
}

Bool TextGeometry::DeserializeKept(UInt32 id, IDeserializeAttributeTracker* tracker, Bool& known)
{
    known = true;
    switch (id)
    {
    case TextAttribute::ENABLE_WORD_WRAPPING:
        return DeserializeValue(mWordWrapping, tracker);
    case TextAttribute::ENABLE_CONTAINER_FITTING:
        return DeserializeValue(mContainerFitting, tracker);
    case TextAttribute::CONTAINER_FITTING_ITERATIONS:
        return DeserializeValue(mContainerFittingIterations, tracker);
    case TextAttribute::CONTAINER_SIZE_X:
        return DeserializeValue(mContainerSizeX, tracker);
    case TextAttribute::CONTAINER_SIZE_Y:
        return DeserializeValue(mContainerSizeY, tracker);
    case TextAttribute::EMBOLDING:
        return DeserializeValue(mEmbolding, tracker);
    case TextAttribute::BLUR:
        return DeserializeValue(mBlur, tracker);
    case TextAttribute::USE_PRESCALE:
        return DeserializeValue(mUsePrescale, tracker);
    case TextAttribute::ALLOW_NPOT_TEXTURE:
        return DeserializeValue(mAllowNpotTexture, tracker);
    case TextAttribute::CONTAINER_ALIGNMENT_X:
        return DeserializeEnumValue<IEnums::AlignmentX>(mContainerAlignmentX, tracker);
    case TextAttribute::CONTAINER_ALIGNMENT_Y:
        return DeserializeEnumValue<IEnums::AlignmentY>(mContainerAlignmentY, tracker);
    case TextAttribute::BORDER:
        return DeserializeValue(mBorderX, tracker) && DeserializeValue(mBorderY, tracker);
    case TextAttribute::BORDER_X:
        return DeserializeValue(mBorderX, tracker);
    case TextAttribute::BORDER_Y:
        return DeserializeValue(mBorderY, tracker);
    case TextAttribute::OFFSET:
        return DeserializeValue(mOffsetX, tracker) && DeserializeValue(mOffsetY, tracker);
    case TextAttribute::OFFSET_X:
        return DeserializeValue(mOffsetX, tracker);
    case TextAttribute::OFFSET_Y:
        return DeserializeValue(mOffsetY, tracker);
    case TextAttribute::OBJECT_BOUNDING_MODE:
        return DeserializeEnumValue<IEnums::ObjectBoundingMode>(mObjectBoundingModeX, tracker) &&
               DeserializeEnumValue<IEnums::ObjectBoundingMode>(mObjectBoundingModeY, tracker);
    case TextAttribute::OBJECT_BOUNDING_MODE_X:
        return DeserializeEnumValue<IEnums::ObjectBoundingMode>(mObjectBoundingModeX, tracker);
    case TextAttribute::OBJECT_BOUNDING_MODE_Y:
        return DeserializeEnumValue<IEnums::ObjectBoundingMode>(mObjectBoundingModeY, tracker);
    case TextAttribute::ALIGNMENT_UNIT:
        return DeserializeValue(mAlignmentUnitX, tracker) && DeserializeValue(mAlignmentUnitY, tracker);
    case TextAttribute::ALIGNMENT_UNIT_X:
        return DeserializeValue(mAlignmentUnitX, tracker);
    case TextAttribute::ALIGNMENT_UNIT_Y:
        return DeserializeValue(mAlignmentUnitY, tracker);
    case TextAttribute::PIXEL_FORMAT:
        return DeserializeEnumValue<IEnums::PixelFormat>(mPixelFormat, tracker);
    case TextAttribute::SYSTEM_FONT_NAME:
        return DeserializeValue(mSystemFontName, tracker);
    case TextAttribute::BACKGROUND_COLOR:
        return DeserializeValue(mBackgroundColor, tracker);
    default:
        known = false;
        return false;
    }
}

Bool TextGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::TextGeometry>::GetAttributeInfoTable());
    if (id < TextAttribute::RESERVED_CHARACTERS)
    {
        Bool known = false;
        return mDrawable.Deserialize(id, tracker, known);
    }
    switch (id)
    {
    case TextAttribute::RESERVED_CHARACTERS:
        return DeserializeValue(mReservedCharacters, tracker);
    case TextAttribute::FONT_TYPE:
        return DeserializeEnumValue<IEnums::FontType>(mFontType, tracker);
    case TextAttribute::FONT_SIZE:
        return DeserializeValue(mFontSize, tracker);
    case TextAttribute::TEXT_COLOR:
        return DeserializeValue(mTextColor, tracker);
    case TextAttribute::PARENT_TEXT_ID:
        return DeserializeNodeTargetIdAt(mParentText, 0, tracker);
    case TextAttribute::OUTPUT_TEXTURE_ID:
        return DeserializeNodeTargetIdAt(mOutputTexture, 0, tracker);
    case TextAttribute::FONT_RESOURCE_ID:
        return mFontResource.DeserializeResourceIdIfResolved(tracker);
    case TextAttribute::TEXT_RESOURCE_ID:
        return mTextResource.DeserializeResourceIdIfResolved(tracker);
    case TextAttribute::TEXT:
        return DeserializeValue(mText, tracker);
    case TextAttribute::SCALE_FACTOR:
    case TextAttribute::SCALE_FACTOR_X:
    case TextAttribute::SCALE_FACTOR_Y:
        return DeserializeScaleFactor(id - TextAttribute::SCALE_FACTOR, mScale, tracker, 2);
    case TextAttribute::SPACE_WIDTH:
        return DeserializeValue(mSpaceWidth, tracker);
    case TextAttribute::DIGIT_WIDTH:
        return DeserializeValue(mDigitWidth, tracker);
    case TextAttribute::SPACING:
        return DeserializeValue(mSpacing, tracker);
    case TextAttribute::LEADING:
        return DeserializeValue(mLeading, tracker);
    case TextAttribute::USE_SAME_DIGIT_WIDTH:
        return DeserializeValue(mSameDigitWidth, tracker);
    case TextAttribute::TEXT_ALIGNMENT_X:
        return DeserializeEnumValue<IEnums::TextAlignmentX>(mTextAlignmentX, tracker);
    case TextAttribute::TEXT_ALIGNMENT_Y:
        return DeserializeEnumValue<IEnums::TextAlignmentY>(mTextAlignmentY, tracker);
    default:
        break;
    }
    Bool known = false;
    const Bool read = DeserializeKept(id, tracker, known);
    return known ? read : Transform::DeserializeBaseAttribute(tracker);
}

Bool TextGeometry::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetParentAttributeId(ClassRecord<ClassId::TextGeometry>::GetAttributeInfoTable()) ==
        DrawableSettings::TEXTURE_SLOT)
    {
        return mDrawable.DeserializeIndexedTextureSlot(tracker);
    }
    return Transform::DeserializeIndexedAttribute(tracker);
}

Bool TextGeometry::PrepareGeometry(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    const struct
    {
        Bool mDone;
        const Char* mFailure;
    } targets[] = {
        {mFontResource.Init(tracker), "Failed to init font resource target"},
        {mTextResource.Init(tracker), "Failed to init text resource target"},
        {mParentText.Init(tracker), "Failed to init parent text target"},
        {mOutputTexture.Init(tracker), "Failed to init output texture target"},
    };
    for (const auto& target : targets)
    {
        if (!target.mDone)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, target.mFailure);
            return false;
        }
    }
    if (mText.GetLength() == 0)
    {
        if (const Resource::IText* resource = mTextResource.GetResource(0); resource != nullptr)
        {
            mText = resource->GetValue();
        }
    }
    // The tables are filled before the buffers are made from them; the box is set once the volume exists.
    Measure();
    Layout();
    return true;
}

Bool TextGeometry::InitSelf(IInitTracker* tracker)
{
    const Bool made = InitGeometry(
        tracker,
        [this](Video::IIndexBuffer* buffer)
        {
            buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
            buffer->SetData(mIndices.data(), mCapacity * 6);
            buffer->SetNumberOfIndices(mCharacters * 6);
            ApplyBufferSettings(buffer);
        },
        [this](Video::IVertexBuffer* buffer)
        {
            buffer->SetData(mVertices.data(), mCapacity * 4, kFloatsPerVertex * sizeof(Float));
            buffer->SetNumberOfVertices(mCharacters * 4);
            UInt32 offset = 0;
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2,
                                           offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::COLOR, IEnums::AttributeType::FLOAT_VECTOR_4, offset);
            ApplyBufferSettings(buffer);
        });
    if (made)
    {
        // The volume exists only now.
        SetVolumeBox();
    }
    return made;
}

Bool TextGeometry::DeInitSelf(IDeInitTracker* tracker)
{
    // The targets hold no device objects: they are given back even when a buffer refuses its DeInit.
    mOutputTexture.DeInit(tracker);
    mParentText.DeInit(tracker);
    mTextResource.DeInit(tracker);
    mFontResource.DeInit(tracker);
    return GeometryNode::DeInitSelf(tracker);
}

// The box follows the scale at once, as it follows the text; the tables are filled in the next drawn frame.
void TextGeometry::ScaleFactorChanged()
{
    SetVolumeBox();
}

void TextGeometry::RefreshVertexData()
{
    // The text was measured when it changed: only the tables are filled here.
    Layout();
    mBuffers.GetVertexBuffer()->SetData(mVertices.data(), mCapacity * 4, kFloatsPerVertex * sizeof(Float));
    mBuffers.GetVertexBuffer()->SetNumberOfVertices(mCharacters * 4);
    if (Video::IIndexBuffer* indices = mBuffers.GetIndexBuffer(); indices != nullptr)
    {
        indices->SetData(mIndices.data(), mCapacity * 6);
        indices->SetNumberOfIndices(mCharacters * 6);
        indices->Invalidate();
    }
}
} // namespace Vesk::Graph
