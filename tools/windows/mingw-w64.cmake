# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model:
# googletest needs std::mutex). Tests run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The cross-built libraries (wxWidgets, expat, libpng) live in POLYVANE_WINDOWS_DEPS,
# given by tools/build-windows.sh through the environment and kept in the cache;
# tools such as wxrc come from the host.
if(NOT POLYVANE_WINDOWS_DEPS AND DEFINED ENV{POLYVANE_WINDOWS_DEPS})
    set(POLYVANE_WINDOWS_DEPS $ENV{POLYVANE_WINDOWS_DEPS} CACHE PATH "The cross-built libraries (tools/windows/build-deps.sh)" FORCE)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${POLYVANE_WINDOWS_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES POLYVANE_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(POLYVANE_WINDOWS_DEPS)
    set(wxWidgets_CONFIG_EXECUTABLE ${POLYVANE_WINDOWS_DEPS}/bin/wx-config)
endif()

# Only system DLLs at run time: the C and C++ runtimes and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
