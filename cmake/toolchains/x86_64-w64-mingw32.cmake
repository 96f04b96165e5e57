# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler in its
# POSIX-threads flavour (std::thread and std::mutex need it). Programs are
# linked statically, so they run under Wine or on Windows with no DLL of the
# compiler beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(zelvo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zelvo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zelvo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${zelvo_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${zelvo_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs and the build's own generators run through Wine, without its
# debugging chatter. The prefix is the caller's (WINEPREFIX, else ~/.wine).
find_program(ZELVO_WINE NAMES wine wine64)
if(ZELVO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINEDEBUG=-all ${ZELVO_WINE})
endif()
