# GoogleTest built from its sources with the project's own compiler, for a
# cross build that has no GoogleTest library of its target system. Its own
# build offers the targets find_package(GTest) would (GTest::gtest).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZELVO_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
