// Expression texts and attribute values from outside data: the parser, the tree walk, the built-in functions and
// the brace expansion must neither crash nor hang nor grow memory without bound, whatever the bytes.
#include "engine/base/attributes.h"
#include "engine/base/error_output.h"
#include "engine/base/string_utils.h"
#include "engine/resource/evaluator.h"

#include <cstddef>
#include <cstdint>

namespace
{
using namespace Vesk;

const Util::Attributes& GetParameters()
{
    static const Util::Attributes* const parameters = []
    {
        auto* list = new Util::Attributes;
        list->AddAttribute(String("a"), String("2"));
        list->AddAttribute(String("name"), String("box"));
        list->AddAttribute(String("half"), String("0.5"));
        list->AddAttribute(String("pos.x"), String("{a * 3}"));
        list->AddAttribute(String("self"), String("{self}"));
        return list;
    }();
    return *parameters;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = []
    {
        Util::Evaluator::Install();
        // Parse errors are the normal case here; keep the output quiet.
        System::SetLogFileName(String());
        return true;
    }();
    (void)installed;
    if (size > 65536)
    {
        return 0;
    }
    const String text(reinterpret_cast<const Char*>(data), static_cast<SInt32>(size));

    // As an expression, twice: the second run takes the cached tree.
    Util::Evaluator evaluator;
    evaluator.AddConstants(&GetParameters());
    String result;
    evaluator.Evaluate(text, result);
    evaluator.Evaluate(text, result);

    // As an attribute value with braces, read through the typed getters.
    Util::Attributes list;
    list.AddAttribute(String("v"), text);
    list.AddParameters(&GetParameters());
    Result report;
    String value;
    list.GetValue("v", &GetParameters(), value, report);
    Double number = 0.0;
    list.GetAngleValue("v", &GetParameters(), number, report);
    Array<SInt32> numbers;
    list.GetValues("v", &GetParameters(), numbers, report, true);

    // As a list of its own, one "name=value" line each (a few lines only), whose values name each other: the first
    // is read with the list itself as the parameters.
    Array<String> lines;
    Util::SplitString(text, '\n', lines, false);
    Util::Attributes own;
    for (SInt32 i = 0; i < lines.GetCount() && i < 16; ++i)
    {
        const SInt32 equals = lines[i].FindChar('=', 0);
        if (equals > 0)
        {
            own.AddAttribute(lines[i].Left(equals).Trim(), lines[i].Mid(equals + 1));
        }
    }
    if (own.GetNumberOfAttributes() > 0)
    {
        own.GetValueByIndex(0, &own, value, report);
    }
    return 0;
}
