# The fonts travel inside the binary: no platform reads a font folder.
# Sets `out` to the generated source that holds them (see embed_files.cmake).
function(slapduel_embedded_fonts out)
  set(files ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-Bold.ttf)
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
