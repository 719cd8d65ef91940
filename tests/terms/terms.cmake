# How the terms picture is cut into printed pages; the installer codes of the first start.
list(APPEND TST_CORE_SOURCES
    terms/tst_TermsPages.cpp
)
