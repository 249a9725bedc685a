#include "platform/basilo/assistant_status.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/basilo/x_true_color_tool_bar.h"
#include "platform/mfc/afx.h"

using namespace KesAssist;

namespace
{
// Toolbar commands the pages point at.
constexpr UINT kCmdVehicleData = 2100;
constexpr UINT kCmdPathTime = 2144;
constexpr UINT kCmdCollision = 2156;
constexpr UINT kCmdTimes = 2220;
constexpr UINT kCmdView3D = 2350;

constexpr UINT kChecklist[] = {IDS_ASSIST_CHECK_VEHICLES, IDS_ASSIST_CHECK_TIMES, IDS_ASSIST_CHECK_RESULTS,
                               IDS_ASSIST_CHECK_SAVED};
constexpr UINT kStartAnswers[] = {IDS_ASSIST_ANSWER_COLLISION, IDS_ASSIST_ANSWER_PATH_TIME};
} // namespace

SAssistantStep CAssistantStatus::MakeStep(StepID id)
{
    SAssistantStep step;
    step.mPageId = id;
    switch (id)
    {
    case StepStart:
        step.mTextId = static_cast<int>(IDS_ASSIST_START);
        step.mKind = 3;
        step.mWeiterVisible = false;
        step.mButtonPresent[0] = step.mButtonPresent[1] = true;
        break;
    case StepVehicle:
        step.mTextId = static_cast<int>(IDS_ASSIST_VEHICLE);
        step.mFzgChoiceVisible = true;
        break;
    case StepVehicleKind:
        step.mTextId = static_cast<int>(IDS_ASSIST_VEHICLE_KIND);
        step.mKind = 1;
        step.mHighlightCommand = kCmdVehicleData;
        break;
    case StepVehicleData:
        step.mTextId = static_cast<int>(IDS_ASSIST_VEHICLE_DATA);
        step.mKind = 1;
        step.mHighlightCommand = kCmdVehicleData;
        break;
    case StepManufacturer:
        step.mTextId = static_cast<int>(IDS_ASSIST_MANUFACTURER);
        step.mKind = 1;
        break;
    case StepTimes:
        step.mTextId = static_cast<int>(IDS_ASSIST_TIMES);
        step.mKind = 1;
        step.mHighlightCommand = kCmdTimes;
        break;
    case StepCollision:
        step.mTextId = static_cast<int>(IDS_ASSIST_COLLISION);
        step.mKind = 1;
        step.mHighlightCommand = kCmdCollision;
        break;
    case StepPathTime:
        step.mTextId = static_cast<int>(IDS_ASSIST_PATH_TIME);
        step.mKind = 1;
        step.mHighlightCommand = kCmdPathTime;
        break;
    case StepView3D:
        step.mTextId = static_cast<int>(IDS_ASSIST_VIEW3D);
        step.mKind = 1;
        step.mHighlightCommand = kCmdView3D;
        break;
    case StepChecklist:
        step.mTextId = static_cast<int>(IDS_ASSIST_CHECKLIST);
        step.mWeiterVisible = false;
        for (size_t i = 0; i < std::size(kChecklist); ++i)
        {
            step.mCheckPresent[i] = true;
        }
        break;
    default:
        break;
    }
    return step;
}

SAssistantStep* CAssistantStatus::StartNewTutorial(int first)
{
    static constexpr StepID kPages[] = {StepStart, StepVehicle,   StepVehicleKind, StepVehicleData, StepManufacturer,
                                        StepTimes, StepCollision, StepPathTime,    StepView3D,      StepChecklist};
    StepID id = StepStart;
    for (StepID page : kPages)
    {
        if (page == first)
        {
            id = page;
        }
    }
    mSteps.clear();
    mSteps.push_back(std::make_unique<SAssistantStep>(MakeStep(id)));
    mCurrent = 0;
    mRunning = true;
    return GetCurrentStep();
}

SAssistantStep* CAssistantStatus::GetCurrentStep()
{
    return mCurrent >= 0 && mCurrent < static_cast<int>(mSteps.size()) ? mSteps[mCurrent].get() : nullptr;
}

bool CAssistantStatus::FinalStep() const
{
    return mCurrent >= 0 && mCurrent == static_cast<int>(mSteps.size()) - 1;
}

