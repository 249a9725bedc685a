// Private window messages that the document data and the dialogs exchange. The numbers are fixed: windows of the
// application and of the libraries agree on them.
#pragma once

#include "platform/win32/windows.h"

inline constexpr UINT UM_VALUE_CHANGED = 0x537;      // a bound edit changed its value; wParam: control id
inline constexpr UINT UM_KOLLI_TIME_CHANGED = 0x538; // collision-run time changed
inline constexpr UINT UM_GRAPHIC_OPENED = 0x539;     // a dropped picture was opened
inline constexpr UINT UM_GEODAT_CHANGED = 0x53C;     // vehicle data of vehicle wParam changed
inline constexpr UINT UM_WZDAT_CHANGED = 0x53D;      // path-time data of vehicle wParam changed
inline constexpr UINT UM_UPA_CHANGED = 0x53E;        // display parameters of vehicle wParam changed
inline constexpr UINT UM_TIME_CHANGED = 0x53F;       // the current time moved
// To the movie frame and view: the driving-order settings of the path line of vehicle (lParam low word) go to the one
// of vehicle (lParam high word); the frame stops a running playback first.
inline constexpr UINT UM_FAHRLINIE_KOPIEREN = 0x540;
inline constexpr UINT UM_FZG_GEOMETRY_CHANGED = 0x541; // outline or trailer of vehicle wParam changed
inline constexpr UINT UM_RESET_STATUSBAR = 0x546;
inline constexpr UINT UM_REFILL_FZG_COMBO = 0x547; // refill a vehicle combo box
inline constexpr UINT UM_UPDATE_DIALOG = 0x548;    // move the data into the controls
inline constexpr UINT UM_READ_DIALOG = 0x549;      // read the controls into the data
inline constexpr UINT UM_REPAINT_DATA = 0x54A;
inline constexpr UINT UM_PLAY_LOOP = 0x553;   // posted by the movie frame to itself: the next round of its play loop
inline constexpr UINT UM_PLAY_STOP = 0x554;   // stops the movie frame's playback
inline constexpr UINT UM_PREV_FZG = 0x569;    // previous vehicle
inline constexpr UINT UM_NEXT_FZG = 0x56A;    // next vehicle
inline constexpr UINT UM_SELECT_FZG = 0x56B;  // chosen vehicle
inline constexpr UINT UM_GET_KESDATA = 0x56C; // lParam: a document or 0; answers its document data
inline constexpr UINT UM_SICHTLINIEN_CHANGED = 0x570;
inline constexpr UINT UM_SAVE_BEGIN = 0x572;
inline constexpr UINT UM_SAVE_END = 0x573;
inline constexpr UINT UM_STROBOS_CHANGED = 0x574;
inline constexpr UINT UM_SPIEGEL_CHANGED = 0x575;
inline constexpr UINT UM_BREMSSPUREN_CHANGED = 0x579;
inline constexpr UINT UM_SL_STROBOS_CHANGED = 0x57B; // wParam: vehicle (else all); lParam: the sight lines changed
inline constexpr UINT UM_SIMUBAS_SHOW_FZG = 0x57A;   // the simulation basics dialog shows vehicle wParam
// lParam: a POINT whose x / y is the street map's scale in metres per pixel; the map is on the clipboard.
inline constexpr UINT UM_STREETMAP_CLIPBOARD = 0x57D;
// To the movie view: wParam the vehicle, lParam a pose record (its phase index in, the vehicle's place and angle at
// that phase point out); the _NORM form wraps the angle into (-pi, pi].
inline constexpr UINT UM_FZG_POSE_AT_PHASE_NORM = 0x57E;
inline constexpr UINT UM_FZG_POSE_AT_PHASE = 0x585;
// The pose record of UM_FZG_POSE_AT_PHASE(_NORM): a field the view does not read, the phase index, then the pose.
struct FzgPoseRecord
{
    long long reserved = 0;
    long long phase = 0;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
};
inline constexpr UINT UM_OPEN_FILE_CHAR = 0x580;
// Broadcast after a vehicle was moved along its path line (wParam the vehicle) and sent by the scene library; what
// they achieve lies with the receiving windows (the movie view accepts them without effect).
inline constexpr UINT UM_LIB_581 = 0x581;
inline constexpr UINT UM_LIB_582 = 0x582;
inline constexpr UINT UM_LIB_583 = 0x583;
inline constexpr UINT UM_LIB_586 = 0x586;
inline constexpr UINT UM_AMPEL_CHANGED = 0x587;
// To the collision view from the collision library: the display parameters of vehicle wParam changed (recording ends);
// the course line of vehicle wParam is asked for its point at the current time (1 when found); the run is to be reset.
inline constexpr UINT UM_KOLLI_UPA = 0x588;
inline constexpr UINT UM_KOLLI_KURSPUNKT = 0x58A;
inline constexpr UINT UM_KOLLI_RESET_REQUEST = 0x58F;
inline constexpr UINT UM_CAMERA_CHANGED = 0x589;    // the document's 3D camera changed
inline constexpr UINT UM_SUN_NORTH_CHANGED = 0x58E; // the sun direction or the north cross of the 2D scene turned
inline constexpr UINT UM_KOLLI_FRAME_CLOSED = 0x593;
// To the 3D view about the 2D scene objects: lParam the object's 3D ID (-1: every object where stated); for
// UM_3D_OBJECT_ADDED the 2D object's object id; UM_3D_OBJECT_REBUILD with lParam -1 adds the object whose id is wParam.
inline constexpr UINT UM_3D_OBJECT_DELETED = 0x594;
inline constexpr UINT UM_3D_OBJECT_REFRESH = 0x595; // moved: placed again from the 2D object
inline constexpr UINT UM_3D_OBJECT_CHANGED = 0x596; // changed: refreshed or built again
inline constexpr UINT UM_3D_OBJECT_ADDED = 0x597;
inline constexpr UINT UM_3D_OBJECT_REBUILD = 0x599;
// To the 3D view: lParam the document data (CKesData*) for the 3D view's logic.
inline constexpr UINT UM_SET_LOGIC_DATA_1 = 0x59A;
inline constexpr UINT UM_SET_LOGIC_DATA_2 = 0x59B;
inline constexpr UINT UM_SET_LOGIC_DATA_3 = 0x59C;
// To the movie view about the path line of vehicle wParam: UM_FAHRLINIE_FIXORT sets its fixed place to lParam (0 to 2)
// and builds it again, UM_FAHRLINIE_REBUILD only builds it again.
inline constexpr UINT UM_FAHRLINIE_FIXORT = 0x59F;
inline constexpr UINT UM_FAHRLINIE_REBUILD = 0x5A0;

