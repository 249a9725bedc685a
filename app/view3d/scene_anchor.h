// Where the 3D view, its dialogs and the 2D views that feed it find a 3D scene object. Every document owns the 3D
// scene of its case and registers it here under its document data; only one 3D view exists at a time, and its
// scene is the one that callers without document data reach. A program without documents (a test, a tool) hands
// over one scene for everything.
#pragma once

class C3D_Engine;
class CKesData;

// The scene for callers that do not name the document data; not owned; null removes it.
void Set3DScene(C3D_Engine* scene);
// The scene of the open 3D view; without one the scene handed over by Set3DScene, else the one registered scene
// when there is exactly one; else null.
C3D_Engine* Get3DScene();
// The scene of the document that owns the data; for data that no document registered (or null data), as
// Get3DScene().
C3D_Engine* Get3DScene(const CKesData* data);
// The document's scene under its data; a null scene takes the registration away. Not owned.
void Register3DScene(const CKesData* data, C3D_Engine* scene);
// The registered scene whose 3D view is open, or null.
C3D_Engine* Live3DScene();
