# The shipped ads configuration: content/ads/*.json enciphered with tools/cipher under the
# settings' adsKey. The committed copies in assets/config/ are what the game loads, and a test
# checks that they match the build's output.
# `cmake --build <dir> --target ads_config_update` refreshes the committed copies.
include(${CMAKE_SOURCE_DIR}/cmake/EncipheredAssets.cmake)
set(ADS_CONFIG_SOURCE_DIR "${CMAKE_SOURCE_DIR}/content/ads" CACHE INTERNAL "")
game_enciphered_assets(ads_config KEY_NAME adsKey SOURCE_DIR "${ADS_CONFIG_SOURCE_DIR}"
                       NAMES config_ad.json config_ad_cn.json)
# A cache entry, so the deferred call below still sees it from the top directory.
set(ADS_CONFIG_OUTPUT_DIR "${ADS_CONFIG_OUTPUT_DIR}" CACHE INTERNAL "")

# The ads tests compare the committed files with the build's.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _ads_config_test_depends())
function(_ads_config_test_depends)
  if(TARGET test_game_ads)
    add_dependencies(test_game_ads ads_config)
    target_compile_definitions(test_game_ads PRIVATE
      ADS_CONFIG_BUILD_DIR="${ADS_CONFIG_OUTPUT_DIR}" ADS_CONFIG_SOURCE_DIR="${ADS_CONFIG_SOURCE_DIR}")
  endif()
endfunction()
