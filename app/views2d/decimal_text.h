// The views read typed decimal numbers as the value edits do; the reader lives beside those edits.
#pragma once

#include "platform/basilo/decimal_text.h"
