#include "agenda/agendahorarios.h"

#include "core/construccion.h"
#include "core/fechas.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/db/conexion.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace agenda {

namespace dialogos = platform::dialogos;
using platform::controles::Combo;
using platform::db::FechaReloj;
using platform::db::Registros;
using platform::db::Valor;

namespace {

constexpr int kPrimeraHora = 4;        // column position of time box 0
constexpr int kItemQuince = 3;         // "15" in the slot-length lists
constexpr int kDuracionSinElegir = 20; // written when no slot length is chosen

// The day a time alone carries when stored as a date and time, so every reader takes its time of day.
const QDate kDiaDeLaHora(1899, 12, 30);

const QString kNoExiste =
    QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario.");

QStringList duraciones() {
    QStringList textos{QStringLiteral("3"), QStringLiteral("5")};
    for (int minutos = 10; minutos <= 120; minutos += 5)
        textos << QString::number(minutos);
    return textos;
}

QStringList limites(int hasta) {
    QStringList textos{QStringLiteral("<ilimitados>")};
    for (int n = 0; n <= hasta; ++n)
        textos << QString::number(n);
    return textos;
}

Combo* listaFija(const QString& nombre, const QStringList& textos) {
    auto* combo = core::crear<Combo>(nombre);
    for (const QString& texto : textos)
        combo->agregar(texto);
    return combo;
}

void aviso(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

// A stored time as its box shows it: "hh:nn" of the time of day, empty for anything else.
QString textoHora(const Valor& valor) {
    if (valor.tipo() != platform::db::TipoValor::FechaHora) return {};
    return QTime::fromMSecsSinceStartOfDay(valor.aFechaReloj().ms).toString(QStringLiteral("HH:mm"));
}

// A time that `validarhora` accepted, stored on the day a time alone carries; null when empty.
Valor valorHora(const QString& texto) {
    if (texto.isEmpty()) return {};
    const qsizetype dosPuntos = texto.indexOf(u':');
    bool bienHora = false;
    bool bienMinutos = false;
    const int horas = texto.left(dosPuntos).trimmed().toInt(&bienHora);
    const int minutos = texto.mid(dosPuntos + 1).trimmed().toInt(&bienMinutos);
    if (dosPuntos < 0 || !bienHora || !bienMinutos)
        throw platform::Error(
            platform::db::kErrorTipoNoCoincide,
            QStringLiteral("No coinciden los tipos: el valor no se puede convertir a fecha."));
    return Valor(FechaReloj{kDiaDeLaHora, (horas * 60 + minutos) * 60 * 1000});
}

// The item at position stored + 1, or none when the stored value is not in the list.
void leerLimite(Combo& combo, const Valor& valor) {
    const int posicion = valor.esNumero() ? static_cast<int>(valor.aEntero()) + 1 : -1;
    combo.asignarIndice(posicion >= 0 && posicion < combo.cantidad() ? posicion : -1);
}

// The chosen position minus 1; without a choice the stored value stays.
void escribirLimite(Registros& rs, const char* columna, const Combo& combo) {
    if (combo.indice() >= 0) rs.asignar(QString::fromUtf8(columna), combo.indice() - 1);
}

bool esVerdadero(const Valor& valor) {
    return valor.esNumero() && valor.aEntero() == core::valorverdadero;
}

Valor comoBooleano(const QCheckBox& casilla) {
    return casilla.isChecked() ? Valor(static_cast<int>(core::valorverdadero)) : Valor(0);
}

} // namespace

QWidget* agendahorarios::crearEditor() {
    frame2 = core::crear<QGroupBox>(QStringLiteral("frame2"));
    frame2->setTitle(QStringLiteral("Días y Horarios de Atención:"));
    auto* disposicion = new QVBoxLayout(frame2);

    const auto cajaFecha = [](const char* nombre) {
        auto* caja = core::crear<QLineEdit>(QString::fromUtf8(nombre));
        platform::controles::limitarTexto(caja, 10);
        return caja;
    };
    const auto botonFecha = [](const char* nombre) {
        auto* boton = core::crear<QPushButton>(QString::fromUtf8(nombre), QStringLiteral("..."));
        boton->setToolTip(QStringLiteral("Seleccione la fecha del calendario"));
        return boton;
    };
    fechadesde = cajaFecha("fechadesde");
    fechahasta = cajaFecha("fechahasta");
    modiffechadesde = botonFecha("modiffechadesde");
    modiffechahasta = botonFecha("modiffechahasta");
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Abarca desde Fecha: ")));
    fechas->addWidget(fechadesde);
    fechas->addWidget(modiffechadesde);
    fechas->addSpacing(20);
    fechas->addWidget(new QLabel(QStringLiteral("Abarca hasta Fecha: ")));
    fechas->addWidget(fechahasta);
    fechas->addWidget(modiffechahasta);
    fechas->addStretch();
    disposicion->addLayout(fechas);

    turnoss = core::crear<QFrame>(QStringLiteral("turnoss"));
    auto* rejilla = new QGridLayout(turnoss);
    const QStringList dias{QStringLiteral("Domingo"),   QStringLiteral("Lunes"),  QStringLiteral("Martes"),
                           QStringLiteral("Miércoles"), QStringLiteral("Jueves"), QStringLiteral("Viernes"),
                           QStringLiteral("Sábado")};
    const QStringList partes{QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Desde"),
                             QStringLiteral("Hasta")};
    rejilla->addWidget(new QLabel(QStringLiteral("Mañana")), 1, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Tarde")), 3, 0);
    for (int k = 0; k < 4; ++k)
        rejilla->addWidget(new QLabel(partes[k]), k + 1, 1);
    const QStringList textosDuracion = duraciones();
    for (int w = 0; w < 7; ++w) {
        rejilla->addWidget(new QLabel(dias[w]), 0, w + 2, Qt::AlignHCenter);
        for (int k = 0; k < 4; ++k) {
            const int i = 4 * w + k;
            hora[i] = core::crear<QLineEdit>(QStringLiteral("hora%1").arg(i));
            platform::controles::limitarTexto(hora[i], 5);
            hora[i]->setMaximumWidth(70);
            rejilla->addWidget(hora[i], k + 1, w + 2);
        }
        duraturnos[w] = listaFija(QStringLiteral("duraturnos%1").arg(w + 1), textosDuracion);
        rejilla->addWidget(duraturnos[w], 5, w + 2);
    }
    rejilla->addWidget(new QLabel(QStringLiteral("Duracion Consulta (min.):")), 5, 0, 1, 2);
    disposicion->addWidget(turnoss);

    cantidadsobreturnoshoraboton = listaFija(QStringLiteral("cantidadsobreturnoshoraboton"), limites(10));
    sobreturnoshoraresaltarcheck = core::crear<QCheckBox>(
        QStringLiteral("sobreturnoshoraresaltarcheck"),
        QStringLiteral("Resaltar en 'Color Rojo' los horarios que tengan el total de sobreturnos asignados"));
    cantidadsobreturnos = listaFija(QStringLiteral("cantidadsobreturnos"), limites(300));
    solosobreturnoshoraplanillacheck = core::crear<QCheckBox>(
        QStringLiteral("solosobreturnoshoraplanillacheck"),
        QStringLiteral("Sólo permitir sobreturnos que correspondan a un horario de la plantilla de turnos"));
    diarojoparasobreturnoscompleto = core::crear<QCheckBox>(
        QStringLiteral("diarojoparasobreturnoscompleto"),
        QStringLiteral("No marcar en \"Rojo\" el día del calendario hasta que no se complete la cantidad de "
                       "'Sobreturnos por turno' o la cantidad de 'Sobreturnos por día'."));
    auto* sobreturnos = new QGridLayout;
    sobreturnos->addWidget(new QLabel(QStringLiteral("Sobreturnos por turno permitidos:")), 0, 0);
    sobreturnos->addWidget(cantidadsobreturnoshoraboton, 0, 1);
    sobreturnos->addWidget(sobreturnoshoraresaltarcheck, 0, 2);
    sobreturnos->addWidget(new QLabel(QStringLiteral("Sobreturnos por día permitidos:")), 1, 0);
    sobreturnos->addWidget(cantidadsobreturnos, 1, 1);
    sobreturnos->addWidget(solosobreturnoshoraplanillacheck, 1, 2);
    sobreturnos->addWidget(diarojoparasobreturnoscompleto, 2, 0, 1, 3);
    sobreturnos->setColumnStretch(2, 1);
    disposicion->addLayout(sobreturnos);
    auto* nota = new QLabel(QStringLiteral(
        "Importante: El límite de 'Sobreturnos por turno' sólo afecta a los sobreturnos que correspondan a "
        "un "
        "horario de plantilla, mientras que los 'Sobreturnos por día' afectan tanto a sobreturnos de "
        "plantilla como a los que están fuera de un horario de plantilla."));
    nota->setWordWrap(true);
    disposicion->addWidget(nota);

    guardar = core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"));
    cancelar = core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar);
    botones->addWidget(cancelar);
    disposicion->addLayout(botones);
    return frame2;
}

bool agendahorarios::fechadesde_KeyPress(QChar tecla) {
    return tecla == u'\b' || (tecla >= u'/' && tecla <= u'9');
}

bool agendahorarios::hora_KeyPress(QChar tecla) {
    return tecla == u'\b' || (tecla >= u'0' && tecla <= u':');
}

void agendahorarios::agregar_Click() {
    if (!core::verificarbase()) return;
    modo = Modo::Agregando;
    fechadesde->clear();
    fechahasta->clear();
    for (QLineEdit* caja : hora)
        caja->clear();
    for (Combo* duracion : duraturnos)
        duracion->asignarIndice(kItemQuince);
    cantidadsobreturnoshoraboton->asignarIndice(0);
    cantidadsobreturnos->asignarIndice(0);
    for (QCheckBox* casilla :
         {sobreturnoshoraresaltarcheck, solosobreturnoshoraplanillacheck, diarojoparasobreturnoscompleto})
        casilla->setChecked(false);
    mostrarEditor();
}

void agendahorarios::modificar_Click() {
    if (!core::verificarbase()) return;
    modo = Modo::Modificando;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos Horarios] WHERE id = ?"),
                 {lista->datoFila(lista->fila())});
    if (rs.fin()) {
        aviso(kNoExiste, QStringLiteral("Atención..."));
        return;
    }
    fechadesde->setText(
        rs.valor("fechadesde").esNulo()
            ? QString()
            : rs.valor("fechadesde").aFechaReloj().dia.toString(QStringLiteral("dd/MM/yyyy")));
    fechahasta->setText(
        rs.valor("fechahasta").esNulo()
            ? QString()
            : rs.valor("fechahasta").aFechaReloj().dia.toString(QStringLiteral("dd/MM/yyyy")));
    for (int i = 0; i < static_cast<int>(hora.size()); ++i)
        hora[i]->setText(textoHora(rs.valor(rs.nombreCampo(kPrimeraHora + i))));
    for (int w = 0; w < 7; ++w) {
        Combo& duracion = *duraturnos[w];
        duracion.asignarIndice(-1);
        const Valor valor = rs.valor(QStringLiteral("durtur%1").arg(w + 1));
        if (!valor.esNumero()) continue;
        for (int item = 0; item < duracion.cantidad(); ++item) {
            if (duracion.texto(item).toDouble() == valor.aDoble()) {
                duracion.asignarIndice(item);
                break;
            }
        }
    }
    leerLimite(*cantidadsobreturnoshoraboton, rs.valor("cantidadsobreturnoshora"));
    sobreturnoshoraresaltarcheck->setChecked(esVerdadero(rs.valor("sobreturnoshoraresaltar")));
    leerLimite(*cantidadsobreturnos, rs.valor("cantidadsobreturnos"));
    solosobreturnoshoraplanillacheck->setChecked(esVerdadero(rs.valor("solosobreturnoshoraplanilla")));
    const Valor diaRojo = rs.valor("diarojoparasobreturnoscompleto");
    diarojoparasobreturnoscompleto->setChecked(diaRojo.esNumero() && diaRojo.aDoble() != 0);
    rs.cerrar();
    mostrarEditor();
}

