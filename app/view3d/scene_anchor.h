// The document's one 3D scene object, which the program hands over at start-up. The 3D view and the 2D views that
// feed it reach the scene through this anchor.
#pragma once

class C3D_Engine;

// Not owned; null removes it.
void Set3DScene(C3D_Engine* scene);
// Null while the program has handed over none.
C3D_Engine* Get3DScene();
