# Precompiled headers. Most of the time a small file of ours takes to compile goes into
# parsing Qt's, the standard library's and GoogleTest's headers; they are parsed once for
# all the files of the targets that share a kind instead:
#
#   rk_precompile(<target> CORE|GUI|WIDGETS|GTEST|QTTEST)   compile the target's own
#   rk_reuse_precompiled(<target> <from>)                    use <from>'s
#
# The targets that share one are built with the same flags; GCC takes a header
# precompiled with fewer Qt modules' definitions (QT_SERIALPORT_LIB and the like, which
# the listed headers never look at), and says so (-Winvalid-pch) where it does not.
# Clang refuses any difference in definitions, so there every target uses its own.
#
# Only headers that never change with our code are listed: a change of ours never
# recompiles the shared header. ccache keeps working with them (see the sloppiness set in
# CompilerLauncher.cmake).
option(ROLLKEEPER_PCH "Precompile Qt's, the standard library's and GoogleTest's headers" ON)

set(_rk_pch_std
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <functional> <map>
  <memory> <mutex> <optional> <set> <utility> <vector>)
set(_rk_pch_core ${_rk_pch_std}
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
  <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLocale> <QObject> <QPointer>
  <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>)
set(_rk_pch_gui ${_rk_pch_core} <QColor> <QFont> <QImage> <QPainter>)
set(_rk_pch_widgets ${_rk_pch_gui}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QHeaderView>
  <QLabel> <QLineEdit> <QMenu> <QPushButton> <QToolButton> <QTreeView> <QVBoxLayout>
  <QWidget>)
set(_rk_pch_gtest ${_rk_pch_core} <QTemporaryDir> <gtest/gtest.h> <gmock/gmock.h>)
set(_rk_pch_qttest ${_rk_pch_widgets} <QTemporaryDir> <QtTest>)

# Moc's gathered file: a target whose headers declare no Qt class has an empty one (a
# test's own classes have their moc output included by the test file), and loading the
# precompiled header only to compile nothing costs a second or more. A target whose
# files never name a Qt class runs no moc at all.
function(_rk_moc_without_pch target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(headers_declare OFF)
  set(any_declare OFF)
  # Moc also reads the header beside each source file, listed or not.
  set(files)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(h|hpp|cpp)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    list(APPEND files "${source}")
    if(source MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
      list(APPEND files "${header}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  foreach(source IN LISTS files)
    if(NOT EXISTS "${source}")
      continue()
    endif()
    file(STRINGS "${source}" declarations REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \".*moc\"")
    if(declarations)
      set(any_declare ON)
      if(source MATCHES "\\.(h|hpp)$")
        set(headers_declare ON)
      endif()
    endif()
  endforeach()
  if(NOT any_declare)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  elseif(NOT headers_declare)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

function(rk_precompile target kind)
  if(NOT ROLLKEEPER_PCH)
    return()
  endif()
  _rk_moc_without_pch(${target})
  string(TOLOWER "${kind}" kind)
  if(NOT DEFINED _rk_pch_${kind})
    message(FATAL_ERROR "rk_precompile: unknown kind ${kind}")
  endif()
  target_precompile_headers(${target} PRIVATE ${_rk_pch_${kind}})
endfunction()

function(rk_reuse_precompiled target from)
  if(NOT ROLLKEEPER_PCH)
    return()
  endif()
  _rk_moc_without_pch(${target})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} REUSE_FROM ${from})
  else()
    get_target_property(headers ${from} PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()
