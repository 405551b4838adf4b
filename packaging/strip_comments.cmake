# Run by CPack on its staging folder before it makes the package, after the programs are
# stripped: takes out the compiler's .comment and .note sections too, as Debian's own
# packages are stripped (dh_strip), so that no program carries what nobody reads.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_GOLDFINCH_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()
