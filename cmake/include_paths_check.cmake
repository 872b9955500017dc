# Every #include of a game source names its header from an include root:
# "duel/game_controller.h", a header of its own folder by its bare name, or a
# system header. A path that climbs ("../levelplay/x.h", which the compiler
# finds beside the including file, or "duel/../levelplay/x.h", which climbs out
# of the include root's link), an absolute path and a computed include could
# all reach a header the floors keep out, so they are refused. Run by the
# build before each library compiles, and by the IncludeFloors test:
#   cmake -DFOLDER=dir [-DSTAMP=file] -P include_paths_check.cmake
# FOLDER is scanned with its subfolders; STAMP is touched when nothing is refused.

cmake_minimum_required(VERSION 3.22)

file(GLOB_RECURSE files LIST_DIRECTORIES false ${FOLDER}/*.h ${FOLDER}/*.cpp)
list(SORT files)
set(refused "")
foreach(f IN LISTS files)
  # One list item a line, with the characters a CMake list treats as its own
  # (; [ ]) swapped out first so that every line stays one item.
  file(READ ${f} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<" text "${text}")
  string(REPLACE "]" ">" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*(include|include_next|import)([ \t\"<].*)?$")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_2}" written)
    set(why "")
    set(path "")
    if(written MATCHES "^\"([^\"]*)\"")
      set(path "${CMAKE_MATCH_1}")
    elseif(written MATCHES "^<([^>]*)>")
      set(path "${CMAKE_MATCH_1}")
    endif()
    if(NOT path STREQUAL "")
      if(path MATCHES "^/")
        set(why "an absolute path")
      elseif(path MATCHES "\\\\")
        set(why "a backslash in the path")
      elseif(path MATCHES "(^|/)\\.\\.(/|$)")
        set(why "a path that climbs with ..")
      endif()
    else()
      set(why "a computed include")
    endif()
    if(why)
      string(APPEND refused "  ${f}:${n}: ${line}\n    ${why}: name the header from its folder (\"folder/header.h\")\n")
    endif()
  endforeach()
endforeach()
if(refused)
  message(FATAL_ERROR "includes that go around the include roots:\n${refused}")
endif()
if(STAMP)
  file(WRITE ${STAMP} "")
endif()
