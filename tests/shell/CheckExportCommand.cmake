# `quorix --export` without any display: each format is written, a picture has
# the size asked for, and files that cannot be read or written, or a wrong
# command line, end with a message and a non-zero status.
# Run with -DQUORIX=<program> -DDATA=<tests folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(figure ${DATA}/fuzz/corpus/tetrahedron.qrx)
file(WRITE ${WORK}/broken.qrx "22 serialization::archive 17 this is no scene")

# Runs the program with no display and no platform chosen; checks the exit
# status and that stderr contains `message` (empty: anything).
function(expect status message)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=QT_QPA_PLATFORM ${QUORIX} --export ${ARGN}
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT "${result}" STREQUAL "${status}")
    message(FATAL_ERROR "quorix --export ${ARGN}: status ${result}, expected ${status}\n${errors}")
  endif()
  string(FIND "${errors}" "${message}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "quorix --export ${ARGN}: stderr lacks \"${message}\":\n${errors}")
  endif()
endfunction()

function(expect_start path start)
  file(READ ${path} head LIMIT 64)
  string(FIND "${head}" "${start}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${path} does not start with \"${start}\": ${head}")
  endif()
endfunction()

expect(0 "" ${figure} ${WORK}/out.svg)
expect_start(${WORK}/out.svg "<?xml")
expect(0 "" ${figure} ${WORK}/out.pdf)
expect_start(${WORK}/out.pdf "%PDF-")
expect(0 "" ${figure} ${WORK}/out.tex --view 0,0)
expect_start(${WORK}/out.tex "% Quorix")

# A fixed size is the picture's size, times the scale: 300 x 200 at 2x.
expect(0 "" ${figure} ${WORK}/out.png --size 300x200 --scale 2)
file(READ ${WORK}/out.png header HEX LIMIT 24)
# Width and height are the first eight bytes of the IHDR chunk, from byte 16.
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000025800000190")
  message(FATAL_ERROR "out.png is not 600 x 400 pixels (IHDR ${size})")
endif()

expect(1 "无法读取" ${WORK}/broken.qrx ${WORK}/broken.svg)
expect(1 "无法读取" ${WORK}/missing.qrx ${WORK}/missing.svg)
expect(1 "无法写入" ${figure} ${WORK}/no-such-folder/out.svg)
if(EXISTS ${WORK}/broken.svg OR EXISTS ${WORK}/missing.svg)
  message(FATAL_ERROR "a failed export left a file behind")
endif()
expect(2 ".png" ${figure} ${WORK}/out.gif)
expect(2 "--size" ${figure} ${WORK}/out.png --size 0x5)
expect(2 "--view" ${figure} ${WORK}/out.png --view north)
expect(2 "--scale" ${figure} ${WORK}/out.png --scale 9)
expect(2 "用法" ${figure})

# The 三视图 page in every format, and the options it cannot take.
expect(0 "" ${figure} ${WORK}/views.svg --three-views)
expect_start(${WORK}/views.svg "<?xml")
file(READ ${WORK}/views.svg views)
foreach(title 正视图 侧视图 俯视图)
  string(FIND "${views}" "${title}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "views.svg lacks the title ${title}")
  endif()
endforeach()
expect(0 "" ${figure} ${WORK}/views.pdf --three-views)
expect_start(${WORK}/views.pdf "%PDF-")
expect(0 "" ${figure} ${WORK}/views.tex --three-views)
expect_start(${WORK}/views.tex "% Quorix")
expect(0 "" ${figure} ${WORK}/views.png --three-views --scale 2)
file(READ ${WORK}/views.png signature HEX LIMIT 4)
if(NOT signature STREQUAL "89504e47")
  message(FATAL_ERROR "views.png is not a PNG file (it starts with ${signature})")
endif()
expect(2 "--three-views" ${figure} ${WORK}/views.png --three-views --size 300x200)
expect(2 "--three-views" ${figure} ${WORK}/views.png --three-views --view 0,0)

# The guide's cube, fitted to its content: all eight corners are lettered in
# the picture, the top ones as well as the bottom ones.
expect(0 "" ${DATA}/../docs/cube.qrx ${WORK}/cube.svg)
file(READ ${WORK}/cube.svg cube)
foreach(corner A B C D A1 B1 C1 D1)
  string(FIND "${cube}" ">${corner}<" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "cube.svg lacks the corner ${corner}")
  endif()
endforeach()
