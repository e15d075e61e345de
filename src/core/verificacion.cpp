#include "core/verificacion.h"

#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace core {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::CausaApertura;
using platform::db::ErrorApertura;
using platform::db::Registros;

// Why the last abrirconexion failed; the check tells it instead of the closed connection's error.
std::exception_ptr falloapertura;

const QString kSaltos = QStringLiteral("\r\n\r\n");
constexpr long long kLlaveMedicos = 0x4F52424C0002; // the sample professional, among workstations
const QString kSonda = QStringLiteral("SELECT id FROM CIE10 WHERE id = 2");
const QString kSinBaseJet =
    QStringLiteral("No se encuentra la Base de Datos, asigne una ruta válida en el menú 'Red' del programa.");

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
    if (!conexion.abierta() && falloapertura) std::rethrow_exception(falloapertura);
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

QString textoDanada(const platform::Error& error) {
    return QStringLiteral("ERROR... LA BASE DE DATOS ESTÁ DAÑADA!!!") + kSaltos + descripcion(error) +
           kSaltos +
           QStringLiteral(
               "PRIMERA SOLUCIÓN: Intente repararla desde la opción 'Compactar Base de Datos' de la "
               "ventana 'Back-up' del menú principal.") +
           kSaltos +
           QStringLiteral(
               "SEGUNDA SOLUCIÓN: Si luego de compactarla el error continúa, entonces desde la misma ventana "
               "'Back-up' restaure la copia de respaldo más reciente que hizo el programa, para ello "
               "seleccione "
               "el primer respaldo de la lista de la derecha de la ventana y luego presione el botón "
               "inferior "
               "'Restaurar Copia Seleccionada', a continuación debe indicar que Sí al mensaje de advertencia "
               "y "
               "por último reincie el programa.");
}

// The cause of an open that failed, as the engine gave it; a failed statement counts as damage
// only when the engine says the file is damaged.
CausaApertura causaDe(const std::exception& e) {
    if (const auto* apertura = dynamic_cast<const ErrorApertura*>(&e)) return apertura->causa();
    const long codigo = comoError(e).numero();
    if (codigo == platform::db::kErrorBaseEnUso) return CausaApertura::EnUso;
    switch (codigo & 0xff) { // the embedded engine's result codes
    case 11:
        return CausaApertura::Danada;
    case 26:
        return CausaApertura::NoEsBase;
    default:
        return CausaApertura::Otra;
    }
}

QString carpetaDe(const std::exception& e) {
    const auto* apertura = dynamic_cast<const ErrorApertura*>(&e);
    const QString carpeta = apertura && !apertura->carpeta().isEmpty()
                                ? apertura->carpeta()
                                : QFileInfo(rutabasedatos).absolutePath();
    return QDir::toNativeSeparators(carpeta);
}

QString textoFalloJet(const std::exception& e) {
    const platform::Error error = comoError(e);
    switch (causaDe(e)) {
    case CausaApertura::Danada:
        return textoDanada(error);
    case CausaApertura::SinArchivo:
        return kSinBaseJet;
    case CausaApertura::CarpetaSoloLectura:
        return textoSoloLectura(carpetaDe(e)) + kSaltos + descripcion(error);
    case CausaApertura::ArchivoSoloLectura:
        // The folder may well be writable: the file itself is the one to name.
        return QStringLiteral("El archivo de la Base de Datos '%1' es de solo lectura: el programa no puede "
                              "guardar en él los datos.")
                   .arg(QDir::toNativeSeparators(QFileInfo(rutabasedatos).absoluteFilePath())) +
               kSaltos +
               QStringLiteral(
                   "Pida al administrador del equipo permiso de escritura en ese archivo y vuelva a "
                   "iniciar el programa.") +
               kSaltos + descripcion(error);
    case CausaApertura::NoEsBase:
        return QStringLiteral(
                   "El archivo de la Base de Datos no es una base de datos del programa, asigne una "
                   "ruta válida en el menú 'Red' del programa.") +
               kSaltos + descripcion(error);
    case CausaApertura::EnUso:
        return QStringLiteral(
                   "La Base de Datos está siendo usada en forma exclusiva por otra terminal o programa "
                   "(una actualización, restauración o compactación en curso). Espere a que termine "
                   "y vuelva a intentarlo.") +
               kSaltos + descripcion(error);
    case CausaApertura::Otra:
        break;
    }
    return QStringLiteral("ERROR... NO SE PUDO ABRIR LA BASE DE DATOS!!!") + kSaltos + descripcion(error);
}

