# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core, kalvio-cli and their tests for 64-bit Windows with Debian's MinGW-w64
# (the posix thread model, for std::thread), statically linked so that the programs run on their
# own, and runs them under wine with a quiet, non-interactive prefix inside the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(KALVIO_WINE NAMES wine wine64)
if(KALVIO_WINE)
  # No mono or gecko download prompt, no debug chatter. Wine hands command lines on to the
  # programs it starts through the Unix locale's character set: without a UTF-8 locale (a fresh
  # machine may have none set) Japanese arguments would arrive mangled.
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env LC_ALL=C.UTF-8 WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml= ${KALVIO_WINE})
endif()
