// The views that the vehicle and scene dialogs keep in step with the data they edit: the active document's movie
// view (its vehicle objects), its 3D view and its collision view. The dialogs are built before those views, so each
// view module implements its side and the program installs it at start-up; until one is installed (and in tests
// that install none) every call finds no view: look-ups answer null or false and updates do nothing.
#pragma once

class CMvFzg;
class CMvObject;

class IVehicleViews
{
public:
    virtual ~IVehicleViews() = default;
    // Vehicle n's object in the active document's movie view; null without a movie view.
    virtual CMvFzg* GetMovieFzg(int n) = 0;
    // Mirrors an object of the active movie view; a factor of 0 leaves that axis alone.
    virtual void MirrorMovieObject(CMvObject* object, double fx, double fy) = 0;
    // The movie view places its vehicles at its current time again and redraws.
    virtual void RefreshMovie() = 0;
    // Removes every trailer object of vehicle n from the movie view.
    virtual void RemoveMovieTrailers(int n) = 0;
    virtual bool HasMovieView() = 0;
    virtual bool Has3DView() = 0;
    // The movie view hands vehicle n's 3D items over again (kind 1: the vehicle, 2: its trailers).
    virtual void Update3DFzg(int n, int kind) = 0;
    // The 3D view positions its vehicles and takes vehicle n's two-wheeler geometry from its model.
    virtual void Update3DTwoWheeler(int n) = 0;
};

class ICollisionViews
{
public:
    virtual ~ICollisionViews() = default;
    // The active document's collision view places vehicle n at its start values and its simulation starts the
    // vehicle from them; nothing without a collision view.
    virtual void StartValuesChanged(int n) = 0;
};

// Installs the implementation (not owned); null removes it.
void SetVehicleViews(IVehicleViews* views);
void SetCollisionViews(ICollisionViews* views);
// The installed implementation, or one that finds no view.
IVehicleViews& VehicleViews();
ICollisionViews& CollisionViews();
