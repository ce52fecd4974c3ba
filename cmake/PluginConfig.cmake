# The plug-in suite's configuration: content/plugins/*.json enciphered under the settings'
# pluginKey. The committed copies in assets/config/ are what the game hands the suite; the
# plug-in configuration test checks that they match the build's and decipher to the sources.
# `cmake --build <dir> --target plugin_config_update` refreshes the committed copies.
include(${CMAKE_SOURCE_DIR}/cmake/EncipheredAssets.cmake)
set(PLUGIN_CONFIG_SOURCE_DIR "${CMAKE_SOURCE_DIR}/content/plugins" CACHE INTERNAL "")
game_enciphered_assets(plugin_config KEY_NAME pluginKey SOURCE_DIR "${PLUGIN_CONFIG_SOURCE_DIR}"
                       NAMES config_kestrix.json config_kestrix_cn.json)
# A cache entry, so the deferred call below still sees it from the top directory.
set(PLUGIN_CONFIG_OUTPUT_DIR "${PLUGIN_CONFIG_OUTPUT_DIR}" CACHE INTERNAL "")

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _plugin_config_test_depends())
function(_plugin_config_test_depends)
  if(TARGET test_tools_plugin_config)
    add_dependencies(test_tools_plugin_config plugin_config)
    target_compile_definitions(test_tools_plugin_config PRIVATE
      PLUGIN_CONFIG_BUILD_DIR="${PLUGIN_CONFIG_OUTPUT_DIR}"
      PLUGIN_CONFIG_SOURCE_DIR="${PLUGIN_CONFIG_SOURCE_DIR}")
  endif()
endfunction()
