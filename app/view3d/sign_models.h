// The 3D models of traffic signs: the sign plate by the sign's catalogue number (triangles, circles and rectangles
// wear the sign's picture as their skin), special signs by their picture file. Model names are relative to the
// program's root folder and begin with a backslash.
#pragma once

#include "platform/mfc/cstring.h"

struct SignModel
{
    // Null when no model shows the sign.
    const char* model = nullptr;
    int kind = 0;
    // Whether the plate wears the skin of the sign's picture.
    bool skinned = false;
};

constexpr int kRoundSignKind = 27;
constexpr int kTriangularSignKind = 28;
constexpr int kRectangularSignKind = 29;
constexpr int kSpecialSignKind = 30;

// The model of a sign of that catalogue number and picture file name. Special signs (numbers from 142 on) are
// found by the first known picture name that the file name contains; an unknown one gives kind 30 without model.
SignModel TrafficSignModel(int signNumber, const CString& pictureName);
// The skin picture of a sign: the picture's file name with the extension ".jpg" in the skin folder below the program
// folder. Only the file name counts, so that a name from a document cannot leave that folder.
CString TrafficSignSkin(const CString& pictureName);
