# Fails when a header outside the short list below includes nlohmann-json or
# one of the listed headers. The listed ones are the reflection builder, the
# field codecs and the JSON readers; only .cpp files (a component's
# registration, the loaders) and the listed headers themselves include them.
# Since no other header may include a listed one, no other header pulls JSON
# in transitively either, so a component header stays cheap to include.
#
# Run as a script: cmake -DSOURCE_DIR=<repo> -P CheckHeavyHeaders.cmake
# ctest runs it (heavy_headers.sources).

cmake_minimum_required(VERSION 3.25)
set(heavy_headers
  engine/core/type_builder.h
  engine/core/fields.h
  engine/core/type_info.h
  engine/animation/json_node.h
  services/save/save_records_json.h)

set(violations "")
file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/services/*.h" "${SOURCE_DIR}/gameplay/*.h"
  "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/app/*.h")
foreach(rel IN LISTS headers)
  if(rel IN_LIST heavy_headers)
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
    if(target MATCHES "^nlohmann/" OR target IN_LIST heavy_headers)
      list(APPEND violations "${rel}: includes ${target}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Heavy includes in light headers (include them from the .cpp):\n  ${text}")
endif()
