# The page: facedown.html with its .js, .wasm and .data (the preloaded assets).
add_executable(facedown
    ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/web/page_hooks.cpp)
target_link_libraries(facedown PRIVATE facedown_app)
set_target_properties(facedown PROPERTIES SUFFIX ".html")

# The page's copy of the host build's pictures and font subset, its PNGs recompressed losslessly
# (the art tool writes them quickly, not small): a third of the download. Only new or changed
# files are redone; the stamp changes when the copy does, so that the page is packed again.
find_program(FACEDOWN_OPTIPNG optipng REQUIRED)
set(FACEDOWN_PAGE_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(FACEDOWN_PAGE_ASSETS_STAMP ${CMAKE_BINARY_DIR}/page_assets.stamp)
add_custom_target(facedown_assets
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/stage_assets.sh ${FACEDOWN_HOST_ASSETS}
            ${FACEDOWN_PAGE_ASSETS} ${FACEDOWN_PAGE_ASSETS_STAMP} ${FACEDOWN_OPTIPNG}
    COMMENT "Staging the pictures and the font subset of ${FACEDOWN_HOST_ASSETS}"
    VERBATIM)
add_dependencies(facedown facedown_assets)

set(FACEDOWN_WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
target_link_options(facedown PRIVATE
    -sENVIRONMENT=web
    # Debian's htmlmin call fails; the page is small anyway.
    -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1
    -sDISABLE_EXCEPTION_CATCHING=0
    -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2
    -lidbfs.js
    # SDL's audio backend calls these page helpers, which emscripten leaves out unless asked.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library_funcs.json
    -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--shell-file ${FACEDOWN_WEB_SHELL}"
    "SHELL:--preload-file ${FACEDOWN_PAGE_ASSETS}@/assets"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sounds@/assets/sounds"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/rosters@/assets/rosters"
    "SHELL:--exclude-file *.md")
# The preloaded files are packed at link time.
set_property(TARGET facedown APPEND PROPERTY LINK_DEPENDS ${FACEDOWN_WEB_SHELL}
    ${FACEDOWN_PAGE_ASSETS_STAMP})
