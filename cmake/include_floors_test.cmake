# The floors hold, and nothing gets around them. Run by ctest (IncludeFloors):
#   cmake -DCXX=compiler -DFLAGS=dir -DWORK=dir -DSOURCE=dir -DBUILD=dir
#         -DPATHS_CHECK=file -P include_floors_test.cmake
# FLAGS holds sd_<library>.txt, the library's include folders one a line, as
# the build gives them; BUILD holds compile_commands.json.
#  1. Through the include roots: a probe that includes one header of a folder
#     is preprocessed with one library's include flags (every include it leads
#     to is resolved, which is all the floors decide), for every library and
#     every folder; it builds when the folder is the library's own or one below
#     it, and fails, not finding the header, otherwise.
#  2. Around the include roots by the build: no source of src/ is compiled
#     with an include folder in the source tree, or with the root of a folder
#     above its own.
#  3. Around the include roots by the path: the check the build runs before
#     each library compiles refuses an include of each kind that could climb
#     out of the roots, and passes the game's own sources.

cmake_minimum_required(VERSION 3.22)

# library | the folders its files may include from: its own and those below it
set(floors
  "engine|engine"
  "platform|platform engine"
  "persistence|persistence engine"
  "bridge|bridge persistence engine"
  "ads|ads bridge persistence platform engine"
  "services|services platform engine"
  "economy|economy bridge persistence platform engine"
  "frontend|frontend ads bridge persistence platform engine"
  "duel|duel ads bridge persistence platform engine"
  "levelplay|levelplay duel ads bridge persistence platform engine"
  "scenes|scenes levelplay duel frontend economy services ads bridge persistence platform engine"
  "backend|backend engine"
  "app|app backend scenes levelplay duel frontend economy services ads bridge persistence platform engine")

# Probes beside the matrix, for the includes the floors were once bent for:
# library | header | expected
set(named_probes
  "duel|levelplay/velk_game_controller.h|fails"
  "levelplay|duel/strike_flags.h|builds")

set(failures 0)
macro(verdict ok what)
  if(${ok})
    message(STATUS "ok   ${what}")
  else()
    message(STATUS "FAIL ${what}")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

set(libraries "")
foreach(row IN LISTS floors)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 library)
  list(GET parts 1 below)
  string(REPLACE " " ";" below "${below}")
  set(floor_${library} ${below})
  list(APPEND libraries ${library})
endforeach()

# Every library of the build has its row, and every row its library.
file(GLOB built RELATIVE ${FLAGS} ${FLAGS}/sd_*.txt)
list(TRANSFORM built REPLACE "^sd_(.*)\\.txt$" "\\1")
foreach(library IN LISTS built)
  if(NOT library IN_LIST libraries)
    verdict(FALSE "library ${library} has no row in the floors of cmake/include_floors_test.cmake")
  endif()
endforeach()
foreach(library IN LISTS libraries)
  if(NOT library IN_LIST built)
    verdict(FALSE "library ${library} of the floors is not built")
  endif()
endforeach()

