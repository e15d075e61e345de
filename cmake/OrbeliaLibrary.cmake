# One static library per folder under src/, made of every source in that folder tree.
function(orbelia_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  orbelia_opciones(${name})
endfunction()

function(orbelia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12 reports moves of std::variant holding Qt containers as maybe-uninitialized (a known
  # false positive at -O2).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    # In a batch every source is an included file, which GCC takes for a header where a class may
    # not use a type of the file's anonymous namespace.
    target_compile_options(${target} PRIVATE $<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:-Wno-subobject-linkage>)
  endif()
endfunction()

# The warnings, and the precompiled headers that the target named by ORBELIA_PCH makes for its
# source tree (the product and the tests compile with different flags, so each has its own).
function(orbelia_opciones target)
  orbelia_warnings(${target})
  if(ORBELIA_PCH AND NOT target STREQUAL ORBELIA_PCH)
    target_precompile_headers(${target} REUSE_FROM ${ORBELIA_PCH})
  endif()
endfunction()
