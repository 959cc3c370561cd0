# Read by cpack for each package it makes, once the package's prefix is known.

# Debian's triggers refresh the caches under /usr; elsewhere the package does it itself.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    file(READ "${CPACK_QUORALIS_MAINTAINER_SCRIPT}" script)
    string(REPLACE "@PREFIX@" "${CPACK_PACKAGING_INSTALL_PREFIX}" script "${script}")
    set(scripts_dir "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/maintainer-scripts")
    file(MAKE_DIRECTORY "${scripts_dir}")
    foreach(name postinst postrm)
        file(WRITE "${scripts_dir}/${name}" "${script}")
        file(CHMOD "${scripts_dir}/${name}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
    set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${scripts_dir}/postinst;${scripts_dir}/postrm")
endif()
