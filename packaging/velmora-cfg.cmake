# The maker's velmora.cfg.
#   -DMODUS=machen -DVON=<UTF-8 text> -DNACH=<file> -DICONV=<iconv>: in the code page and
#    with the line ends the programs read (the reminder program splits at CR LF only).
#   -DMODUS=bin -DVON=<maker's file> -DNACH=<bin/velmora.cfg> -DAKTE=<record>: into the run
#    folder while the file there is as this step last put it; one that demoordner or the
#    developer wrote stays.
#   MODUS=installieren, VON, ORDNER=<program folder with DESTDIR> (set, then included by the
#    install rule): into the folder while its file is as the previous installation's template
#    in vorlage/ (which the new one replaces after this rule); one changed since stays.

# Whether the file at nach may be replaced: missing or empty (nudgebell makes an empty one
# where the file is missing), or its sum one of the further arguments.
function(velmora_cfg_ersetzbar ergebnis nach)
  set(${ergebnis} TRUE PARENT_SCOPE)
  set(groesse 0)
  if(EXISTS "${nach}")
    file(SIZE "${nach}" groesse)
  endif()
  if(groesse GREATER 0)
    file(SHA256 "${nach}" da)
    list(FIND ARGN "${da}" stelle)
    if(stelle LESS 0)
      set(${ergebnis} FALSE PARENT_SCOPE)
    endif()
  endif()
endfunction()

if(MODUS STREQUAL machen)
  execute_process(COMMAND ${ICONV} -f UTF-8 -t WINDOWS-1252 -o ${NACH}.neu ${VON} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "velmora.cfg: ${VON} lässt sich nicht in Windows-1252 schreiben")
  endif()
  file(READ ${NACH}.neu text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${NACH}.neu "${text}")
  file(RENAME ${NACH}.neu ${NACH})
elseif(MODUS STREQUAL bin)
  file(SHA256 ${VON} neu)
  set(alt "")
  if(EXISTS ${AKTE})
    file(READ ${AKTE} alt)
  endif()
  velmora_cfg_ersetzbar(ersetzen ${NACH} ${neu} ${alt})
  if(ersetzen)
    file(COPY_FILE ${VON} ${NACH})
    file(TOUCH ${NACH})
    file(WRITE ${AKTE} ${neu})
  else()
    # Up to date for the build from now on, as it is.
    file(TOUCH_NOCREATE ${NACH})
  endif()
elseif(MODUS STREQUAL installieren)
  set(vorher "")
  if(EXISTS "${ORDNER}/vorlage/velmora.cfg")
    file(SHA256 "${ORDNER}/vorlage/velmora.cfg" vorher)
  endif()
  velmora_cfg_ersetzbar(ersetzen "${ORDNER}/velmora.cfg" ${vorher})
  if(ersetzen)
    file(INSTALL "${VON}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
  else()
    message(STATUS "Geändert, bleibt: ${ORDNER}/velmora.cfg")
  endif()
else()
  message(FATAL_ERROR "velmora-cfg.cmake: MODUS=machen, bin oder installieren")
endif()
