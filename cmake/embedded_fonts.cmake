# The fonts travel inside the binary: no platform reads a font folder.
# Sets `out` to the generated source that holds them (see embed_files.cmake).
#
# With `subset` (the browser build, whose every byte is downloaded), each
# face keeps only the glyphs of the game's own texts: the characters of the
# bundled content and of the sources (where the labels are written), all of
# printable ASCII, and the empty-box glyph that stands in for anything else.
# The subset is made at build time by pyftsubset (Debian's fonttools); its
# kerning stays, its hinting (which the game's rasteriser ignores) goes.
function(slapduel_embedded_fonts out)
  cmake_parse_arguments(ARG "SUBSET" "" "" ${ARGN})
  set(fonts ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-Bold.ttf)
  set(files ${fonts})
  if(ARG_SUBSET)
    find_program(SLAPDUEL_PYFTSUBSET pyftsubset)
    if(NOT SLAPDUEL_PYFTSUBSET)
      message(WARNING "pyftsubset (Debian's fonttools) is missing: the whole fonts are bundled; run scripts/setup.sh")
    else()
      file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.json ${CMAKE_SOURCE_DIR}/src/*.cpp
           ${CMAKE_SOURCE_DIR}/src/*.h)
      set(text_args "")
      foreach(t ${texts})
        list(APPEND text_args "--text-file=${t}")
      endforeach()
      set(files "")
      foreach(font ${fonts})
        get_filename_component(base ${font} NAME)
        set(subset ${CMAKE_BINARY_DIR}/generated/fonts/${base})
        add_custom_command(
          OUTPUT ${subset}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/fonts
          COMMAND ${SLAPDUEL_PYFTSUBSET} ${font} ${text_args} --unicodes=U+0020-007E --no-hinting --legacy-kern
                  --layout-features=kern --notdef-outline --drop-tables+=MATH,FFTM --output-file=${subset}
          DEPENDS ${font} ${texts}
          COMMENT "Keeping the glyphs of the game's texts in ${base}"
          VERBATIM)
        list(APPEND files ${subset})
      endforeach()
    endif()
  endif()
  set(src ${CMAKE_BINARY_DIR}/generated/embedded_files.cpp)
  string(REPLACE ";" "|" inputs "${files}")
  add_custom_command(
    OUTPUT ${src}
    COMMAND ${CMAKE_COMMAND} "-DINPUTS=${inputs}" "-DNAMES=fontSans|fontSansBold" -DOUTPUT=${src}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    COMMENT "Embedding the fonts"
    VERBATIM)
  set(${out} ${src} PARENT_SCOPE)
endfunction()
