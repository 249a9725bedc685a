// Collisions for the report's tests, calculated by the collision library and transferred into the document data as
// the collision view's export leaves them.
#pragma once

class CKesData;

namespace ReportTest
{
// Head-on, central: vehicle 0 (4.5 m, 1400 kg) eastward at 15 m/s and vehicle 1, the same car, westward at 10 m/s,
// their fronts overlapping by 0.1 m at x = 0; restitution 0.1. By momentum the cars leave eastward at 1.25 and 3.75
// m/s, a change of speed of 13.75 m/s each. The collision goes into the data's first collision state.
void TransferHeadOnCollision(CKesData& data);
} // namespace ReportTest
