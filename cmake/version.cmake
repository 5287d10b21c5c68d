# SPDX-License-Identifier: GPL-3.0-or-later
# The release, in this one place: the project version of the build (and of the fuzz build), which
# the package, its changelog (data/changelog.in) and its software centre's entry carry, and the
# day it was released (YYYY-MM-DD).
set(TUMULT_VERSION 1.4.0)
set(TUMULT_RELEASE_DATE 2026-12-31)
# The program's own version text, which the settings file's COMMON Version value, the table
# document, the About box and --version show: fixed byte for byte whatever the release, as
# players' files and scripts hold it (core/build_config.h's kVersionText).
set(TUMULT_VERSION_TEXT "1.03   (23.07.2001)")
