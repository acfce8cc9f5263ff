# Run by CPack after the install rules have filled its staging tree: adds the
# files that only the Debian package holds to its documentation folder.
file(COPY ${CPACK_WINDRAKE_DEB_EXTRA_FILES}
     DESTINATION "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_WINDRAKE_DEB_DOC_DIR}")
