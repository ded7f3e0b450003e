# Fails when a source file includes a layer above its own, a folder of its own
# layer above its own folder, or when code above the engine includes SDL, Box2D
# or fontconfig (or an engine header that wraps them). The layers run one way:
# app -> ui -> gameplay -> services -> engine.
#
# Run as a script: cmake -DSOURCE_DIR=<repo> [-DSTAMP=<file>] -P CheckLayers.cmake
# The build runs it before compiling (target layer_check) and ctest runs it too.

cmake_minimum_required(VERSION 3.25)
set(layers engine services gameplay ui app)

# The folders of services/, gameplay/ and ui/, bottom first: a file may
# include its own folder and the folders listed before it. A file directly in
# a layer's root counts as above every folder. A folder missing from its
# list is itself an error, so a new folder gets its place here.
set(services_folders common platform save input audio texts models scenes screen)
set(gameplay_folders core camera scenery player projectiles platforms hazards cutscenes enemies bosses encounters level)
set(ui_folders hud dialogs map cutscenes menu)

# The folder of a path below a layer ("gameplay/level/x.h" -> "level"); empty
# for a file directly in the layer's root.
function(folder_of path out)
  set(result "")
  if(path MATCHES "^[a-z]+/([^/]+)/")
    set(result "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Where a folder stands in its layer's order: -1 for a folder not listed, the
# count of folders for the layer's root (above them all).
function(folder_rank layer folder out)
  list(LENGTH ${layer}_folders count)
  if(folder STREQUAL "")
    set(${out} ${count} PARENT_SCOPE)
  else()
    list(FIND ${layer}_folders "${folder}" index)
    set(${out} ${index} PARENT_SCOPE)
  endif()
endfunction()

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
    set(ordered FALSE)
    if(DEFINED ${layer}_folders)
      set(ordered TRUE)
      folder_of("${rel}" folder)
      folder_rank(${layer} "${folder}" rank)
      if(rank EQUAL -1)
        list(APPEND violations "${rel}: the folder ${layer}/${folder} has no place in the folder order of ${layer}")
      endif()
    endif()
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      if(target MATCHES "^(engine|services|gameplay|ui|app)/")
        string(REGEX REPLACE "/.*$" "" target_layer "${target}")
        if(NOT target_layer IN_LIST allowed)
          list(APPEND violations "${rel}: includes ${target} from the higher layer ${target_layer}")
        elseif(ordered AND target_layer STREQUAL layer AND NOT rank EQUAL -1)
          folder_of("${target}" target_folder)
          folder_rank(${layer} "${target_folder}" target_rank)
          if(NOT target_folder STREQUAL folder AND (target_rank EQUAL -1 OR target_rank GREATER rank))
            list(APPEND violations "${rel}: includes ${target} from the higher folder ${layer}/${target_folder}")
          endif()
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
