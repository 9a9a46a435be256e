# What `cmake --install` puts where, and the Debian package that
# `cpack -G DEB` makes of it. The menu entry, its icon, the metadata and the
# document type go by one id, PEGELWART_APP_ID; it, the version and the maker's identity come from
# cmake/Identity.cmake, which also made the files of ${PEGELWART_GENERATED_DATA_DIR}.
if(NOT PEGELWART_GUI)
  return()
endif()

set(pegelwart_data ${PROJECT_SOURCE_DIR}/data)
set(pegelwart_metainfo ${PEGELWART_GENERATED_DATA_DIR}/${PEGELWART_APP_ID}.metainfo.xml)

# 0755 folders and 0644 files, whatever the umask or the checkout's modes.
set(pegelwart_folder_permissions
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(pegelwart_file_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${pegelwart_folder_permissions})

# The newest entry of the Debian changelog names the package's version and
# maintainer; a new project version needs a new entry there first, and a new
# release in the metadata.
file(STRINGS ${pegelwart_data}/debian/changelog pegelwart_changelog_head LIMIT_COUNT 1)
if(NOT pegelwart_changelog_head MATCHES "^pegelwart \\(([^)-]+)-([0-9]+)\\) ")
  message(FATAL_ERROR "data/debian/changelog: the first line is no entry head: ${pegelwart_changelog_head}")
endif()
set(pegelwart_debian_release ${CMAKE_MATCH_2})
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog: the newest entry is for ${CMAKE_MATCH_1}, "
                      "the project is ${PROJECT_VERSION}: add an entry for it")
endif()
file(STRINGS ${pegelwart_data}/debian/changelog pegelwart_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT pegelwart_changelog_trailer MATCHES "^ -- ([^<]+ <[^>]+>)  ")
  message(FATAL_ERROR "data/debian/changelog: the first entry has no trailer line")
endif()
set(pegelwart_maintainer ${CMAKE_MATCH_1})
# The releases are the program's history, so they stay as written.
file(STRINGS ${pegelwart_metainfo} pegelwart_newest_release REGEX "<release " LIMIT_COUNT 1)
if(NOT pegelwart_newest_release MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "data/desktop/pegelwart.metainfo.xml.in: the newest release "
                      "is not ${PROJECT_VERSION}: ${pegelwart_newest_release}")
endif()

# Each screenshot of the metadata is published from data/screenshots under
# its name, and the size the metadata give is the image's own (a PNG holds
# its width and height at bytes 16 to 23); checked again when either changes.
file(STRINGS ${pegelwart_metainfo} pegelwart_screenshots REGEX "<image ")
foreach(pegelwart_image IN LISTS pegelwart_screenshots)
  if(NOT pegelwart_image MATCHES "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+\\.png)</image>")
    message(FATAL_ERROR "data/desktop/pegelwart.metainfo.xml.in: a screenshot needs a width, "
                        "a height and a PNG: ${pegelwart_image}")
  endif()
  set(pegelwart_image_name ${CMAKE_MATCH_3})
  set(pegelwart_image_file ${pegelwart_data}/screenshots/${pegelwart_image_name})
  math(EXPR pegelwart_image_size "(${CMAKE_MATCH_1} << 32) | ${CMAKE_MATCH_2}" OUTPUT_FORMAT HEXADECIMAL)
  if(NOT EXISTS ${pegelwart_image_file})
    message(FATAL_ERROR "data/desktop/pegelwart.metainfo.xml.in names the screenshot "
                        "${pegelwart_image_name}, which is not in data/screenshots")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pegelwart_image_file})
  file(READ ${pegelwart_image_file} pegelwart_image_header OFFSET 16 LIMIT 8 HEX)
  math(EXPR pegelwart_image_header "0x${pegelwart_image_header}" OUTPUT_FORMAT HEXADECIMAL)
  if(NOT pegelwart_image_header STREQUAL pegelwart_image_size)
    message(FATAL_ERROR "data/screenshots/${pegelwart_image_name} does not have the width and height "
                        "that the metadata give: ${pegelwart_image}")
  endif()
