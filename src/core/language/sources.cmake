list(APPEND CORE_SOURCES
    language/FormItemLookup.cpp language/FormItemLookup.h
    language/LanguageIndex.cpp language/LanguageIndex.h
    language/LanguageIndexCache.cpp language/LanguageIndexCache.h
    language/LanguageIndexData.cpp language/LanguageIndexRules.h
    language/LanguageIndexStream.cpp
    language/LanguageFileWriter.cpp language/LanguageFileWriter.h
    language/NestingDepth.cpp language/NestingDepth.h
    language/TXMLLan.cpp language/TXMLLan.h
)
