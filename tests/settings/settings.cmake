# The settings dialog's rules and statements, without a window.
kova_add_test(tst_settings CORE
    SOURCES
        settings/tst_SettingsData.cpp
        settings/tst_SettingsRules.cpp
    LIBS settings)