endforeach()

# Debian wants compressed pages without a time stamp, so that builds compare.
set(pegelwart_packaging_dir ${PROJECT_BINARY_DIR}/packaging)
function(pegelwart_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
pegelwart_gzip(${PEGELWART_GENERATED_DATA_DIR}/pegelwart.1 ${pegelwart_packaging_dir}/pegelwart.1.gz)
pegelwart_gzip(${pegelwart_data}/debian/changelog ${pegelwart_packaging_dir}/changelog.Debian.gz)
file(MAKE_DIRECTORY ${pegelwart_packaging_dir})
add_custom_target(pegelwart_compressed_docs ALL
  DEPENDS ${pegelwart_packaging_dir}/pegelwart.1.gz ${pegelwart_packaging_dir}/changelog.Debian.gz)

install(TARGETS pegelwart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pegelwart_data}/getraenke.txt ${pegelwart_data}/menge.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pegelwart)
install(FILES ${PEGELWART_GENERATED_DATA_DIR}/${PEGELWART_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pegelwart_metainfo}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pegelwart_data}/desktop/pegelwart.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${PEGELWART_APP_ID}.xml)
# The program's icons are kept as "pegelwart" and installed under the id.
install(DIRECTORY ${pegelwart_data}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILE_PERMISSIONS ${pegelwart_file_permissions}
        DIRECTORY_PERMISSIONS ${pegelwart_folder_permissions}
        PATTERN apps EXCLUDE)
file(GLOB pegelwart_icon_sizes CONFIGURE_DEPENDS RELATIVE ${pegelwart_data}/icons/hicolor ${pegelwart_data}/icons/hicolor/*)
foreach(pegelwart_size IN LISTS pegelwart_icon_sizes)
  file(GLOB pegelwart_icon CONFIGURE_DEPENDS ${pegelwart_data}/icons/hicolor/${pegelwart_size}/apps/pegelwart.*)
  if(NOT pegelwart_icon MATCHES "^[^;]+\\.(png|svg)$")
    message(FATAL_ERROR "data/icons/hicolor/${pegelwart_size}/apps: one pegelwart.png or .svg wanted, "
                        "found: ${pegelwart_icon}")
  endif()
  install(FILES ${pegelwart_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${pegelwart_size}/apps
          RENAME ${PEGELWART_APP_ID}.${CMAKE_MATCH_1})
endforeach()
install(FILES ${pegelwart_packaging_dir}/pegelwart.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Not CMAKE_INSTALL_DOCDIR: that is named after the project, "Pegelwart".
install(FILES ${PEGELWART_GENERATED_DATA_DIR}/copyright ${pegelwart_packaging_dir}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pegelwart)
install(FILES ${pegelwart_data}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME pegelwart)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pegelwart)
set(CPACK_PACKAGE_VENDOR ${PEGELWART_MAKER_DOMAIN})
set(CPACK_PACKAGE_CONTACT ${pegelwart_maintainer})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "blood alcohol calculator with a German interface")
# Without it CPack falls back to a placeholder text of its own.
set(CPACK_PACKAGE_DESCRIPTION [[
Pegelwart estimates a person's blood alcohol concentration in per mille
after a drinking period, from height, weight, age, sex, stomach content,
the clock times of drinking and the drinks consumed, by the Watson or the
Widmark method. It also gives a minimum and a maximum, the hour at which
the alcohol is eliminated and the hour from which the person is fit to
drive. Calculations are saved as .pgw documents.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program looks for its shipped catalogues below the prefix it was built
# for, so the package is made only from a build for the package's prefix.
set(CPACK_PEGELWART_BUILT_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PEGELWART_INSTALLED ${PEGELWART_INSTALLED})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagePrefixCheck.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${pegelwart_folder_permissions})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${pegelwart_debian_release})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${pegelwart_maintainer})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PEGELWART_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' font is loaded by name, and Qt's German texts by file: neither
# is a library that dpkg-shlibdeps would find.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# No maintainer scripts: the MIME, desktop and icon databases are refreshed by
# the triggers of the packages that own them.
include(CPack)
