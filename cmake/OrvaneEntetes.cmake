# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: the Qt and standard headers that most files include, parsed once per
# target instead of once per file. Call orvane_entetes_precompilees(target CORE|GUI [TESTS]
# [DEPUIS other_target]) for each library or program: CORE for QtCore-only targets, GUI for
# those that link the widgets, TESTS to add GoogleTest, DEPUIS to reuse the headers another
# target of the same kind precompiled (same compile options). -DORVANE_PCH=OFF turns them off.
option(ORVANE_PCH "Precompile the Qt and standard headers" ON)

set(ORVANE_ENTETES_CORE
    <QString> <QStringList> <QByteArray> <QLocale> <QFile> <QDir> <QFileInfo>
    <array> <vector> <memory> <functional> <optional> <algorithm> <cmath> <cstdint>)
set(ORVANE_ENTETES_GUI ${ORVANE_ENTETES_CORE}
    <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QCheckBox> <QComboBox>
    <QGroupBox> <QSlider> <QTabWidget> <QPainter> <QImage> <QTimer> <QPrinter>)

# With ccache as the compiler launcher, files built with precompiled headers are cached only
# under these relaxations; set here so that nobody's ccache needs its own configuration.
if(ORVANE_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

function(orvane_entetes_precompilees cible genre)
    if(NOT ORVANE_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "TESTS" "DEPUIS" "" ${ARGN})
    if(ARG_DEPUIS)
        target_precompile_headers(${cible} REUSE_FROM ${ARG_DEPUIS})
        return()
    endif()
    set(entetes ${ORVANE_ENTETES_${genre}})
    if(ARG_TESTS)
        # Every test's failure messages show Qt strings as text.
        list(APPEND entetes <gtest/gtest.h> "${PROJECT_SOURCE_DIR}/tests/support/imprimeqt.h")
    endif()
    target_precompile_headers(${cible} PRIVATE ${entetes})
endfunction()
