# What every program that goes on the disc gets: a stripped image and the
# run-from-swap mark.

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

# disc_program(<target>)
function(disc_program target)
  target_link_options(${target} PRIVATE -s)

  # After the link, which strips with -s: the checksum must cover the final bytes.
  add_dependencies(${target} mark_run_from_swap)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${MARK_RUN_FROM_SWAP})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${MARK_RUN_FROM_SWAP} $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
