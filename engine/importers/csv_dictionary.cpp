#include "engine/importers/csv_dictionary.h"

#include "engine/base/i_attributes.h"
#include "engine/base/paths.h"
#include "engine/base/text_conversions.h"
#include "engine/resource/creation_attributes.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/resource_parameter_tables.h"
#include "engine/resource/result_codes.h"

#include <memory>

namespace Vesk::Resource
{
namespace
{
// Texts longer than this do not fit the engine's string lengths.
constexpr UInt64 kMaxTextSize = 0x7FFFFFFF;

const Char* const kParameterNames[] = {"firstRow",     "lastRow",         "idColumn", "valueColumn",
                                       "rowDelimiter", "columnDelimiter", "quote"};

const AttributeInfoTable* GetCsvAttributeInfoTable()
{
    static const auto entries = MakeParameterEntries(kParameterNames);
    static const AttributeInfoTable table(entries.data(), static_cast<SInt32>(entries.size()));
    return &table;
}

Bool IsCsvFile(const String& fileName)
{
    return Util::GetFileExtension(fileName).ToLowerUTF8() == "csv";
}

// The table as characters, with the position of the next one; every test compares one whole character.
class Cells
{
public:
    Cells(const Array<String>& chars, const String& rowDelimiter, const String& columnDelimiter, const String& quote)
        : mChars(chars), mRowDelimiter(rowDelimiter), mColumnDelimiter(columnDelimiter), mQuote(quote)
    {
    }

    Bool AtEnd() const { return mPos >= mChars.GetCount(); }

    // Reads one cell; true when a row delimiter ended it.
    Bool Read(String& cell)
    {
        cell.Clear();
        Bool quoted = IsQuote();
        if (quoted)
        {
            ++mPos;
        }
        while (!AtEnd())
        {
            const String& c = mChars[mPos];
            Bool rowEnded = false;
            if (IsQuote() && quoted)
            {
                ++mPos;
                if (AtEnd())
                {
                    return false;
                }
                if (IsQuote())
                {
                    cell.Append(mQuote);
                    ++mPos;
                }
                else if (TakeDelimiter(rowEnded))
                {
                    return rowEnded;
                }
                else
                {
                    cell = String("\"") + cell + "\"";
                    quoted = false;
                }
            }
            else if (!IsQuote() && !quoted && TakeDelimiter(rowEnded))
            {
                return rowEnded;
            }
            else
            {
                cell.Append(c);
                ++mPos;
            }
        }
        return false;
    }

private:
    Bool IsQuote() const { return !AtEnd() && mQuote.GetLength() != 0 && mChars[mPos] == mQuote; }

    // Takes the column or the row delimiter at the position, when one is there; rowEnded says which it was.
    Bool TakeDelimiter(Bool& rowEnded)
    {
        if (TakeColumnDelimiter())
        {
            return true;
        }
        rowEnded = TakeRowDelimiter();
        return rowEnded;
    }

    Bool TakeColumnDelimiter()
    {
        const Bool match = mChars[mPos] == (mColumnDelimiter.GetLength() != 0 ? mColumnDelimiter : String(";"));
        mPos += match ? 1 : 0;
        return match;
    }

    Bool TakeRowDelimiter()
    {
        if (mRowDelimiter.GetLength() != 0)
        {
            const Bool match = mChars[mPos] == mRowDelimiter;
            mPos += match ? 1 : 0;
            return match;
        }
        if (mChars[mPos] == "\n")
        {
            ++mPos;
            return true;
        }
        if (mChars[mPos] == "\r")
        {
            ++mPos;
            if (!AtEnd() && mChars[mPos] == "\n")
            {
                ++mPos;
            }
            return true;
        }
        return false;
    }

    const Array<String>& mChars;
    const String& mRowDelimiter;
    const String& mColumnDelimiter;
    const String& mQuote;
    SInt32 mPos = 0;
};
} // namespace

CsvDictionary::CsvDictionary(const IObjectFactory* factory, const String& id, const ConstData& data,
                             IEnums::FileType fileType, IEnums::FileCategory category, const String& fileName)
    : Dictionary(factory, id, data, fileType, category, fileName)
{
    CsvDictionary::ResetToDefaults();
}

const ObjectClassInfo& CsvDictionary::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Resource::CsvDictionary", &CsvDictionary::Create,
                                      &Dictionary::GetStaticClassInfo(), nullptr, GetCsvAttributeInfoTable(),
                                      &CsvDictionary::Identify);
    return info;
}

