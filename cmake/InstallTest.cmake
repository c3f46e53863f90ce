# Installs the build into a fresh prefix and boots the installed programs from an unrelated working folder,
# the way a player starts an installed game. Then it spoils the installed language file and expects the game
# to report it, which shows that the installed assets (not the source tree's) are the ones read.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P InstallTest.cmake
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(locale ${prefix}/share/polvar/assets/Locale/locale_en.json)
foreach(wanted bin/polvar bin/polvar-playtest share/polvar/assets/Locale/locale_en.json
        share/applications/polvar.desktop share/icons/hicolor/48x48/apps/polvar.png
        share/icons/hicolor/256x256/apps/polvar.png)
  if(NOT EXISTS ${prefix}/${wanted})
    message(FATAL_ERROR "the install lacks ${wanted}")
  endif()
endforeach()
file(READ ${prefix}/share/applications/polvar.desktop entry)
if(NOT entry MATCHES "\nExec=polvar\n" OR NOT entry MATCHES "\nIcon=polvar\n")
  message(FATAL_ERROR "the desktop entry does not start polvar with its icon:\n${entry}")
endif()

execute_process(COMMAND ${prefix}/bin/polvar --help WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--fullscreen")
  message(FATAL_ERROR "the installed game's --help failed (${rc}):\n${out}${err}")
endif()

# The title screen, reached by the installed driver: its log must be free of errors.
file(WRITE ${elsewhere}/boot.txt "wait 0.3\nexpect button Button_Play_SplashScreen\n")
function(boot_installed result output)
  execute_process(COMMAND ${prefix}/bin/polvar-playtest script boot.txt WORKING_DIRECTORY ${elsewhere}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()
boot_installed(rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not boot to its title screen (${rc}):\n${out}")
endif()

file(WRITE ${locale} "{ not a language file")
boot_installed(rc out)
if(rc EQUAL 0 OR NOT out MATCHES "share/polvar/assets")
  message(FATAL_ERROR "the installed game did not read its installed language file (${rc}):\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
