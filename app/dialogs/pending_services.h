// Calls into the calculation masks of the libraries KesMod and KesXtra. KesMod's masks are modules this build does
// not have: a call logs what was asked (the library, its number and the vehicle) and does nothing else. A test or the
// desktop driver may install an observer that records the calls of both libraries.
#pragma once

#include "platform/kesxtra/kes_xtra_masks.h"

#include <string>

class CKesData;

enum class KesLibrary
{
    KesMod,
    KesXtra,
};

// One call: the library asked ("KesMod" or "KesXtra"), its module number and its vehicle (-1 where none).
struct PendingServiceCall
{
    std::string what;
    int number = 0;
    int vehicle = -1;
    bool operator==(const PendingServiceCall&) const = default;
};

class IPendingServiceObserver
{
public:
    virtual ~IPendingServiceObserver() = default;
    virtual void Called(const PendingServiceCall& call) = 0;
};

// Installs the observer (not owned); null removes it.
void SetPendingServiceObserver(IPendingServiceObserver* observer);

// Opens the calculation mask `number` of the library on the document data; null when the mask is not built (none of
// KesMod's is). The collision library's masks (ExecuteKesXtraRechnungsMaske) are its own; the observer learns of them
// too.
CMDIRechDialog* ExecuteKesModRechnungsMaske(int number, CKesData* data);
