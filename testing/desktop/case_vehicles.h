// Vehicles of a case as the tests of the collision and its report set them up.
#pragma once

class CKesData;

namespace TestSupport
{
// Vehicle n, a car of the default size braked to locked wheels, starts with its centre of gravity at (x, y) metres,
// moving and heading `degrees`.
void PlaceLockedVehicle(CKesData& data, int n, double x, double y, double degrees);
// Vehicle n takes part with its start values: place (m), direction of motion and heading (degrees), speed (m/s),
// braked to locked wheels.
void GiveVehicle(CKesData& data, int n, double x, double y, double degrees, double speed);
} // namespace TestSupport
