# The Debian package for school labs: `cpack -G DEB` in the build folder makes
# ondaskor_<version>_<arch>.deb with the textbook folder, the launcher, the
# menu entry, its icon and the metainfo; a lab installs it with
#   sudo apt install ./ondaskor_*.deb
# The libraries it needs come from dpkg-shlibdeps; the fonts the windows are
# drawn in and the media player's GStreamer plugins (sound output, WAV, Ogg,
# WebM, and the FFmpeg codecs for the rest) are named here, since no program
# links them.
set(CPACK_PACKAGE_NAME "ondaskor")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Ondaskor")
set(CPACK_PACKAGE_CONTACT "Ondaskor maintainers <maintainers@users.noreply.c-seed-19998253.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electronic textbook of introductory programming in Kazakh")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-dejavu-core, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# fp-compiler runs the pages' Object Pascal samples from their "Іске қосу" buttons;
# lazarus opens the practice programs' projects.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-libav, lazarus, fp-compiler")
# Below the summary line, which CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ondaskor (Ондаскор) is an electronic textbook in Kazakh for an introductory
programming course: the visual development environment and the basic elements
of programming in Object Pascal. For every topic the student reads the theory,
follows a practical lesson, answers control questions, solves tasks, runs
example programs and takes a quiz.
.
Ондаскор: бағдарламалауға кіріспе курсының қазақ тіліндегі электронды оқу
құралы. Әр тақырып бойынша теория, практика, бақылау сұрақтары, тапсырмалар,
мысал бағдарламалар және тест бар.
.
Start it from the menu (Education) or with the command ondaskor.")

include(CPack)
