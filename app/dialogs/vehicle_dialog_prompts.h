// The status-line prompts of the vehicle and scene data dialogs' controls. A control's prompt is the string whose
// number is the control's id; the main frame shows it while the control has the focus. Ids that several dialogs share
// (OK, the neighbour buttons, the vehicle combo, the wheelbases, the tyre of the front axle) mean the same in each, so
// one text serves them all. The texts of the vehicle file dialogs (titles and filter) are registered with them. A
// language library that has a text of its own for an id replaces these.
#pragma once

void RegisterVehicleDialogPrompts();
