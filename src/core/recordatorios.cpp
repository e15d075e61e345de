#include "core/recordatorios.h"

#include "core/ajustes.h"
#include "core/busqueda.h"
#include "core/conversiones.h"
#include "core/encabezados.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/instalacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace core {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

constexpr long kSinFila = 3021;

QString texto(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

QString recortado(const Registros& rs, const char* columna) {
    return texto(rs[QString::fromLatin1(columna)]).trimmed();
}

bool vale1(const Valor& valor) {
    return !valor.esNulo() && valor.esNumero() && valor.aDoble() == 1;
}

// The branch row, on its last row; a missing row is an error, so nothing goes out on it.
Registros filasucursal(std::int16_t sucursal) {
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Sucursales] WHERE id = ?"), {sucursal});
    if (rs.cantidad() == 0)
        throw platform::Error(kSinFila, QStringLiteral("No existe la sucursal %1.").arg(sucursal));
    rs.moverUltimo();
    return rs;
}

QString columnaplantilla(Canal canal, std::int16_t tipo) {
    if (canal == Canal::Email)
        return tipo == 1 ? QStringLiteral("mensajeemail") : QStringLiteral("mensajeemail2");
    switch (tipo) {
    case 1:
        return QStringLiteral("mensajerecordatorio");
    case 2:
        return QStringLiteral("mensajerecordatorio2");
    case 3:
        return QStringLiteral("mensajeanular");
    default:
        return {};
    }
}

QString fechadiaprimero(const QString& fecha) {
    const QDate dia = QDate::fromString(fecha.left(10), QStringLiteral("yyyy-MM-dd"));
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}

struct Profesional {
    QString nombre, especialidad, informacion;
};

Profesional leerprofesional(std::int32_t id) {
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"), {id});
    if (rs.cantidad() == 0) return {};
    rs.moverUltimo();
    return {recortado(rs, "NomDoc"), recortado(rs, "Especialidad"), recortado(rs, "Descripcion")};
}

// The online-cancellation address; the `medico` value travels percent-encoded, so any character of
// a name reaches the page as typed.
QString enlacecancelar(const Turno& turno, const QString& medico, const QString& dni) {
    const std::int32_t cliente = leernumerocliente();
    return QStringLiteral("https://") + leerhostturnosweb() +
           QStringLiteral("/turnos/online/cancelar.php?medico=") + valorurl(medico) +
           QStringLiteral("&iod=") + codificarparametro(QString::number(turno.profesional)) +
           QStringLiteral("&iic=") + codificarparametro(dni) + QStringLiteral("&ief=") +
           codificarparametro(turno.fecha + u' ' + turno.hora) + QStringLiteral("&is=") +
           QString::number(turno.sucursal) + QStringLiteral("&il=") +
           (cliente > 0 ? codificarcliente(cliente) : QString());
}

void avisopacienteeliminado(const QString& como) {
    dialogos::mensaje(
        QStringLiteral("Este paciente ya no Existe, probablemente a sido eliminado. No se enviará el ") +
            como,
        dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
}

} // namespace

QString reemplazaretiquetas(QString plantilla, const std::vector<ValorEtiqueta>& etiquetas) {
    for (const auto& [etiqueta, valor] : etiquetas) {
        qsizetype desde = 0;
        while ((desde = plantilla.indexOf(etiqueta, desde, Qt::CaseInsensitive)) >= 0) {
            plantilla.replace(desde, etiqueta.size(), valor);
            desde += valor.size();
        }
    }
    return plantilla;
}

