// Saving the chart: the chart rows and pictures, the new face codes turned into orders or a budget,
// the stock they use and the attended mark of the appointment.
//
// Every question is asked first, from what is stored and edited; then everything is written in one
// transaction, so that a failure writes nothing and saving again never duplicates an order or a
// deduction. Pictures and notices follow the commit.

#include "agenda/atencion_turno.h"
#include "core/ajustes.h"
#include "core/conversiones.h"
#include "core/costos.h"
#include "core/globales.h"
#include "core/stock.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "exams/odontograma.h"
#include "patients/pacientes.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>
#include <cmath>
#include <optional>

namespace exams {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

const QString kAtencion = QStringLiteral("Atención...");

// A procedure that the save turns into an order or a budget item.
struct Prestacion {
    int diente = 0;
    QString codigo;
    QString caras;
    std::int32_t practica = 0;
    double costo = 0;
    double costo_os = 0;
};

// The open patient's row as the orders and the budget header copy it.
struct Paciente {
    std::int32_t numero = 0;
    std::int32_t idcobertura = 0;
    std::int32_t idplan = 0;
    Registros fila;
};

// A chart row the save writes: an update of row `id`, or a new row when `id` is 0.
struct FichaEscrita {
    int tipo;
    std::int32_t id;
};

bool preguntar(const QString& texto) {
    return dialogos::mensaje(texto, dialogos::Botones::SiNo, dialogos::Icono::Pregunta, kAtencion) ==
           dialogos::Respuesta::Si;
}

bool esNueva(const Dientes& guardado, const Dientes& editado, int diente, int cara) {
    const QString codigo = editado.codigo(diente, cara);
    return !codigo.isEmpty() && codigo != guardado.codigo(diente, cara);
}

std::int32_t practicaDeCodigo(const QString& codigo) {
    Registros rs(core::conexion, QStringLiteral("SELECT id FROM [Lista Nomenclador] WHERE codigo = ?"),
                 {codigo});
    return rs.fin() ? 0 : static_cast<std::int32_t>(rs["id"].aEntero());
}

// "' " code " ' en Diente " tooth ", " for every new face whose code the catalogue lacks.
QString codigosInexistentes(const Dientes& guardado, const Dientes& editado) {
    QString lista;
    for (int ranura = 1; ranura <= Dientes::kRanuras; ++ranura) {
        const int diente = dienteranura(ranura);
        for (int cara = 1; cara <= Dientes::kCaras; ++cara)
            if (esNueva(guardado, editado, diente, cara) &&
                practicaDeCodigo(editado.codigo(diente, cara)) == 0)
                lista += QStringLiteral("' ") + editado.codigo(diente, cara) +
                         QStringLiteral(" ' en Diente ") + QString::number(diente) + QStringLiteral(", ");
    }
    return lista;
}

enum class Decision { Indecisa, Omitir, PorCara, Grupo };

// The new codes of one tooth as procedures: a code on several faces is one procedure per face or
// one for the whole group of faces, as the user answers once per code.
void prestacionesDelDiente(const Dientes& guardado, const Dientes& editado, int diente,
                           std::vector<Prestacion>& prestaciones) {
    std::array<QString, 6> codigo;
    std::array<int, 6> grupo{};
    std::array<bool, 6> repetido{};
    std::array<Decision, 6> decision{};
    for (int c = 1; c <= Dientes::kCaras; ++c) {
        codigo[static_cast<std::size_t>(c)] = editado.codigo(diente, c);
        grupo[static_cast<std::size_t>(c)] = c;
    }
    for (std::size_t c = 1; c <= Dientes::kCaras; ++c)
        for (std::size_t d = 1; d <= Dientes::kCaras; ++d)
            if (d != c && !codigo[c].isEmpty() && codigo[c] == codigo[d]) {
                grupo[d] = grupo[c];
                repetido[c] = true;
            }
    for (std::size_t f = 1; f <= Dientes::kCaras; ++f) {
        if (!esNueva(guardado, editado, diente, static_cast<int>(f))) continue;
        if (repetido[f] && decision[f] == Decision::Indecisa) {
            const bool porCara = preguntar(
                QStringLiteral("El Código ") + codigo[f] +
                QStringLiteral(" se Repite en varias Caras del Diente. ¿Desea registrar cada Código como "
                               "una Prestación Individual?"));
            for (std::size_t g = 1; g <= Dientes::kCaras; ++g)
                if (grupo[g] == grupo[f]) decision[g] = porCara ? Decision::PorCara : Decision::Omitir;
            if (!porCara) decision[f] = Decision::Grupo;
        }
        if (decision[f] == Decision::Omitir) continue;
        QString caras = superficie(diente, static_cast<int>(f)).letra;
        if (decision[f] == Decision::Grupo) {
            caras.clear();
            for (std::size_t g = 1; g <= Dientes::kCaras; ++g)
                if (grupo[g] == grupo[f]) caras += superficie(diente, static_cast<int>(g)).letra;
        }
        prestaciones.push_back({diente, codigo[f], caras});
    }
}

Paciente leerPaciente(std::int32_t numero) {
    Paciente p{
        numero, 0, 0,
        Registros(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ?"), {numero})};
    if (p.fila.fin()) throw platform::Error(3021, QStringLiteral("No hay ningún registro actual."));
    p.fila.moverUltimo();
    const Valor cobertura = p.fila["idcobertura"];
    const Valor plan = p.fila["idplan"];
    if (cobertura.esNulo() || plan.esNulo())
        throw platform::Error(94, QStringLiteral("Uso no válido de Null"));
    p.idcobertura = static_cast<std::int32_t>(cobertura.aEntero());
    p.idplan = static_cast<std::int32_t>(plan.aEntero());
    return p;
}

// Cents, halves away from zero.
double alCentavo(const Valor& valor) {
    return valor.esNumero() ? std::round(valor.aDoble() * 100) / 100 : 0;
}

// Both amounts of every procedure from the price list of the patient's insurer and plan; 0 and 0
// without an insurer or a price row.
void valorizar(std::vector<Prestacion>& prestaciones, const Paciente& paciente) {
    if (paciente.idcobertura <= 0) return;
    for (Prestacion& p : prestaciones) {
        Registros precios(core::conexion,
                          core::consultaPrecios(p.practica, paciente.idcobertura, paciente.idplan));
        if (precios.fin()) continue;
        precios.moverUltimo();
        p.costo = alCentavo(precios["costopaci"]);
        p.costo_os = alCentavo(precios["costocober"]);
    }
}

std::vector<QString> escribirOrdenes(const std::vector<Prestacion>& prestaciones, const Paciente& paciente,
                                     std::int32_t medico, const QDate& dia) {
    std::vector<QString> avisos;
    const bool conStock = core::leeractualizarstock();
    for (const Prestacion& p : prestaciones) {
        core::conexion.ejecutar(
            QStringLiteral(
                "INSERT INTO [Pacientes Ordenes] (NroPaci, fecha, diente, cara, costo, costo_os, estado, "
                "estado_os, entregada, autorizada, idpractica, iddoctor, idobrasocial, idplan) VALUES (?, "
                "?, ?, ?, ?, ?, 'A', 'A', 0, 0, ?, ?, ?, ?)"),
            {paciente.numero, dia, QString::number(p.diente), p.caras, p.costo, p.costo_os, p.practica,
             medico, paciente.idcobertura, paciente.idplan});
        if (conStock)
            for (QString& aviso : core::descontarstock(p.codigo, medico))
                avisos.push_back(std::move(aviso));
    }
    return avisos;
}

// A budget of the patient dated the save day, holding the items: the budget window lists the items
// of a header only.
void escribirPresupuesto(const std::vector<Prestacion>& prestaciones, const Paciente& paciente,
                         std::int32_t medico, const QDate& dia) {
    const Registros& f = paciente.fila;
    auto texto = [&f](const char* columna) { return f[columna].aTexto().trimmed(); };
    auto mayusculas = [&](const char* columna) { return core::quitarsaltos(texto(columna)).toUpper(); };
    Registros cabecera(core::conexion,
                       QStringLiteral("SELECT * FROM [Pacientes Presupuestos General] WHERE id = 0"));
    cabecera.agregarNuevo();
    cabecera.asignar("NroPaci", paciente.numero);
    cabecera.asignar("fecha", dia);
    cabecera.asignar("apellido", mayusculas("Apellido"));
    cabecera.asignar("nombres", mayusculas("Nombres"));
    cabecera.asignar("dni", mayusculas("DNI"));
    cabecera.asignar("telcelular", core::quitarsaltos(texto("TelCelular")));
    cabecera.asignar("tel", texto("Tel"));
    cabecera.asignar("domicilio", texto("Domicilio"));
    cabecera.asignar("email", texto("Email"));
    cabecera.asignar("idcobertura", paciente.idcobertura);
    cabecera.asignar("idplan", paciente.idplan);
    cabecera.asignar("pagaiva", static_cast<std::int32_t>(f["pagaiva"].aEntero()));
    cabecera.actualizar();
    const auto presupuesto = static_cast<std::int32_t>(cabecera["id"].aEntero());
    for (const Prestacion& p : prestaciones)
        core::conexion.ejecutar(
            QStringLiteral(
                "INSERT INTO [Pacientes Presupuestos] (NroPaci, idpractica, iddoctor, idobrasocial, idplan, "
                "diente, cara, costo, costo_os, idpresupuesto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {paciente.numero, p.practica, medico, paciente.idcobertura, paciente.idplan,
             QString::number(p.diente), p.caras, p.costo, p.costo_os, presupuesto});
}

// The id of the patient's last chart row of a kind, 0 when there is none.
std::int32_t filaFicha(std::int32_t paciente, int tipo) {
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id FROM [Pacientes Odontogramas] WHERE NroPaci = ? AND tipo = ? ORDER BY id"),
        {paciente, tipo});
    if (rs.fin()) return 0;
    rs.moverUltimo();
    return static_cast<std::int32_t>(rs["id"].aEntero());
}

void escribirFicha(const FichaEscrita& ficha, std::int32_t paciente, const QString& dientes, const QDate& dia,
                   const QString& notas) {
    if (ficha.id != 0) {
        core::conexion.ejecutar(
            QStringLiteral(
                "UPDATE [Pacientes Odontogramas] SET Dientes = ?, fecha = ?, observaciones = ? WHERE id = ?"),
            {dientes, dia, notas, ficha.id});
        return;
    }
    core::conexion.ejecutar(
        QStringLiteral("INSERT INTO [Pacientes Odontogramas] (NroPaci, tipo, Dientes, fecha, "
                       "observaciones) VALUES (?, ?, ?, ?, ?)"),
        {paciente, ficha.tipo, dientes, dia, notas});
}

QString nombreImagen(int tipo, std::int32_t paciente) {
    return (tipo == 0 ? QStringLiteral("Odoini") : QStringLiteral("Odoact")) + QString::number(paciente);
}

} // namespace

void odontograma::guardarodonto_Click() {
    if (!core::verificarbase()) return;
    if (!noingre->isChecked() && !ingreplan->isChecked() && !ingretrata->isChecked()) {
        dialogos::mensaje(
            QStringLiteral("Debe indicar si las prestaciones ingresadas en el odontograma pasarán como "
                           "realizadas a la ventana Ordenes, se agregarán al Presupuesto o solamente "
                           "quedarán registradas en el Odontograma."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, kAtencion);
        return;
    }
    if (lisdocto->indice() <= 0) {
        dialogos::mensaje(QStringLiteral("Debe seleccionar el ' Médico ' que realizará la práctica."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("ERROR..."));
        lisdocto->setFocus();
        return;
    }
    const std::int32_t medico = lisdocto->datoItem(lisdocto->indice());
    if (medico > 0 && !core::perteneceasucursal(medico) &&
        dialogos::mensaje(
            QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna sucursal. "
                           "¿Desea continuar con el proceso?"),
            dialogos::Botones::SiNo, dialogos::Icono::Exclamacion, kAtencion, 2) != dialogos::Respuesta::Si)
        return;
    const QDate dia = QDate::currentDate();
    fecha->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));

