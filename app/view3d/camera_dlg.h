// The camera dialog of the 3D view: position, the three rotations and the field of view of the scene camera, which
// may ride with a vehicle and look at another. Every change goes into the working camera and the scene object's
// camera at once and redraws the scene; Cancel puts back the scene object's camera as the dialog found it. A camera
// riding a vehicle shows and keeps that vehicle's camera in the document. The dialog borrows its parent (the 3D
// view), the scene object (the scene anchor's), the view's document data and the driving 2D view.
#pragma once

#include "app/view3d/scene_dialog.h"

class C3D_Engine;
class CKesData;
class CMvView;

class CCameraDlg : public C3DSceneDialog
{
public:
    static constexpr UINT kIDD = 481;
    enum Control : UINT
    {
        kX = 12100,
        kY = 12101,
        kZ = 12102,
        kOnVehicle = 12103,
        kRotX = 12104,
        kRotY = 12105,
        kRotZ = 12106,
        kViewAngle = 12107,
        kVehicle = 12108,
        kLookAtVehicle = 12109,
        kLookAt = 12099,
        kOk = 100,
    };

    explicit CCameraDlg(CWnd* view);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void IncValue(int id) override;

    void OnUpdateDialog() override;
    void OnValueChanged(UINT id) override;
    void OnCancelButton() override;

private:
    // The working camera into the document: the camera of the vehicle it rides with, whose sight line in the
    // driving 2D view follows, or else the scene camera's position.
    void StoreCamera(UINT id);
    void MoveSightLine();
    void ClearPresets();

    struct Copy
    {
        double x, y, z, rotX, rotY, rotZ, viewAngle;
        int onVehicle, lookAtVehicle;
    };
    C3D_Engine* mScene;
    CKesData* mData = nullptr;
    // The 2D view that drives the 3D view, found at set-up; may be none.
    CMvView* mSourceView = nullptr;
    Copy mCancelCopy{};
};

// Registers the template of the camera dialog (idempotent).
void RegisterCameraDialogTemplate();
