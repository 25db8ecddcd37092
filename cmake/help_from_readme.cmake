# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the program's help from the README, so that both say the same: every block between
# a `<!-- help: Title -->` line and the next `<!-- /help -->` line, in the README's order,
# under its title. With -DLANGUAGE=en, the English help from the `<!-- help-en: Title -->`
# blocks instead.
#
#   cmake -DREADME=README.md -DOUTPUT=help.md [-DLANGUAGE=en] -P help_from_readme.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${README}" text)
if(LANGUAGE STREQUAL "en")
    set(help "# Task Scheduler: help\n")
    set(begin_mark "<!-- help-en: ")
else()
    set(help "# Планировщик заданий: справка\n")
    set(begin_mark "<!-- help: ")
endif()
set(end_mark "<!-- /help -->\n")
set(blocks 0)
while(TRUE)
    string(FIND "${text}" "${begin_mark}" at)
    if(at EQUAL -1)
        break()
    endif()
    string(LENGTH "${begin_mark}" skip)
    math(EXPR at "${at} + ${skip}")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" " -->\n" title_end)
    string(FIND "${text}" "${end_mark}" block_end)
    if(title_end EQUAL -1 OR block_end EQUAL -1 OR block_end LESS title_end)
        message(FATAL_ERROR "${README}: a help block is left open")
    endif()
    string(SUBSTRING "${text}" 0 ${title_end} title)
    math(EXPR body_start "${title_end} + 5")
    math(EXPR body_length "${block_end} - ${body_start}")
    string(SUBSTRING "${text}" ${body_start} ${body_length} body)
    string(APPEND help "\n## ${title}\n${body}")
    string(SUBSTRING "${text}" ${block_end} -1 text)
    math(EXPR blocks "${blocks} + 1")
endwhile()
if(blocks EQUAL 0)
    message(FATAL_ERROR "${README}: no help blocks")
endif()
file(WRITE "${OUTPUT}.new" "${help}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
