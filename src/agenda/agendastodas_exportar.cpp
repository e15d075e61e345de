// The export of the shown columns to a workbook, one sheet per column, opened for the user to print
// or keep.

#include "agenda/agendastodas.h"
#include "core/archivos_estacion.h"
#include "core/conversiones.h"
#include "core/documento.h"
#include "core/errores_ui.h"
#include "platform/dialogos.h"
#include "platform/planilla.h"

#include <QFile>
#include <QFileInfo>

namespace agenda {

namespace dialogos = platform::dialogos;

namespace {

// The workbook library writes the current format, hence the extension.
const QString kArchivo = QStringLiteral("agendastemp.xlsx");

} // namespace

void agendastodas::exportar_Click() {
    const QString ruta = core::rutaprograma() + u'/' + kArchivo;
    try {
        if (QFileInfo::exists(ruta) && !QFile::remove(ruta))
            throw platform::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
        platform::planilla::Libro libro(ruta);
        for (int k = 1; k <= kColumnas; ++k) {
            if (!columnamostrada(k)) continue;
            platform::planilla::Hoja hoja =
                libro.agregarHoja(core::espaciosaguionbajo(nomdocto[k]->text().trimmed()));
            hoja.escribirTexto(0, 0, QStringLiteral("Hora"));
            hoja.escribirTexto(0, 1, QStringLiteral("Paciente"));
            const Grilla& grilla = *lista[k];
            for (int r = 1; r < grilla.filas(); ++r) {
                hoja.escribirTexto(r, 0, grilla.texto(r, 1).trimmed());
                hoja.escribirTexto(r, 1, grilla.texto(r, 2).trimmed());
            }
        }
        libro.cerrar();
    } catch (...) {
        core::mostrarError(core::comoError(std::current_exception()));
        return;
    }
    if (QFileInfo::exists(ruta)) {
        dialogos::mensaje(
            QStringLiteral("Se creó un archivo temporal (que a continuación se abrirá en Excel) con "
                           "todas las agendas guardadas, cada una como una hoja diferente dentro "
                           "del archivo. Si desea conservarlo deberá guardarlo en otra ubicación."),
            dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Aviso"));
        core::abrirdocumento(ruta);
    } else {
        dialogos::mensaje(QStringLiteral("No se pudo crear el archivo Excel temporal."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
    }
}

} // namespace agenda
