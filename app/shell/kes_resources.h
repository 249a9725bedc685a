// The program's resources that do not depend on the language: menus, accelerators, tool bar templates and dialog
// layouts (their texts come from the language library where a Part names a string).
#pragma once

void RegisterKesResources();
