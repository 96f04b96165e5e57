# nlohmann-json for a cross build: the header-only library from the include
# folder that holds nothing else (ZELVO_HEADER_ONLY_INCLUDE), never the build
# machine's whole /usr/include.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                                "${ZELVO_HEADER_ONLY_INCLUDE}")
endif()
set(nlohmann_json_FOUND TRUE)
