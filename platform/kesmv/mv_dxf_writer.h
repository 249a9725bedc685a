// Writes scene objects into a DXF drawing (R12, through dxflib): every outline becomes a polyline and every label a
// text, in world coordinates, on the layer named after the object ("0" for an unnamed one).
#pragma once

class CMvList;

// Writes the objects of the list (not their root); false when the file cannot be written.
bool MvWriteDxf(const CMvList& list, const char* path);
