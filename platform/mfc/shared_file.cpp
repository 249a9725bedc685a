#include "platform/mfc/shared_file.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)
