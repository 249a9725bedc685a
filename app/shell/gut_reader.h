// Reading old ".gut" documents into the document data, and the conversions of their records.
#pragma once

#include "app/views2d/t_weg_zeit_dat.h"
#include "platform/basilo/kes_data.h"

// Reads the file into the data: the path-time data of vehicles 0 to 7 and the vehicle records. TRUE when the file
// could be opened and is a block file; a refused file leaves the data untouched.
BOOL ReadGutFile(CKesData& data, const CString& path);
// The same on bytes already in memory (the refusal shows message 1059 with the path).
BOOL ReadGutBytes(CKesData& data, const CString& path, std::vector<BYTE> bytes);

// A vehicle record of block 15000 (at least CGutBlock::kKfzRecord bytes, length field included) into fresh
// vehicle data.
void KfzDatenFromGutRecord(CKfzDaten& kfz, const BYTE* record);
// A legacy path-time record into fresh path-time data.
void WegZeitDatFromGutRecord(CWegZeitDat& wz, const TWegZeitDat& record);
