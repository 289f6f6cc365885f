# The Windows resources of Polyvane's executables: the icon made from
# res/polyvane.png, the manifest and a version record (program.rc.in).
set(POLYVANE_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(POLYVANE_ICON_FILE ${CMAKE_BINARY_DIR}/windows_resources/polyvane.ico)
set(POLYVANE_MANIFEST_FILE ${CMAKE_BINARY_DIR}/windows_resources/polyvane.manifest)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
    OUTPUT ${POLYVANE_ICON_FILE}
    COMMAND Python3::Interpreter ${POLYVANE_WINDOWS_DIR}/png_to_ico.py ${PROJECT_SOURCE_DIR}/res/polyvane.png
            ${POLYVANE_ICON_FILE}
    DEPENDS ${POLYVANE_WINDOWS_DIR}/png_to_ico.py ${PROJECT_SOURCE_DIR}/res/polyvane.png
    COMMENT "Making the Windows icon"
    VERBATIM
)
add_custom_target(polyvane_windows_icon DEPENDS ${POLYVANE_ICON_FILE})

# FILEVERSION takes four numbers.
set(POLYVANE_VERSION_PARTS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
set(POLYVANE_VERSION_PARTS_DOTTED ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
configure_file(${POLYVANE_WINDOWS_DIR}/polyvane.manifest ${POLYVANE_MANIFEST_FILE} @ONLY)

# Gives target (an executable named after it) Polyvane's resources with the
# file description. The rc file is written as TARGET_program.rc in the
# target's build folder; rc_source, a resource script of the target's own
# that includes it, or the written one itself where there is none.
function(polyvane_windows_resources target description rc_source)
    set(POLYVANE_TARGET ${target})
    set(POLYVANE_FILE_DESCRIPTION ${description})
    set(written ${CMAKE_CURRENT_BINARY_DIR}/${target}_program.rc)
    configure_file(${POLYVANE_WINDOWS_DIR}/program.rc.in ${written} @ONLY)
    if(NOT rc_source)
        set(rc_source ${written})
    endif()
    target_sources(${target} PRIVATE ${rc_source})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    set_source_files_properties(${rc_source} PROPERTIES
        OBJECT_DEPENDS "${written};${POLYVANE_ICON_FILE};${POLYVANE_MANIFEST_FILE}")
    add_dependencies(${target} polyvane_windows_icon)
endfunction()
