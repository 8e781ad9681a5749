# The page: facedown.html with its .js, .wasm and .data (the preloaded assets).
add_executable(facedown
    ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/web/page_hooks.cpp)
target_link_libraries(facedown PRIVATE facedown_app)
set_target_properties(facedown PROPERTIES SUFFIX ".html")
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
    "SHELL:--preload-file ${FACEDOWN_HOST_ASSET_DIR}@/assets"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sounds@/assets/sounds"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/rosters@/assets/rosters"
    "SHELL:--exclude-file *.md"
    "SHELL:--exclude-file .packed")
# The preloaded files are packed at link time: a changed asset folder (scripts/web.sh touches
# .packed when it changes) links the page again.
set_property(TARGET facedown APPEND PROPERTY LINK_DEPENDS ${FACEDOWN_WEB_SHELL}
    ${FACEDOWN_HOST_ASSET_DIR}/.packed)
