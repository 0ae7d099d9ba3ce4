# Every third-party library comes from Debian 12 packages (tools/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(SDL2 REQUIRED)

pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Bullet's own CMake config is broken on Debian; pkg-config is reliable.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Debian ships Dear ImGui as a static library with the SDL2 + OpenGL3 backends inside.
# It links --as-needed, so imgui must come before stb and freetype.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

if(MONEYRUN_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MONEYRUN_BENCH)
  find_package(benchmark REQUIRED)
endif()
