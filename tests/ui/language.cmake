list(APPEND TST_UI_SOURCES
    ui/tst_ApplyForm.cpp
)
# Kept out of the unity batches: its TestForm is another than the shared routines' test's.
set_source_files_properties(ui/tst_ApplyForm.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
