// The 3D item interface: how the application puts items and lights into the 3D scene without
// touching the engine. Each call goes to the host logic of the open 3D view (the 3D scene object's engine host and
// its application object's logic); while no 3D view runs, every call does nothing and the creating calls return
// null.
//
// A creating call returns the new thing's public data record. The caller keeps it as its handle and writes it at
// any time; the logic reads it at its next logic step. A deleted record stays readable until that step.
#pragma once

#include "app/view3d/item_data.h"
#include "engine/base/types.h"

// A model item of the model file (a registered name such as "PKW.mdl", or the path of a package file); null when
// the model cannot be loaded. imageFile may be null or empty.
ItemData* Create3DItem(const char* modelFile, int kind, const char* imageFile);
// An item whose mesh the application writes through the record's arrays, then calls Update3DItemMesh.
ItemData* Create3DMeshItem(int kind, int vertexCount, int indexCount, bool castsShadow, bool textured,
                           const char* imageFile);
void Update3DItemMesh(ItemData* item, bool recomputeNormals, bool rebuildAdjacency);
void Delete3DItem(ItemData* item);
LightData* Create3DLight(const char* key, int type);
void Delete3DLight(LightData* light);
// A terrain grid of columns x rows cells, width x height around (x, y) at height z; the record hands the
// application the grid's vertex data (position, normal, texture coordinate per vertex).
TerrainData* Create3DTerrainInstance(const char* key, double x, double y, double z, Vesk::UInt32 columns,
                                     Vesk::UInt32 rows, double width, double height);
