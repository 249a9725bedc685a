// The string resources of the play bars' controls: the status-line prompt before the line break, the tool tip after
// it (a text without one is both). The movie frame's, the collision frame's and the 3D frame's play bars give their
// controls the same ids, so one registration serves all three; each frame registers them where it builds its bar.
#pragma once

// Registers the texts (again, harmlessly, on later calls).
void RegisterPlayBarStrings();
