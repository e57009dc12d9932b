# Each folder is one target, made of every source file in and below it.

function(folder_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A folder's main.cpp is left for the executable that links the library.
function(add_folder_library folder kind)
  folder_sources(sources ${folder})
  add_library(${folder} ${kind} ${sources})
endfunction()
