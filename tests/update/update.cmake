# The online update's logic, against a local HTTP server; listed dates are read in a pinned
# time zone (the fixture sets it).
add_library(kova_updateserver STATIC common/UpdateTestServer.cpp common/UpdateTestServer.h)
target_include_directories(kova_updateserver PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/common)
target_link_libraries(kova_updateserver PUBLIC Qt6::Core Qt6::Network)

kova_add_test(tst_update CORE
    SOURCES
        update/UpdateFixture.cpp update/UpdateFixture.h
        update/tst_BlockPlan.cpp
        update/tst_ExecutableSwap.cpp
        update/tst_LocalFiles.cpp
        update/tst_UpdateRun.cpp
        update/tst_UrlSettings.cpp
        update/tst_VersionFile.cpp
    LIBS update kova_updateserver)

kova_add_test(tst_update_forms GUI
    SOURCES
        ui/ScreenGrab.cpp ui/ScreenGrab.h
        ui/ProgramFixture.cpp ui/ProgramFixture.h
        update/FormsEnvironment.h
        update/UpdateFixture.cpp update/UpdateFixture.h
        update/tst_TFrmSetProxy.cpp
        update/tst_TFrmUpdate.cpp
    LIBS update_forms kova_updateserver)
