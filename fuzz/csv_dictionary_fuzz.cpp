// Reads arbitrary bytes as a CSV dictionary, once with the default parameters and once with parameters taken from
// the first bytes (delimiters, quote, rows and columns), and writes the result in native form.
#include "engine/base/attributes.h"
#include "engine/importers/csv_dictionary.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
void Import(const ConstData& data, const IAttributes* parameters)
{
    const std::unique_ptr<IObject> dictionary = Fuzzing::CreateResource<CsvDictionary>(
        data, "d", "d.csv", IEnums::ResourceType::DEFAULT, IEnums::FileCategory::DEFAULT, parameters);
    Data native;
    if (dictionary != nullptr && !dictionary->CreateBinary(native))
    {
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    Import(ConstData(bytes, size), nullptr);
    if (size < 4)
    {
        return 0;
    }
    const std::string row(1, static_cast<char>(bytes[0]));
    const std::string column(1, static_cast<char>(bytes[1]));
    const std::string quote(1, static_cast<char>(bytes[2]));
    const std::string first = std::to_string(bytes[3] & 3);
    const std::string last = std::to_string(bytes[3] >> 2);
    const std::string idColumn = std::to_string(1 + (bytes[3] & 1));
    const Char* const pairs[] = {
        "rowDelimiter", row.c_str(), "columnDelimiter", column.c_str(), "quote",          quote.c_str(), "firstRow",
        first.c_str(),  "lastRow",   last.c_str(),      "idColumn",     idColumn.c_str(), nullptr};
    Util::Attributes parameters(pairs);
    Import(ConstData(bytes + 4, size - 4), &parameters);
    return 0;
}
