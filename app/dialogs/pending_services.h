// Calls into the calculation masks of the libraries KesMod and KesXtra and into dialogs and views that later parts of
// the program build. Until a target lands, a call logs what was asked (the library or dialog, its number and the
// vehicle) and does nothing else; a test or the desktop driver may install an observer that records the calls.
#pragma once

#include "platform/kesxtra/kes_xtra_masks.h"

#include <string>

class CKesData;

enum class KesLibrary
{
    KesMod,
    KesXtra,
};

// One call: the name of what was asked ("KesMod", "KesXtra", "CFzgGeometrie::Open", ...), its number (a module
// number; 0 where none) and its vehicle (-1 where none).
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

// Opens the calculation mask `number` of the library on the document data. The collision library's masks
// (ExecuteKesXtraRechnungsMaske) are its own; the observer learns of them too.
void ExecuteKesModRechnungsMaske(int number, CKesData* data);
// A dialog or view of a later part: `what` names it as its owner will ("CFzgGeometrie::Open").
void OpenPendingService(const char* what, int number = 0, int vehicle = -1);
