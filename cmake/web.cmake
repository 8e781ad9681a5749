# The browser build: WebAssembly through emscripten. scripts/web.sh compiles the libraries into
# the prefix named by CMAKE_PREFIX_PATH; the pictures and the font subset come from a host build,
# whose tools cannot run as WebAssembly during the build.
set(FACEDOWN_HOST_ASSET_DIR "" CACHE PATH
    "Generated assets of a host build of the game (its build/<preset>/assets folder)")
if(NOT IS_DIRECTORY "${FACEDOWN_HOST_ASSET_DIR}/chars" OR
   NOT IS_DIRECTORY "${FACEDOWN_HOST_ASSET_DIR}/fonts")
    message(FATAL_ERROR "FACEDOWN_HOST_ASSET_DIR (${FACEDOWN_HOST_ASSET_DIR}) holds no generated "
                        "pictures and fonts: build the ci preset first (scripts/web.sh does)")
endif()
# scripts/web.sh touches it when the folder changes, so the page is packed again.
if(NOT EXISTS "${FACEDOWN_HOST_ASSET_DIR}/.packed")
    file(TOUCH "${FACEDOWN_HOST_ASSET_DIR}/.packed")
endif()

# Every asset lives in one folder of the page's preloaded file system.
target_compile_definitions(facedown_options INTERFACE FACEDOWN_ASSET_DIR="/assets")
# Its clang finds the coroutine types in std::experimental (see platform/coroutine.h) and warns
# that later versions will not.
target_compile_options(facedown_options INTERFACE -Wno-deprecated-experimental-coroutine)
# The game catches a few library exceptions (bad arguments, bad JSON) as on the desktop.
target_compile_options(facedown_options INTERFACE -fexceptions)
target_link_options(facedown_options INTERFACE -fexceptions)
