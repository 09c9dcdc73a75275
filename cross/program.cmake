# quorbin.exe: the program's own code, the seam's Windows backend (quorbin_os_win, built as for
# the conformance tests), the host framework and the
# bridge (Boost.Asio over Winsock) as the windows' web view, linked statically with the MinGW
# libraries. What differs from the Linux build: the simulated desktop and its /sim channel are
# left out (include/ has the channel's stand-in), and the few files that call the system directly
# are taken from the win/ folders beside their POSIX versions.
find_package(PkgConfig REQUIRED)
set(ENV{PKG_CONFIG_LIBDIR} "${QUORBIN_MINGW_PREFIX}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The compiler's own folders are not repeated as -I and -L (an -isystem of them would reorder
# the C++ library's headers).
set(ENV{PKG_CONFIG_SYSTEM_INCLUDE_PATH} "/usr/x86_64-w64-mingw32/include")
set(ENV{PKG_CONFIG_SYSTEM_LIBRARY_PATH} "/usr/x86_64-w64-mingw32/lib")
pkg_check_modules(MINGW REQUIRED libcrypto libcurl sqlite3 libpng16 libjpeg libwebp gumbo libbrotlidec icu-uc fmt zlib)
add_library(mingw_libraries INTERFACE)
target_include_directories(mingw_libraries SYSTEM INTERFACE ${MINGW_STATIC_INCLUDE_DIRS} ${QUORBIN_MINGW_PREFIX}/include)
target_compile_options(mingw_libraries INTERFACE ${MINGW_STATIC_CFLAGS_OTHER})
target_link_libraries(mingw_libraries INTERFACE ${MINGW_STATIC_LDFLAGS} ws2_32 mswsock)

function(program_sources out)
  set(found "")
  foreach(dir IN LISTS ARGN)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${repo}/src/${dir}/*.cpp)
    # Normalised, so that the files of "." are named as the list of POSIX files below names them.
    foreach(file IN LISTS dir_sources)
      cmake_path(NORMAL_PATH file)
      list(APPEND found ${file})
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

program_sources(util_sources util)
program_sources(program_sources
  os image host host/runtime host/bridge host/assets
  . store html clipboard link_preview paste queue_paste commands card backup)
# The POSIX files whose Windows versions are in win/ folders, and the simulation's channel.
set(posix_only util/private_file.cpp util/open_file.cpp util/file_access.cpp util/path_text.cpp util/environment.cpp
  host/single_instance.cpp host/bridge/sim_channel.cpp host/bridge/screen_watch.cpp main.cpp)
list(TRANSFORM posix_only PREPEND ${repo}/src/)
list(REMOVE_ITEM util_sources ${posix_only})
list(REMOVE_ITEM program_sources ${posix_only})
program_sources(util_windows_sources util/win)
program_sources(windows_sources host/win)
# global_hotkey.cpp and setup.cpp both define copy_of() in their anonymous namespaces; this
# target batches the program's files differently from the Linux layers, so one of them is
# compiled alone.
set_source_files_properties(${repo}/src/global_hotkey.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# Files that see <windows.h>, whose macros must not reach the files batched with them.
set_source_files_properties(${util_windows_sources} ${windows_sources} ${repo}/src/host/bridge/server.cpp
  ${repo}/src/link_preview/resolver.cpp ${repo}/src/link_preview/ip_address.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The build tools ran natively: the page, embedded, and the icon file with its six sizes.
set(asset_table ${QUORBIN_NATIVE_BUILD}/generated/embedded_asset_table.cpp)
set(icon_file ${CMAKE_BINARY_DIR}/icons/quorbin.ico)
add_custom_command(
  OUTPUT ${icon_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
  COMMAND ${QUORBIN_NATIVE_BUILD}/quorbin_icon_maker --ico ${icon_file} ${repo}/ui/public/icon.png
  DEPENDS ${QUORBIN_NATIVE_BUILD}/quorbin_icon_maker ${repo}/ui/public/icon.png
  COMMENT "Making the icon file"
  VERBATIM)
set(QUORBIN_ICON_FILE ${icon_file})
set(QUORBIN_MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/quorbin.exe.manifest)
configure_file(quorbin.rc.in ${CMAKE_BINARY_DIR}/quorbin.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/quorbin.rc PROPERTIES OBJECT_DEPENDS "${icon_file};${QUORBIN_MANIFEST_FILE}")

# The macros of <windows.h> that share names with the seam's constants are not defined.
set(program_definitions ${win_definitions} WIN32_LEAN_AND_MEAN NOMINMAX NOVIRTUALKEYCODES NOMB NOCLIPBOARD)
# The lowest layer as a library of its own, which the checkers below link as well.
add_library(quorbin_util STATIC ${util_sources} ${util_windows_sources})
target_include_directories(quorbin_util PUBLIC ${repo}/src)
target_compile_options(quorbin_util PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${win_options}>)
target_compile_definitions(quorbin_util PRIVATE ${program_definitions})
target_link_libraries(quorbin_util PUBLIC mingw_libraries)

add_executable(quorbin ${program_sources} ${windows_sources} ${asset_table} main.cpp ${CMAKE_BINARY_DIR}/quorbin.rc)
# The stand-in for the /sim channel comes first; the socket headers are Winsock's.
target_include_directories(quorbin PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include ${repo}/src ${repo}/src/link_preview/win)
target_compile_options(quorbin PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${win_options}>)
target_compile_definitions(quorbin PRIVATE ${program_definitions})
target_link_libraries(quorbin PRIVATE quorbin_util quorbin_os_win mingw_libraries)

# Reads the executable's resources back with Windows' own calls (see resource_check.cpp).
add_executable(resource_check resource_check.cpp)
target_compile_options(resource_check PRIVATE ${win_options})
target_compile_definitions(resource_check PRIVATE ${win_definitions})
target_link_libraries(resource_check PRIVATE version)
target_link_options(resource_check PRIVATE -municode)

# Tells, from another process, what a running quorbin.exe has registered with Windows: its
# windows, its tray icon and its hot keys (see desktop_check.cpp).
add_executable(desktop_check desktop_check.cpp)
target_compile_options(desktop_check PRIVATE ${win_options})
target_compile_definitions(desktop_check PRIVATE ${win_definitions})
target_link_libraries(desktop_check PRIVATE user32 shell32)

# Reads Wine's notepad from another process: its edit control's text and its caret (see
# notepad_check.cpp).
add_executable(notepad_check notepad_check.cpp)
target_compile_options(notepad_check PRIVATE ${win_options})
target_compile_definitions(notepad_check PRIVATE ${win_definitions})
target_link_libraries(notepad_check PRIVATE user32)

# Holds a file open without sharing it, as another program may (see hold_file.cpp).
add_executable(hold_file hold_file.cpp)
target_compile_options(hold_file PRIVATE ${win_options})
target_compile_definitions(hold_file PRIVATE ${win_definitions})
target_link_options(hold_file PRIVATE -municode)

# Resolves the crash log's folder with the program's own code (see crash_folder_check.cpp).
add_executable(crash_folder_check crash_folder_check.cpp)
target_compile_options(crash_folder_check PRIVATE ${win_options})
target_compile_definitions(crash_folder_check PRIVATE ${program_definitions})
target_link_libraries(crash_folder_check PRIVATE quorbin_util)
