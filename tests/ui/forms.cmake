list(APPEND TST_UI_SOURCES
    ui/tst_PictureDecode.cpp
    ui/tst_SavePathCheck.cpp
    ui/tst_StyleImageChoice.cpp
    ui/tst_TFrmDebugInfo.cpp
    ui/tst_TFrmInfo.cpp
    ui/tst_TFrmSplash.cpp
    ui/tst_TFrmStyleImg.cpp
    ui/tst_TFrmWaitForm.cpp
    ui/tst_TfrmSetSavePath.cpp
)
