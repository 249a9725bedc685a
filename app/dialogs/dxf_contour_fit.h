// Fitting a vehicle's contour table to its outline drawing (a DXF plan view, front towards +x): the drawing is
// placed on the vehicle's body rectangle (length by width, front at half the wheelbase plus the front overhang
// ahead of the middle of the wheelbase) and its outline is sampled in the 96 contour directions.
#pragma once

class CKfzDaten;
class CMvDxf;

namespace DxfContourFit
{
// The lateral correction of a drawing of kinds with outside mirrors (cars, trucks, buses, trams): the drawing's
// height across a thin strip at a third of its length, and across the strip behind the front axle when the axles
// reach past the middle, less its whole height (negative where mirrors widen the drawing); 0 for other kinds, for
// an empty drawing and when the difference is -1 or less.
double MirrorCorrection(const CMvDxf& dxf, const CKfzDaten& kfz);

// Fits the contour of `kfz` (not a two-wheeler) to the drawing at `path`: stores the mirror correction, the
// drawing's scale and origin and the 96 contour points (centimetres). Radii and the corner directions are taken
// from the middle of the drawing's extent, so a drawing whose own origin lies at a corner fits as well as a centred
// one. False, with `kfz` unchanged, when the drawing cannot be read or has no extent.
bool FitVehicle(CKfzDaten& kfz, const char* path);

// Fits the shape radii of the two-wheeler `kfz` to the drawing at `path`: the drawing is stretched to the vehicle's
// length and width (scale and origin are stored), its outline is sampled in the 96 contour directions from the
// middle of its extent, and the samples are normalised quarter by quarter (SetShapeRadii). A drawing already at
// the vehicle's size (both scales 1 within 0.001) gives the vehicle its measured length and width. False, with
// `kfz` unchanged, when the drawing cannot be read, has no extent or the vehicle has no length or width.
bool FitTwoWheeler(CKfzDaten& kfz, const char* path);
} // namespace DxfContourFit
