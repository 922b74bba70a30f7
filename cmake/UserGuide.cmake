# SPDX-License-Identifier: GPL-3.0-or-later
# The user guide: Markdown in doc/, made into HTML pages at build time by cmark-gfm, and installed
# where the window's home page action looks for it (share/kalvio/guide beside bin/). The build
# tree has the pages in guide/ beside the programs, so a build finds them as well.
find_program(KALVIO_CMARK_GFM cmark-gfm)
if(NOT KALVIO_CMARK_GFM)
  message(FATAL_ERROR "cmark-gfm makes the user guide: run scripts/install-deps.sh")
endif()

set(KALVIO_GUIDE_DIR ${CMAKE_INSTALL_DATADIR}/kalvio/guide)
# Where the man pages say the guide is.
set(KALVIO_GUIDE_PATH ${CMAKE_INSTALL_FULL_DATADIR}/kalvio/guide)
# The window finds the installed guide from its own folder, wherever the tree was installed.
file(RELATIVE_PATH guide_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${KALVIO_GUIDE_PATH})
target_compile_definitions(kalvio_ui PRIVATE KALVIO_GUIDE_FROM_BIN="${guide_from_bin}")
set(guide_pages)
foreach(language ja en)
  set(source ${PROJECT_SOURCE_DIR}/doc/guide.${language}.md)
  set(page ${PROJECT_BINARY_DIR}/guide/guide.${language}.html)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${KALVIO_CMARK_GFM} -DSOURCE=${source} -DPAGE=${page}
            -DLANGUAGE=${language} -P ${CMAKE_CURRENT_LIST_DIR}/RenderGuide.cmake
    DEPENDS ${source} ${CMAKE_CURRENT_LIST_DIR}/RenderGuide.cmake VERBATIM)
  list(APPEND guide_pages ${page})
endforeach()
add_custom_target(kalvio_user_guide ALL DEPENDS ${guide_pages})
install(FILES ${guide_pages} DESTINATION ${KALVIO_GUIDE_DIR})
