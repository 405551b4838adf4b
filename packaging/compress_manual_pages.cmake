# Run by CPack on its staging folder before it makes the package: compresses every manual
# page at the highest level and without a time stamp, as Debian's packages carry them.
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*.[1-9]")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot compress the manual page ${page}")
  endif()
endforeach()
