list(APPEND TST_CORE_SOURCES
    core/tst_LanguageFiles.cpp
    core/tst_LanguageIndex.cpp
    core/tst_TXMLLan.cpp
    core/tst_ShippedFiles.cpp
)
