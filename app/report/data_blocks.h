// The data blocks of the data-block export: plain text of the document's data that the expert pastes into the
// written report. Each writer replaces `text` with its whole block; `tabs` is 1 for the clipboard (fields separated
// by tabs, no widths) and 0 for the text file (fixed widths).
#pragma once

#include "platform/mfc/cstring.h"

#include <cstdint>

class CKesData;

// The options of the data list, as the options dialog confirms them.
struct DatenListeOptionen
{
    int64_t mFzgA = -1; // first listed vehicle (0-based), -1 none
    int64_t mFzgB = -1;
    int32_t mPhaseA = 1; // columns of vehicle A and B: phase, s(t), v(t), a(t)
    int32_t mPhaseB = 1;
    int32_t mWegA = 1;
    int32_t mWegB = 1;
    int32_t mGeschwA = 1;
    int32_t mGeschwB = 1;
    int32_t mBeschlA = 1;
    int32_t mBeschlB = 1;
    double mZeitInkrement = 0.2; // s
    int32_t mKurvenstart = 1;    // the curve start time and path of the display parameters count
    int32_t mVorwaerts = 1;      // 1 "vorwärts" (from the earliest moment toward the collision), 0 "rückwärts"
    int32_t mRunden = 1;         // times rounded to multiples of the increment
};

// The options confirmed last in this program run (the vehicle choice is made afresh each time).
extern DatenListeOptionen LastDatenListeOptionen;

void WriteVehicleDataBlock(const CKesData& data, CString& text, int vehicle, int tabs);
void WritePathTimeBlock(const CKesData& data, CString& text, int vehicle, int tabs);
// Format-line blocks: the tabs flag is not used.
// Collision n (0-based: the collision event numbered n + 1) of the document's collision states; `text` stays as it
// is when neither state has that collision.
void WriteCollisionBlock(const CKesData& data, CString& text, int n, int tabs);
// The pair a, b of the serial collision at the document's current serial-collision step; `text` stays as it is for a
// vehicle or step out of range.
void WriteSerialCollisionBlock(const CKesData& data, CString& text, int a, int b, int tabs);
// The tracking records the collision export left in the document for `vehicle`.
void WriteTrackingBlock(const CKesData& data, CString& text, int vehicle, int tabs);
void WriteDrivingDynamicsBlock(const CKesData& data, CString& text, int vehicle, int tabs);
void WriteSimulationBlock(const CKesData& data, CString& text, int vehicle, int tabs);
// An increment of 0 or less gives an empty block: the options dialog never confirms one. The list ends after 100000
// rows (only path-time data of a damaged document reach that far).
void WriteDataListBlock(const CKesData& data, CString& text, const DatenListeOptionen& options, int tabs);
