// Layouts of the settings pages, the splash window and the welcome dialog: their controls by id, kind, text and
// place. Registered once at start with the program's other resources.
#pragma once

void RegisterDialogLayouts();
