# Compiles go through ccache where it is installed, so that a fresh clone reuses what an
# earlier build on the machine compiled, wherever either clone lies: ccache hashes the
# paths under the source tree relative to it (base_dir), and leaves the build folder out
# of the key of objects with debug information (hash_dir off; their DW_AT_comp_dir then
# names the folder of the build that filled the cache). Without ccache, or with a
# launcher chosen by hand (CMAKE_CXX_COMPILER_LAUNCHER), the compiler runs as it is.
option(ROLLKEEPER_CCACHE "Compile through ccache when it is installed" ON)
if(ROLLKEEPER_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ROLLKEEPER_CCACHE_PROGRAM ccache)
  if(ROLLKEEPER_CCACHE_PROGRAM)
    # Precompiled headers (PrecompiledHeaders.cmake) are only cached when ccache is told
    # that their defines and times may be taken as they come, and, for GCC, when the
    # preprocessed text names the header it used.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${ROLLKEEPER_CCACHE_PROGRAM})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_compile_options(-fpch-preprocess)
    endif()
  endif()
endif()
