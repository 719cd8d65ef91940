# Writes the record the program checks a module against before loading it: its size and its
# SHA-256 in hex on one line, in MODULE.sha256 beside it.
# cmake -DMODULE=<path> -P ModuleRecord.cmake
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" sha)
file(WRITE "${MODULE}.sha256" "${size} ${sha}\n")
