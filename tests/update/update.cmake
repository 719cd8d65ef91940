# The online update: its logic against a local HTTP server, and its two forms; listed dates are
# read in a pinned time zone (the fixture sets it).
add_library(kova_updateserver STATIC common/UpdateTestServer.cpp common/UpdateTestServer.h)
target_include_directories(kova_updateserver PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/common)
target_link_libraries(kova_updateserver PUBLIC Qt6::Core Qt6::Network)

kova_add_test(tst_update GUI
    SOURCES
        update/UpdateFixture.cpp update/UpdateFixture.h
        update/tst_BlockPlan.cpp
        update/tst_ExecutableSwap.cpp
        update/tst_Transport.cpp
        update/tst_LocalFiles.cpp
        update/tst_UpdateRun.cpp
        update/tst_UrlSettings.cpp
        update/tst_VersionFile.cpp
        update/FormsEnvironment.h
        update/tst_TFrmSetProxy.cpp
        update/tst_TFrmUpdate.cpp
    LIBS update_forms update_network kova_updateserver)
# The network module as the program loads it, from the folder it is built in.
add_dependencies(tst_update kova_network)
target_compile_definitions(tst_update PRIVATE
    KOVA_NETWORK_MODULE_DIR="$<TARGET_FILE_DIR:kova_network>")
