list(APPEND UI_SOURCES
    forms/FormTexts.cpp forms/FormTexts.h
    forms/LazyForm.h
    forms/PictureDecode.cpp forms/PictureDecode.h
    forms/PictureFiles.cpp forms/PictureFiles.h
    forms/SavePathCheck.cpp forms/SavePathCheck.h
    forms/StyleImageChoice.cpp forms/StyleImageChoice.h
    forms/TFrmDebugInfo.cpp forms/TFrmDebugInfo.h
    forms/TFrmGurippaChange.cpp forms/TFrmGurippaChange.h
    forms/TFrmInfo.cpp forms/TFrmInfo.h
    forms/TFrmSplash.cpp forms/TFrmSplash.h
    forms/TFrmStyleImg.cpp forms/TFrmStyleImg.h
    forms/TFrmWaitForm.cpp forms/TFrmWaitForm.h
    forms/TfrmSetSavePath.cpp forms/TfrmSetSavePath.h
)
