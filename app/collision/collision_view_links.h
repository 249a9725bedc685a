// The scene dialogs' link to the active document's collision view (see app/dialogs/vehicle_views.h). The program
// installs it at start-up.
#pragma once

#include "app/dialogs/vehicle_views.h"

class CKolliViewLinks final : public ICollisionViews
{
public:
    // The collision view places vehicle n at its start and, with collision data, its simulation starts the vehicle
    // from the new values.
    void StartValuesChanged(int n) override;
};
