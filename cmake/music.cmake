# Music is written as notation (data/Audio/*.abc) and rendered at build time into the build
# tree's copy of the content folder, where the sound loader finds it. Rendered files are not
# committed.
find_program(WS_ABC2MIDI abc2midi)
find_program(WS_FLUIDSYNTH fluidsynth)
find_file(WS_SOUNDFONT NAMES FluidR3_GM.sf2 default-GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts
          NO_DEFAULT_PATH)

# Output gain of the synthesiser: loud enough, and low enough that the fight's sounds sit
# over the music without the mix clipping.
set(WS_MUSIC_GAIN 0.5)

function(ws_render_music out_var)
    file(GLOB tunes CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/Audio/*.abc")
    set(rendered)
    if(NOT tunes)
        set(${out_var} "" PARENT_SCOPE)
        return()
    endif()
    if(NOT WS_ABC2MIDI OR NOT WS_FLUIDSYNTH OR NOT WS_SOUNDFONT)
        message(WARNING "abc2midi, fluidsynth or a General MIDI soundfont is missing: music is not rendered")
        set(${out_var} "" PARENT_SCOPE)
        return()
    endif()
    foreach(tune ${tunes})
        get_filename_component(name "${tune}" NAME_WE)
        set(midi "${PROJECT_BINARY_DIR}/music/${name}.mid")
        set(wav "${WS_RENDERED_DATA_DIR}/Audio/${name}.wav")
        add_custom_command(
            OUTPUT "${wav}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/music" "${WS_RENDERED_DATA_DIR}/Audio"
            COMMAND "${WS_ABC2MIDI}" "${tune}" -silent -o "${midi}"
            COMMAND "${WS_FLUIDSYNTH}" -n -i -q -g ${WS_MUSIC_GAIN} -C 0 -r 44100 -T wav -F "${wav}" "${WS_SOUNDFONT}"
                    "${midi}"
            DEPENDS "${tune}"
            COMMENT "Rendering music ${name}"
            VERBATIM)
        list(APPEND rendered "${wav}")
    endforeach()
    set(${out_var} ${rendered} PARENT_SCOPE)
endfunction()

ws_render_music(WS_RENDERED_MUSIC)
add_custom_target(music ALL DEPENDS ${WS_RENDERED_MUSIC})
