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
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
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
