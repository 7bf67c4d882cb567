# Loadable modules for the component tests, built into the common bin folder
# beside the tests (which find them there):
#   spc_test_addon          an outside add-on speaking the add-on interface
#                           (no platform library inside, as an outside one)
#   spc_recording_addon     a scripted stand-in for the chart library's add-ons
#                           that logs every member access in order
#   spc_data_wizard_addon   the data wizard's stand-in, serving records from a
#                           CSV file (data_wizard_addon.cpp)
#   state_probe_a, _b       two libraries linking the platform library, to show
#                           that its state exists once per process
# Included from tests/fakes/CMakeLists.txt.

# What the two stand-in add-ons share (values, log texts, member keys). It has
# no platform library inside either, and is position independent to go into
# the modules.
add_library(spc_addon_values STATIC ${CMAKE_CURRENT_LIST_DIR}/addon_values.cpp)
target_include_directories(spc_addon_values PUBLIC ${CMAKE_SOURCE_DIR})

foreach(addon test recording data_wizard)
  # addon_exports.cpp holds the entry points both have alike; a static library
  # would leave them out, as nothing inside the module calls them.
  add_library(spc_${addon}_addon MODULE
    ${CMAKE_CURRENT_LIST_DIR}/${addon}_addon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/addon_exports.cpp)
  target_link_libraries(spc_${addon}_addon PRIVATE spc_addon_values)
endforeach()

# The test add-on as built for the first interface version, which still
# loads, and for one the host does not know.
foreach(version 1 99)
  add_library(spc_test_addon_v${version} MODULE
    ${CMAKE_CURRENT_LIST_DIR}/test_addon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/addon_exports.cpp)
  target_compile_definitions(spc_test_addon_v${version} PRIVATE SPC_FAKE_ABI_VERSION=${version})
  target_link_libraries(spc_test_addon_v${version} PRIVATE spc_addon_values)
endforeach()

# Only the interface's entry points leave the modules.
set_target_properties(spc_addon_values spc_test_addon spc_recording_addon spc_data_wizard_addon
  spc_test_addon_v1 spc_test_addon_v99 PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

foreach(probe a b)
  add_library(state_probe_${probe} MODULE ${CMAKE_CURRENT_LIST_DIR}/state_probe.cpp)
  target_compile_definitions(state_probe_${probe} PRIVATE SPC_STATE_PROBE_NAME="${probe}")
  target_link_libraries(state_probe_${probe} PRIVATE platform)
endforeach()

set_target_properties(spc_test_addon spc_recording_addon spc_data_wizard_addon state_probe_a
  state_probe_b spc_test_addon_v1 spc_test_addon_v99 PROPERTIES
  PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The tests load these at run time, so they are built before the tests.
add_custom_target(spc_addon_fakes DEPENDS spc_test_addon spc_recording_addon spc_data_wizard_addon
  spc_test_addon_v1 spc_test_addon_v99 state_probe_a state_probe_b)
if(TARGET test_support)
  add_dependencies(test_support spc_addon_fakes)
endif()