// Between an auto-complete field, its list and the field's dialog: wParam what happened (the auto-complete field's
// kAcTextChanged or kAcSuggestionTaken), lParam the field's id.
inline constexpr UINT UM_AC_UPDATE = 0x8B0;

// Messages to the main frame.
inline constexpr UINT UM_GET_ACCEL_TABLE = 0x56E;    // answers the main accelerator table
inline constexpr UINT UM_GET_TOOLBAR_IDS = 0x56F;    // lParam: a std::vector<UINT> the toolbar ids are appended to
inline constexpr UINT UM_MASK_COLORS = 0x576;        // opens the mask colour settings
inline constexpr UINT UM_SHOW_KOLLI_VIEW = 0x592;    // opens the collision view of the active document
inline constexpr UINT UM_OPTI_KOLLI_EXPORT = 0x59E;  // the collision optimiser's export
inline constexpr UINT UM_TOOLBAR_HIGHLIGHT = 0x4F9D; // the highlighted toolbar button changed

// To the assistant dialog (through the document data's broadcast): an outside condition advanced the tutorial.
inline constexpr UINT UM_ASSISTANT_PROGRESSED = 0x4F9B;
inline constexpr UINT UM_SAVE_BAR_STATE = 0x8001; // stores the toolbar positions

// A thread message to the status dialog's thread: lParam a heap text that the receiver frees.
inline constexpr UINT UM_STATUS_TEXT = WM_USER + 2;

// Colour ids of the vehicles (17270 + n) and of their wheels (17290 + n) in the global colour table.
inline constexpr UINT KES_COLOR_FZG_FIRST = 17270;
inline constexpr UINT KES_COLOR_RAD_FIRST = 17290;
