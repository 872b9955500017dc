# The browser build: the same engine, game, scenes and app compiled to
# WebAssembly with emscripten, shown through the browser backend on a WebGL 2
# canvas. Included from the top CMakeLists.txt when the emscripten toolchain
# is in use; makes slapduel.js + slapduel.wasm + slapduel.data and the page
# around them in ${CMAKE_BINARY_DIR}/site.

# The header-only libraries come from the build machine's /usr/include, but
# only their own folders: each is linked into one include folder of ours, so
# that nothing else of the host's headers can leak into a WebAssembly build.
set(SLAPDUEL_WEB_INCLUDE ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${SLAPDUEL_WEB_INCLUDE})
foreach(lib nlohmann glm CLI stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${SLAPDUEL_WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()

# Its clang still finds coroutines under std::experimental (see
# src/engine/coroutine.h) and says so at every use.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Files made for one platform only: desktop* stays out; browser* and
# *_browser files are only in here.
set(SLAPDUEL_SOURCE_EXCLUDE
  ".*/backend/desktop[^/]*\\.cpp$"
  ".*_openssl\\.cpp$"
  ".*/app/main\\.cpp$")

# The same libraries and include roots as on the desktop
# (cmake/folder_libraries.cmake): an include reaching up the layers fails
# here too.
include(${CMAKE_SOURCE_DIR}/cmake/folder_libraries.cmake)
slapduel_game_libraries()
target_compile_definitions(sd_engine PUBLIC SLAPDUEL_CONTENT_DIR="/content")
# Every library links the engine, so all of them see the host's header-only libraries.
target_include_directories(sd_engine SYSTEM PUBLIC ${SLAPDUEL_WEB_INCLUDE})
slapduel_folder(backend LINKS engine)
target_include_directories(sd_backend SYSTEM PUBLIC ${SLAPDUEL_WEB_INCLUDE}/stb)
# The fonts inside the binary, as on the desktop, holding only the glyphs of
# the game's texts.
include(${CMAKE_SOURCE_DIR}/cmake/embedded_fonts.cmake)
slapduel_embedded_fonts(EMBEDDED_SRC SUBSET)
target_sources(sd_backend PRIVATE ${EMBEDDED_SRC})
slapduel_folder(app LINKS scenes backend)
include(${CMAKE_SOURCE_DIR}/cmake/build_id_target.cmake)
slapduel_build_id(sd_app)

set(SLAPDUEL_SITE ${CMAKE_BINARY_DIR}/site)
add_executable(slapduel ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(slapduel PRIVATE sd_app)
set_target_properties(slapduel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SLAPDUEL_SITE} SUFFIX ".js")
set(SLAPDUEL_WEB_FONT "" CACHE FILEPATH "font file bundled into the page's data")
target_link_options(slapduel PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_slapduel_state,_slapduel_rect,_slapduel_bench_start,_slapduel_leave,_slapduel_focus,_slapduel_frames,_slapduel_touchable
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
  -lopenal
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js")
set_property(TARGET slapduel APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)

# The page around the game: its own html (emscripten's is not used), the
# manifest, the service worker, the digest library and the icons.
file(GLOB SLAPDUEL_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_target(slapduel_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SLAPDUEL_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${SLAPDUEL_PAGE_FILES} ${SLAPDUEL_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/node_modules/js-sha256/build/sha256.min.js ${SLAPDUEL_SITE}/sha256.min.js
  DEPENDS ${SLAPDUEL_PAGE_FILES}
  COMMENT "Copying the page")
add_dependencies(slapduel slapduel_page)

# The icons, drawn by the game's picture code, run under node at build time
# (one file: this node would try to fetch a separate .wasm as a URL).
add_executable(slapduel_icons ${CMAKE_SOURCE_DIR}/web/make_icons.cpp)
target_link_libraries(slapduel_icons PRIVATE sd_backend)
target_link_options(slapduel_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
find_program(NODE_EXECUTABLE node REQUIRED)
set(SLAPDUEL_ICONS ${SLAPDUEL_SITE}/icon-192.png ${SLAPDUEL_SITE}/icon-512.png ${SLAPDUEL_SITE}/icon-maskable-512.png)
add_custom_command(OUTPUT ${SLAPDUEL_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SLAPDUEL_SITE}
  COMMAND ${NODE_EXECUTABLE} $<TARGET_FILE:slapduel_icons> ${SLAPDUEL_SITE}
  DEPENDS slapduel_icons
  COMMENT "Drawing the page's icons")
add_custom_target(slapduel_page_icons ALL DEPENDS ${SLAPDUEL_ICONS})
add_dependencies(slapduel slapduel_page_icons)

# Last: the service worker, stamped with the digest of every file of the
# site, so that the offline cache holds each build whole (web/stamp_build.mjs).
# It runs at every build, as it takes a moment and any file may have changed.
add_custom_target(slapduel_offline ALL
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/stamp_build.mjs ${CMAKE_SOURCE_DIR}/web/page/sw.js ${SLAPDUEL_SITE}
  COMMENT "Stamping the offline cache's list of files"
  VERBATIM)
add_dependencies(slapduel_offline slapduel slapduel_page slapduel_page_icons)
