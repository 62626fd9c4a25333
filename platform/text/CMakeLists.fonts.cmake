# Embeds the font files that the text layer draws with (see platform/text/embedded_fonts.h), so the
# executable never reads fonts from the machine it runs on. Needs the ASM language enabled.
get_property(corvuline_enabled_languages GLOBAL PROPERTY ENABLED_LANGUAGES)
if(NOT "ASM" IN_LIST corvuline_enabled_languages)
  message(FATAL_ERROR "The embedded fonts need the ASM language: add ASM to project(LANGUAGES ...)")
endif()

embed_blobs(corvuline_platform FUNCTION corvulineEmbeddedFonts ENTRIES
  sserife.fon - ${PROJECT_SOURCE_DIR}/assets/fonts/sserife.fon
  LiberationSans-Regular.ttf - ${PROJECT_SOURCE_DIR}/assets/fonts/LiberationSans-Regular.ttf
)
