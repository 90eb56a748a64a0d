# What every program that goes on the disc gets: a stripped image, an
# application manifest and the run-from-swap mark.

# The mark is set after linking by a tool that runs on the build machine:
# GNU ld has no switch for it, and a CMake script cannot write binary data.
find_program(HOST_C_COMPILER NAMES cc gcc clang REQUIRED)
set(MARK_RUN_FROM_SWAP ${CMAKE_BINARY_DIR}/tools/MarkRunFromSwap)
set(_mark_source ${CMAKE_SOURCE_DIR}/tools/MarkRunFromSwap.c)
add_custom_command(OUTPUT ${MARK_RUN_FROM_SWAP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tools
  COMMAND ${HOST_C_COMPILER} -std=c99 -O2 -Wall -Wextra -Werror -o ${MARK_RUN_FROM_SWAP} ${_mark_source}
  DEPENDS ${_mark_source}
  COMMENT "Building the host tool MarkRunFromSwap"
  VERBATIM)
add_custom_target(mark_run_from_swap DEPENDS ${MARK_RUN_FROM_SWAP})

# disc_program(<target> <asInvoker|requireAdministrator>)
# The target's own .rc names "<target>.manifest" as resource 1 of type 24;
# the manifest is made here from the template, with the given execution level.
function(disc_program target level)
  target_link_options(${target} PRIVATE -s)

  set(EXECUTION_LEVEL ${level})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.manifest.in ${manifest} @ONLY)
  target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${CMAKE_CURRENT_BINARY_DIR}>)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.rc$")
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${manifest})

  # After the link, which strips with -s: the checksum must cover the final bytes.
  add_dependencies(${target} mark_run_from_swap)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${MARK_RUN_FROM_SWAP})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${MARK_RUN_FROM_SWAP} $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
