#include "shell/fondo.h"

#include "core/frente.h"
#include "platform/controles/comun.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QVBoxLayout>

namespace shell {

namespace {

using platform::controles::aPixeles;
using platform::controles::colorDesdeValor;

const QColor kFondoDeDiseno = colorDesdeValor(0xE0FFFF);
constexpr int kLadoFondo = 3000;

} // namespace

fondo::fondo() : imagen(new QLabel(this)) {
    setObjectName(QString::fromUtf8(nombreVentana));
    setProperty(core::kSiempreDebajo, true);
    setAutoFillBackground(true);
    asignarcolor(static_cast<int>(platform::controles::valorDeColor(kFondoDeDiseno)));
    imagen->setObjectName(QStringLiteral("imagen"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(imagen);
    resize(aPixeles(kLadoFondo), aPixeles(kLadoFondo));
}

bool fondo::cargarimagen(const QString& archivo) {
    const QPixmap cargada(archivo);
    if (cargada.isNull()) return false;
    imagen->setPixmap(cargada);
    setFixedSize(cargada.size());
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->resize(cargada.size());
    return true;
}

void fondo::quitarimagen() {
    imagen->clear();
}

void fondo::asignarcolor(int valor) {
    QPalette colores = palette();
    colores.setColor(QPalette::Window, colorDesdeValor(valor));
    setPalette(colores);
}

} // namespace shell
