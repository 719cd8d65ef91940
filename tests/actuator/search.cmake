list(APPEND TST_ACTUATOR_SOURCES
    actuator/ActuatorFixture.cpp actuator/ActuatorFixture.h
    actuator/tst_ActuatorSearch.cpp
    actuator/tst_Curves26to29.cpp
    actuator/tst_JudgeChains26_29.cpp
    actuator/tst_ModelCheck.cpp
    actuator/tst_CalculationAgreesWithSearch.cpp
    actuator/tst_JudgeChain13.cpp
    actuator/tst_JudgeChain14.cpp
    actuator/tst_JudgeChain15.cpp
    actuator/tst_JudgeChain1_4.cpp
    actuator/tst_JudgeChain20_22.cpp
    actuator/tst_JudgeChain5_6.cpp
    actuator/tst_JudgeChain11_12.cpp
    actuator/tst_JudgeChain7_23_25.cpp
    actuator/tst_JudgeChain16_17.cpp
    actuator/tst_JudgeChain18_19.cpp
    actuator/tst_JudgeChain2_10_24.cpp
    actuator/tst_JudgeChain3_8_9.cpp
    actuator/tst_RodGuideJudges.cpp
    actuator/tst_SharedJudges.cpp
)

# Kept out of the unity batches: each judge chain test names its helpers alike (judgeSequence,
# applyInputs, inputFor, ...), and these files are large enough to gain little from a batch.
set_source_files_properties(
    actuator/tst_JudgeChain1_4.cpp actuator/tst_JudgeChain2_10_24.cpp
    actuator/tst_JudgeChain3_8_9.cpp actuator/tst_JudgeChain5_6.cpp
    actuator/tst_JudgeChain7_23_25.cpp actuator/tst_JudgeChain11_12.cpp
    actuator/tst_JudgeChain13.cpp actuator/tst_JudgeChain14.cpp
    actuator/tst_JudgeChain16_17.cpp actuator/tst_JudgeChain18_19.cpp
    actuator/tst_JudgeChain20_22.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The record of every chain's verdicts and traces over the product catalogue, compared with the
# stored one; kept out of the unity batches for its own helper names.
list(APPEND TST_ACTUATOR_SOURCES actuator/tst_JudgeRecord.cpp)
set_source_files_properties(actuator/tst_JudgeRecord.cpp PROPERTIES
    SKIP_UNITY_BUILD_INCLUSION ON
    COMPILE_DEFINITIONS KOVA_JUDGE_RECORD="${CMAKE_CURRENT_SOURCE_DIR}/actuator/JudgeRecord.qz")
