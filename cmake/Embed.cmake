# Puts everything under assets/, and the two typefaces, into the library `brisfolk_assets`, so that the game
# runs from any folder. platform/runtime/Embedded.h reads the table that is written here.

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets"
    assets/*.svg assets/*.ogg assets/*.txt)
list(TRANSFORM names PREPEND "${PROJECT_SOURCE_DIR}/assets/" OUTPUT_VARIABLE paths)
foreach(font RobotoCondensed-Medium.ttf RobotoCondensed-Bold.ttf)
    list(APPEND names "fonts/${font}")
    list(APPEND paths "${BRISFOLK_FONT_DIR}/${font}")
endforeach()

set(contents "")
set(table "")
set(index 0)
foreach(name path IN ZIP_LISTS names paths)
    string(APPEND contents
        ".Lname${index}: .asciz \"${name}\"\n.balign 16\n.Lbegin${index}: .incbin \"${path}\"\n.Lend${index}:\n")
    string(APPEND table ".dc.a .Lname${index}, .Lbegin${index}, .Lend${index}\n")
    math(EXPR index "${index} + 1")
endforeach()

set(source "${PROJECT_BINARY_DIR}/generated/assets.s")
file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
.section .rodata
@contents@
.section .data.rel.ro,"aw"
.balign 8
.global brisfolkEmbeddedTable
brisfolkEmbeddedTable:
@table@
.dc.a 0, 0, 0
.section .note.GNU-stack,"",%progbits
]])
set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${paths}")
add_library(brisfolk_assets STATIC "${source}")
