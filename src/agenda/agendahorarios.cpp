#include "agenda/agendahorarios.h"

#include "agenda/agendas.h"
#include "agenda/agendasnolabo.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "users/medicos.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace agenda {

namespace dialogos = platform::dialogos;
using platform::controles::Grilla;
using platform::db::Registros;
using platform::db::Valor;

namespace {

// The number in column 0 of the users window's current row; 0 when there is none.
std::int32_t profesionalDeUsuarios() {
    const auto* medicos = core::cargada<users::medicos>();
    if (!medicos) return 0;
    const Grilla& usuarios = *medicos->lista;
    if (usuarios.fila() < 1 || usuarios.fila() >= usuarios.filas()) return 0;
    return usuarios.texto(usuarios.fila(), 0).trimmed().toInt();
}

// The item data of the day view's chosen professional; 0 when there is none.
std::int32_t profesionalDeAgenda() {
    const auto* agenda = core::cargada<agendas>();
    if (!agenda || agenda->lisdocto->indice() < 0) return 0;
    return agenda->lisdocto->datoItem(agenda->lisdocto->indice());
}

void cerrarDesdeUsuarios() {
    core::habilitar<users::medicos>();
}

void cerrarDesdeAgenda() {
    core::habilitar<agendas>();
    core::refrescaragenda = 1;
    auto* agenda = core::cargada<agendas>();
    if (!agenda || !agenda->isVisible() || core::plantillamodificada != 1) return;
    agenda->turnosdisponiblesmes();
    agenda->listarturnos();
}

const GemeloHorarios kDesdeUsuarios{agendahorarios::nombreVentana,
                                    profesionalDeUsuarios,
                                    false,
                                    false,
                                    cerrarDesdeUsuarios,
                                    []() -> agendasnolabo& { return core::ventana<agendasnolabo>(); }};
const GemeloHorarios kDesdeAgenda{agendahorarios2::nombreVentana,
                                  profesionalDeAgenda,
                                  true,
                                  true,
                                  cerrarDesdeAgenda,
                                  []() -> agendasnolabo& { return core::ventana<agendasnolabo2>(); }};

// The over-booking limit as the grid shows it: "Ilimitados" for -1, empty when not a number.
QString textoLimite(const Valor& valor) {
    if (!valor.esNumero()) return {};
    return valor.aEntero() == -1 ? QStringLiteral("Ilimitados") : QString::number(valor.aEntero());
}

// Current green; otherwise expired red, then future yellow, which wins; without dates none.
QColor colorPlantilla(const Valor& desde, const Valor& hasta) {
    if (desde.esNulo() || hasta.esNulo()) return {};
    const QDate hoy = QDate::currentDate();
    const QDate inicio = desde.aFechaReloj().dia;
    const QDate fin = hasta.aFechaReloj().dia;
    if (inicio <= hoy && hoy <= fin) return agendahorarios::kVigente;
    QColor color;
    if (fin < hoy) color = agendahorarios::kCaducada;
    if (inicio > hoy) color = agendahorarios::kFutura;
    return color;
}

QString textoFecha(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aFechaReloj().dia.toString(QStringLiteral("dd/MM/yyyy"));
}

QLabel* muestraColor(const QColor& color) {
    auto* muestra = new QLabel(QStringLiteral("    "));
    muestra->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
    return muestra;
}

QPushButton* boton(const char* nombre, const QString& texto) {
    return core::crear<QPushButton>(QString::fromUtf8(nombre), texto);
}

} // namespace

agendahorarios::agendahorarios() : agendahorarios(kDesdeUsuarios) {}

