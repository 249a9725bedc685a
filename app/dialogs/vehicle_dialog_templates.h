// Layouts of the vehicle dialogs, registered with the framework's dialog resources at program start.
#pragma once

void RegisterVehicleDialogTemplates();