void CsvDictionary::ResetToDefaults()
{
    Dictionary::ResetToDefaults();
    SetRegisteredGlobally(true);
    mFirstRow = 1;
    mLastRow = 2147483647;
    mIdColumn = 1;
    mValueColumn = 2;
    mRowDelimiter.Clear();
    mColumnDelimiter.Clear();
    mQuote = "\"";
}

Bool CsvDictionary::GetParameters(IAttributes* attributes) const
{
    const String values[] = {Util::UInt32ToString(mFirstRow),
                             Util::UInt32ToString(mLastRow),
                             Util::UInt32ToString(mIdColumn),
                             Util::UInt32ToString(mValueColumn),
                             mRowDelimiter,
                             mColumnDelimiter,
                             mQuote};
    Bool added = true;
    for (UInt32 i = 0; i < std::size(kParameterNames); ++i)
    {
        added = AddAttributeText(attributes, kParameterNames[i], values[i].Begin()) && added;
    }
    return added;
}

Bool CsvDictionary::ReadParameters(const IAttributes* attributes, Bool& rejected)
{
    UInt32* const numbers[] = {&mFirstRow, &mLastRow, &mIdColumn, &mValueColumn};
    String* const texts[] = {&mRowDelimiter, &mColumnDelimiter, &mQuote};
    for (UInt32 i = 0; i < std::size(numbers); ++i)
    {
        attributes->GetValue(kParameterNames[i], nullptr, *numbers[i], rejected);
    }
    for (UInt32 i = 0; i < std::size(texts); ++i)
    {
        attributes->GetValue(kParameterNames[std::size(numbers) + i], nullptr, *texts[i], rejected);
    }
    return true;
}

IObject* CsvDictionary::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                               const IAttributes* attributes, const String& id, const String& fileName,
                               IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!IsTypeCompatible(type) || !IsCsvFile(fileName))
    {
        return nullptr;
    }
    // Everything is copied out of the description, whose bytes the factory releases after Create: the resource
    // keeps no view of them.
    auto dictionary =
        std::make_unique<CsvDictionary>(factory, id, ConstData(), IEnums::FileType::CSV, category, fileName);
    if (!dictionary->ProcessParameters(attributes, result))
    {
        result.Clear();
        result.Set(ResultCodes::kParsingError, "Failed to process parameters for CSV dictionary '%s'.",
                   fileName.Begin());
        return nullptr;
    }
    if (data.GetByteSize() > kMaxTextSize)
    {
        result.Add(ResultCodes::kParsingError, "CSV dictionary '%s' is too large.", fileName.Begin());
        return nullptr;
    }
    dictionary->Read(data, result);
    return dictionary.release();
}

void CsvDictionary::Read(const ConstData& data, Result& result)
{
    String text(reinterpret_cast<const Char*>(data.GetData()), static_cast<SInt32>(data.GetByteSize()));
    text.Replace("\r\n", 2, "\n", 1);
    const Array<String> chars = text.GetCharsUTF8();
    Cells cells(chars, mRowDelimiter, mColumnDelimiter, mQuote);
    SInt32 row = 1;
    UInt32 column = 1;
    String id;
    String value;
    String cell;
    while (!cells.AtEnd())
    {
        const Bool endsRow = cells.Read(cell);
        if (row >= static_cast<SInt32>(mFirstRow))
        {
            if (column == mIdColumn)
            {
                id = cell;
            }
            if (column == mValueColumn)
            {
                value = cell;
            }
        }
        if (!endsRow)
        {
            ++column;
            continue;
        }
        AddText(id, value, result);
        id.Clear();
        value.Clear();
        ++row;
        if (row > static_cast<SInt32>(mLastRow))
        {
            break;
        }
        column = 1;
    }
    AddText(id, value, result);
}

void CsvDictionary::AddText(const String& id, const String& value, Result& result)
{
    if (id.GetLength() == 0)
    {
        return;
    }
    if (GetText(id) != nullptr)
    {
        result.Add(ResultCodes::kWarning, "Duplicate ID '%s'.", id.Begin());
        return;
    }
    Dictionary::AddText(id, value);
}

Bool CsvDictionary::Identify(const ConstData&, IEnums::ResourceType type, const String& fileName,
                             IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                             Bool* isSupported)
{
    return IsTypeCompatible(type) && IsCsvFile(fileName) &&
           AcceptProbe(resourceType, IEnums::ResourceType::DICTIONARY, fileType, IEnums::FileType::CSV, isValid,
                       isSupported);
}
} // namespace Vesk::Resource