void agendahorarios::guardar_Click() {
    if (!core::verificarbase()) return;
    const QString avisoTitulo = QStringLiteral("Aviso...");
    if (fechadesde->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Debe ingresar la Fecha Inicial."), avisoTitulo);
        fechadesde->setFocus();
        return;
    }
    if (core::validarfecha(fechadesde->text(), QStringLiteral("ERROR en la Fecha Inicial.\r")) != 0) {
        fechadesde->setFocus();
        return;
    }
    if (fechahasta->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Debe ingresar la Fecha Final."), avisoTitulo);
        fechahasta->setFocus();
        return;
    }
    if (core::validarfecha(fechahasta->text(), QStringLiteral("ERROR en la Fecha Final.\r")) != 0) {
        fechahasta->setFocus();
        return;
    }
    for (QLineEdit* caja : hora) {
        if (caja->text().trimmed().isEmpty()) {
            caja->clear();
        } else if (core::validarhora(caja->text()) != 0) {
            caja->setFocus();
            return;
        }
    }

    Registros rs;
    if (modo == Modo::Agregando) {
        rs.abrir(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos Horarios] WHERE id = 0"));
        rs.agregarNuevo();
        rs.asignar(QStringLiteral("iddoctor"), profesional());
    } else {
        rs.abrir(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos Horarios] WHERE id = ?"),
                 {lista->datoFila(lista->fila())});
        if (rs.fin()) {
            rs.cerrar();
            aviso(kNoExiste, QStringLiteral("Atención..."));
            return;
        }
    }
    rs.asignar(QStringLiteral("fechadesde"), core::textoafecha(fechadesde->text()));
    rs.asignar(QStringLiteral("fechahasta"), core::textoafecha(fechahasta->text()));
    for (int i = 0; i < static_cast<int>(hora.size()); ++i)
        rs.asignar(rs.nombreCampo(kPrimeraHora + i), valorHora(hora[i]->text().trimmed()));
    for (int w = 0; w < 7; ++w) {
        const Combo& duracion = *duraturnos[w];
        rs.asignar(QStringLiteral("durtur%1").arg(w + 1),
                   duracion.indice() < 0 ? kDuracionSinElegir : duracion.texto(duracion.indice()).toInt());
    }
    escribirLimite(rs, "cantidadsobreturnoshora", *cantidadsobreturnoshoraboton);
    rs.asignar(QStringLiteral("sobreturnoshoraresaltar"), comoBooleano(*sobreturnoshoraresaltarcheck));
    escribirLimite(rs, "cantidadsobreturnos", *cantidadsobreturnos);
    rs.asignar(QStringLiteral("solosobreturnoshoraplanilla"),
               comoBooleano(*solosobreturnoshoraplanillacheck));
    rs.asignar(QStringLiteral("diarojoparasobreturnoscompleto"),
               diarojoparasobreturnoscompleto->isChecked() ? 1 : 0);
    rs.actualizar();
    rs.cerrar();

    lishorarios();
    lista->setFocus();
    marcarModificada();
}