Composicion componerrecordatorio(const Turno& turno, Canal canal, const QDateTime& ahora) {
    Composicion c;
    const QString contacto = canal == Canal::Email ? QStringLiteral("Email") : QStringLiteral("TelCelular");
    QString paciente, dni;
    {
        Registros rs(
            conexion,
            QStringLiteral("SELECT Apellido, apellido2, Nombres, DNI, %1 FROM [Pacientes] WHERE NroHC = ?")
                .arg(contacto),
            {turno.paciente});
        if (rs.cantidad() == 0) return c;
        rs.moverUltimo();
        c.existepaciente = true;
        const QString apellido2 = texto(rs["apellido2"]);
        paciente = texto(rs["Nombres"]) + u' ' + texto(rs["Apellido"]) +
                   (apellido2.isEmpty() ? QString() : u' ' + apellido2);
        dni = texto(rs["DNI"]);
        c.contacto = texto(rs[contacto]);
    }
    const Profesional medico = leerprofesional(turno.profesional);
    const QString columna = columnaplantilla(canal, turno.tipo);
    QString plantilla;
    {
        const Registros rs = filasucursal(turno.sucursal);
        if (!columna.isEmpty()) plantilla = texto(rs[columna]);
    }
    const QString todos = listarturnospaciente(turno.paciente, 0, 0, ahora);
    const QString conmedico = listarturnospaciente(turno.paciente, turno.profesional, 0, ahora);

    QString cancelar;
    if (canal == Canal::Email) {
        const QString direccion =
            enlacecancelar(turno, medico.nombre + QStringLiteral(" (") + medico.especialidad + u')', dni);
        // The attribute is quoted with apostrophes, which textohtml leaves alone.
        const QString atributo = textohtml(direccion).replace(u'\'', QStringLiteral("&#39;"));
        cancelar = QStringLiteral(" <a href='") + atributo + QStringLiteral("'>Cancelar Turno</a>");
    } else {
        cancelar = u' ' +
                   enlacecancelar(turno,
                                  espaciosapuntos(medico.nombre) + QStringLiteral("-(") +
                                      espaciosapuntos(medico.especialidad) + u')',
                                  dni) +
                   u' ';
    }
    const auto valor = [canal](const QString& v) { return canal == Canal::Email ? textohtml(v) : v; };
    c.texto =
        reemplazaretiquetas(plantilla, {{QStringLiteral("<paciente>"), valor(paciente)},
                                        {QStringLiteral("<fecha>"), valor(fechadiaprimero(turno.fecha))},
                                        {QStringLiteral("<hora>"), valor(turno.hora)},
                                        {QStringLiteral("<medico>"), valor(medico.nombre)},
                                        {QStringLiteral("<especialidad>"), valor(medico.especialidad)},
                                        {QStringLiteral("<dni>"), valor(dni)},
                                        {QStringLiteral("<cancelar>"), cancelar},
                                        {QStringLiteral("<turnos-todos>"), valor(todos)},
                                        {QStringLiteral("<turnos-medico-selec>"), valor(conmedico)},
                                        {QStringLiteral("<info-adicional>"), valor(medico.informacion)}});
    campoetiqueta().setPlainText(c.texto);
    return c;
}

EnlacesWhatsApp enlaceswhatsapp(const Turno& turno, const QDateTime& ahora) {
    EnlacesWhatsApp enlaces;
    const Composicion c = componerrecordatorio(turno, Canal::WhatsApp, ahora);
    if (!c.existepaciente) return enlaces;
    enlaces.existepaciente = true;
    const QString codigoarea = texto(filasucursal(turno.sucursal)["codigoarea"]).trimmed();
    const QString telefono = codigoarea + c.contacto;
    // One encoding of the whole text: a line break travels as "%0A", and "&", "#", "+" and "%"
    // typed in a name arrive as typed.
    QString lineas = c.texto;
    lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString textourl = valorurl(lineas);
    enlaces.web = leerenviowhatsapp() == 1;
    if (enlaces.web) {
        enlaces.segundo = QStringLiteral("https://") + leerhostwhatsappweb() +
                          QStringLiteral("/send?phone=") + valorurl(telefono) + QStringLiteral("&text=") +
                          textourl;
    } else {
        enlaces.primero =
            QStringLiteral("whatsapp://send?phone=") + valorurl(telefono) + QStringLiteral("&text=");
        enlaces.segundo = enlaces.primero + textourl;
    }
    return enlaces;
}