bool verificarJet() {
    try {
        if (!QFileInfo::exists(rutabasedatos)) return fallar(kSinBaseJet);
        if (filasSonda() > 0) return true;
        return fallar(QStringLiteral("La Base de Datos es incompatible con el programa, asigne una ruta "
                                     "válida en el menú 'Red' del programa."));
    } catch (const std::exception& e) {
        return fallar(textoFalloJet(e));
    }
}

} // namespace

platform::db::ParametrosConexion parametrosconexionjet() {
    return platform::db::ParametrosConexion::jet(rutabasedatos, clavebasejet);
}

platform::db::ParametrosConexion parametrosconexionsqlserver() {
    return platform::db::ParametrosConexion::sqlServer(servidorsql, basesql, usuariosql, clavesql);
}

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
    parametrosconexion = servidor ? parametrosconexionsqlserver() : parametrosconexionjet();
    cadenaconexion = servidor ? cadenaconexionsqlserver() : cadenaconexionjet();
    concatenadorsql = servidor ? QStringLiteral("+") : QStringLiteral("&");
    valorverdadero = -1;
}

void abrirconexion() {
    conexion.cerrar();
    falloapertura = nullptr;
    try {
        conexion.abrir(parametrosconexion);
    } catch (...) {
        falloapertura = std::current_exception();
        throw;
    }
}

QString textoSoloLectura(const QString& carpeta) {
    return QStringLiteral(
               "La carpeta '%1' es de solo lectura: el programa no puede guardar en ella los datos "
               "ni los archivos de la Base de Datos.")
               .arg(carpeta) +
           kSaltos +
           QStringLiteral("Pida al administrador del equipo permiso de escritura en esa carpeta y vuelva a "
                          "iniciar el programa.");
}

bool verificarbase() {
    leerred();
    return verificarconexion();
}

bool verificarconexion() {
    return dialectosql == 1 ? verificarSqlServer() : verificarJet();
}

bool reconectar() {
    leerred();
    try {
        cadenaconexion = cadenaconexionsqlserver();
        parametrosconexion = parametrosconexionsqlserver();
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
    bool creado = false;
    try {
        // Count and insert in one transaction that writers take in turn, so that workstations starting
        // together make one sample professional.
        conexion.iniciarTransaccion();
        try {
            if (dialectosql == 1)
                Registros(conexion, QStringLiteral("SELECT pg_advisory_xact_lock(?)"),
                          {platform::db::Valor(kLlaveMedicos)});
            if (Registros(conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0"))
                    .cantidad() == 0) {
                Registros nuevo(conexion,
                                QStringLiteral("SELECT tipo,NomDoc FROM [Lista Doctores] WHERE id = 0"));
                nuevo.agregarNuevo();
                nuevo.asignar(QStringLiteral("tipo"), 0);
                nuevo.asignar(QStringLiteral("NomDoc"), QStringLiteral("Martín Gómez"));
                nuevo.actualizar();
                creado = true;
            }
            conexion.confirmarTransaccion();
        } catch (...) {
            sinErrores([] { conexion.deshacerTransaccion(); });
            throw;
        }
    } catch (const std::exception& e) {
        mostrarError(comoError(e));
        return;
    }
    if (!creado) return;
    dialogos::mensaje(
        QStringLiteral(
            "Como el sistema detectó que No existe ningún Médico cargado, se procedió a crear uno de "
            "prueba. Al iniciar el sistema diríjase a la ventana 'Configuración', opción 'Usuarios', "
            "para modificar los datos del médico creado."),
        dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Atención"));
}

} // namespace core
