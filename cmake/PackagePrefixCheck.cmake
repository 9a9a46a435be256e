# Read by cpack before it packs: a program built for another prefix would look
# for its catalogues outside the package.
if(NOT CPACK_PEGELWART_BUILT_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR "The build is for ${CPACK_PEGELWART_BUILT_PREFIX}, the package for "
                      "${CPACK_PACKAGING_INSTALL_PREFIX}: configure with "
                      "-DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()
# Nor is one made of a build that knows only its own tree.
if(NOT CPACK_PEGELWART_INSTALLED)
  message(FATAL_ERROR "The build uses the files of its own tree: configure it with -DPEGELWART_INSTALLED=ON")
endif()
