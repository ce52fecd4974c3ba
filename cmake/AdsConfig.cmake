# The shipped ads configuration: content/ads/*.json enciphered with tools/cipher under the
# settings' adsKey. The build writes them to generated/assets/config/; the copies committed in
# assets/config/ are what the game loads, and a test checks that they match the build's.
# `cmake --build <dir> --target ads_config_update` refreshes the committed copies.
# Cache entries, so the deferred call below still sees them from the top directory.
set(ADS_CONFIG_SOURCE_DIR "${CMAKE_SOURCE_DIR}/content/ads" CACHE INTERNAL "")
set(ADS_CONFIG_OUTPUT_DIR "${CMAKE_BINARY_DIR}/generated/assets/config" CACHE INTERNAL "")
set(_ads_outputs)
foreach(_name config_ad.json config_ad_cn.json)
  set(_out "${ADS_CONFIG_OUTPUT_DIR}/${_name}")
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ADS_CONFIG_OUTPUT_DIR}"
    COMMAND cipher encrypt --key-name adsKey --settings "${GAME_SETTINGS_FILE}"
            --in "${ADS_CONFIG_SOURCE_DIR}/${_name}" --out "${_out}"
    DEPENDS cipher "${ADS_CONFIG_SOURCE_DIR}/${_name}" "${GAME_SETTINGS_FILE}"
    COMMENT "Enciphering ${_name}"
    VERBATIM)
  list(APPEND _ads_outputs "${_out}")
endforeach()
add_custom_target(ads_config ALL DEPENDS ${_ads_outputs})
add_custom_target(ads_config_update
  COMMAND ${CMAKE_COMMAND} -E copy ${_ads_outputs} "${CMAKE_SOURCE_DIR}/assets/config/"
  DEPENDS ads_config
  COMMENT "Copying the enciphered ads configuration into assets/config"
  VERBATIM)

# The ads tests compare the committed files with the build's.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _ads_config_test_depends())
function(_ads_config_test_depends)
  if(TARGET test_game_ads)
    add_dependencies(test_game_ads ads_config)
    target_compile_definitions(test_game_ads PRIVATE
      ADS_CONFIG_BUILD_DIR="${ADS_CONFIG_OUTPUT_DIR}" ADS_CONFIG_SOURCE_DIR="${ADS_CONFIG_SOURCE_DIR}")
  endif()
endfunction()
