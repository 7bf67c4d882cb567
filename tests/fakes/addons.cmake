# Loadable modules for the component tests, built into the common bin folder
# beside the tests (which find them there):
#   spc_test_addon          an outside add-on speaking the add-on interface
#                           (no platform library inside, as an outside one)
#   spc_recording_addon     a scripted stand-in for the chart library's add-ons
#                           that logs every member access in order
#   state_probe_a, _b       two libraries linking the platform library, to show
#                           that its state exists once per process
# Included from tests/fakes/CMakeLists.txt.
add_library(spc_test_addon MODULE ${CMAKE_CURRENT_LIST_DIR}/test_addon.cpp)
target_include_directories(spc_test_addon PRIVATE ${CMAKE_SOURCE_DIR})
add_library(spc_recording_addon MODULE ${CMAKE_CURRENT_LIST_DIR}/recording_addon.cpp)
target_include_directories(spc_recording_addon PRIVATE ${CMAKE_SOURCE_DIR})

foreach(probe a b)
  add_library(state_probe_${probe} MODULE ${CMAKE_CURRENT_LIST_DIR}/state_probe.cpp)
  target_compile_definitions(state_probe_${probe} PRIVATE SPC_STATE_PROBE_NAME="${probe}")
  target_link_libraries(state_probe_${probe} PRIVATE platform)
endforeach()

set_target_properties(spc_test_addon spc_recording_addon state_probe_a state_probe_b PROPERTIES
  PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The tests load these at run time, so they are built before the tests.
add_custom_target(spc_addon_fakes DEPENDS spc_test_addon spc_recording_addon state_probe_a state_probe_b)
if(TARGET test_support)
  add_dependencies(test_support spc_addon_fakes)
endif()
