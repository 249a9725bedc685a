// The tutorial of the assistant ("Kestro Assistent"): its pages, the way through them, the toolbar button each page
// highlights and the video that explains it. One status belongs to each document's data; the assistant dialog shows
// its current step, and other parts of the program tell it when the user did what a page asked for
// (ContinueExternIfCurrPageIs).
#pragma once

#include "platform/mfc/cstring.h"

#include <memory>
#include <vector>

class CKesData;

namespace KesAssist
{
// The pages of the tutorial. The numbers are the ones other parts of the program name when they report progress.
enum StepID : int
{
    StepStart = 0,
    StepVehicle = 4,
    StepVehicleData = 7,
    StepVehicleKind = 9,
    StepManufacturer = 12,
    StepPathTime = 20,
    StepCollision = 44,
    StepCollisionExported = 46,
    StepCollisionDone = 47,
    StepTimes = 75,
    StepPathTimeDiagram = 89,
    StepView3D = 80,
    StepView3DClosed = 83,
    StepChecklist = 99,
};

inline constexpr int kCheckBoxes = 12;
inline constexpr int kAnswerButtons = 5;

// Texts of the tutorial in the language libraries: page texts, then the answer and check-box texts.
inline constexpr UINT IDS_ASSIST_START = 20390;
inline constexpr UINT IDS_ASSIST_VEHICLE = 20391;
inline constexpr UINT IDS_ASSIST_VEHICLE_DATA = 20392;
inline constexpr UINT IDS_ASSIST_TIMES = 20393;
inline constexpr UINT IDS_ASSIST_COLLISION = 20394;
inline constexpr UINT IDS_ASSIST_PATH_TIME = 20395;
inline constexpr UINT IDS_ASSIST_VIEW3D = 20396;
inline constexpr UINT IDS_ASSIST_CHECKLIST = 20397;
inline constexpr UINT IDS_ASSIST_VEHICLE_KIND = 20398;
inline constexpr UINT IDS_ASSIST_MANUFACTURER = 20399;
inline constexpr UINT IDS_ASSIST_ANSWER_COLLISION = 20400;
inline constexpr UINT IDS_ASSIST_ANSWER_PATH_TIME = 20401;
inline constexpr UINT IDS_ASSIST_CHECK_VEHICLES = 20402;
inline constexpr UINT IDS_ASSIST_CHECK_TIMES = 20403;
inline constexpr UINT IDS_ASSIST_CHECK_RESULTS = 20404;
inline constexpr UINT IDS_ASSIST_CHECK_SAVED = 20405;
} // namespace KesAssist

// One page of the tutorial as the user saw it: what it shows and what the user answered there.
struct SAssistantStep
{
    int mTextId = -1; // string of the page text; negative: no text
    KesAssist::StepID mPageId = KesAssist::StepStart;
    int mKind = 0;    // 1: waits for the user to do something elsewhere; 3: an answer button moves on at once
    int mAnswer = -1; // the answer button pressed, or the chosen vehicle on the vehicle page
    bool mChecked[KesAssist::kCheckBoxes] = {};
    bool mCheckPresent[KesAssist::kCheckBoxes] = {};
    bool mButtonPresent[KesAssist::kAnswerButtons] = {};
    bool mWeiterVisible = true;
    bool mFzgChoiceVisible = false;
    UINT mHighlightCommand = 0; // the toolbar command the page points at (0: none)
};

class CAssistantStatus
{
public:
    explicit CAssistantStatus(CKesData* pData = nullptr) : mData(pData) {}

    // Set while a tutorial is under way.
    bool IsRunning() const { return mRunning; }
    // Starts again at page `first` (an unknown page starts at the first page); the old way is forgotten.
    SAssistantStep* StartNewTutorial(int first);
    SAssistantStep* GetCurrentStep();
    // True when the current step is the last one the user reached (nothing to go forward to but a new step).
    bool FinalStep() const;
    // Makes the page that follows the current one, from its answers, and makes it current; null at the end of the
    // tutorial (the current step stays). `external`: an outside condition moved on, so the assistant dialog is told.
    SAssistantStep* CreateAndActivateNextStep(bool external);
    // Goes back to the step before (stays on the first); the current step.
    SAssistantStep* PrevStep();
    // Goes forward again along the steps already reached; the current step.
    SAssistantStep* NextStep();
    // Moves on when the current page is `id` and, where given (not -1), the page was about vehicle `vehicle`;
    // `answer` (not -1) is stored as the page's answer first. True when it moved on.
    bool ContinueExternIfCurrPageIs(KesAssist::StepID id, int vehicle, int answer);

    // Points the main toolbars at the current step's command, or at none.
    void SetHighLightingToCurrentStep();
    void RemoveAllHighlighting();

    void LoadCheckBoxStringsForCurrentStep(CString texts[KesAssist::kCheckBoxes]) const;
    void LoadMultiBButtonStringsForCurrentStep(CString texts[KesAssist::kAnswerButtons]) const;
    // The address of the video that explains a page; empty when there is none.
    static CString GetYoutubeLinkForStep(int id);

private:
    static SAssistantStep MakeStep(KesAssist::StepID id);
    void Highlight(UINT command);

    CKesData* mData;
    bool mRunning = false;
    std::vector<std::unique_ptr<SAssistantStep>> mSteps;
    int mCurrent = -1;
};