void enviarrecordatoriowhatsapp(const Turno& turno, QObject* contexto) {
    const EnlacesWhatsApp enlaces = enlaceswhatsapp(turno);
    if (!enlaces.existepaciente) {
        avisopacienteeliminado(QStringLiteral("recordatorio por WhatsApp."));
        return;
    }
    if (enlaces.web) {
        if (!platform::shell::abrirEnlace(enlaces.segundo))
            throw platform::Error(5, QStringLiteral("No se pudo abrir el enlace de WhatsApp."));
        return;
    }
    platform::shell::abrirEnlace(enlaces.primero);
    // The desktop application takes the number first; the text follows once it is up. The window
    // stays live meanwhile and the text is already fixed.
    QTimer::singleShot(
        2000, Qt::PreciseTimer, contexto ? contexto : QCoreApplication::instance(),
        [segundo = enlaces.segundo] {
            if (!platform::shell::abrirEnlace(segundo))
                dialogos::mensaje(
                    QStringLiteral(
                        "Hubo problemas al abrir la aplicación de WhatsApp, verifique que esté instalada."),
                    dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        });
}

int numeroinicial(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    long long numero = 0;
    for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9' && numero < 1000000; ++i)
        numero = numero * 10 + (texto[i].unicode() - u'0');
    return static_cast<int>(numero);
}

platform::correo::Cuenta cuentasucursal(std::int16_t sucursal) {
    const Registros rs = filasucursal(sucursal);
    platform::correo::Cuenta cuenta;
    cuenta.servidor = recortado(rs, "servidoremail");
    cuenta.puerto = numeroinicial(recortado(rs, "puertoemail"));
    // SSL means TLS from the first byte on its own port, 465, and STARTTLS on the others. Without
    // it the sender still upgrades where the server offers STARTTLS, so that the password does not
    // cross the network in the clear where it need not.
    using platform::correo::Seguridad;
    cuenta.seguridad = !vale1(rs["sslemail"])                       ? Seguridad::SiSeOfrece
                       : cuenta.puerto == 465 || cuenta.puerto == 0 ? Seguridad::Implicita
                                                                    : Seguridad::StartTls;
    cuenta.autenticar = vale1(rs["autenticaremail"]);
    cuenta.usuario = recortado(rs, "usuarioemail");
    cuenta.clave = recortado(rs, "passwordemail");
    return cuenta;
}

platform::correo::Resultado enviarrecordatorioemail(const Turno& turno, const QDateTime& ahora) {
    platform::correo::Mensaje mensaje;
    platform::correo::Cuenta cuenta;
    try {
        const Composicion c = componerrecordatorio(turno, Canal::Email, ahora);
        if (!c.existepaciente) {
            avisopacienteeliminado(QStringLiteral("mensaje por Email."));
            return {-1, {}};
        }
        cuenta = cuentasucursal(turno.sucursal);
        const Registros rs = filasucursal(turno.sucursal);
        mensaje.de = cuenta.usuario;
        mensaje.para = c.contacto.toLower();
        mensaje.asunto = recortado(rs, turno.tipo == 1 ? "asuntoemail" : "asuntoemail2");
        mensaje.html = saltosahtml(c.texto);
    } catch (const platform::Error& error) {
        return {error.numero(), error.descripcion()};
    }
    return platform::correo::enviar(cuenta, mensaje);
}

void enviaremailconreintento(const std::function<platform::correo::Resultado()>& enviar) {
    platform::correo::Resultado resultado = enviar();
    if (resultado.numero != 0) resultado = enviar();
    if (resultado.numero != 0) {
        dialogos::mensaje(QStringLiteral("Error al enviar el Email: ") + resultado.descripcion,
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        return;
    }
    dialogos::mensaje(QStringLiteral("Email enviado correctamente!"), dialogos::Botones::Aceptar,
                      dialogos::Icono::Informacion, QStringLiteral("Aviso..."));
}

} // namespace core
