// Layouts of the vehicle dialogs, registered with the framework's dialog resources at program start, together with
// the status-line prompts of their controls.
#pragma once

void RegisterVehicleDialogTemplates();
