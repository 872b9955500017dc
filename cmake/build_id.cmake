# Writes OUT with the id of this build: the commit, a digest of uncommitted
# changes when there are any, the build type and the compiler. Run at every
# build; the file is only rewritten when the id changes.
execute_process(COMMAND git -C "${SRC}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unversioned")
else()
  execute_process(COMMAND git -C "${SRC}" diff HEAD -- src content CMakeLists.txt
                  OUTPUT_VARIABLE changes ERROR_QUIET)
  execute_process(COMMAND git -C "${SRC}" ls-files --others --exclude-standard -- src content
                  OUTPUT_VARIABLE added ERROR_QUIET)
  string(APPEND changes "${added}")
  if(NOT changes STREQUAL "")
    string(SHA256 digest "${changes}")
    string(SUBSTRING "${digest}" 0 8 digest)
    set(commit "${commit}+${digest}")
  endif()
endif()
set(text "#define SLAPDUEL_BUILD_ID \"${commit} ${TYPE} ${COMPILER}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
