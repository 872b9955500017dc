# Writes OUTPUT, a C++ source that holds the bytes of each file of INPUTS as
# backend::embedded::NAME (NAMES, in the same order), so that the game carries
# them in its binary on every platform:
#   cmake -DINPUTS="a|b" -DNAMES="x|y" -DOUTPUT=out.cpp -P embed_files.cmake
# (lists joined by "|", which survives a build tool's command line).
set(body "// Made by cmake/embed_files.cmake from the files it names; do not edit.\n")
string(APPEND body "#include \"backend/embedded_files.h\"\n\nnamespace backend::embedded {\n")
string(REPLACE "|" ";" INPUTS "${INPUTS}")
string(REPLACE "|" ";" NAMES "${NAMES}")
list(LENGTH INPUTS count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET INPUTS ${i} input)
  list(GET NAMES ${i} name)
  file(READ "${input}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  # One string literal of \x escapes: far quicker to compile than a list of numbers.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  get_filename_component(base "${input}" NAME)
  string(APPEND body "\n// ${base}\nstatic const char ${name}Bytes[] = \"${escaped}\";\n")
  string(APPEND body "const Blob ${name}{reinterpret_cast<const unsigned char*>(${name}Bytes), ${size}};\n")
endforeach()
string(APPEND body "\n}  // namespace backend::embedded\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
