// Whether a vehicle of a case is present, that is drawn by the views: it takes part (its display parameters' on
// switch) and its path-time data hold a phase. A new case's sixteen vehicles have no data and are not drawn, where
// they would lie on each other with their numbers overprinted; a vehicle is drawn once data are entered for it.
#pragma once

#include "platform/basilo/kes_data.h"

inline bool FzgVorhanden(const CKesData& data, int n)
{
    return n >= 0 && n < CKesData::kFahrzeuge && data.UPa(n).mEin != 0 && data.WZDat(n).DatenVorhanden(-1) != 0;
}
