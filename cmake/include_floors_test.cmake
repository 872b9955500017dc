# The floors hold: a probe file that includes one header is compiled (syntax
# only) with the include flags of one library, as the build gives them, and
# must fail when the header lies above that library and build when it lies
# below, so that the probe is shown to work. Run by ctest (IncludeFloors):
#   cmake -DCXX=compiler -DFLAGS=dir -DWORK=dir -DSTRIKE_FLAGS_ROOT=dir -P include_floors_test.cmake
# FLAGS holds sd_<library>.txt, the library's include folders one a line.

# library | header the probe includes | expected
set(cases
  "engine|engine/math.h|builds"
  "engine|duel/game_controller.h|fails"
  "engine|bridge/game_manager.h|fails"
  "platform|platform/services.h|builds"
  "platform|levelplay/velk_game_controller.h|fails"
  "platform|persistence/save_data.h|fails"
  "bridge|levelplay/velk_game_controller.h|fails"
  "frontend|bridge/level_records.h|builds"
  "frontend|scenes/scene_builders.h|fails"
  "frontend|levelplay/game_tutorial.h|fails"
  "economy|scenes/scenes.h|fails"
  "duel|persistence/save_coins.h|builds"
  "duel|levelplay/game_tutorial.h|fails"
  "duel|levelplay/level_content.h|fails"
  # outside the one file the build lets see it
  "duel|levelplay/velk_game_controller.h|fails"
  # the declared exception: src/duel/strike_request.cpp's own flags
  "duel+strike|levelplay/velk_game_controller.h|builds"
  "levelplay|duel/strike_request.h|builds"
  "levelplay|scenes/scenes.h|fails"
  "backend|duel/game_controller.h|fails"
  "backend|bridge/level_records.h|fails"
  "backend|engine/math.h|builds")

file(MAKE_DIRECTORY ${WORK})
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 library)
  list(GET parts 1 header)
  list(GET parts 2 expected)
  set(extra)
  if(library MATCHES "^(.*)\\+strike$")
    set(library ${CMAKE_MATCH_1})
    set(extra -I${STRIKE_FLAGS_ROOT})
  endif()
  file(STRINGS ${FLAGS}/sd_${library}.txt dirs)
  set(includes ${extra})
  foreach(d IN LISTS dirs)
    list(APPEND includes -I${d})
  endforeach()
  string(MAKE_C_IDENTIFIER "${library}_${header}" name)
  set(probe ${WORK}/${name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${includes} ${probe}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    set(got builds)
  elseif(out MATCHES "${header}" AND out MATCHES "(No such file or directory|file not found)")
    set(got fails)
  else()
    set(got "fails for another reason:\n${out}")
  endif()
  if(got STREQUAL expected)
    message(STATUS "ok   ${case}")
  else()
    message(STATUS "FAIL ${case}: ${got}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} include probe(s) did not go as the floors say")
endif()
