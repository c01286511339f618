# Writes the day of the sources a build is made from into ZIEL as a line
# "#define QUINTARO_BUILDDATUM <yyyymmdd>": the day of SOURCE_DATE_EPOCH where it is set,
# else the day of the last commit of the checkout QUELLE, else ERSATZ (the day the build
# was configured); days in UTC. Run at every build; the file is written only when the day
# changes, so a commit on the same day compiles nothing again.
#   cmake -DQUELLE=<source folder> -DZIEL=<file> -DERSATZ=<yyyymmdd> -P Builddatum.cmake
set(tag "${ERSATZ}")
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  unset(ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${QUELLE}" log -1 --format=%ct
                  OUTPUT_VARIABLE zeit RESULT_VARIABLE rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0 AND zeit MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${zeit}")
  endif()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  # TIMESTAMP takes the moment from SOURCE_DATE_EPOCH.
  string(TIMESTAMP tag "%Y%m%d" UTC)
endif()
set(text "#define QUINTARO_BUILDDATUM ${tag}\n")
set(alt "")
if(EXISTS "${ZIEL}")
  file(READ "${ZIEL}" alt)
endif()
if(NOT alt STREQUAL text)
  file(WRITE "${ZIEL}" "${text}")
endif()
