// Load index and load capacity of a tyre: the capacity in newtons is 45 kg x 10^(index / 80) x 9.81, the index of
// a capacity is its inverse rounded to a whole number.
#pragma once

#include "app/dialogs/round_to_int.h"

// The load index of a capacity in newtons, at least 0.
int LoadIndexFromCapacity(double newtons);
// The capacity in newtons of a load index, rounded to a whole newton.
double CapacityFromLoadIndex(double index);
