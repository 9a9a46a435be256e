# What the program is and who makes it, stated once: the version is the
# project's, the rest is set here. The code reads them from the generated
# header platform/Identity.h (see platform/CMakeLists.txt); the desktop entry,
# the metadata, the manual page and the Debian copyright are made from the
# templates in data/ into ${PEGELWART_GENERATED_DATA_DIR}, and the package
# takes them from there.
set(PEGELWART_PRODUCT_NAME ${PROJECT_NAME})
set(PEGELWART_MAKER_DOMAIN www.quendrik.de)
set(PEGELWART_HOME_PAGE https://${PEGELWART_MAKER_DOMAIN}/)
# The About box's one line that names the maker.
set(PEGELWART_MAKER_NOTICE "© 2000 ${PEGELWART_MAKER_DOMAIN}")
# The desktop's id of the program (menu entry, metadata, icon, Wayland app
# id): the maker's domain reversed, without "www", and the product name.
string(REGEX REPLACE "^www\\." "" pegelwart_domain ${PEGELWART_MAKER_DOMAIN})
string(REPLACE "." ";" pegelwart_domain_labels ${pegelwart_domain})
list(REVERSE pegelwart_domain_labels)
list(JOIN pegelwart_domain_labels "." pegelwart_reversed_domain)
set(PEGELWART_APP_ID ${pegelwart_reversed_domain}.${PEGELWART_PRODUCT_NAME})

# They go into C++ strings, XML and roff as they are.
foreach(pegelwart_value PROJECT_VERSION PEGELWART_PRODUCT_NAME PEGELWART_MAKER_DOMAIN PEGELWART_HOME_PAGE
                        PEGELWART_MAKER_NOTICE PEGELWART_APP_ID)
  if(${pegelwart_value} MATCHES "[\"\\\\<>&]")
    message(FATAL_ERROR "${pegelwart_value} holds a character that needs escaping: ${${pegelwart_value}}")
  endif()
endforeach()

set(PEGELWART_GENERATED_DATA_DIR ${PROJECT_BINARY_DIR}/data)
function(pegelwart_generate_data template output)
  configure_file(${PROJECT_SOURCE_DIR}/data/${template} ${PEGELWART_GENERATED_DATA_DIR}/${output} @ONLY)
endfunction()
pegelwart_generate_data(desktop/pegelwart.desktop.in ${PEGELWART_APP_ID}.desktop)
pegelwart_generate_data(desktop/pegelwart.metainfo.xml.in ${PEGELWART_APP_ID}.metainfo.xml)
pegelwart_generate_data(man/pegelwart.1.in pegelwart.1)
pegelwart_generate_data(debian/copyright.in copyright)
