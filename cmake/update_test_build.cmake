# Writes the build settings of the end-to-end tests' older build: an old version and the public key
# of a throwaway key pair made here, in the build folder, the first time (never in the sources). The
# end-to-end tests sign their releases with the secret key beside it.
#   cmake -DMINISIGN=<minisign> -DKEY_DIR=<folder> -DVERSION=<version> -DOUTPUT=<file.cpp> -P update_test_build.cmake
if(NOT EXISTS "${KEY_DIR}/update-test.pub")
  file(MAKE_DIRECTORY "${KEY_DIR}")
  file(REMOVE "${KEY_DIR}/update-test.key")
  execute_process(
    COMMAND "${MINISIGN}" -G -W -p "${KEY_DIR}/update-test.pub" -s "${KEY_DIR}/update-test.key"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "minisign could not make the end-to-end update key: ${error}")
  endif()
endif()
file(STRINGS "${KEY_DIR}/update-test.pub" key_lines)
list(GET key_lines 1 DRAVOLIN_BUILD_PUBKEY)
set(DRAVOLIN_BUILD_VERSION "${VERSION}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/../src/build_settings.cpp.in" "${OUTPUT}" @ONLY)
