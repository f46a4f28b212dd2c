# Warnings and sanitizers for every target of the project.

# Release builds keep their assertions: the test suite runs on them.
string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic)
elseif(MSVC)
  add_compile_options(/W4 /permissive-)
endif()

if(ROLLKEEPER_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(ROLLKEEPER_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT ROLLKEEPER_SANITIZE STREQUAL "")
  message(FATAL_ERROR "ROLLKEEPER_SANITIZE must be '', 'address' or 'thread'")
endif()

# A fuzz build puts libFuzzer's coverage counters into every target of the project, the
# libraries under test above all: with only the harness instrumented the fuzzer sees a
# hundred counters and mutates blind. The fuzz targets themselves add the libFuzzer
# runtime (-fsanitize=fuzzer); every other program links the counters' callbacks.
if(ROLLKEEPER_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

# mold links where it is installed: some sixty programs (the test programs above all)
# each carry the whole program with its debug information, and the system's linker took
# several times as long over each.
option(ROLLKEEPER_MOLD "Link with mold when it is installed" ON)
if(ROLLKEEPER_MOLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=mold ROLLKEEPER_HAVE_MOLD)
  if(ROLLKEEPER_HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# Qt's own deprecation warnings stay on; nothing older than 6.4 is used.
add_compile_definitions(QT_DISABLE_DEPRECATED_UP_TO=0x060400 QT_NO_KEYWORDS)

# rk_add_sanitizer_suppressions(<directory>)
# In the sanitizer builds, compiles the suppressions (of Qt-internal races for
# ThreadSanitizer, of system libraries' leaks for AddressSanitizer) into every program
# defined in the directory and below it. Called once all targets exist, so a new program
# (or one a test starts as a child process) cannot be missed.
function(rk_add_sanitizer_suppressions dir)
  if(ROLLKEEPER_SANITIZE STREQUAL "thread")
    set(suppressions ${PROJECT_SOURCE_DIR}/cmake/TsanSuppressions.cpp)
    # Not a suppression: how a child process that shares the memory is started
    # (TsanSharedClone.cpp says why).
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
      list(APPEND suppressions ${PROJECT_SOURCE_DIR}/cmake/TsanSharedClone.cpp)
    endif()
  elseif(ROLLKEEPER_SANITIZE STREQUAL "address")
    set(suppressions ${PROJECT_SOURCE_DIR}/cmake/LsanSuppressions.cpp)
  else()
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${suppressions})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    rk_add_sanitizer_suppressions(${subdirectory})
  endforeach()
endfunction()
