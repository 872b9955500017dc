# One static library per folder of src/ (sd_engine, sd_platform, sd_duel, ...),
# shared by the desktop build and the browser build. The sources of each are
# the folder itself, so adding a file never means editing this one; files of
# the other platform are left out by SLAPDUEL_SOURCE_EXCLUDE (regular
# expressions), which the including build sets.
#
# Each library's public include root is a folder of the build tree holding a
# single link, to the library's own source folder
# (include-roots/duel/duel -> src/duel). So "duel/game_controller.h" is found
# by the duel's own files and by whatever links sd_duel, and by nothing else:
# an include that reaches up, or across to a folder that is not linked, fails
# to build. The links below are therefore the whole layering of the game:
#   engine -> nothing; platform -> engine; each game folder -> engine,
#   platform and the game folders below it; scenes -> the game folders;
#   backend -> engine; app -> everything.
set(SLAPDUEL_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# Gives `target` the include root of src/`folder`.
function(slapduel_include_root target folder)
  set(root ${SLAPDUEL_INCLUDE_ROOTS}/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# slapduel_folder(FOLDER [LINKS LOWER...]): the library sd_FOLDER of src/FOLDER
# and the lower folders whose headers it (and whoever links it) may include.
function(slapduel_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(rx IN LISTS SLAPDUEL_SOURCE_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  if(NOT srcs)  # a folder that has no code yet still links
    set(srcs ${CMAKE_BINARY_DIR}/empty_sd_${folder}.cpp)
    file(WRITE ${srcs} "")
  endif()
  add_library(sd_${folder} STATIC ${srcs})
  slapduel_include_root(sd_${folder} ${folder})
  foreach(lower IN LISTS arg_LINKS)
    target_link_libraries(sd_${folder} PUBLIC sd_${lower})
  endforeach()
endfunction()

# The engine, the platform stand-ins, the game folders from the lowest up, and
# the scenes. (The backend and the app pick their sources by platform; each
# build makes them itself.)
macro(slapduel_game_libraries)
  slapduel_folder(engine)
  slapduel_folder(platform LINKS engine)
  slapduel_folder(persistence LINKS engine)
  # The play bridge, the scene names and the level records: what the menus,
  # the level and the adverts share.
  slapduel_folder(bridge LINKS engine persistence)
  slapduel_folder(ads LINKS engine platform bridge)
  slapduel_folder(services LINKS engine platform)
  slapduel_folder(economy LINKS engine platform persistence bridge)
  slapduel_folder(frontend LINKS engine platform persistence bridge ads)
  slapduel_folder(duel LINKS engine platform persistence bridge ads)
  slapduel_folder(levelplay LINKS engine platform persistence bridge ads duel)
  slapduel_folder(scenes LINKS engine platform persistence bridge ads services economy frontend duel levelplay)

  # The one declared exception to the floors. The strike flags that the duel
  # reads and writes are the level controller's class-level values
  # (Velk_GameController::slap and ::powerHit, as the game's rules name
  # them), so src/duel/strike_request.cpp, and no other duel file, sees the
  # level controller's header: through a root that holds that one header.
  # The header's own includes (engine, platform, bridge) are floors the duel
  # links anyway; nothing of the level is linked into the duel.
  set(SLAPDUEL_STRIKE_FLAGS_ROOT ${SLAPDUEL_INCLUDE_ROOTS}/duel-strike-flags)
  file(MAKE_DIRECTORY ${SLAPDUEL_STRIKE_FLAGS_ROOT}/levelplay)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/levelplay/velk_game_controller.h
       ${SLAPDUEL_STRIKE_FLAGS_ROOT}/levelplay/velk_game_controller.h SYMBOLIC)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/duel/strike_request.cpp
               APPEND PROPERTY INCLUDE_DIRECTORIES ${SLAPDUEL_STRIKE_FLAGS_ROOT})
endmacro()
