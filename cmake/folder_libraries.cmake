# One static library per folder of src/ (sd_engine, sd_platform, sd_duel, ...),
# shared by the desktop build and the browser build. The sources of each are
# the folder itself with its subfolders (src/scenes/gameplay/ is part of
# sd_scenes), so adding a file never means editing this one; files of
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
# There is no exception: no file has include folders of its own. What would
# get around the roots (a path that climbs with "..", an absolute path, a
# computed include) is refused before the library compiles
# (cmake/include_paths_check.cmake).
set(SLAPDUEL_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
set(SLAPDUEL_INCLUDE_PATHS_CHECK ${CMAKE_CURRENT_LIST_DIR}/include_paths_check.cmake)

# Gives `target` the include root of src/`folder`, and has the build refuse
# the folder's includes that go around the roots before `target` compiles.
function(slapduel_include_root target folder)
  set(root ${SLAPDUEL_INCLUDE_ROOTS}/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})

  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/include-paths/${folder}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/src/${folder} -DSTAMP=${stamp}
            -P ${SLAPDUEL_INCLUDE_PATHS_CHECK}
    DEPENDS ${files} ${SLAPDUEL_INCLUDE_PATHS_CHECK}
    COMMENT "Checking the include paths of src/${folder}" VERBATIM)
  add_custom_target(${target}_include_paths DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_paths)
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
endmacro()
