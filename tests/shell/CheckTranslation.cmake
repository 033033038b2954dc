# Runs lupdate over the program's sources into a copy of the English
# translation and fails if any text has no translation yet: a text added or
# changed without its English. Run with -DLUPDATE=... -DSOURCE=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE}/shell/i18n/quorix_en.ts DESTINATION ${WORK})
include(${SOURCE}/scripts/LupdateOptions.cmake)
execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} ${SOURCE}/shell -ts ${WORK}/quorix_en.ts
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(STRINGS ${WORK}/quorix_en.ts unfinished REGEX "type=\"unfinished\"")
if(unfinished)
  list(LENGTH unfinished count)
  message(FATAL_ERROR "${count} texts have no English translation; run "
    "scripts/update-translations.sh and translate the entries marked unfinished in "
    "shell/i18n/quorix_en.ts\n${output}")
endif()
