# The interface's SVG sprites are baked at build time into the build tree's copy of the content
# folder (engine/gfx/sprite_bake.h), one folder of data/ at a time: each folder is one command
# that depends on its own SVGs, so that a changed sprite bakes only its folder again. The game
# reads the finished pages; what the bake lacks it draws as it loads.

# Texture pixels per reference pixel of the bake: the atlas's raster scale on any window up to
# 1080 x 1920. A larger or denser window draws its sprites at run time.
set(WS_SPRITE_BAKE_SCALE 1)

add_executable(bake_sprites tools/bake_sprites.cpp)
target_compile_options(bake_sprites PRIVATE ${WS_WARNINGS})
target_link_libraries(bake_sprites PRIVATE engine_gfx)

file(GLOB_RECURSE ws_sprite_svgs CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/data"
     "${PROJECT_SOURCE_DIR}/data/*.svg")
set(ws_sprite_folders)
foreach(svg ${ws_sprite_svgs})
    get_filename_component(folder "${svg}" DIRECTORY)
    list(APPEND ws_sprite_folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES ws_sprite_folders)

set(WS_BAKED_SPRITES)
foreach(folder ${ws_sprite_folders})
    set(names)
    set(sources)
    foreach(svg ${ws_sprite_svgs})
        get_filename_component(svg_folder "${svg}" DIRECTORY)
        if(svg_folder STREQUAL folder)
            get_filename_component(name "${svg}" NAME)
            list(APPEND names "${name}")
            list(APPEND sources "${PROJECT_SOURCE_DIR}/data/${svg}")
        endif()
    endforeach()
    set(index "${WS_RENDERED_DATA_DIR}/Baked/${folder}.sprites")
    add_custom_command(
        OUTPUT "${index}"
        COMMAND bake_sprites "${PROJECT_SOURCE_DIR}/data" "${WS_RENDERED_DATA_DIR}" ${WS_SPRITE_BAKE_SCALE}
                "${folder}" ${names}
        DEPENDS bake_sprites ${sources}
        COMMENT "Baking the sprites of ${folder}"
        VERBATIM)
    list(APPEND WS_BAKED_SPRITES "${index}")
endforeach()
add_custom_target(sprites ALL DEPENDS ${WS_BAKED_SPRITES})
