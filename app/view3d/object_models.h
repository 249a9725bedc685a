// The models that 2D trees, street furniture and rectangles show in 3D, with the object kind each gives. Names are
// relative to the program's root folder: "extra.veskres/..." is joined to it with a separator, a name that begins
// with a backslash is appended to it.
#pragma once

// The model of a tree or piece of street furniture by its tree style (0 to 15) and its kind; null for other styles.
const char* SmallObjectModel(int treeStyle, int& kind);
// The model of a rectangle by its 3D type (house, box, cylinder) and its kind; null for other types. A user model
// (3D type 29, kind kUserModelKind) names its own file.
const char* RectangleModel(int threeDType, int& kind);
constexpr int kUserModelType = 29;
constexpr int kUserModelKind = 41;
// Polygon areas by area style 0, 1 and 2; 0 for a style that gives a row of models along the outline.
int PolygonAreaKind(int areaStyle);
