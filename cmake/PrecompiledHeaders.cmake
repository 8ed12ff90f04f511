# Precompiled headers: most of a cold build's time goes into parsing the same
# Qt, pugixml and standard headers again for every source file. There are
# three sets, one per layer of the build. The first target that asks for a set
# compiles it; every later target reuses that one .gch, which works because
# all targets of a set share their compile flags (all are position
# independent, and the macros that differ between them, such as test data
# folders, are not read by these headers).
#
# A set never holds a header of a lower layer's forbidden kind: the core set,
# used by the widget-free libraries, has no Qt Widgets header.

set(FENNICK_PCH_CORE
  <algorithm> <functional> <memory> <optional> <vector>
  <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QList>
  <QObject> <QPoint> <QRect> <QSize> <QString> <QStringList> <QTextStream>
  <pugixml.hpp>)

set(FENNICK_PCH_WIDGETS ${FENNICK_PCH_CORE}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDockWidget>
  <QFontComboBox> <QGridLayout> <QGroupBox> <QLabel> <QLineEdit>
  <QMainWindow> <QMenu> <QMessageBox> <QMouseEvent> <QPainter> <QPixmap>
  <QPlainTextEdit> <QPointer> <QPushButton> <QWidget>)

set(FENNICK_PCH_TESTS ${FENNICK_PCH_WIDGETS}
  <QTemporaryDir> <gtest/gtest.h>)

# fennick_precompile_headers(target CORE|WIDGETS|TESTS)
function(fennick_precompile_headers target set)
  if(NOT DEFINED FENNICK_PCH_${set})
    message(FATAL_ERROR "fennick_precompile_headers: no header set ${set}")
  endif()
  get_property(owner GLOBAL PROPERTY FENNICK_PCH_OWNER_${set})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${FENNICK_PCH_${set}})
    set_property(GLOBAL PROPERTY FENNICK_PCH_OWNER_${set} ${target})
  endif()
endfunction()
