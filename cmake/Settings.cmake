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

# What the device services know the game by. The local stand-ins need none of these.
set(BRISFOLK_BILLING_KEY "" CACHE STRING "The store's public key for billing")
set(BRISFOLK_INTERSTITIAL_APP_ID "" CACHE STRING "Application id at the interstitial advert network")
set(BRISFOLK_INTERSTITIAL_ZONE_ID "" CACHE STRING "Zone id at the interstitial advert network")
set(BRISFOLK_REWARDED_APP_ID "" CACHE STRING "Application id at the rewarded advert network")
set(BRISFOLK_REWARDED_UNIT_ID "" CACHE STRING "Advert unit at the rewarded advert network")
set(BRISFOLK_REWARDED_TEST_DEVICE "" CACHE STRING "Test device named in every load of a rewarded advert")
set(BRISFOLK_GAME_SERVICE_IDS "" CACHE STRING
    "Achievement and leaderboard ids, as in 'LEAD_LEVEL=x1 ACH_GET_1M_IN_10_DAYS=x2'; see Challenges.cpp")
set(BRISFOLK_CRASH_REPORT_KEY "" CACHE STRING "Key that marks this build's crash reports")

configure_file(cmake/BuildSettings.h.in "${PROJECT_BINARY_DIR}/generated/BuildSettings.h" @ONLY ESCAPE_QUOTES)
