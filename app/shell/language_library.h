// The language library: a loadable module "KesRes<language>.so" in the program folder that holds the texts of
// one language. The current library answers every string load of the program.
//
// A module exports `KesResGetStrings`, which gives its table of (id, UTF-8 text) pairs.
#pragma once

#include "platform/mfc/cstring.h"

struct KesResString
{
    unsigned id;
    const char* text;
};
using KesResGetStringsFn = const KesResString* (*)(unsigned* count);

class CLanguageLibrary
{
public:
    // The module's file name for a language code; empty for a code that is no language code (letters only, at
    // most eight), so that a setting cannot name a file elsewhere.
    static CString FileName(const CString& language);
    // Loads the module from the folder; null when it is missing or is no language library.
    static void* Load(const CString& folder, const CString& language);
    // Makes the module answer the program's string loads.
    static void MakeCurrent(void* library);
    static void Free(void* library);
};
