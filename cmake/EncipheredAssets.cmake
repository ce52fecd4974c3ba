# game_enciphered_assets(<target> KEY_NAME <settings key> SOURCE_DIR <dir> NAMES <file>...)
#
# Enciphers each readable source <dir>/<file> with tools/cipher under the named key of the
# build's settings into <build>/generated/assets/config/<file>, as target <target> (built by
# default). Target <target>_update copies the results over the committed assets/config/ files,
# which are what the game loads. Sets <TARGET>_OUTPUT_DIR in the caller's scope.
function(game_enciphered_assets target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "KEY_NAME;SOURCE_DIR" "NAMES")
  set(_dir "${CMAKE_BINARY_DIR}/generated/assets/config")
  set(_outputs)
  foreach(_name ${arg_NAMES})
    set(_out "${_dir}/${_name}")
    add_custom_command(
      OUTPUT "${_out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${_dir}"
      COMMAND cipher encrypt --key-name ${arg_KEY_NAME} --settings "${GAME_SETTINGS_FILE}"
              --in "${arg_SOURCE_DIR}/${_name}" --out "${_out}"
      DEPENDS cipher "${arg_SOURCE_DIR}/${_name}" "${GAME_SETTINGS_FILE}"
      COMMENT "Enciphering ${_name}"
      VERBATIM)
    list(APPEND _outputs "${_out}")
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${_outputs})
  add_custom_target(${target}_update
    COMMAND ${CMAKE_COMMAND} -E copy ${_outputs} "${CMAKE_SOURCE_DIR}/assets/config/"
    DEPENDS ${target}
    COMMENT "Copying the enciphered ${target} files into assets/config"
    VERBATIM)
  string(TOUPPER "${target}" _upper)
  set(${_upper}_OUTPUT_DIR "${_dir}" PARENT_SCOPE)
endfunction()
