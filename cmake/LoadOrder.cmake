# kova_runtime_libraries_first(target): names Qt Core, Gui and Widgets and the C++ runtime
# first among the libraries the program needs. At start the dynamic loader resolves each
# symbol of every library by asking the loaded libraries in that order, and most of them live
# in these four; the link order otherwise puts Charts, PrintSupport, Xml, Sql and Network in
# front, so every look-up asked those first. Measured with bench_startup: about 4 million
# fewer instructions (of 146 million) to the main window shown.
function(kova_runtime_libraries_first target)
    target_link_options(${target} BEFORE PRIVATE
        "LINKER:--push-state,--no-as-needed"
        "$<TARGET_LINKER_FILE:Qt6::Core>"
        "$<TARGET_LINKER_FILE:Qt6::Gui>"
        "$<TARGET_LINKER_FILE:Qt6::Widgets>"
        "-lstdc++"
        "LINKER:--pop-state")
endfunction()
