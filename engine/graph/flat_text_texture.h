// Vesk::Graph::FlatTextTexture: a flat texture whose content is a text, rasterised on the CPU into a video stream and
// uploaded as the texture's one surface. The font is an outline font resource or a system font that the platform
// renders; the text comes from the "text" attribute, a parent text node or a text resource. The text goes into the
// node's own video texture, or is drawn into the surface of the texture node that "outputTextureId" names, in which
// case the node has no video texture of its own.
//
// Sizes, positions and the font size are given in pixels of the unprescaled texture; with prescale the stream, the
// font and the text box shrink by the engine's prescale factor. After Init a change of the text or its look renders
// the text again in the next output pass; a change of the font re-creates the font, and the stream and the texture
// object in the finish-output step.
//
// Ownership: the node owns its font, its stream and its own video texture; an output texture's objects stay that
// node's.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_text.h"
#include "engine/graph/node_target.h"
#include "engine/graph/resource_target.h"
#include "engine/graph/texture.h"

#include <memory>

namespace Vesk
{
class IVideoStream;
}
namespace Vesk::Util
{
class Font;
}

namespace Vesk::Graph
{
class FlatTextTexture : public SourcelessTexture, public ITextTexture
{
public:
    explicit FlatTextTexture(const IFactory* factory);
    ~FlatTextTexture() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITexture, Texture);

    // The texture operations a text texture does not offer.
    Bool SetType(IEnums::TextureType) override { return false; }
    IEnums::TextureType GetType() const override { return IEnums::TextureType::FLAT; }
    Bool SetNumberOfLayers(UInt32) override { return false; }
    UInt32 GetNumberOfLayers() const override { return 1; }

    IGenericResourceTarget<Resource::IFont>* GetFontResourceTarget() override { return &mFontResource; }
    const IGenericResourceTarget<Resource::IFont>* GetFontResourceTarget() const override { return &mFontResource; }
    Bool SetSystemFontName(const String& name) override;
    const String& GetSystemFontName() const override { return mSystemFontName; }
    Bool SetFontType(IEnums::FontType type) override;
    IEnums::FontType GetFontType() const override { return mFontType; }
    Bool SetFontSize(Float size) override;
    Float GetFontSize() const override { return mFontSize; }
    Bool SetTextColor(const Color& color) override;
    const Color& GetTextColor() const override { return mTextColor; }
    Bool SetBackgroundColor(const Color& color) override;
    const Color& GetBackgroundColor() const override { return mBackgroundColor; }
    IGenericNodeTarget<IText>* GetParentTextTarget() override { return &mParentText; }
    const IGenericNodeTarget<IText>* GetParentTextTarget() const override { return &mParentText; }
    IGenericNodeTarget<ITexture>* GetOutputTextureTarget() override { return &mOutputTexture; }
    const IGenericNodeTarget<ITexture>* GetOutputTextureTarget() const override { return &mOutputTexture; }
    IGenericResourceTarget<Resource::IText>* GetTextResourceTarget() override { return &mTextResource; }
    const IGenericResourceTarget<Resource::IText>* GetTextResourceTarget() const override { return &mTextResource; }
    Bool SetText(const String& text) override;
    const String& GetText() const override { return mText; }
    Bool SetSpacing(Float spacing) override { return SetFontValue(mSpacing, spacing); }
    Float GetSpacing() const override { return mSpacing; }
    Bool SetLeading(Float leading) override { return SetFontValue(mLeading, leading); }
    Float GetLeading() const override { return mLeading; }
    Bool SetEmbolding(Float embolding) override { return SetFontValue(mEmbolding, embolding); }
    Float GetEmbolding() const override { return mEmbolding; }
    Bool SetBlur(Float blur) override { return SetFontValue(mBlur, blur); }
    Float GetBlur() const override { return mBlur; }
    Bool SetSpaceWidth(Float width) override { return SetFontValue(mSpaceWidth, width); }
    Float GetSpaceWidth() const override { return mSpaceWidth; }
    Bool SetDigitWidth(Float width) override { return SetFontValue(mDigitWidth, width); }
    Float GetDigitWidth() const override { return mDigitWidth; }
    Bool SetSameDigitWidthEnabled(Bool enabled) override;
    Bool IsSameDigitWidthEnabled() const override { return mSameDigitWidth; }
    Bool SetWordWrappingEnabled(Bool enabled) override { return SetContentValue(mWordWrapping, enabled); }
    Bool IsWordWrappingEnabled() const override { return mWordWrapping; }
    Bool SetTextAlignmentX(IEnums::TextAlignmentX alignment) override;
    IEnums::TextAlignmentX GetTextAlignmentX() const override { return mAlignmentX; }
    Bool SetTextAlignmentY(IEnums::TextAlignmentY alignment) override;
    IEnums::TextAlignmentY GetTextAlignmentY() const override { return mAlignmentY; }
    Bool GetTextDimensions(const String& text, Float& width, Float& height) override;

