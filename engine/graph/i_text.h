// Vesk::Graph::IText: a node that shows a text in a font: the font (a resource or a system font), its settings, the
// colours, the text itself (given, taken from a parent text node or from a text resource) and its alignment. A
// setter that gets the value already stored does nothing and answers true.
// Vesk::Graph::ITextTexture: a text rasterised into a texture, in a box of the texture given in unprescaled pixels.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"

namespace Vesk::Resource
{
class IFont;
class IText;
} // namespace Vesk::Resource

namespace Vesk::Graph
{
class INode;
class ITexture;
template <class I> class IGenericNodeTarget;
template <class I> class IGenericResourceTarget;

class IText
{
public:
    virtual IGenericResourceTarget<Resource::IFont>* GetFontResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IFont>* GetFontResourceTarget() const = 0;
    virtual Bool SetSystemFontName(const String& name) = 0;
    virtual const String& GetSystemFontName() const = 0;
    // Only OUTLINE and SYSTEM are accepted.
    virtual Bool SetFontType(IEnums::FontType type) = 0;
    virtual IEnums::FontType GetFontType() const = 0;
    virtual Bool SetFontSize(Float size) = 0;
    virtual Float GetFontSize() const = 0;
    virtual Bool SetTextColor(const Color& color) = 0;
    virtual const Color& GetTextColor() const = 0;
    virtual Bool SetBackgroundColor(const Color& color) = 0;
    virtual const Color& GetBackgroundColor() const = 0;
    virtual IGenericNodeTarget<IText>* GetParentTextTarget() = 0;
    virtual const IGenericNodeTarget<IText>* GetParentTextTarget() const = 0;
    virtual IGenericNodeTarget<ITexture>* GetOutputTextureTarget() = 0;
    virtual const IGenericNodeTarget<ITexture>* GetOutputTextureTarget() const = 0;
    virtual IGenericResourceTarget<Resource::IText>* GetTextResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IText>* GetTextResourceTarget() const = 0;
    // False while a parent text node feeds the text; a given text replaces the text resource.
    virtual Bool SetText(const String& text) = 0;
    virtual const String& GetText() const = 0;
    virtual Bool SetSpacing(Float spacing) = 0;
    virtual Float GetSpacing() const = 0;
    virtual Bool SetLeading(Float leading) = 0;
    virtual Float GetLeading() const = 0;
    virtual Bool SetEmbolding(Float embolding) = 0;
    virtual Float GetEmbolding() const = 0;
    virtual Bool SetBlur(Float blur) = 0;
    virtual Float GetBlur() const = 0;
    virtual Bool SetSpaceWidth(Float width) = 0;
    virtual Float GetSpaceWidth() const = 0;
    virtual Bool SetDigitWidth(Float width) = 0;
    virtual Float GetDigitWidth() const = 0;
    virtual Bool SetSameDigitWidthEnabled(Bool enabled) = 0;
    virtual Bool IsSameDigitWidthEnabled() const = 0;
    virtual Bool SetWordWrappingEnabled(Bool enabled) = 0;
    virtual Bool IsWordWrappingEnabled() const = 0;
    virtual Bool SetTextAlignmentX(IEnums::TextAlignmentX alignment) = 0;
    virtual IEnums::TextAlignmentX GetTextAlignmentX() const = 0;
    virtual Bool SetTextAlignmentY(IEnums::TextAlignmentY alignment) = 0;
    virtual IEnums::TextAlignmentY GetTextAlignmentY() const = 0;
    // The size of the text in the current font; 0 by 0 without a font.
    virtual Bool GetTextDimensions(const String& text, Float& width, Float& height) = 0;
    virtual ~IText() = default;
};

class ITextTexture : public IText
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITexture, Texture);
    virtual Bool SetTextPosition(Float x, Float y) = 0;
    virtual Bool SetTextPositionX(Float x) = 0;
    virtual Bool SetTextPositionY(Float y) = 0;
    virtual Float GetTextPositionX() const = 0;
    virtual Float GetTextPositionY() const = 0;
    virtual Bool SetTextSize(Float x, Float y) = 0;
    virtual Bool SetTextSizeX(Float x) = 0;
    virtual Bool SetTextSizeY(Float y) = 0;
    virtual Float GetTextSizeX() const = 0;
    virtual Float GetTextSizeY() const = 0;
};
} // namespace Vesk::Graph
