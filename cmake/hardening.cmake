# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with, in every optimized build: checked buffer
# functions, stack protector and stack-clash checks, position-independent executables, and
# the relocations read-only and bound at start. Debug builds go without it (the checked
# functions need optimization), and so do the sanitized and fuzzing builds, which check more.
# Included by the top CMakeLists.txt.

if(NOT SCHEDULER_SANITIZE AND NOT SCHEDULER_BUILD_FUZZ)
    set(optimized "$<NOT:$<CONFIG:Debug>>")
    add_compile_options("$<${optimized}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                        "$<${optimized}:-fstack-protector-strong;-fstack-clash-protection>")
    add_link_options("$<${optimized}:LINKER:-z,relro;LINKER:-z,now>")
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