    Bool SetTextPosition(Float x, Float y) override;
    Bool SetTextPositionX(Float x) override { return SetContentValue(mTextPosX, x); }
    Bool SetTextPositionY(Float y) override { return SetContentValue(mTextPosY, y); }
    Float GetTextPositionX() const override { return mTextPosX; }
    Float GetTextPositionY() const override { return mTextPosY; }
    Bool SetTextSize(Float x, Float y) override;
    Bool SetTextSizeX(Float x) override { return SetContentValue(mTextSizeX, x); }
    Bool SetTextSizeY(Float y) override { return SetContentValue(mTextSizeY, y); }
    Float GetTextSizeX() const override { return mTextSizeX; }
    Float GetTextSizeY() const override { return mTextSizeY; }

    Bool InitTextureObject(ITracker* tracker) override;
    Bool DeInitTextureObject(ITracker* tracker) override;

    // The stream the text is rendered into, its live font (null while none) and the reduced size.
    IVideoStream* GetStream() const { return GetOutputStream(); }
    const Util::Font* GetFont() const { return mFont.get(); }
    UInt32 GetWorkSizeX() const { return mWorkSizeX; }
    UInt32 GetWorkSizeY() const { return mWorkSizeY; }

protected:
    UInt32 GetConfigChangedControllerMask() const override;
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ConfigChangedOutputSelf(IConfigChangedTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

    virtual Bool PreInitSelf(IInitTracker* tracker);
    virtual Bool PostInitSelf(IInitTracker* tracker);
    virtual IVideoStream* GetOutputStream() const;
    virtual Bool CreateFont();
    virtual Bool DestroyFont();
    virtual Bool UpdateFont();
    virtual Bool CreateVideoStream(ITracker* tracker);
    virtual Bool DestroyVideoStream();
    virtual Bool MarkOutputTextureChanged();

private:
    void SetDefaults();
    template <class T> Bool SetContentValue(T& field, T value);
    template <class T> Bool SetFontValue(T& field, T value);
    void ComputeWorkSize();
    // Renders the text into the stream's first surface and marks the texture's layer changed.
    void RenderInto(IVideoStream* stream);

    ResourceTarget<Resource::IFont, 0> mFontResource;
    String mSystemFontName;
    IEnums::FontType mFontType = IEnums::FontType::UNDEFINED;
    Float mFontSize = 10.0f;
    Float mSpacing = 0.0f;
    Float mLeading = 0.0f;
    Float mEmbolding = 0.0f;
    Float mBlur = 0.0f;
    Float mSpaceWidth = 1.0f;
    Float mDigitWidth = 1.0f;
    Bool mSameDigitWidth = false;
    Color mTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color mBackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    Bool mWordWrapping = false;
    NodeTarget<IText, 0> mParentText;
    NodeTarget<ITexture, 0> mOutputTexture;
    ResourceTarget<Resource::IText, 0> mTextResource;
    String mText;
    IEnums::TextAlignmentX mAlignmentX = IEnums::TextAlignmentX::CENTER;
    IEnums::TextAlignmentY mAlignmentY = IEnums::TextAlignmentY::CENTER;
    Float mTextPosX = 0.0f;
    Float mTextPosY = 0.0f;
    Float mTextSizeX = 0.0f;
    Float mTextSizeY = 0.0f;

    std::unique_ptr<Util::Font> mFont;
    std::unique_ptr<IVideoStream> mStream;
    UInt32 mPrescaleFactor = 1;
    UInt32 mWorkSizeX = 0;
    UInt32 mWorkSizeY = 0;
    Bool mFontDirty = false;
    Bool mOwnTexture = true;
    Bool mFirstRender = true;
    UInt32 mLanguageCount = 0;
};
} // namespace Vesk::Graph