# ---- 1. through the include roots
file(MAKE_DIRECTORY ${WORK})
# Preprocesses a probe that includes `header` with the flags of `library`; sets
# `got` to builds, fails (the header not found) or what else went wrong.
function(probe library header)
  file(STRINGS ${FLAGS}/sd_${library}.txt dirs)
  set(includes "")
  foreach(d IN LISTS dirs)
    list(APPEND includes -I${d})
  endforeach()
  string(MAKE_C_IDENTIFIER "${library}_${header}" name)
  set(file ${WORK}/${name}.cpp)
  file(WRITE ${file} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -E -o /dev/null ${includes} ${file}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    set(got builds PARENT_SCOPE)
  elseif(out MATCHES "${name}\\.cpp:1:[0-9]+: fatal error: '?${header}'?:? (No such file or directory|file not found)")
    set(got fails PARENT_SCOPE)
  else()
    set(got "fails for another reason:\n${out}" PARENT_SCOPE)
  endif()
endfunction()

# One header of each folder: the first by name.
foreach(folder IN LISTS libraries)
  file(GLOB_RECURSE headers RELATIVE ${SOURCE}/src ${SOURCE}/src/${folder}/*.h)
  list(SORT headers)
  if(NOT headers)
    verdict(FALSE "src/${folder} has no header to probe")
    continue()
  endif()
  list(GET headers 0 header_${folder})
endforeach()

foreach(library IN LISTS libraries)
  foreach(folder IN LISTS libraries)
    if(NOT DEFINED header_${folder})
      continue()
    endif()
    if(folder IN_LIST floor_${library})
      set(expected builds)
    else()
      set(expected fails)
    endif()
    probe(${library} ${header_${folder}})
    string(COMPARE EQUAL "${got}" "${expected}" ok)
    verdict(ok "${library} includes ${header_${folder}}: ${got}")
  endforeach()
endforeach()
foreach(case IN LISTS named_probes)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 library)
  list(GET parts 1 header)
  list(GET parts 2 expected)
  probe(${library} ${header})
  string(COMPARE EQUAL "${got}" "${expected}" ok)
  verdict(ok "${library} includes ${header}: ${got}")
endforeach()

# ---- 2. around the include roots by the build
set(src_root ${SOURCE}/src)
set(roots ${BUILD}/include-roots)
file(READ ${BUILD}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(sources 0)
foreach(i RANGE ${last})
  string(JSON src GET "${commands}" ${i} file)
  file(TO_CMAKE_PATH "${src}" src)
  cmake_path(IS_PREFIX src_root "${src}" NORMALIZE in_src)
  if(NOT in_src)
    continue()
  endif()
  file(RELATIVE_PATH rel ${src_root} ${src})
  string(REGEX MATCH "^[^/]+" library "${rel}")
  math(EXPR sources "${sources} + 1")
  string(JSON command GET "${commands}" ${i} command)
  separate_arguments(args UNIX_COMMAND "${command}")
  set(dirs "")
  set(take "")
  foreach(a IN LISTS args)
    if(take)
      list(APPEND dirs "${take}:${a}")
      set(take "")
    elseif(a MATCHES "^-(I|isystem|iquote|idirafter|include|imacros)$")
      set(take ${CMAKE_MATCH_1})
    elseif(a MATCHES "^-(I|isystem|iquote|idirafter)(.+)$")
      list(APPEND dirs "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
    endif()
  endforeach()
  foreach(entry IN LISTS dirs)
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${entry}")
    set(kind ${CMAKE_MATCH_1})
    get_filename_component(dir "${CMAKE_MATCH_2}" ABSOLUTE BASE_DIR ${BUILD})
    set(why "")
    cmake_path(IS_PREFIX roots "${dir}" NORMALIZE in_roots)
    cmake_path(IS_PREFIX BUILD "${dir}" NORMALIZE in_build)
    cmake_path(IS_PREFIX SOURCE "${dir}" NORMALIZE in_source)
    if(in_roots)
      file(RELATIVE_PATH root ${roots} ${dir})
      if(root STREQUAL "" OR root MATCHES "/")
        set(why "a folder of the include roots that is no root")
      elseif(NOT root IN_LIST floor_${library})
        set(why "the include root of ${root}, above ${library}")
      elseif(NOT kind STREQUAL "I")
        set(why "an include root given with -${kind}")
      endif()
    elseif(dir STREQUAL "${BUILD}/generated")
      # the build's identity, made by the build
    elseif(in_build)
      set(why "a path in the build tree")
    elseif(in_source)
      set(why "a path in the source tree")
    endif()
    if(why)
      file(RELATIVE_PATH shown ${SOURCE} ${src})
      verdict(FALSE "${shown} is compiled with -${kind} ${dir}: ${why}")
    endif()
  endforeach()
endforeach()
if(sources EQUAL 0)
  verdict(FALSE "no source of src/ in ${BUILD}/compile_commands.json")
else()
  verdict(TRUE "the ${sources} sources of src/ see only the roots of their own floors")
endif()

# ---- 3. around the include roots by the path
# kind | the include line of a duel source
set(paths
  "beside the file|#include \"../levelplay/velk_game_controller.h\""
  "out of the root's link|#include \"duel/../levelplay/velk_game_controller.h\""
  "out of the root by the system path|#include <duel/../../levelplay/velk_game_controller.h>"
  "climbing in a subfolder|  #  include \"gameplay/../../scenes/content/level_content.h\""
  "absolute|#include \"${SOURCE}/src/levelplay/velk_game_controller.h\""
  "computed|#include LEVEL_HEADER"
  "a backslash|#include \"..\\\\levelplay\\\\velk_game_controller.h\"")
function(check_paths folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${PATHS_CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(status ${status} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()
foreach(case IN LISTS paths)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} kind)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 line)
  string(MAKE_C_IDENTIFIER "${kind}" name)
  set(folder ${WORK}/paths/${name}/duel)
  file(REMOVE_RECURSE ${WORK}/paths/${name})
  # The offending include on the third line, after a clean one and a blank.
  file(WRITE ${folder}/strike.cpp "#include \"duel/game_controller.h\"\n\n${line}\n")
  check_paths(${WORK}/paths/${name})
  if(NOT status EQUAL 0 AND out MATCHES "strike\\.cpp:3:")
    verdict(TRUE "refused: ${kind}")
  else()
    verdict(FALSE "not refused: ${kind} (${line}):\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK}/paths/clean)
file(WRITE ${WORK}/paths/clean/duel/strike.cpp
     "#include \"duel/game_controller.h\"\n#include \"strike_flags.h\"\n#include <vector>\n"
     "// #include \"../levelplay/velk_game_controller.h\" in a comment\n"
     "const char* kPath = \"../a.h\";  // [ ; ]\n")
check_paths(${WORK}/paths/clean)
string(COMPARE EQUAL "${status}" "0" ok)
verdict(ok "passed: includes from the roots, the own folder and the system")
check_paths(${SOURCE}/src)
string(COMPARE EQUAL "${status}" "0" ok)
verdict(ok "passed: the game's own sources${out}")

if(failures)
  message(FATAL_ERROR "${failures} floor check(s) did not go as the floors say")
endif()
