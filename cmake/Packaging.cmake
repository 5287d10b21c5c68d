# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack` in the build folder makes the Debian package of what `cmake --install` puts in place,
# stripped, with the control fields that Debian's checker (lintian) asks for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumult1)
set(CPACK_PACKAGE_CONTACT "${TUMULT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TUMULT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "war tables and turn differences from game turn reports")
# The extended description, one paragraph; CPack indents its lines as the control file asks.
set(CPACK_PACKAGE_DESCRIPTION
  "Tumultor reads the plain-text turn reports (Windows-1251 or UTF-8) that
the host of a play-by-e-mail space strategy game mails to every player,
and shows who is at war with whom: a race-by-race table in which W marks
that the row's race fired on or bombed the column's race. It merges
several players' reports of one turn into one table and compares a saved
table with the previous turn's. The package holds the Qt desktop program
tumult1 and its command-line companion tumult1-cli for scripts.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TUMULT_HTTP}/")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The packages of the shared libraries the programs link (Qt, ICU, GMime and GLib for the import's
# mail, ...) are the package's dependencies, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Russian texts for its dialogs; without them those dialogs speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
