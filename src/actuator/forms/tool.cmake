# The tool form, the type, condition and candidate pages, and their dialogs.
list(APPEND ACTUATOR_FORMS_SOURCES
    ActuatorHistory.cpp ActuatorHistory.h
    ActuatorTexts.cpp ActuatorTexts.h
    ActuatorToolRegistration.cpp ActuatorToolRegistration.h
    CandidatePage.cpp CandidatePage.h
    ConditionInputs.cpp ConditionInputs.h
    ConditionLists.cpp ConditionLists.h
    ConditionPage.cpp ConditionPage.h
    ControllerMemo.cpp ControllerMemo.h
    ConditionSummaryPanel.cpp ConditionSummaryPanel.h
    DutyRatio.cpp DutyRatio.h
    PageChrome.cpp PageChrome.h
    ResultPage.cpp ResultPage.h
    ResultPageShow.cpp
    SystemPictureChoice.cpp SystemPictureChoice.h
    TFrmActuator.cpp TFrmActuator.h
    TFrmActuatorDialogs.cpp
    TFrmActuatorInput.cpp
    TFrmActuatorLayout.cpp
    TFrmActuatorPrint.cpp
    TFrmActuatorResult.cpp
    TFrmActuatorSearch.cpp
    TFrmCalculateRatio.cpp TFrmCalculateRatio.h
    TFrmElectricActuator.cpp TFrmElectricActuator.h
    TFrmStyleImg_Actuator.cpp TFrmStyleImg_Actuator.h
    TypeSelectionPages.cpp TypeSelectionPages.h
)
