# The settings dialog's rules and statements, without a window.
list(APPEND TST_CORE_SOURCES
    settings/tst_SettingsData.cpp
    settings/tst_SettingsRules.cpp
)
