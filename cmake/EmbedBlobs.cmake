# embed_blobs(<target> FUNCTION <c++ function name> [SITE_FILE <name>]
#             ENTRIES <key> <class-tag or -> <file> ...)
#
# Embeds files into <target> with an assembler .incbin, so no large C arrays are generated.
# An entry with a class tag is wrapped into the stored picture form on the way in:
# one byte of tag length, the tag, the 32-bit little-endian payload length, the payload.
# An entry with "-" is embedded as it is. The generated function
#   std::span<const platform::EmbeddedBlob> <function>();
# lists the entries in the order given. The assembler is written for the target's executable
# format (embed_blobs_format below); the project needs the ASM language.
#
# With SITE_FILE, the web build leaves the blobs out of the module: they go, in the same form,
# into the file <name> of the site folder, which the page reads beside the module, and the
# function finds them there (platform/os/site_file.h). The module stays small, so it compiles
# and starts while the file is still arriving. The compressed data of JPEG pictures goes into a
# second file, <name> with "-rest" before its suffix, read once the windows are up (only when
# there are JPEG pictures among the entries).

# Sets <section>, <symbol prefix> and <trailer> to the read-only data section, the prefix the C
# compiler gives extern "C" names, and the closing lines of the target's executable format.
function(embed_blobs_format section prefix trailer)
  if(WIN32 OR CYGWIN)
    # PE/COFF: read-only data; 32-bit x86 names carry a leading underscore, x86_64 ones do not.
    set(${section} ".section .rdata,\"dr\"" PARENT_SCOPE)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      set(${prefix} "_" PARENT_SCOPE)
    else()
      set(${prefix} "" PARENT_SCOPE)
    endif()
    set(${trailer} "" PARENT_SCOPE)
  elseif(APPLE)
    # Mach-O: every C name carries a leading underscore.
    set(${section} ".section __TEXT,__const" PARENT_SCOPE)
    set(${prefix} "_" PARENT_SCOPE)
    set(${trailer} "" PARENT_SCOPE)
  elseif(EMSCRIPTEN)
    # WebAssembly objects: read-only data; every data symbol needs its size (embed_blobs below).
    set(${section} ".section .rodata.embedded_blobs,\"\",@" PARENT_SCOPE)
    set(${prefix} "" PARENT_SCOPE)
    set(${trailer} "" PARENT_SCOPE)
  elseif(NOT CMAKE_EXECUTABLE_FORMAT OR CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    # ELF, with the note that the stack is not executable.
    set(${section} ".section .rodata" PARENT_SCOPE)
    set(${prefix} "" PARENT_SCOPE)
    set(${trailer} "\t.section .note.GNU-stack,\"\",@progbits\n" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "embed_blobs cannot write assembler for ${CMAKE_EXECUTABLE_FORMAT} files")
  endif()
endfunction()

# The blobs in a file of the web site, written with the function that finds them by
# write_blob_pack.py.
function(embed_blobs_in_site_file target function site_file)
  find_program(CORVULINE_WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(CORVULINE_WEB_PYTHON python3 REQUIRED)
  set(cpp "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  set(pack "${CORVULINE_WEB_SITE}/${site_file}")
  get_filename_component(stem "${site_file}" NAME_WLE)
  get_filename_component(suffix "${site_file}" LAST_EXT)
  set(rest "${CORVULINE_WEB_SITE}/${stem}-rest${suffix}")
  set(files "")
  set(outputs "${pack}" "${cpp}")
  list(LENGTH ARGN count)
  foreach(index RANGE 2 ${count} 3)
    if(index LESS count)
      list(GET ARGN ${index} file)
      list(APPEND files "${file}")
      math(EXPR tag_index "${index} - 1")
      list(GET ARGN ${tag_index} tag)
      if(tag STREQUAL "TJPEGImage")
        list(APPEND outputs "${rest}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES outputs)
  set(script "${PROJECT_SOURCE_DIR}/cmake/write_blob_pack.py")
  add_custom_command(OUTPUT ${outputs}
    COMMAND "${CORVULINE_WEB_PYTHON}" "${script}" ${function} ${site_file} "${pack}" "${cpp}" ${ARGN}
    DEPENDS "${script}" ${files}
    COMMENT "Writing ${site_file} for the web site" VERBATIM)
  target_sources(${target} PRIVATE "${cpp}")
endfunction()

function(embed_blobs target)
  cmake_parse_arguments(ARG "" "FUNCTION;SITE_FILE" "ENTRIES" ${ARGN})
  if(EMSCRIPTEN AND ARG_SITE_FILE)
    embed_blobs_in_site_file(${target} ${ARG_FUNCTION} ${ARG_SITE_FILE} ${ARG_ENTRIES})
    return()
  endif()
  get_property(enabled_languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "ASM" IN_LIST enabled_languages)
    message(FATAL_ERROR "embed_blobs needs the ASM language: add ASM to project(LANGUAGES ...)")
  endif()
  embed_blobs_format(section prefix trailer)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}.S")
  set(cpp "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}.cpp")
  set(asm_text "\t${section}\n")
  set(decls "")
  set(rows "")
  set(depends "")
  list(LENGTH ARG_ENTRIES count)
  set(index 0)
  while(index LESS count)
    list(GET ARG_ENTRIES ${index} key)
    math(EXPR i1 "${index} + 1")
    math(EXPR i2 "${index} + 2")
    list(GET ARG_ENTRIES ${i1} tag)
    list(GET ARG_ENTRIES ${i2} file)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND depends "${file}")
    math(EXPR n "${index} / 3")
    set(name "${ARG_FUNCTION}_${n}")
    set(sym "${prefix}${name}")
    string(APPEND asm_text "\t.balign 16\n\t.globl ${sym}_begin\n${sym}_begin:\n")
    if(NOT tag STREQUAL "-")
      string(LENGTH "${tag}" tag_length)
      # WebAssembly objects take every label as a data symbol that needs a size: the payload's
      # are local ones there.
      if(EMSCRIPTEN)
        set(payload ".L${sym}_payload")
      else()
        set(payload "${sym}_payload")
      endif()
      string(APPEND asm_text "\t.byte ${tag_length}\n\t.ascii \"${tag}\"\n")
      string(APPEND asm_text "\t.long ${payload}_end - ${payload}\n${payload}:\n")
      string(APPEND asm_text "\t.incbin \"${file}\"\n${payload}_end:\n")
    else()
      string(APPEND asm_text "\t.incbin \"${file}\"\n")
    endif()
    if(EMSCRIPTEN)
      # The end is a symbol of its own with a byte of its own, as wasm data symbols cannot be empty.
      string(APPEND asm_text "\t.size ${sym}_begin, . - ${sym}_begin\n")
      string(APPEND asm_text "\t.globl ${sym}_end\n${sym}_end:\n\t.byte 0\n\t.size ${sym}_end, 1\n")
    else()
      string(APPEND asm_text "\t.globl ${sym}_end\n${sym}_end:\n")
    endif()
    string(APPEND decls "extern const unsigned char ${name}_begin[];\nextern const unsigned char ${name}_end[];\n")
    string(APPEND rows "      {\"${key}\", ${name}_begin, ${name}_end},\n")
    math(EXPR index "${index} + 3")
  endwhile()
  string(APPEND asm_text "${trailer}")
  file(GENERATE OUTPUT "${asm}" CONTENT "${asm_text}")
  if(count EQUAL 0)
    set(body "  return {};\n")
  else()
    set(body "  static const platform::EmbeddedBlob table[] = {\n${rows}  };\n  return table;\n")
  endif()
  file(GENERATE OUTPUT "${cpp}" CONTENT
"// Generated by embed_blobs(); do not edit.
#include \"platform/os/embedded_blob.h\"

extern \"C\" {
${decls}}

std::span<const platform::EmbeddedBlob> ${ARG_FUNCTION}() {
${body}}
")
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${depends}" LANGUAGE ASM)
  target_sources(${target} PRIVATE "${asm}" "${cpp}")
endfunction()
