cmake_minimum_required(VERSION 3.25)
# The include rules of the source layers: each layer uses only the layers below it.
# Run as `cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake`; prints every offending include and fails.
set(application "^(VelkuBakery_Redesigned|GameScriptCommands)\\.h$")
set(failed FALSE)

# Checks every quoted include of the layer's folder: with ONLY, its first folder must be one of
# those listed; with NOT, it must not match the expression.
function(check_layer layer)
  cmake_parse_arguments(RULE "" "NOT" "ONLY" ${ARGN})
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]*/" top "${included}")
      string(REPLACE "/" "" top "${top}")
      if(RULE_ONLY AND NOT top IN_LIST RULE_ONLY)
        list(JOIN RULE_ONLY "/, " allowed)
        message("${shown}: ${layer}/ may include only ${allowed}/, not \"${included}\"")
        set(failed TRUE PARENT_SCOPE)
      elseif(RULE_NOT AND included MATCHES "${RULE_NOT}")
        message("${shown}: ${layer}/ may not include \"${included}\"")
        set(failed TRUE PARENT_SCOPE)
      endif()
    endforeach()
  endforeach()
endfunction()

check_layer(platform ONLY platform)
check_layer(util ONLY platform util)
check_layer(data NOT "^(view|batch|novel)/|${application}")
check_layer(batch NOT "^novel/|${application}")

if(failed)
  message(FATAL_ERROR "an include points up a layer")
endif()
