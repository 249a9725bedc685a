#include "app/dialogs/pending_services.h"

#include "platform/plog/log.h"

namespace
{
IPendingServiceObserver* gObserver = nullptr;

void Report(const PendingServiceCall& call)
{
    PLOG_INFO_("PendingService") << call.what << " " << call.number << " (vehicle " << call.vehicle
                                 << ") is not available in this build yet.";
    if (gObserver)
    {
        gObserver->Called(call);
    }
}
} // namespace

void SetPendingServiceObserver(IPendingServiceObserver* observer)
{
    gObserver = observer;
    if (observer == nullptr)
    {
        SetKesXtraMaskObserver(nullptr);
        return;
    }
    SetKesXtraMaskObserver(
        [](int number, CKesData*)
        {
            if (gObserver)
            {
                gObserver->Called({"KesXtra", number, -1});
            }
        });
}

CMDIRechDialog* ExecuteKesModRechnungsMaske(int number, CKesData*)
{
    Report({"KesMod", number, -1});
    return nullptr;
}
