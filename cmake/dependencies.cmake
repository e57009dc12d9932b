# The libraries, all of them Debian packages that scripts/setup installs.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer pangocairo harfbuzz pixman-1 librsvg-2.0 sqlite3 libcurl)
