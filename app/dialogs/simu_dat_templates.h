// Layouts of the two sizes of the simulation data dialog (all phases, and the first phases only), registered with
// the framework's dialog resources at program start.
#pragma once

void RegisterSimulationDataTemplates();
