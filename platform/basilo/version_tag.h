// The version tag that precedes an archived object's own data: the two bytes "VT" and a 16-bit version. A reader
// knows from it which members the writer had; members added later keep their defaults when an older file is read.
#pragma once

#include "platform/mfc/archive.h"

// Writes the tag; versions start at 1.
void PutVersion(CArchive& ar, int version);
// Reads the tag and returns the version. A missing marker, version 0 or a version above `highest` (a file of a
// newer program, whose extra members this reader would misread) throws CArchiveException::badSchema.
int CheckVersion(CArchive& ar, int highest);
