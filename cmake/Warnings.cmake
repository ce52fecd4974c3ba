# Warnings on for our own targets; a clean build has none.
function(game_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Collects the sources of a folder tree; CONFIGURE_DEPENDS so that a new file joins the build
# without touching any CMakeLists.
function(game_glob out_var)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${ARGN})
  set(${out_var} ${_files} PARENT_SCOPE)
endfunction()
