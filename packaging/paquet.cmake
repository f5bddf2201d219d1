# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, the copyright file and the changelog, made from their sources with the
# version and the maintainer, and the .deb of a release build.

string(REGEX REPLACE "^.*<(.*)>$" "\\1" ORVANE_COURRIEL "${ORVANE_MAINTAINER}")
set(ORVANE_DOCUMENTS ${CMAKE_BINARY_DIR}/documents)

# The changelog names its versions itself: its newest entry must be this one.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ORVANE_ENTREE LIMIT_COUNT 1)
if(NOT ORVANE_ENTREE MATCHES "^orvane \\(([^)]*)\\) " OR
   NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/debian/changelog.in: the newest entry is not "
                        "${PROJECT_VERSION}")
endif()

configure_file(${PROJECT_SOURCE_DIR}/docs/orvane.1.in ${ORVANE_DOCUMENTS}/orvane.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${ORVANE_DOCUMENTS}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${ORVANE_DOCUMENTS}/copyright @ONLY)

# Compressed at the highest level and without a time stamp, as Debian wants them.
find_program(ORVANE_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${ORVANE_DOCUMENTS}/orvane.1.gz ${ORVANE_DOCUMENTS}/changelog.gz
    COMMAND ${ORVANE_GZIP} -9nkf orvane.1 changelog
    WORKING_DIRECTORY ${ORVANE_DOCUMENTS}
    DEPENDS ${ORVANE_DOCUMENTS}/orvane.1 ${ORVANE_DOCUMENTS}/changelog
    COMMENT "Compressing the manual page and the changelog")
add_custom_target(documents ALL
    DEPENDS ${ORVANE_DOCUMENTS}/orvane.1.gz ${ORVANE_DOCUMENTS}/changelog.gz)

install(FILES ${ORVANE_DOCUMENTS}/orvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORVANE_DOCUMENTS}/copyright ${ORVANE_DOCUMENTS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvane)

# A .deb from a release build, its dependencies read from the program's shared libraries. The
# sanitizer build is for the tests only and makes no package.
if(NOT ORVANE_SANITIZE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME orvane)
    set(CPACK_PACKAGE_VENDOR "Orvane")
    set(CPACK_PACKAGE_CONTACT "${ORVANE_MAINTAINER}")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulateur de cinétique enzymatique pour l'enseignement")
    # Its lines as they are: the package's description wraps none of them.
    file(READ ${CMAKE_CURRENT_LIST_DIR}/debian/description.txt CPACK_PACKAGE_DESCRIPTION)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # What no shared library names: the platform plugins the program cannot start without, and
    # Qt's own French for its dialogs' buttons. Debian only recommends them, and an install
    # without recommends would lack them.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
    set(CPACK_STRIP_FILES ON)
    include(CPack)
endif()
