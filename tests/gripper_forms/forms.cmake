list(APPEND TST_GRIPPER_FORMS_SOURCES
    gripper_forms/GripperFormFixture.cpp gripper_forms/GripperFormFixture.h
    gripper_forms/tst_TFrmGurippaSelect.cpp
    gripper_forms/tst_GripperFormHistory.cpp
    gripper_forms/tst_GripperUnitSchemes.cpp
)
