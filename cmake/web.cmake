# The browser build: WebAssembly through emscripten. scripts/web.sh compiles the libraries into
# the prefix named by CMAKE_PREFIX_PATH. The pictures and the font subset are drawn by host tools,
# which cannot run as WebAssembly during the build: they come from FACEDOWN_HOST_ASSETS, the
# assets folder of a native build.
if(NOT FACEDOWN_HOST_ASSETS)
    message(FATAL_ERROR "A browser build takes its pictures and font subset from a native build: "
        "set FACEDOWN_HOST_ASSETS to its assets folder (scripts/web.sh sets build/ci/assets)")
endif()

# Every asset lives in one folder of the page's preloaded file system.
target_compile_definitions(facedown_options INTERFACE FACEDOWN_ASSET_DIR="/assets")
# Its clang finds the coroutine types in std::experimental (see platform/coroutine.h) and warns
# that later versions will not.
target_compile_options(facedown_options INTERFACE -Wno-deprecated-experimental-coroutine)
# The game catches a few library exceptions (bad arguments, bad JSON) as on the desktop.
target_compile_options(facedown_options INTERFACE -fexceptions)
target_link_options(facedown_options INTERFACE -fexceptions)
