# One library per folder of src/, and the rule that keeps them in layers.
#
# A target compiles against a view of src/: a folder in the build tree that holds links to its own folder and
# to the folders of the libraries it uses, and to nothing else. An include of a folder that the target does not
# use, such as a folder above it, therefore fails to compile, and a cycle cannot be built: a library can only
# use libraries defined before it.

set(HALVEX_VIEWS ${CMAKE_BINARY_DIR}/views)

# The folders that `target` may include: its own and those of everything it uses, as recorded on the targets.
function(_halvex_folders out)
  set(folders)
  foreach(t IN LISTS ARGN)
    if(TARGET ${t})
      get_target_property(f ${t} HALVEX_FOLDERS)
      if(f)
        list(APPEND folders ${f})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Gives `target` a view of src/ holding the folders of the libraries listed after it.
function(halvex_view target)
  _halvex_folders(folders ${ARGN})
  set(view ${HALVEX_VIEWS}/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  list(SORT folders)
  set(linked)
  foreach(folder IN LISTS folders)
    # A folder inside one already linked is reached through that link.
    set(covered FALSE)
    foreach(done IN LISTS linked)
      string(FIND "${folder}/" "${done}/" at)
      if(at EQUAL 0)
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      get_filename_component(parent ${view}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
      list(APPEND linked ${folder})
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# halvex_library(<name> <folder> SOURCES <files...> [USES <our libraries...>] [LINKS <other libraries...>])
# A static library made of one folder of src/, using only the libraries named.
function(halvex_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 A "" "" "SOURCES;USES;LINKS")
  set(sources)
  foreach(s IN LISTS A_SOURCES)
    if(IS_ABSOLUTE ${s})
      list(APPEND sources ${s})
    else()
      list(APPEND sources ${CMAKE_SOURCE_DIR}/src/${folder}/${s})
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  _halvex_folders(used ${A_USES})
  set_target_properties(${name} PROPERTIES HALVEX_FOLDERS "${folder};${used}")
  target_link_libraries(${name} PUBLIC ${A_USES} ${A_LINKS})
  halvex_view(${name} ${name})
endfunction()
