# SPDX-License-Identifier: GPL-3.0-or-later
# Makes one page of the user guide: cmark-gfm turns the Markdown into the page's body (tables
# and the anchors of the table of contents included), and this script gives it a head.
# cmake -DCMARK=cmark-gfm -DSOURCE=guide.ja.md -DPAGE=guide.ja.html -DLANGUAGE=ja -P RenderGuide.cmake
execute_process(COMMAND ${CMARK} --unsafe --extension table ${SOURCE}
                OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed on ${SOURCE}")
endif()
# A line break inside a Japanese sentence is no space: browsers would show one between the two
# characters, so lines that end and begin with a character beyond ASCII are joined.
string(REGEX REPLACE "([^\n -~])\n([^\n -~])" "\\1\\2" body "${body}")
file(STRINGS ${SOURCE} heading LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# " "" title "${heading}")
file(WRITE ${PAGE} "<!DOCTYPE html>
<html lang=\"${LANGUAGE}\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<style>
body { max-width: 50em; margin: 1em auto; padding: 0 1em; line-height: 1.6;
       font-family: 'Noto Sans CJK JP', 'IPAexGothic', sans-serif; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; vertical-align: top; }
th { background: #eef1f5; }
code, pre { background: #f4f4f4; font-family: monospace, monospace; font-size: 0.95em; }
pre { padding: 0.5em; overflow-x: auto; }
</style>
</head>
<body>
${body}</body>
</html>
")
