# Read by cpack before it packs: a program built for another prefix would look
# for its catalogues outside the package.
if(NOT CPACK_PEGELWART_BUILT_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR "The build is for ${CPACK_PEGELWART_BUILT_PREFIX}, the package for "
                      "${CPACK_PACKAGING_INSTALL_PREFIX}: configure with "
                      "-DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()
