# Tables whose rows follow a formula are made at build time, each by a small generator
# (tools/tables/<generator>.py), into the build tree's copy of the content folder, where the
# resources find what data/ lacks. Generated tables are not committed; -B keeps Python from
# writing its bytecode into the source tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(WS_GENERATED_TABLES)

function(ws_generate_table table generator)
    # A committed copy would be read in place of the generator's rows.
    if(EXISTS "${PROJECT_SOURCE_DIR}/data/RefData/${table}.json")
        message(FATAL_ERROR "data/RefData/${table}.json is made by tools/tables/${generator}.py at build time; "
                            "remove the copy from data/ and change the generator instead")
    endif()
    set(script "${PROJECT_SOURCE_DIR}/tools/tables/${generator}.py")
    set(out "${WS_RENDERED_DATA_DIR}/RefData/${table}.json")
    add_custom_command(
        OUTPUT "${out}"
        COMMAND "${Python3_EXECUTABLE}" -B "${script}" --out "${out}"
        DEPENDS "${script}" "${PROJECT_SOURCE_DIR}/tools/tables/table_rows.py"
        COMMENT "Generating the table ${table}"
        VERBATIM)
    set(WS_GENERATED_TABLES ${WS_GENERATED_TABLES} "${out}" PARENT_SCOPE)
endfunction()

ws_generate_table(EquipLevel equip_level)
ws_generate_table(EndlessConfig endless_config)
add_custom_target(tables ALL DEPENDS ${WS_GENERATED_TABLES})