    const QString inexistentes = codigosInexistentes(odoguardado, odoeditado);
    if (!inexistentes.isEmpty() &&
        !preguntar(QStringLiteral("Los Códigos ") + inexistentes +
                   QStringLiteral(
                       "No Existen.\r\r¿Desea Guardar de todas formas los cambios realizados al "
                       "Odontograma?\r\rSi elige que SI, debido a que No existen estos Códigos, No se "
                       "registrarán como Prestaciones en la ventana Ordenes o Presupuesto; pero sí quedará "
                       "registrado en el Odontograma.")))
        return;

    const auto paciente =
        static_cast<std::int32_t>(core::ventana<patients::pacientes>().HC->text().trimmed().toDouble());
    const std::int32_t inicial = filaFicha(paciente, 0);
    const std::int32_t actual = filaFicha(paciente, 1);
    std::vector<FichaEscrita> fichas;
    bool avisarCreada = false;
    if (verodo->indice() == 0) {
        if (inicial != 0 && !preguntar(QStringLiteral(
                                "¿Seguro que desea Guardar los cambios realizados al Odontograma Inicial?")))
            return;
        fichas.push_back({0, inicial});
        if (inicial == 0)
            fichas.push_back({1, 0});
        else if (actual != 0 && preguntar(QStringLiteral("¿Desea que éste sea el Odontograma Actual?")))
            fichas.push_back({1, actual});
    } else if (actual != 0) {
        fichas.push_back({1, actual});
    } else {
        fichas = {{0, 0}, {1, 0}};
        avisarCreada = true;
    }

