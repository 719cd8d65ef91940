list(APPEND UI_SOURCES
    language/DisplayText.h
    language/FormTextApplier.cpp language/FormTextApplier.h
    language/HintHook.cpp language/HintHook.h
    widgets/CaptionPanel.cpp widgets/CaptionPanel.h
    widgets/ComponentFrame.cpp widgets/ComponentFrame.h
    widgets/EditableCombo.cpp widgets/EditableCombo.h
    widgets/KeptScrollBar.cpp widgets/KeptScrollBar.h
    widgets/LabelPictureKeeper.cpp widgets/LabelPictureKeeper.h
    widgets/OnDemandPicture.cpp widgets/OnDemandPicture.h
    widgets/PictureBox.cpp widgets/PictureBox.h
    widgets/PictureButton.cpp widgets/PictureButton.h
    widgets/ReportLabel.cpp widgets/ReportLabel.h
    widgets/SelectionFrame.cpp widgets/SelectionFrame.h
    widgets/SpeedChartView.cpp widgets/SpeedChartView.h
    widgets/ResultWidgetKit.cpp widgets/ResultWidgetKit.h
    widgets/DevicePixels.cpp widgets/DevicePixels.h
    widgets/RingFrame.cpp widgets/RingFrame.h
    widgets/RingFramed.h
    widgets/RoundedCard.cpp widgets/RoundedCard.h
    widgets/StringGrid.cpp widgets/StringGrid.h
    widgets/StringGridDelegate.cpp widgets/StringGridDelegate.h
    widgets/WrappingLabel.cpp widgets/WrappingLabel.h
)
