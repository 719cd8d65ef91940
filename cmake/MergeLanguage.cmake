# Builds one language file from its fragments:
#   font.xml          the font element (first child of the forms section)
#   forms/*.xml       one element per form
#   messages/*.xml    message elements
#   groups/*.xml      group elements
# Fragments are concatenated in file-name order. The file must start with the XML declaration:
# the language reader finds the root as the second top-level node.
cmake_minimum_required(VERSION 3.25)
function(kova_cat_dir dir outvar)
    file(GLOB files ${dir}/*.xml)
    list(SORT files)
    set(text "")
    foreach(f IN LISTS files)
        file(READ ${f} content)
        string(APPEND text "${content}")
    endforeach()
    set(${outvar} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE_DIR}/font.xml font)
kova_cat_dir(${SOURCE_DIR}/forms forms)
kova_cat_dir(${SOURCE_DIR}/messages messages)
kova_cat_dir(${SOURCE_DIR}/groups groups)
set(out "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language>\n<Forms>\n${font}${forms}</Forms>\n")
string(APPEND out "<Messages>\n${messages}</Messages>\n<Groups>\n${groups}</Groups>\n</Language>\n")
file(WRITE ${OUTPUT}.tmp "${out}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
