#include "engine/reflection/property_info_builder.h"

#include "engine/base/c_locale_format.h"
#include "engine/base/text_conversions.h"

namespace Vesk
{
namespace
{
String FloatText(Double value, PropertyInfoBuilder::Semantic semantic)
{
    String text = Util::DoubleToString(value);
    if (semantic == PropertyInfoBuilder::Semantic::ANGLE)
    {
        text.Append("rad", 3);
    }
    return text;
}
} // namespace

PropertyInfo PropertyInfoBuilder::MakeInfo(SInt32 index, Semantic semantic, SInt32 minCount, SInt32 maxCount)
{
    PropertyInfo info;
    info.index = index;
    info.semantic = static_cast<SInt32>(semantic);
    info.minCount = minCount;
    info.maxCount = maxCount;
    info.required = semantic == Semantic::OBJECT && minCount >= 1 ? 1 : 0;
    info.defaultCount = maxCount;
    return info;
}

void PropertyInfoBuilder::AppendTexts(Bool value, Semantic, Array<String>& texts)
{
    texts.Add(Util::BoolToString(value));
}

void PropertyInfoBuilder::AppendTexts(SInt32 value, Semantic, Array<String>& texts)
{
    texts.Add(Util::SInt32ToString(value));
}

void PropertyInfoBuilder::AppendTexts(UInt32 value, Semantic, Array<String>& texts)
{
    texts.Add(Util::UInt32ToString(value));
}

void PropertyInfoBuilder::AppendTexts(Float value, Semantic semantic, Array<String>& texts)
{
    texts.Add(FloatText(static_cast<Double>(value), semantic));
}

void PropertyInfoBuilder::AppendTexts(Double value, Semantic semantic, Array<String>& texts)
{
    texts.Add(FloatText(value, semantic));
}

void PropertyInfoBuilder::AppendTexts(const String& value, Semantic, Array<String>& texts)
{
    texts.Add(value);
}

void PropertyInfoBuilder::AppendTexts(const Color& value, Semantic, Array<String>& texts)
{
    texts.Add(Util::FormatWithCLocale("%di, %di, %di, %di", value.GetRedByte(), value.GetGreenByte(),
                                      value.GetBlueByte(), value.GetAlphaByte()));
}

void PropertyInfoBuilder::AppendTexts(const Graph::Vector& value, Semantic semantic, Array<String>& texts)
{
    for (Float component : {value.x, value.y, value.z, value.w})
    {
        texts.Add(FloatText(static_cast<Double>(component), semantic));
    }
}

void PropertyInfoBuilder::AppendTexts(const Graph::Matrix& value, Semantic semantic, Array<String>& texts)
{
    const Float* elements = value.GetValues();
    for (SInt32 i = 0; i < 16; ++i)
    {
        texts.Add(FloatText(static_cast<Double>(elements[i]), semantic));
    }
}

void PropertyInfoBuilder::AppendEnumText(const EnumBase& enumObject, UInt32 value, Semantic semantic,
                                         Array<String>& texts)
{
    if (semantic == Semantic::MASK)
    {
        texts.Add(Util::UInt32ToString(value));
        return;
    }
    texts.Add(enumObject.GetRawName(value));
}
} // namespace Vesk
