#include "core/verificacion.h"

#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QFileInfo>

namespace core {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kSaltos = QStringLiteral("\r\n\r\n");
const QString kSonda = QStringLiteral("SELECT id FROM CIE10 WHERE id = 2");

QString descripcion(const platform::Error& error) {
    return QStringLiteral("Descripción del Error: (%1) %2").arg(error.numero()).arg(error.descripcion());
}

// The timers of the main window and the appointment books stop touching the database.
bool desactivar() {
    iniciocompleto = 0;
    refrescaragenda = 0;
    return false;
}

bool fallar(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Error..."));
    return desactivar();
}

bool esCliente() {
    try {
        return modocliente();
    } catch (const std::exception&) {
        return false;
    }
}

// The probe: the server answers and the table exists.
int filasSonda() {
    Registros rs(conexion, kSonda);
    return rs.cantidad();
}

bool preguntarReconexion(const platform::Error& error) {
    const QString problema =
        esCliente()
            ? QStringLiteral(
                  "ERROR... HAY PROBLEMAS CON LA BASE DE DATOS!!!  REVISE QUE NO SE HAYA CORTADO LA "
                  "CONEXIÓN CON EL SERVIDOR...")
            : QStringLiteral(
                  "ERROR... HAY PROBLEMAS CON LA BASE DE DATOS!!!  REVISE QUE LOS SERVICIOS DEL MOTOR "
                  "DE LA BASE DE DATOS ESTÉN FUNCIONANDO O QUE EL ANTIVIRUS NO BLOQUEE LA CONEXIÓN...");
    const QString texto = problema + kSaltos + descripcion(error) + kSaltos +
                          QStringLiteral("¿DESEA PROBAR CONECTARSE DE NUEVO?");
    return dialogos::mensaje(texto, dialogos::Botones::SiNo, dialogos::Icono::Critico,
                             QStringLiteral("Error..."), 2) == dialogos::Respuesta::Si;
}

bool verificarSqlServer() {
    for (;;) {
        platform::Error error(0, {});
        try {
            filasSonda();
            return true;
        } catch (const std::exception& e) {
            error = comoError(e);
        }
        if (!preguntarReconexion(error)) return desactivar();
        if (reconectar()) return true;
    }
}

bool verificarJet() {
    try {
        if (!QFileInfo::exists(rutabasedatos))
            return fallar(QStringLiteral(
                "No se encuentra la Base de Datos, asigne una ruta válida en el menú 'Red' del programa."));
        if (filasSonda() > 0) return true;
        return fallar(QStringLiteral("La Base de Datos es incompatible con el programa, asigne una ruta "
                                     "válida en el menú 'Red' del programa."));
    } catch (const std::exception& e) {
        return fallar(
            QStringLiteral("ERROR... LA BASE DE DATOS ESTÁ DAÑADA!!!") + kSaltos + descripcion(comoError(e)) +
            kSaltos +
            QStringLiteral(
                "PRIMERA SOLUCIÓN: Intente repararla desde la opción 'Compactar Base de Datos' de la "
                "ventana 'Back-up' del menú principal.") +
            kSaltos +
            QStringLiteral(
                "SEGUNDA SOLUCIÓN: Si luego de compactarla el error continúa, entonces desde la misma "
                "ventana "
                "'Back-up' restaure la copia de respaldo más reciente que hizo el programa, para ello "
                "seleccione el "
                "primer respaldo de la lista de la derecha de la ventana y luego presione el botón inferior "
                "'Restaurar Copia Seleccionada', a continuación debe indicar que Sí al mensaje de "
                "advertencia y por "
                "último reincie el programa."));
    }
}

} // namespace

QString cadenaconexionjet() {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Jet OLEDB:Database Password=") + clavebasejet +
           QStringLiteral(";Data Source=") + rutabasedatos;
}

QString cadenaconexionsqlserver() {
    return QStringLiteral("Provider=%1; Initial Catalog=%2; Data Source=%3; User Id=%4; Password=%5")
        .arg(proveedorsql, basesql, servidorsql, usuariosql, clavesql);
}

void prepararDialecto() {
    const bool servidor = dialectosql == 1;
    cadenaconexion = servidor ? cadenaconexionsqlserver() : cadenaconexionjet();
    concatenadorsql = servidor ? QStringLiteral("+") : QStringLiteral("&");
    valorverdadero = -1;
}

void abrirconexion() {
    conexion.cerrar();
    conexion.abrir(cadenaconexion);
}

bool verificarbase() {
    leerred();
    return dialectosql == 1 ? verificarSqlServer() : verificarJet();
}

bool reconectar() {
    leerred();
    try {
        cadenaconexion = cadenaconexionsqlserver();
        abrirconexion();
        dialogos::mensaje(
            QStringLiteral("Reconexión satisfactoria!!") + kSaltos +
                QStringLiteral("CONSEJO: Si la desconexión con el servidor es constante, verifique si "
                               "hay problemas en la red que provoque estas interrupciones."),
            dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Información"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void verificarmedicos() {
    try {
        if (Registros(conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0")).cantidad() >
            0)
            return;
        Registros nuevo(conexion, QStringLiteral("SELECT tipo,NomDoc FROM [Lista Doctores] WHERE id = 0"));
        nuevo.agregarNuevo();
        nuevo.asignar(QStringLiteral("tipo"), 0);
        nuevo.asignar(QStringLiteral("NomDoc"), QStringLiteral("Martín Gómez"));
        nuevo.actualizar();
        dialogos::mensaje(
            QStringLiteral(
                "Como el sistema detectó que No existe ningún Médico cargado, se procedió a crear uno de "
                "prueba. Al iniciar el sistema diríjase a la ventana 'Configuración', opción 'Usuarios', "
                "para modificar los datos del médico creado."),
            dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Atención"));
    } catch (const std::exception& e) {
        mostrarError(comoError(e));
    }
}

} // namespace core
