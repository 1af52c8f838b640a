# The traditional-Chinese font variant draws simplified texts in traditional forms through a
# one-character map, made at build time with OpenCC over the CJK characters that the game's
# fonts draw, into the build tree's copy of the content folder (Fonts/zhTW.txt). The map is
# not committed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(WS_OPENCC opencc)
find_program(WS_FC_QUERY fc-query)
find_file(WS_CJK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy /usr/share/fonts NO_DEFAULT_PATH)

set(WS_CHAR_MAP "${WS_RENDERED_DATA_DIR}/Fonts/zhTW.txt")
if(WS_OPENCC AND WS_FC_QUERY AND WS_CJK_FONT)
    add_custom_command(
        OUTPUT "${WS_CHAR_MAP}"
        COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/make_char_map.py" --opencc "${WS_OPENCC}"
                --fc-query "${WS_FC_QUERY}" --config s2tw.json --out "${WS_CHAR_MAP}" "${WS_CJK_FONT}"
        DEPENDS "${PROJECT_SOURCE_DIR}/tools/make_char_map.py" "${WS_CJK_FONT}"
        COMMENT "Mapping simplified to traditional Chinese characters"
        VERBATIM)
    add_custom_target(char_map ALL DEPENDS "${WS_CHAR_MAP}")
else()
    message(WARNING "opencc, fc-query or the WenQuanYi font is missing: the traditional-Chinese map is not made")
    add_custom_target(char_map)
endif()