agendahorarios::agendahorarios(const GemeloHorarios& gemelo) : gemelo_(gemelo) {
    setObjectName(QString::fromUtf8(gemelo_.nombre));
    setWindowTitle(QStringLiteral("Plantillas de Horarios"));
    auto* raiz = new QVBoxLayout(this);

    nombremedi = core::crear<QLabel>(QStringLiteral("nombremedi"));
    nombresucur = core::crear<QLabel>(QStringLiteral("nombresucur"));
    auto* encabezado = new QWidget;
    auto* fila = new QHBoxLayout(encabezado);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(new QLabel(QStringLiteral(" Configuración para:")));
    fila->addWidget(nombremedi);
    fila->addWidget(new QLabel(QStringLiteral(" SUCURSAL:")));
    fila->addWidget(nombresucur);
    fila->addStretch();
    auto* nota = new QLabel(QStringLiteral(
        " Nota: Desde la ventana Configuración del menú principal puede indicar que sólo se modifique la "
        "plantilla de horarios desde la opción Usuarios de dicha ventana."));
    nota->setWordWrap(true);
    raiz->addWidget(encabezado);
    raiz->addWidget(nota);
    encabezado->setVisible(gemelo_.etiquetas);
    nota->setVisible(gemelo_.etiquetas);

    raiz->addWidget(crearLista());
    raiz->addWidget(crearEditor());
    raiz->addWidget(crearFeriados());
    frame2->hide();
    conectar();
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

QWidget* agendahorarios::crearLista() {
    frame1 = core::crear<QGroupBox>(QStringLiteral("frame1"));
    frame1->setTitle(QStringLiteral("Días y Horarios de Atención:"));
    auto* disposicion = new QVBoxLayout(frame1);
    lista = core::crear<Grilla>(QStringLiteral("lista"));
    lista->asignarFormato(QStringList{core::ancho({}, 4),
                                      core::ancho(QStringLiteral("Plantillas de Horarios"), 55),
                                      core::ancho(QStringLiteral("Sobreturnos / turno"), 22),
                                      core::ancho(QStringLiteral("Sobreturnos / día"), 20)}
                              .join(u'|'));
    lista->asignarFilas(1);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    disposicion->addWidget(lista);

    auto* leyenda = new QHBoxLayout;
    for (const auto& [color, texto] :
         {std::pair{kCaducada, QStringLiteral("Plantillas con fechas caducadas")},
          std::pair{kVigente, QStringLiteral("Plantillas vigentes")},
          std::pair{kFutura, QStringLiteral("Plantillas para fechas futuras")}}) {
        leyenda->addWidget(muestraColor(color));
        leyenda->addWidget(new QLabel(texto));
    }
    leyenda->addStretch();
    disposicion->addLayout(leyenda);
    auto* regla = new QLabel(QStringLiteral("Importante: Si las fechas de atención de varias plantillas se "
                                            "superponen entre sí, entonces se tomará en cuenta a la última "
                                            "plantilla cargada."));
    regla->setWordWrap(true);
    disposicion->addWidget(regla);

    agregar = boton("agregar", QStringLiteral("Agregar"));
    modificar = boton("modificar", QStringLiteral("Modificar"));
    eliminar = boton("eliminar", QStringLiteral("Eliminar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(agregar);
    botones->addWidget(modificar);
    botones->addWidget(eliminar);
    botones->addWidget(new QLabel(QStringLiteral(" (Puede eliminar varias plantillas de una sóla vez) ")));
    botones->addStretch();
    disposicion->addLayout(botones);
    return frame1;
}

QWidget* agendahorarios::crearFeriados() {
    auto* marco = new QGroupBox(QStringLiteral("Días NO laborables:"));
    auto* disposicion = new QGridLayout(marco);
    disposicion->addWidget(new QLabel(QStringLiteral("(feriados, licencias, etc.)")), 0, 0, 1, 2);
    feriados = core::crear<platform::controles::Lista>(QStringLiteral("feriados"));
    feriados->setMinimumHeight(90);
    disposicion->addWidget(feriados, 1, 0, 2, 1);
    nuevoferiado = boton("nuevoferiado", QStringLiteral("Agregar"));
    eliminarferiado = boton("eliminarferiado", QStringLiteral("Eliminar"));
    disposicion->addWidget(nuevoferiado, 1, 1, Qt::AlignTop);
    disposicion->addWidget(eliminarferiado, 2, 1, Qt::AlignTop);
    disposicion->setColumnStretch(0, 1);
    return marco;
}

void agendahorarios::conectar() {
    core::manejar(lista, &Grilla::dobleClic, this, [this] { lista_DblClick(); });
    connect(lista, &Grilla::teclaPulsada, this,
            [this](int tecla) { core::ejecutarManejador([this, tecla] { lista_KeyPress(tecla); }); });
    core::manejar(agregar, &QPushButton::clicked, this, [this] { agregar_Click(); });
    core::manejar(modificar, &QPushButton::clicked, this, [this] { modificar_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(modiffechadesde, &QPushButton::clicked, this, [this] { modiffechadesde_Click(); });
    core::manejar(modiffechahasta, &QPushButton::clicked, this, [this] { modiffechahasta_Click(); });
    core::manejar(nuevoferiado, &QPushButton::clicked, this, [this] { nuevoferiado_Click(); });
    core::manejar(eliminarferiado, &QPushButton::clicked, this, [this] { eliminarferiado_Click(); });
}

// The window sees every key before its controls: Esc, and the filters of the date and time boxes.
bool agendahorarios::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Escape) {
        core::ejecutarManejador([this] { Form_KeyPress(27); });
        return true;
    }
    if (tecla->text().isEmpty() || (!tecla->text().front().isPrint() && tecla->text().front() != u'\b'))
        return QWidget::eventFilter(objeto, evento);
    const QChar caracter = tecla->text().front();
    if (objeto == fechadesde || objeto == fechahasta) return !fechadesde_KeyPress(caracter);
    if (std::find(hora.begin(), hora.end(), objeto) != hora.end()) return !hora_KeyPress(caracter);
    return QWidget::eventFilter(objeto, evento);
}

void agendahorarios::Form_KeyPress(int tecla) {
    if (tecla != 27) return;
    if (frame2->isVisibleTo(this)) {
        cancelar_Click();
    } else {
        descargar();
    }
}

void agendahorarios::Form_Unload() {
    gemelo_.cerrar();
}

void agendahorarios::mostrarLista() {
    frame2->hide();
    frame1->show();
}

void agendahorarios::mostrarEditor() {
    frame1->hide();
    frame2->show();
    fechadesde->setFocus();
}

void agendahorarios::marcarModificada() const {
    if (gemelo_.marcaModificada) core::plantillamodificada = 1;
}

void agendahorarios::lishorarios() {
    if (!core::verificarbase()) return;
    lista->limpiarFilas();
    core::centrarEncabezado(*lista);
    Registros rs(core::conexion,
                 QStringLiteral("SELECT id,fechadesde,fechahasta,cantidadsobreturnos,cantidadsobreturnoshora "
                                "FROM [Agenda Turnos Horarios] WHERE iddoctor = ? ORDER BY id"),
                 {profesional()});
    for (int k = 1; !rs.fin(); rs.moverSiguiente(), ++k) {
        const Valor desde = rs.valor("fechadesde");
        const Valor hasta = rs.valor("fechahasta");
        lista->agregarFila(QStringList{QString(),
                                       QStringLiteral("Nº %1 (Del %2 al %3)")
                                           .arg(QString::number(k), textoFecha(desde), textoFecha(hasta)),
                                       textoLimite(rs.valor("cantidadsobreturnoshora")),
                                       textoLimite(rs.valor("cantidadsobreturnos"))}
                               .join(u'\t'));
        lista->asignarDatoFila(k, static_cast<int>(rs.valor("id").aEntero()));
        if (const QColor color = colorPlantilla(desde, hasta); color.isValid())
            for (int c = 0; c < lista->columnas(); ++c)
                lista->asignarFondoCelda(k, c, color);
    }
    rs.cerrar();
    const bool hay = lista->filas() > 1;
    if (hay) {
        lista->asignarFila(1);
        lista->asignarColumna(0);
        lista->asignarFilaSel(1);
        lista->asignarColumnaSel(3);
    }
    modificar->setEnabled(hay);
    eliminar->setEnabled(hay);
    mostrarLista();
}

void agendahorarios::lista_DblClick() {
    if (lista->filas() > 1) modificar_Click();
}

void agendahorarios::lista_KeyPress(int tecla) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && lista->filas() > 1) modificar_Click();
}

agendahorarios2::agendahorarios2() : agendahorarios(kDesdeAgenda) {}

void agendahorarios2::abrirdesdeagenda() {
    if (!core::verificarbase()) return;
    auto& agenda = core::ventana<agendas>();
    if (agenda.lisdocto->indice() < 0 || agenda.lisdocto->datoItem(agenda.lisdocto->indice()) == -1) {
        dialogos::mensaje(QStringLiteral("No se encontraron médicos."), dialogos::Botones::Aceptar,
                          dialogos::Icono::Exclamacion, QStringLiteral("Aviso."));
        return;
    }
    if (!core::usuarioconderechos({QStringLiteral("accesoplantillaturnos")})) return;
    agenda.setEnabled(false);
    auto& plantillas = core::ventana<agendahorarios2>();
    core::centrarventana(plantillas);
    core::refrescaragenda = 0;
    core::plantillamodificada = 0;
    plantillas.nombresucur->setText(QStringLiteral(" ") + agenda.sucursal->texto());
    plantillas.nombremedi->setText(QStringLiteral(" ") + agenda.lisdocto->texto());
    plantillas.lishorarios();
    plantillas.lisferiados();
    core::mostrarDeshabilitando(agenda, plantillas);
}

} // namespace agenda