    std::vector<Prestacion> prestaciones;
    std::optional<Paciente> datos;
    if (!noingre->isChecked()) {
        for (int ranura = 1; ranura <= Dientes::kRanuras; ++ranura)
            prestacionesDelDiente(odoguardado, odoeditado, dienteranura(ranura), prestaciones);
        // A code the catalogue lacks gives nothing: the user was warned above.
        std::erase_if(prestaciones,
                      [](Prestacion& p) { return (p.practica = practicaDeCodigo(p.codigo)) == 0; });
        if (!prestaciones.empty()) {
            datos = leerPaciente(paciente);
            valorizar(prestaciones, *datos);
        }
    }

    const QString dientes = odoeditado.texto().toUpper();
    const std::int32_t turno = core::ventana<patients::pacientes>().idturnohc->text().trimmed().toInt();
    std::vector<QString> avisos;
    bool atendido = false;
    platform::db::enTransaccion(core::conexion, [&] {
        for (const FichaEscrita& ficha : fichas)
            escribirFicha(ficha, paciente, dientes, dia, notas());
        if (datos && ingretrata->isChecked()) avisos = escribirOrdenes(prestaciones, *datos, medico, dia);
        if (datos && ingreplan->isChecked()) escribirPresupuesto(prestaciones, *datos, medico, dia);
        if (turno > 0) atendido = agenda::marcaratendido(turno);
    });

    for (const FichaEscrita& ficha : fichas)
        guardaimagen(nombreImagen(ficha.tipo, paciente));
    if (avisarCreada)
        dialogos::mensaje(
            QStringLiteral("Como no existía el Odontograma Inicial, se lo creó como el Actual."),
            dialogos::Botones::Aceptar, dialogos::Icono::Informacion, kAtencion);
    for (const QString& aviso : avisos)
        dialogos::mensaje(aviso, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          QStringLiteral("Aviso..."));
    if (atendido)
        dialogos::mensaje(agenda::kAvisoAtendido, dialogos::Botones::Aceptar, dialogos::Icono::Informacion,
                          QStringLiteral("Aviso"));
    descargar();
}

} // namespace exams
