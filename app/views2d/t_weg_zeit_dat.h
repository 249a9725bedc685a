// The path-time record of a vehicle in old ".gut" files: 48 phase slots of several per-phase arrays, single values
// and a version-dependent tail. Read sequentially; a record cut short keeps zeros (and header value D at 1) in the
// fields that were not read.
#pragma once

#include "app/views2d/gut_byte_stream.h"

class TWegZeitDat
{
public:
    static constexpr int kPhasen = 48;
    static constexpr int kPunkte = 49;
    static constexpr int kBloecke = 16;
    static constexpr int kBlockWerte = 20;
    // Sizes of the record by version (versions above 4 read like 4).
    static constexpr size_t kSizeV1 = 5122;
    static constexpr size_t kSizeV2 = 5124;
    static constexpr size_t kSizeV3 = 5508;
    static constexpr size_t kSizeV4 = 8068;

    TWegZeitDat();
    virtual ~TWegZeitDat() = default;

    virtual GutByteStream& Read(GutByteStream& in);

    int mVersion = 0;
    int mKopfA = 0;
    int mKopfB = 0;
    int mKopfC = 0;
    int mKopfD = 1;
    // Phase arrays 0 to 13: 0 start speed, 1 path length, 2 acceleration, 3 duration, 4 a value of the path-time
    // data, 5 a speed, 6 a path value, 7 the running sum of the durations; 8 to 13 further per-phase values.
    double mPhase[14][kPhasen];
    int mArt[kPhasen];
    double mWertE = 0.0;
    double mWertF = 0.0;
    double mWertG = 0.0;
    double mBloecke[kBloecke][kBlockWerte];
    // Phase-boundary points (path and time); not in the stream.
    double mWegPunkt[kPunkte];
    double mZeitPunkt[kPunkte];
};
