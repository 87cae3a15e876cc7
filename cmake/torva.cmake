# torva_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
function(torva_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    # A folder still being written: header-only for now, so the tree still configures.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} ${TORVA_LIBRARY_TYPE} ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# torva_split_library(DIR MODEL name MODEL_SOURCES file ... [MODEL_DEPS dep ...]
#                     BACKEND name [BACKEND_DEPS dep ...])
# Two static libraries from one folder. The model holds the sources listed (paths
# relative to DIR): the components and data game code and scenes use, with no device
# behind them. The backend holds every other .cpp below DIR, so a file added to the
# folder lands there without editing this call; it links the model.
function(torva_split_library dir)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODEL;BACKEND" "MODEL_SOURCES;MODEL_DEPS;BACKEND_DEPS")
  if(NOT arg_MODEL OR NOT arg_BACKEND OR NOT arg_MODEL_SOURCES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "torva_split_library(${dir}): needs MODEL, MODEL_SOURCES and BACKEND "
                        "(unexpected: ${arg_UNPARSED_ARGUMENTS})")
  endif()
  set(model_srcs "")
  foreach(src ${arg_MODEL_SOURCES})
    if(NOT EXISTS ${dir}/${src})
      message(FATAL_ERROR "torva_split_library: ${arg_MODEL} lists ${dir}/${src}, which does not exist")
    endif()
    list(APPEND model_srcs ${dir}/${src})
  endforeach()
  file(GLOB_RECURSE backend_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM backend_srcs ${model_srcs})

  add_library(${arg_MODEL} ${TORVA_LIBRARY_TYPE} ${model_srcs})
  target_include_directories(${arg_MODEL} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${arg_MODEL} PUBLIC ${arg_MODEL_DEPS})

  add_library(${arg_BACKEND} ${TORVA_LIBRARY_TYPE} ${backend_srcs})
  target_include_directories(${arg_BACKEND} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${arg_BACKEND} PUBLIC ${arg_MODEL} ${arg_BACKEND_DEPS})
  torva_mark_backend(${arg_BACKEND})
endfunction()

# torva_mark_backend(TARGET): a library that talks to a device (GL, SDL, OpenAL);
# torva_check_no_backend refuses it below game and content libraries.
function(torva_mark_backend target)
  set_property(TARGET ${target} PROPERTY TORVA_BACKEND ON)
endfunction()

# The first backend library `target` links, directly or through others, as a chain
# "a -> b -> backend" in `out`; empty when it links none.
function(_torva_backend_chain target out)
  set(${out} "" PARENT_SCOPE)
  get_property(visited GLOBAL PROPERTY _TORVA_VISITED)
  if(target IN_LIST visited)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _TORVA_VISITED ${target})
  get_target_property(backend ${target} TORVA_BACKEND)
  if(backend)
    set(${out} ${target} PARENT_SCOPE)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${target} LINK_LIBRARIES)
    list(APPEND deps ${own})
  endif()
  foreach(dep ${deps})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
    if(TARGET ${dep})
      _torva_backend_chain(${dep} chain)
      if(chain)
        set(${out} "${target} -> ${chain}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# torva_check_no_backend(TARGET ...): stops the configure when one of the targets links
# a device backend, naming the chain that brings it in. Game code and scene data run
# headless in tests and tools; only the program picks the devices.
function(torva_check_no_backend)
  foreach(target ${ARGN})
    set_property(GLOBAL PROPERTY _TORVA_VISITED "")
    _torva_backend_chain(${target} chain)
    if(chain)
      message(FATAL_ERROR "${target} must not link a device backend: ${chain}")
    endif()
  endforeach()
endfunction()

# torva_test(NAME [DEPS ...]): one GoogleTest executable of every .cpp in the calling folder.
function(torva_test name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} torva_testkit GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endfunction()

# Adds every sub-folder of the calling folder that has a CMakeLists.txt, so that
# each subsystem owns its own build file.
function(torva_add_subfolders)
  file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# torva_layer_library(LAYER NAME DIR [DEPS ...]): a library of a layer (game, content);
# the layer's umbrella target links every library registered this way.
function(torva_layer_library layer name dir)
  torva_library(${name} ${dir} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TORVA_${layer}_LIBS ${name})
endfunction()

# torva_layer_umbrella(LAYER TARGET [DEPS ...]): an interface target over the layer's libraries.
function(torva_layer_umbrella layer target)
  get_property(libs GLOBAL PROPERTY TORVA_${layer}_LIBS)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${libs} ${ARGN})
endfunction()
