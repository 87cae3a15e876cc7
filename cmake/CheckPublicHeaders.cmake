# cmake -DROOT=<source dir> [-DALLOW=<header;...>] -P CheckPublicHeaders.cmake
#
# Fails when a public header (a .h outside every detail/ folder) under engine/, game/,
# content/ or app/ reaches a detail/ header through its "quoted" includes, directly or
# through other headers, and names the include chain. Internals stay behind forward
# declarations; only .cpp files and tests include detail/ headers. ALLOW lists headers
# (relative to ROOT) that are let off for now.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckPublicHeaders: pass -DROOT=<source dir>")
endif()

file(GLOB_RECURSE headers RELATIVE ${ROOT} ${ROOT}/engine/*.h ${ROOT}/game/*.h ${ROOT}/content/*.h ${ROOT}/app/*.h)
list(FILTER headers EXCLUDE REGEX "(^|/)detail/")
list(SORT headers)

# The project files `file` (relative to ROOT) includes with quotes, relative to ROOT.
function(quoted_includes file out)
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  get_filename_component(dir ${file} DIRECTORY)
  set(found "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" inc "${line}")
    if(EXISTS ${ROOT}/${inc})
      list(APPEND found ${inc})
    elseif(dir AND EXISTS ${ROOT}/${dir}/${inc})
      file(RELATIVE_PATH rel ${ROOT} ${ROOT}/${dir}/${inc})
      list(APPEND found ${rel})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(failures 0)
foreach(header ${headers})
  if(header IN_LIST ALLOW)
    continue()
  endif()
  # Breadth-first over the include graph; via_<file> holds the chain that reached it.
  set(queue ${header})
  set(seen ${header})
  string(MAKE_C_IDENTIFIER "${header}" id)
  set(via_${id} ${header})
  while(queue)
    list(POP_FRONT queue file)
    string(MAKE_C_IDENTIFIER "${file}" fid)
    quoted_includes(${file} incs)
    foreach(inc ${incs})
      if(inc IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${inc})
      string(MAKE_C_IDENTIFIER "${inc}" iid)
      set(via_${iid} "${via_${fid}} -> ${inc}")
      if(inc MATCHES "(^|/)detail/")
        message(SEND_ERROR "public header reaches a detail header: ${via_${iid}}")
        math(EXPR failures "${failures} + 1")
      else()
        list(APPEND queue ${inc})
      endif()
    endforeach()
  endwhile()
endforeach()

list(LENGTH headers count)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} detail include(s) reachable from public headers")
endif()
message(STATUS "${count} public headers, none reaches a detail/ header")
