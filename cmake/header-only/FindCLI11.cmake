# CLI11 for a cross build: the header-only library from the include folder
# that holds nothing else (ZELVO_HEADER_ONLY_INCLUDE), never the build
# machine's whole /usr/include.
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                "${ZELVO_HEADER_ONLY_INCLUDE}")
endif()
set(CLI11_FOUND TRUE)