void agendahorarios::cancelar_Click() {
    mostrarLista();
    lista->setFocus();
}

void agendahorarios::eliminar_Click() {
    if (!core::verificarbase()) return;
    const int primera = std::max(lista->primeraFilaSeleccionada(), 1);
    const int ultima = std::min(lista->ultimaFilaSeleccionada(), lista->filas() - 1);
    if (primera > ultima) return;
    const QString pregunta = primera == ultima
                                 ? QStringLiteral("¿Seguro que desea eliminar la plantilla seleccionada?")
                                 : QStringLiteral("¿Seguro que desea eliminar las plantillas seleccionadas?");
    if (dialogos::mensaje(pregunta, dialogos::Botones::SiNo, dialogos::Icono::Critico,
                          QStringLiteral("Confirmación..."), 2) != dialogos::Respuesta::Si)
        return;
    std::vector<int> ids;
    for (int fila = primera; fila <= ultima; ++fila)
        ids.push_back(lista->datoFila(fila));
    // All the chosen templates go, or none does.
    platform::db::enTransaccion(core::conexion, [&ids] {
        for (const int id : ids)
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos Horarios] WHERE id = ?"),
                                    {id});
    });
    lishorarios();
    lista->setFocus();
    marcarModificada();
}

void agendahorarios::elegirFecha(QPushButton& boton, QLineEdit& caja) {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(boton);
    picker.Tag = QString::fromUtf8(gemelo().nombre);
    picker.destino = &caja;
    picker.cargar();
}

void agendahorarios::modiffechadesde_Click() {
    elegirFecha(*modiffechadesde, *fechadesde);
}

void agendahorarios::modiffechahasta_Click() {
    elegirFecha(*modiffechahasta, *fechahasta);
}

} // namespace agenda
