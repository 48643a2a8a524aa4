# Joins the visual page's scripts, in order, into the one script the page loads: a page opened
# from its file loads each script on its own, some 8 ms apiece, so one file starts it sooner.
#   cmake -DOUTPUT=board-page.js "-DINPUTS=numbers.js|core.js|..." -P join_scripts.cmake
file(WRITE ${OUTPUT} "// The visual page's scripts, joined in the order they run by the build (web/board/join_scripts.cmake).\n")
string(REPLACE "|" ";" inputs "${INPUTS}")
foreach(input ${inputs})
  file(READ ${input} text)
  get_filename_component(name ${input} NAME)
  file(APPEND ${OUTPUT} "\n// ---- ${name} ----\n${text}")
endforeach()
