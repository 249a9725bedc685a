// Run-time classes of the road and street-furniture objects that the 3D scene tells apart. They are made while the
// program runs and are not stored with the scene yet.
#include "platform/kesmv/mv_kreisverkehr.h"
#include "platform/kesmv/mv_kreuzung.h"
#include "platform/kesmv/mv_messlatte.h"
#include "platform/kesmv/mv_strasse.h"
#include "platform/kesmv/mv_verkzeichen.h"

IMPLEMENT_DYNAMIC(CMvStrasse, CMvPoly)
IMPLEMENT_DYNAMIC(CMvLine, CMvObject)
IMPLEMENT_DYNAMIC(CMvMesslatte, CMvLine)
IMPLEMENT_DYNAMIC(CMvKreuzung, CMvObject)
IMPLEMENT_DYNAMIC(CMvKreisverkehr, CMvObject)
IMPLEMENT_DYNAMIC(CMvVerkzeichen, CMvBitmap)
