#include "consultations/estudioslista.h"

#include "core/globales.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QFormLayout>

namespace consultations {

estudioslista::estudioslista() {
    setWindowTitle(QStringLiteral("Estudios del paciente"));
    auto* disposicion = new QFormLayout(this);
    tipo = new platform::controles::Combo(this);
    tipo->setObjectName(QStringLiteral("tipo"));
    for (const char* texto : {"Estudios radiográficos", "Estudios de laboratorio", "Otros estudios"})
        tipo->agregar(QString::fromUtf8(texto));
    tipo->asignarIndice(0);
    categoria = new platform::controles::Combo(this);
    categoria->setObjectName(QStringLiteral("categoria"));
    disposicion->addRow(QStringLiteral("Tipo:"), tipo);
    disposicion->addRow(QStringLiteral("Categoría:"), categoria);
}

void estudioslista::listarcategorias() {
    categoria->limpiar();
    platform::db::Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,nombre FROM [Lista Estudios] WHERE nivel = 0 AND tipo = ? "
                       "ORDER BY prioridad DESC, nombre"),
        {tipo->indice()});
    for (; !rs.fin(); rs.moverSiguiente())
        categoria->asignarDatoItem(categoria->agregar(rs["nombre"].aTexto().trimmed()),
                                   static_cast<int>(rs["id"].aEntero()));
}

} // namespace consultations
