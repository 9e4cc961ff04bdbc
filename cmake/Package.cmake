# The Debian package: `cpack` in the build folder, after `cmake --build`. The libraries that the program links are
# found by dpkg-shlibdeps; what it loads at run time or only draws with is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stelvarion)
set(CPACK_PACKAGE_VENDOR "Stelvarion")
set(CPACK_PACKAGE_CONTACT "Stelvarion maintainers <maintainers@stelvarion.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "A desktop drawing editor in which chemistry teachers compose a page from
vessels, apparatus, experiment set-ups, equations, structural and electron
formulas, molecular models and shapes, and then save, print or paste it into
a worksheet.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin and Qt's own Chinese texts are loaded at run time; the fonts give the page its metrics
# and its Chinese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-noto-cjk")
# Insert into Word reaches a running LibreOffice Writer through its Python bindings.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer, python3-uno")

include(CPack)
