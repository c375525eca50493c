# The settings of the build. Change one with, for example:
#   cmake --preset release -DBRISFOLK_STARTING_GEMS=500
# The code reads them from "BuildSettings.h".

set(BRISFOLK_SCRAMBLER_KEY "k7#Town" CACHE STRING "Key of the saved record's text; changing it orphans saves")
set(BRISFOLK_STARTING_GEMS 100 CACHE STRING "Gems of a first life")
set(BRISFOLK_TIME_SERVER "" CACHE STRING "Scheme and host of the time server; empty for the system clock")
set(BRISFOLK_COMMUNITY_LINK "" CACHE STRING "Web address that the community row opens")
set(BRISFOLK_SUPPORT_CONTACT "" CACHE STRING "Contact shown in the settings footer")
set(BRISFOLK_FOOTER_LINE "" CACHE STRING "Closing line of the settings footer")
set(BRISFOLK_FONT_DIR "/usr/share/fonts/truetype/roboto/unhinted" CACHE PATH "Where Roboto Condensed lies")

configure_file(cmake/BuildSettings.h.in "${PROJECT_BINARY_DIR}/generated/BuildSettings.h" @ONLY ESCAPE_QUOTES)
