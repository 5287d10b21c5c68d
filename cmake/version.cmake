# The program's version, in this one place: the project version of the build (and of the fuzz
# build), and with the release date the version text of core/build_config.h.
set(TUMULT_VERSION 1.03)
set(TUMULT_RELEASE_DATE 23.07.2001)
