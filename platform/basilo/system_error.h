// The text of the last system error of the calling thread, for log records.
#pragma once

#include "platform/mfc/cstring.h"

// The system's text for GetLastError, without its line end; "Unknown error N." for a code the system does not know.
CString GetLastSystemErrorString();
