# Fails when a folder of src/ includes a folder it must not reach: the engine layer knows
# nothing of the game, the shared vocabulary only the engine, the rules nothing of the screen
# or the content, the texts nothing of the rules. Expects SRC (the src folder).
set(rules
    "platform|match/ match_screen/ menu/ texts/ effects/ ads/ content/ shared/ app/ tools/"
    "shared|match/ match_screen/ menu/ texts/ effects/ ads/ content/ app/ tools/"
    "match|match_screen/ content/ app/ tools/"
    "texts|match/ match_screen/ menu/ content/ app/ tools/")
set(failures "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 forbidden)
    string(REPLACE " " ";" forbidden "${forbidden}")
    file(GLOB_RECURSE sources "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            foreach(prefix IN LISTS forbidden)
                string(FIND "${line}" "#include \"${prefix}" at)
                if(at EQUAL 0)
                    file(RELATIVE_PATH shown "${SRC}" "${source}")
                    string(APPEND failures "\n  src/${shown}: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "includes that cross a layer:${failures}")
endif()
