# cmake -DOUTPUT=<rc file> -DSOURCE=<repository> -DVERSION=<x.y.z> [-DCORVULINE_...=<text>]
#       -P write_resource_script.cmake
# Writes the program's resource script as the build does, with the texts given.
cmake_minimum_required(VERSION 3.25)
set(PROJECT_SOURCE_DIR "${SOURCE}")
set(PROJECT_VERSION "${VERSION}")
string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 PROJECT_VERSION_MAJOR)
list(GET parts 1 PROJECT_VERSION_MINOR)
list(GET parts 2 PROJECT_VERSION_PATCH)
include("${SOURCE}/cmake/WindowsResources.cmake")
corvuline_write_resource_script("${SOURCE}/app/windows" "${OUTPUT}" "${SOURCE}/assets/windows/MAINICON.ico")
