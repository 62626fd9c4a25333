# The catalogue of the 84 picture assets and the checks of picture files against it, used by
# the asset tests and by the corvuline-check-assets tool.
add_library(corvuline_asset_catalogue STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asset_arrow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_bmp_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_bmp_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_folder_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_jpeg_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_jpeg_layout.cpp
)
target_include_directories(corvuline_asset_catalogue PUBLIC "${CMAKE_CURRENT_LIST_DIR}/..")
target_link_libraries(corvuline_asset_catalogue PUBLIC corvuline_display)
