# Packs the game folder's files named by the archive lists into the resource archives and takes
# them out of the folder, so that the game reads them from the archives:
#
#   cmake -DPACKER=<qm_packarf> -DLISTS=<folder of *.arf.list> -DGAME=<game folder>
#         -DHELD=<folder for the packed files> -P PackArchives.cmake
#
# "<name>.arf.list" becomes "<game>/Data/<name>.arf". A packed file moves to the held folder; when
# a generator writes it again, the new one replaces the held one. A held file that no list names
# any more goes back to the game folder. Names are matched to files without regard to case.
cmake_minimum_required(VERSION 3.25)

# Indexes the files below a folder by their lower-case relative path: <prefix><key> = spelling.
function(index_files folder prefix)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  foreach(file IN LISTS files)
    string(TOLOWER "${file}" key)
    set(${prefix}${key} "${file}" PARENT_SCOPE)
  endforeach()
endfunction()

file(MAKE_DIRECTORY ${HELD})
index_files(${GAME} disk_)
index_files(${HELD} held_)

file(GLOB lists ${LISTS}/*.arf.list)
list(SORT lists)
set(listed "")
foreach(list_file IN LISTS lists)
  get_filename_component(archive ${list_file} NAME)
  string(REGEX REPLACE "\\.list$" "" archive "${archive}")
  file(STRINGS ${list_file} lines)
  set(names "")
  foreach(name IN LISTS lines)
    if(name MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    string(REPLACE "\\" "/" path "${name}")
    string(TOLOWER "${path}" key)
    if(DEFINED disk_${key})
      if(DEFINED held_${key})
        file(REMOVE ${HELD}/${held_${key}})
      endif()
      get_filename_component(folder ${HELD}/${disk_${key}} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(RENAME ${GAME}/${disk_${key}} ${HELD}/${disk_${key}})
      set(held_${key} "${disk_${key}}")
    elseif(NOT DEFINED held_${key})
      message(FATAL_ERROR "${list_file}: no file for ${name} in ${GAME}")
    endif()
    list(APPEND listed ${key})
    string(APPEND names "${name}\n")
  endforeach()
  file(WRITE ${HELD}/${archive}.names "${names}")
  execute_process(COMMAND ${PACKER} ${GAME}/Data/${archive} ${HELD} @${HELD}/${archive}.names
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "packing ${archive} failed")
  endif()
endforeach()

# Files no list names any more go back where they came from.
file(GLOB_RECURSE held_files LIST_DIRECTORIES false RELATIVE ${HELD} ${HELD}/*)
foreach(file IN LISTS held_files)
  string(TOLOWER "${file}" key)
  if(file MATCHES "\\.names$" OR key IN_LIST listed)
    continue()
  endif()
  if(DEFINED disk_${key})
    file(REMOVE ${HELD}/${file})  # written again since: the new one stays
    continue()
  endif()
  get_filename_component(folder ${GAME}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(RENAME ${HELD}/${file} ${GAME}/${file})
endforeach()
