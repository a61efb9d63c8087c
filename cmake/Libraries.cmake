find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET sdl2 alsa freetype2 libunibreak libcurl libpng theoradec vorbis ogg)
# A secret field takes its characters from the keyboard's layout: X tells the keysym, xkbcommon its text.
pkg_check_modules(Keys REQUIRED IMPORTED_TARGET xkbcommon)
pkg_check_modules(X11 IMPORTED_TARGET x11)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
find_package(Boost 1.74 REQUIRED)
# Tests and benchmarks talk to the station with it, and fake other servers.
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
