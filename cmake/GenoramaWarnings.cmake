# Every target of the project links genorama_warnings: the warning flags, Qt's
# strictness defines and, when asked for, the sanitizers or the fuzzing instrumentation.
add_library(genorama_warnings INTERFACE)

target_compile_options(genorama_warnings INTERFACE -Wall -Wextra -Wpedantic)
# Qt's test macros pass no argument to a variadic macro, which clang's -Wpedantic reports.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(genorama_warnings INTERFACE -Wno-gnu-zero-variadic-macro-arguments)
endif()

target_compile_definitions(genorama_warnings INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_BEFORE=0x060000
)

if(GENORAMA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(genorama_warnings INTERFACE ${sanitizers})
  target_link_options(genorama_warnings INTERFACE ${sanitizers})
endif()

# The fuzz build instruments all of the project's code for libFuzzer's coverage and the two
# sanitizers; only the fuzz targets link libFuzzer itself (fuzz/CMakeLists.txt).
if(GENORAMA_FUZZ)
  target_compile_options(genorama_warnings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(genorama_warnings INTERFACE -fsanitize=address,undefined)
endif()
