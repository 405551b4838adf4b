# Read by cpack before it makes the package: the date of every file in it, and of the
# package's own members, is SOURCE_DATE_EPOCH; unset, it is made the date of the last
# commit, else (outside a git checkout) the date of the changelog's newest entry, so that
# the same sources make the same package byte for byte.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  return()
endif()
execute_process(COMMAND git -C "${CPACK_GOLDFINCH_SOURCE_DIR}" log -1 --format=%ct
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
  execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_GOLDFINCH_SOURCE_DIR}/packaging/changelog" -STimestamp
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no date for the package: SOURCE_DATE_EPOCH is not set, and neither the last commit "
                        "nor the changelog gives one")
  endif()
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