SAssistantStep* CAssistantStatus::CreateAndActivateNextStep(bool external)
{
    const SAssistantStep* current = GetCurrentStep();
    if (current == nullptr)
    {
        return nullptr;
    }
    // The way branches only on the first page's answer: a collision or a path-time case.
    int kind = -1;
    for (int i = 0; i <= mCurrent; ++i)
    {
        if (mSteps[i]->mPageId == StepStart)
        {
            kind = mSteps[i]->mAnswer;
        }
    }
    StepID next;
    switch (current->mPageId)
    {
    case StepStart:
        next = StepVehicle;
        break;
    // A vehicle's way: its kind (the vehicle dialog tells when the kind was chosen), its data (told after a
    // database import), then on to the next vehicle (told when the dialog leaves a vehicle whose maker is known).
    case StepVehicle:
        next = StepVehicleKind;
        break;
    case StepVehicleKind:
        next = StepVehicleData;
        break;
    case StepVehicleData:
        next = StepManufacturer;
        break;
    case StepManufacturer:
        next = StepTimes;
        break;
    case StepTimes:
        next = kind == 1 ? StepPathTime : StepCollision;
        break;
    case StepCollision:
    case StepCollisionDone:
    case StepPathTime:
        next = StepView3D;
        break;
    case StepView3D:
        next = StepChecklist;
        break;
    default:
        return nullptr;
    }
    mSteps.resize(static_cast<size_t>(mCurrent) + 1);
    mSteps.push_back(std::make_unique<SAssistantStep>(MakeStep(next)));
    ++mCurrent;
    SetHighLightingToCurrentStep();
    if (external && mData)
    {
        mData->BroadcastMessage(UM_ASSISTANT_PROGRESSED, static_cast<WPARAM>(next), 0, HWND(nullptr));
    }
    return GetCurrentStep();
}

SAssistantStep* CAssistantStatus::PrevStep()
{
    if (mCurrent > 0)
    {
        --mCurrent;
        SetHighLightingToCurrentStep();
    }
    return GetCurrentStep();
}

SAssistantStep* CAssistantStatus::NextStep()
{
    if (mCurrent + 1 < static_cast<int>(mSteps.size()))
    {
        ++mCurrent;
        SetHighLightingToCurrentStep();
    }
    return GetCurrentStep();
}

bool CAssistantStatus::ContinueExternIfCurrPageIs(StepID id, int vehicle, int answer)
{
    SAssistantStep* current = GetCurrentStep();
    if (!mRunning || current == nullptr || current->mPageId != id)
    {
        return false;
    }
    if (vehicle != -1)
    {
        for (int i = mCurrent; i >= 0; --i)
        {
            if (mSteps[i]->mPageId == StepVehicle && mSteps[i]->mAnswer != vehicle)
            {
                return false;
            }
        }
    }
    if (answer != -1)
    {
        current->mAnswer = answer;
    }
    return CreateAndActivateNextStep(true) != nullptr;
}

void CAssistantStatus::Highlight(UINT command)
{
    CXTrueColorToolBar::GlobalTBHighlightedID_BAK = CXTrueColorToolBar::GlobalTBHighlightedID;
    CXTrueColorToolBar::GlobalTBHighlightedID = command;
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
    {
        main->PostMessage(UM_TOOLBAR_HIGHLIGHT, 0, 0);
    }
}

void CAssistantStatus::SetHighLightingToCurrentStep()
{
    const SAssistantStep* current = GetCurrentStep();
    Highlight(current ? current->mHighlightCommand : 0);
}

void CAssistantStatus::RemoveAllHighlighting()
{
    Highlight(0);
}

void CAssistantStatus::LoadCheckBoxStringsForCurrentStep(CString texts[kCheckBoxes]) const
{
    const bool checklist = mCurrent >= 0 && mSteps[mCurrent]->mPageId == StepChecklist;
    for (int i = 0; i < kCheckBoxes; ++i)
    {
        texts[i] = checklist && i < static_cast<int>(std::size(kChecklist)) ? LoadStringA(kChecklist[i]) : CString();
    }
}

void CAssistantStatus::LoadMultiBButtonStringsForCurrentStep(CString texts[kAnswerButtons]) const
{
    const bool start = mCurrent >= 0 && mSteps[mCurrent]->mPageId == StepStart;
    for (int i = 0; i < kAnswerButtons; ++i)
    {
        texts[i] = start && i < static_cast<int>(std::size(kStartAnswers)) ? LoadStringA(kStartAnswers[i]) : CString();
    }
}

CString CAssistantStatus::GetYoutubeLinkForStep(int id)
{
    switch (id)
    {
    case StepStart:
        return "https://www.kestrova.example/tutorial?kapitel=start&t=0";
    case StepVehicleData:
        return "https://www.kestrova.example/tutorial?kapitel=fahrzeugdaten";
    case StepCollision:
        return "https://www.kestrova.example/tutorial?kapitel=kollision";
    case StepView3D:
        return "https://www.kestrova.example/tutorial?kapitel=3d";
    default:
        return CString();
    }
}
