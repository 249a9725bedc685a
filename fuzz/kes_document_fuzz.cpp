// Document files from outside: a compound file or a plain archive must open or be refused, never crash.
#include "app/shell/kes_doc.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<BYTE> bytes(data, data + size);
    auto* doc = new CKesDoc;
    doc->LoadFromBytes("fuzz.kes", bytes);
    delete doc;
    // The refusals ask questions; their records are dropped so that a long run does not grow.
    KesWin32::TakeMessageBoxes();
    CAfxQuestions::Get().TakeRecords();
    return 0;
}
