find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(utf8cpp REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(lz4 REQUIRED IMPORTED_TARGET liblz4)
# Qt's own font configuration, which the window reads ahead on a thread of its own
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)

# The window floors draw with Qt Quick; the plain floors never see it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick Svg Multimedia Network Test)
