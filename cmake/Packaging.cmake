# SPDX-License-Identifier: GPL-3.0-or-later
# One Debian package holding both programs: cpack -G DEB in the build folder.

set(CPACK_PACKAGE_NAME foodprograms)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching programs about food and nutrition")
# A team and an address of the project: the package's Maintainer.
set(CPACK_PACKAGE_CONTACT "foodprograms team <team@foodprograms.org>")
set(CPACK_STRIP_FILES ON)

# cpack stages the package under this prefix, and the desktop entries, written at install
# time, name the folders under it.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Plain lines; cpack indents them for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Tellarin is a walk through a virtual supermarket: pick an aisle, a shelf,
a food and an amount, see its nutrients against the US / Canadian Daily
Values or the EU labelling RDA, and build four meals.

Quenby analyses foods and meals from a database of 470 or 856 foods against
the UK, USA or EU reference intakes, and adds studies of energy needs,
protein requirements, protein quality and the food sources of nutrients.")
# The Qt libraries come from the programs' own links; the fonts are those the windows and
# printouts ask for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
