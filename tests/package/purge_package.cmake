# After the package tests: if one of them installed the package (MARK is there) and did
# not get to remove it, purges it, so that the machine is left as the tests found it.
if(NOT EXISTS "${MARK}")
  return()
endif()
execute_process(COMMAND dpkg-query -W "-f=\${Status}" goldfinch OUTPUT_VARIABLE status ERROR_QUIET)
if(status MATCHES " installed$")
  execute_process(COMMAND dpkg --purge goldfinch RESULT_VARIABLE purged)
  if(NOT purged EQUAL 0)
    message(FATAL_ERROR "the package the tests installed could not be purged")
  endif()
endif()
file(REMOVE "${MARK}")
