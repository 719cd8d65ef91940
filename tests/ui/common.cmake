list(APPEND TST_UI_SOURCES
    ui/tst_CommonGui.cpp
    ui/tst_EditableCombo.cpp
    ui/tst_GuiMessageService.cpp
    ui/tst_KeptScrollBar.cpp
    ui/tst_LabelPictureKeeper.cpp
    ui/tst_OnDemandPicture.cpp
    ui/tst_RingFrame.cpp
    ui/tst_RoundedCard.cpp
    ui/tst_StringGrid.cpp
    ui/tst_StringGridDelegate.cpp
    ui/tst_WrappingLabel.cpp
)
