# cat_game_library(name DEPS ... [PRIVATE_DEPS ...]): a static library of every
# .cpp below the calling folder. DEPS are the layers (and header libraries) its
# headers expose; PRIVATE_DEPS are used by its sources alone, so the layers
# above never see their headers. Component types register themselves from static
# initialisers, so the executables link these libraries as whole archives.
# A subsystem that has no sources yet becomes an interface library.
set_property(GLOBAL PROPERTY CAT_GAME_LIBRARIES "")

function(cat_game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    add_dependencies(${name} layer_check)
    set_property(GLOBAL APPEND PROPERTY CAT_GAME_LIBRARIES ${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Links every non-empty game library (engine included) as whole archives.
function(cat_link_game target)
  get_property(libs GLOBAL PROPERTY CAT_GAME_LIBRARIES)
  set(archives "")
  foreach(lib IN LISTS libs)
    list(APPEND archives "$<TARGET_FILE:${lib}>")
    add_dependencies(${target} ${lib})
  endforeach()
  # The archives go in whole first; the normal link items after them bring the
  # include paths and the system libraries.
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  target_link_libraries(${target} PRIVATE engine services gameplay ui)
endfunction()
