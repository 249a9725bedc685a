// Old block-file documents from outside: every length, count and size is checked, nothing crashes.
#include "app/shell/gut_reader.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CKesData kesData;
    ReadGutBytes(kesData, "fuzz.gut", std::vector<BYTE>(data, data + size));
    KesWin32::TakeMessageBoxes();
    CAfxQuestions::Get().TakeRecords();
    return 0;
}
