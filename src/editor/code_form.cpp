#include "code_form.h"

TCodeForm::TCodeForm(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Fennick Editor ") + editorVersion());
}
