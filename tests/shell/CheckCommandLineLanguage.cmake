# The command line speaks the program's language: help, a wrong command line
# and a file that cannot be read are worded in the language the system locale
# or the settings choose, and need no display.
# Run with -DQUORIX=<program> -DDATA=<tests folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
set(settings "${WORK}/config/应用程序向导生成的本地应用程序/Quorix.conf")
set(figure ${DATA}/fuzz/corpus/tetrahedron.qrx)

# Runs `quorix ARGN` under the locale `lang` with no display and no platform
# chosen; checks the exit status and that its output contains `text`.
function(expect lang status text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=QT_QPA_PLATFORM --unset=LC_ALL --unset=LC_MESSAGES LANG=${lang}
      XDG_CONFIG_HOME=${WORK}/config XDG_DATA_HOME=${WORK}/data ${QUORIX} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT "${result}" STREQUAL "${status}")
    message(FATAL_ERROR "LANG=${lang} quorix ${ARGN}: status ${result}, expected ${status}\n${output}")
  endif()
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "LANG=${lang} quorix ${ARGN}: output lacks \"${text}\":\n${output}")
  endif()
endfunction()

# The system locale decides while the settings name no language.
expect(C.UTF-8 0 "打印文件到默认打印机后退出" --help)
expect(C.UTF-8 0 "在命令行选项上显示帮助" --help)
expect(C.UTF-8 0 "Quorix 1.0" --version)
expect(C.UTF-8 2 "用法" one.qrx two.qrx)
expect(C.UTF-8 1 "无法读取" --export ${WORK}/missing.qrx ${WORK}/out.svg)
expect(en_US.UTF-8 0 "Print the file on the default printer" --help)
expect(en_US.UTF-8 0 "Displays help on commandline options" --help)
expect(en_US.UTF-8 2 "Usage:" --print)
expect(en_US.UTF-8 1 "Cannot read" --export ${WORK}/missing.qrx ${WORK}/out.svg)
expect(en_US.UTF-8 2 "should end in" --export ${figure} ${WORK}/out.gif)

# A language chosen in the settings wins over the system's.
file(WRITE ${settings} "[General]\nLanguage=en\n")
expect(zh_CN.UTF-8 0 "Print the file on the default printer" --help)
expect(zh_CN.UTF-8 1 "Cannot read" --export ${WORK}/missing.qrx ${WORK}/out.svg)
file(WRITE ${settings} "[General]\nLanguage=zh_CN\n")
expect(en_US.UTF-8 0 "打印文件到默认打印机后退出" --help)
expect(en_US.UTF-8 1 "无法读取" --export ${WORK}/missing.qrx ${WORK}/out.svg)
