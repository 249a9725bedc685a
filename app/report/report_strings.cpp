#include "app/report/report_strings.h"

#include "app/dialogs/own_texts.h"
#include "app/report/block_strings.h"

namespace
{
#define KES_REPORT_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kOwnTexts[] = {KES_REPORT_STRINGS(KES_REPORT_STRING_ROW) KES_BLOCK_STRINGS(KES_REPORT_STRING_ROW)};
#undef KES_REPORT_STRING_ROW
} // namespace

CString ReportString(unsigned id)
{
    return ResourceOrOwnText(kOwnTexts, id);
}
