# Fails when a source file includes a layer above its own, or when code above
# the engine includes SDL, Box2D or fontconfig (or an engine header that
# wraps them). The layers run one way: app -> ui -> gameplay -> services -> engine.
#
# Run as a script: cmake -DSOURCE_DIR=<repo> [-DSTAMP=<file>] -P CheckLayers.cmake
# The build runs it before compiling (target layer_check) and ctest runs it too.

cmake_minimum_required(VERSION 3.25)
set(layers engine services gameplay ui app)

# The layers a file of `layer` may include: its own and those below it.
function(allowed_for layer out)
  list(FIND layers ${layer} index)
  math(EXPR count "${index} + 1")
  list(SUBLIST layers 0 ${count} result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer IN LISTS layers)
  allowed_for(${layer} allowed)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      if(target MATCHES "^(engine|services|gameplay|ui|app)/")
        string(REGEX REPLACE "/.*$" "" target_layer "${target}")
        if(NOT target_layer IN_LIST allowed)
          list(APPEND violations "${rel}: includes ${target} from the higher layer ${target_layer}")
        endif()
      endif()
      if(NOT layer STREQUAL "engine")
        if(target MATCHES "^(SDL|box2d/|fontconfig/)" OR target MATCHES "^engine/.*(/detail/|/sdl_)")
          list(APPEND violations "${rel}: includes ${target}, which only the engine may use")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
