// The case data behind a scene view (movie, collision, diagrams, 3D).
#pragma once

class CDocument;
class CKesData;
class CMvList;
class CMvView;

// The data the main window keeps for a document (UM_GET_KESDATA); null without a document or a main window.
CKesData* DocumentDataOf(CDocument* doc);
// The data the view was given, or else the data the main window keeps for the view's document, which the view then
// keeps. Null while the view has no document or there is no main window yet.
CKesData* DocumentDataOf(CMvView& view);
// The list the view was given, or else the document's object list number `list` (CKesData::mListen); null without
// either, and for a negative number.
CMvList* DocumentListOf(const CMvView& view, int list);
