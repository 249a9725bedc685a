// Parses arbitrary bytes as an XML document with a reader that accepts every element and reads every attribute.
#include "engine/resource/xml_parser.h"

#include <cstddef>
#include <cstdint>

namespace
{
class AcceptAll : public Vesk::Util::XmlParser
{
public:
    Vesk::Bool IsRootElement(const Vesk::String&, Vesk::Util::Attributes*) override { return true; }
    Vesk::Bool OnRootElement(const Vesk::String& name, Vesk::Util::Attributes* attributes) override
    {
        return OnElement(name, attributes);
    }
    Vesk::Bool OnElement(const Vesk::String& name, Vesk::Util::Attributes* attributes) override
    {
        for (Vesk::UInt32 i = 0; i < attributes->GetNumberOfAttributes(); ++i)
        {
            Vesk::String value;
            Vesk::Result result;
            attributes->GetValueByIndex(i, nullptr, value, result);
        }
        // Refuse one name so that the skipping path runs too.
        return !(name == "refuse");
    }
    Vesk::Bool OnCharacterData(const Vesk::String&, const Vesk::String& text) override
    {
        return text.GetLength() % 7 != 3;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    AcceptAll parser;
    parser.SetTraceUnusedAttributes(size % 2 == 0);
    parser.Parse(Vesk::ConstData(bytes, size), "fuzz.xml");
    parser.Parse(Vesk::ConstData(bytes, size / 2));
    return 0;
}
