// Vesk::Resource::XmlDictionary: a dictionary read from an XML description: the root element "Dictionary" (its
// "registerGlobally", true when absent) and one "Text" element per text ("id", "value"). A second text of an ID is
// an error. The creation parameters may override registerGlobally; the native "DICT" form is written by
// CreateBinary.
#pragma once

#include "engine/resource/dictionary.h"
#include "engine/resource/xml_parser.h"

namespace Vesk::Resource
{
class XmlDictionary : public Dictionary
{
public:
    // Fills the dictionary it is given; without one (identifying) it checks the vocabulary only.
    class Parser : public Util::XmlParser
    {
    public:
        Parser(Result& result, XmlDictionary* dictionary) : mResult(result), mDictionary(dictionary) {}
        Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnElement(const String& name, Util::Attributes* attributes) override;

    private:
        Result& mResult;
        XmlDictionary* mDictionary;
    };

    using Dictionary::Dictionary;
    VESK_RESOURCE_READ_KIND(Identify)
    Bool CreateBinary(Data& out) const override { return WriteNative(out); }
};
} // namespace Vesk::Resource
