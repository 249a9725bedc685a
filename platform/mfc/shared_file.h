// Growable memory file in 4096-byte blocks, as used to hand archives over the clipboard.
#pragma once

#include "platform/mfc/mem_file.h"

class CSharedFile : public CMemFile
{
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT nGrowBytes = 4096) : CMemFile(nGrowBytes) {}
};
