#include "history/vacunas.h"

#include "core/globales.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QLabel>
#include <QVBoxLayout>

namespace history {

vacunas::vacunas() {
    setWindowTitle(QStringLiteral("Carnet de Vacunas"));
    auto* disposicion = new QVBoxLayout(this);
    tipo = new platform::controles::Combo(this);
    tipo->setObjectName(QStringLiteral("tipo"));
    for (const char* texto : {"Vacunas Oficiales", "Vacunas Especiales", "Otras Vacunas"})
        tipo->agregar(QString::fromUtf8(texto));
    tipo->asignarIndice(0);
    lista = new platform::controles::Grilla(this);
    lista->setObjectName(QStringLiteral("lista"));
    disposicion->addWidget(tipo);
    disposicion->addWidget(lista);
    fecnac = new QLabel(this);
    fecnac->setObjectName(QStringLiteral("fecnac"));
    edadactu = new QLabel(this);
    edadactu->setObjectName(QStringLiteral("edadactu"));
    disposicion->addWidget(fecnac);
    disposicion->addWidget(edadactu);
}

void vacunas::listarvacunas2() {
    lista->asignarFormato(QStringLiteral("<Vacuna                         "));
    lista->asignarFilas(1);
    platform::db::Registros rs(
        core::conexion,
        QStringLiteral(
            "SELECT id,Vacuna FROM [Lista Vacunas] WHERE Tipo = ? ORDER BY prioridad DESC, Vacuna"),
        {tipo->indice()});
    for (; !rs.fin(); rs.moverSiguiente()) {
        lista->asignarFilas(lista->filas() + 1);
        lista->asignarTexto(lista->filas() - 1, 0, rs["Vacuna"].aTexto().trimmed());
    }
}

} // namespace history
