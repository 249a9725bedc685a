// Vesk::Resource::CsvDictionary: a dictionary read from a table of separated values (a ".csv" file): one column
// holds the IDs, another the texts. Rows, columns, delimiters and the quote character are creation parameters:
// "firstRow" (1), "lastRow" (2147483647), "idColumn" (1), "valueColumn" (2), "rowDelimiter" (empty: line ends),
// "columnDelimiter" (empty: ";") and "quote" ("\""). Rows and columns count from 1. A quoted cell may hold
// delimiters and doubled quotes; a second text of an ID is kept out with a warning.
#pragma once

#include "engine/resource/dictionary.h"

namespace Vesk::Resource
{
class CsvDictionary : public Dictionary
{
public:
    CsvDictionary(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
                  IEnums::FileCategory category, const String& fileName);
    // Identify looks at the file name only: its extension must be "csv" in any case.
    VESK_RESOURCE_READ_KIND(Identify)
    void ResetToDefaults() override;
    Bool CreateBinary(Data& out) const override { return WriteNative(out); }
    Bool GetParameters(IAttributes* attributes) const override;
    Bool ReadParameters(const IAttributes* attributes, Bool& rejected) override;

    // An empty ID adds nothing; an ID already present adds the warning "Duplicate ID '%s'." and keeps the first.
    virtual void AddText(const String& id, const String& value, Result& result);

private:
    // Splits the table and adds its rows.
    void Read(const ConstData& data, Result& result);

    UInt32 mFirstRow;
    UInt32 mLastRow;
    UInt32 mIdColumn;
    UInt32 mValueColumn;
    String mRowDelimiter;
    String mColumnDelimiter;
    String mQuote;
};
} // namespace Vesk::Resource
