# Installs the build into a scratch prefix and checks the desktop integration:
# the program, its menu entry, the "*.qrx" document type and both icons.
# Run with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/quorix
    share/applications/quorix.desktop
    share/mime/packages/quorix.xml
    share/icons/hicolor/scalable/apps/quorix.svg
    share/icons/hicolor/scalable/mimetypes/application-x-quorix.svg)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ ${PREFIX}/share/applications/quorix.desktop desktop)
foreach(line "Exec=quorix %f" "Icon=quorix" "Categories=Education;Math;"
    "MimeType=application/x-quorix;" "Name=Quorix" "Name[zh_CN]=")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop file lacks \"${line}\"")
  endif()
endforeach()

# Tools that install menu entries refuse an entry their validator rejects.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT DESKTOP_FILE_VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is not installed (package desktop-file-utils)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/quorix.desktop
  RESULT_VARIABLE result OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
if(NOT result EQUAL 0 OR NOT complaints STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate rejects the desktop file:\n${complaints}")
endif()

file(READ ${PREFIX}/share/mime/packages/quorix.xml mime)
foreach(text "type=\"application/x-quorix\"" "pattern=\"*.qrx\"" "name=\"application-x-quorix\""
    "<comment>Quorix document</comment>" "<comment xml:lang=\"zh_CN\">")
  string(FIND "${mime}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the MIME type lacks ${text}")
  endif()
endforeach()
