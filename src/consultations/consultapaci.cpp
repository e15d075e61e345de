#include "consultations/consultapaci.h"

#include "consultations/registros_consulta.h"
#include "core/construccion.h"
#include "core/desplazable.h"
#include "patients/catalogoaccesos.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <vector>

namespace consultations {

namespace {

using core::crear;
using platform::controles::Combo;
using platform::controles::Lista;

// The section captions, in `tipoconsulta` order.
const char* const kRotulos[] = {" Motivo de la Consulta:", " Estudios Realizados Recientemente:",
                                " Tratamiento Actual:", " Diagnóstico:", " Estudios Solicitados:"};

const char* const kSistemas[] = {"General",           "Cardiopulmonar", "Digestivo",   "Endocrino",
                                 "Ginecológico",      "Músculoesquel.", "Neurológico", "ONG (ORL)",
                                 "Urinario / Genit.", "Salud Mental",   "Salud Sexual"};
const char* const kExamenes[] = {"Físico General",
                                 "Sistema Cardiovascular",
                                 "Sistema Respiratorio",
                                 "Abdominal",
                                 "Dermatológico",
                                 "Neurológico",
                                 "Mental",
                                 "Oftalmológico",
                                 "ONG (ORL)",
                                 "Genitourinario",
                                 nullptr,
                                 "Ginecológico"};

QPushButton* botonImagen(const QString& nombre, const char* imagen, const QString& ayuda) {
    auto* boton = crear<QPushButton>(nombre);
    boton->setIcon(patients::imagenboton(QString::fromUtf8(imagen)));
    boton->setIconSize(QSize(24, 24));
    boton->setToolTip(ayuda);
    return boton;
}

QPlainTextEdit* cajaMultilinea(const QString& nombre) {
    auto* caja = crear<QPlainTextEdit>(nombre);
    caja->setTabChangesFocus(true);
    caja->setMinimumHeight(60);
    return caja;
}

// The members of an item section, and its buttons: picture, name and tooltip.
using C = consultapaci;
struct Boton {
    QPushButton* C::*miembro;
    const char* nombre;
    const char* ayuda;
};
struct Seccion {
    QFrame* C::*marcoLista;
    Lista* C::*lista;
    QFrame* C::*marcoLibre;
    QPlainTextEdit* C::*libre;
    std::vector<Boton> botones; // the add buttons, then the remove button
};

// In `tipoconsulta` order.
const std::array<Seccion, 5> kSecciones{{
    {&C::fralistamoticonsul,
     &C::listamoticonsul,
     &C::fradetallemotivo,
     &C::detallemotivo,
     {{&C::agremoticonsul, "agremoticonsul", "Agregar motivo de consulta"},
      {&C::elimimoticonsul, "elimimoticonsul", "Eliminar motivo de consulta seleccionado"}}},
    {&C::fralistaesturecien,
     &C::listaesturecien,
     &C::fradetalleestureali,
     &C::detalleestureali,
     {{&C::agreesturecien, "agreesturecien", "Agregar estudio realizado recientemente"},
      {&C::elimiesturecien, "elimiesturecien", "Eliminar estudio seleccionado"}}},
    {&C::fralistatrata,
     &C::listatrata,
     &C::fradetalletrata,
     &C::detalletrata,
     {{&C::agretratamedi, "agretratamedi", "Agregar tratamiento médico"},
      {&C::agretratacomple, "agretratacomple", "Agregar otros tratamientos y/o recomendaciones"},
      {&C::elimitrata, "elimitrata", "Eliminar tratamiento seleccionado"}}},
    {&C::fralistadiag,
     &C::listadiag,
     &C::fradetallediagnos,
     &C::detallediagnos,
     {{&C::agrediag, "agrediag", "Agregar diagnóstico"},
      {&C::elimidiag, "elimidiag", "Eliminar diagnóstico seleccionado"}}},
    {&C::fralistaestusoli,
     &C::listaestusoli,
     &C::fradetalleestusoli,
     &C::detalleestusoli,
     {{&C::agreestusoli, "agreestusoli", "Agregar estudio solicitado"},
      {&C::elimiestusoli, "elimiestusoli", "Eliminar estudio seleccionado"}}},
}};

// A caption-less mark over a review or examination button.
QLabel* alerta(const QString& nombre) {
    auto* marca = crear<QLabel>(nombre);
    marca->setFixedHeight(6);
    marca->setAutoFillBackground(true);
    marca->hide();
    return marca;
}

} // namespace

consultapaci::consultapaci() {
    setWindowTitle(QStringLiteral("Consulta"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(crearEncabezado());
    auto* cuerpo = new QWidget;
    cuerpo->setObjectName(QStringLiteral("cuerpo"));
    auto* centro = new QHBoxLayout(cuerpo);
    centro->setContentsMargins(0, 0, 0, 0);
    auto* secciones = new QGridLayout;
    for (int i = 0; i < 5; ++i)
        secciones->addWidget(crearSeccion(tipoItem(i + 1), QString::fromUtf8(kRotulos[i])), i / 2, i % 2);
    secciones->addWidget(crearTextos(), 2, 1);
    centro->addLayout(secciones, 3);
    centro->addWidget(crearFormularios(), 1);
    // The item lists scroll on a short screen; the header and the command row stay in view.
    disposicion->addWidget(core::desplazable(*cuerpo, *this), 1);
    disposicion->addWidget(crearBotones());
    conectar();
    installEventFilter(this);
}

QWidget* consultapaci::crearEncabezado() {
    auto* marco = new QWidget;
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(paciente = crear<QLabel>(QStringLiteral("paciente")), 0, 0, 1, 2);
    rejilla->addWidget(edad = crear<QLabel>(QStringLiteral("edad")), 0, 2);
    rejilla->addWidget(cobertura = crear<QLabel>(QStringLiteral("cobertura")), 0, 3, 1, 2);
    rejilla->addWidget(nuafiliado = crear<QLabel>(QStringLiteral("nuafiliado")), 0, 5);
    rejilla->addWidget(new QLabel(QStringLiteral("Fecha:")), 1, 0);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(fechaactual = crear<QLineEdit>(QStringLiteral("fechaactual")));
    fecha->addWidget(modiffechaactual =
                         crear<QPushButton>(QStringLiteral("modiffechaactual"), QStringLiteral("...")));
    fecha->addWidget(new QLabel(QStringLiteral("Hora:")));
    fecha->addWidget(horaactual = crear<QLineEdit>(QStringLiteral("horaactual")));
    rejilla->addLayout(fecha, 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Médico:")), 1, 2);
    rejilla->addWidget(lisdocto = crear<Combo>(QStringLiteral("lisdocto")), 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Orden:")), 1, 4);
    rejilla->addWidget(listaordenes = crear<Combo>(QStringLiteral("listaordenes")), 1, 5);
    fechaactual->setMaximumWidth(90);
    horaactual->setMaximumWidth(60);
    modiffechaactual->setFixedWidth(30);
    listaordenes->setMinimumWidth(260);
    return marco;
}

QWidget* consultapaci::crearSeccion(const TipoItem& tipo, const QString& rotulo) {
    auto* seccion = new QWidget;
    auto* columna = new QVBoxLayout(seccion);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(new QLabel(rotulo));
    cabeza->addStretch();
    auto*& ver = verdetalles.at(static_cast<std::size_t>(tipo.verdetalles));
    ver = crear<QCheckBox>(QStringLiteral("verdetalles%1").arg(tipo.verdetalles),
                           QStringLiteral("Ver texto libre"));
    cabeza->addWidget(ver);
    columna->addLayout(cabeza);

    const QString lista = QString::fromUtf8(tipo.lista);
    auto* marcoLista = crear<QFrame>(QStringLiteral("fra") + lista);
    auto* filaLista = new QHBoxLayout(marcoLista);
    filaLista->setContentsMargins(0, 0, 0, 0);
    auto* caja = crear<Lista>(lista);
    caja->setMouseTracking(true);
    filaLista->addWidget(caja);
    auto* botones = new QVBoxLayout;
    filaLista->addLayout(botones);
    columna->addWidget(marcoLista);

    const QString libre = QString::fromUtf8(tipo.columnaLibre);
    auto* marcoLibre = crear<QFrame>(QStringLiteral("fra") + libre);
    auto* filaLibre = new QVBoxLayout(marcoLibre);
    filaLibre->setContentsMargins(0, 0, 0, 0);
    auto* texto = cajaMultilinea(libre);
    filaLibre->addWidget(texto);
    marcoLibre->hide();
    columna->addWidget(marcoLibre);

    const Seccion& miembros = kSecciones.at(static_cast<std::size_t>(tipo.tipo - 1));
    this->*miembros.marcoLista = marcoLista;
    this->*miembros.lista = caja;
    this->*miembros.marcoLibre = marcoLibre;
    this->*miembros.libre = texto;
    for (const Boton& b : miembros.botones) {
        const bool agrega = QByteArray(b.nombre).startsWith("agre");
        auto* boton = botonImagen(QString::fromUtf8(b.nombre), agrega ? "itemagregar" : "itemeliminar",
                                  QString::fromUtf8(b.ayuda));
        boton->setEnabled(agrega);
        botones->addWidget(boton);
        this->*b.miembro = boton;
    }
    botones->addStretch();
    if (tipo.tipo == 3) {
        listatrata2 = crear<Lista>(QStringLiteral("listatrata2"), {}, marcoLista);
        listatrata2->hide();
    }
    return seccion;
}

QWidget* consultapaci::crearTextos() {
    auto* marco = new QWidget;
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(new QLabel(QStringLiteral(" Historia de la Enfermedad Actual:")));
    columna->addWidget(histoenferactu = cajaMultilinea(QStringLiteral("histoenferactu")));
    Frame1 = crear<QGroupBox>(QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Control:"));
    auto* control = new QHBoxLayout(Frame1);
    control->addWidget(control1 =
                           crear<QRadioButton>(QStringLiteral("control1"), QStringLiteral("No necesario")));
    control->addWidget(control2 = crear<QRadioButton>(QStringLiteral("control2"),
                                                      QStringLiteral("Control si problemas siguen")));
    control->addWidget(control3 =
                           crear<QRadioButton>(QStringLiteral("control3"), QStringLiteral("Si, dentro de")));
    control->addWidget(controldias = crear<QLineEdit>(QStringLiteral("controldias")));
    control->addWidget(new QLabel(QStringLiteral("días")));
    controldias->setMaximumWidth(50);
    columna->addWidget(Frame1);
    return marco;
}

QWidget* consultapaci::crearFormularios() {
    auto* marco = new QWidget;
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(0, 0, 0, 0);
    const auto llenar = [](QGroupBox* grupo, auto& botones, auto& alertas, const char* const* captions,
                           const QString& nombre) {
        auto* rejilla = new QGridLayout(grupo);
        rejilla->setVerticalSpacing(0);
        int puesto = 0;
        for (std::size_t i = 0; i < botones.size(); ++i) {
            if (!captions[i]) continue;
            const QString indice = QString::number(i);
            botones[i] = crear<QPushButton>(nombre + indice, QString::fromUtf8(captions[i]));
            alertas[i] = alerta(nombre + QStringLiteral("alerta") + indice);
            rejilla->addWidget(alertas[i], (puesto / 2) * 2, puesto % 2);
            rejilla->addWidget(botones[i], (puesto / 2) * 2 + 1, puesto % 2);
            ++puesto;
        }
    };
    Frame2 = crear<QGroupBox>(QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("Revisión por Aparatos y Sistemas:"));
    llenar(Frame2, sistemas, sistemasalerta, kSistemas, QStringLiteral("sistemas"));
    Frame3 = crear<QGroupBox>(QStringLiteral("Frame3"));
    Frame3->setTitle(QStringLiteral("Examen del paciente:"));
    llenar(Frame3, examenes, examenesalerta, kExamenes, QStringLiteral("examenes"));
    columna->addWidget(Frame2);
    columna->addWidget(Frame3);
    columna->addWidget(infoalertas = crear<QPushButton>(QStringLiteral("infoalertas"), QStringLiteral("?")));
    columna->addWidget(new QLabel(QStringLiteral(" Observaciones:")));
    columna->addWidget(observaciones = cajaMultilinea(QStringLiteral("observaciones")));
    columna->addWidget(plantilla =
                           crear<QPushButton>(QStringLiteral("plantilla"), QStringLiteral("Usar Plantilla")));
    columna->addWidget(ocultarapartados =
                           crear<QCheckBox>(QStringLiteral("ocultarapartados"),
                                            QStringLiteral("Ocultar Revisión, Exámenes y Observaciones")));
    return marco;
}

QWidget* consultapaci::crearBotones() {
    auto* marco = new QWidget;
    auto* fila = new QHBoxLayout(marco);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(bothc = crear<QPushButton>(QStringLiteral("bothc"), QStringLiteral("Historia Clínica")));
    fila->addWidget(botante = crear<QPushButton>(QStringLiteral("botante"), QStringLiteral("Antecedentes")));
    fila->addWidget(certifi = crear<QPushButton>(QStringLiteral("certifi"), QStringLiteral("Certificados")));
    fila->addStretch();
    fila->addWidget(imprimir = crear<QPushButton>(QStringLiteral("imprimir"), QStringLiteral("Imprimir")));
    fila->addWidget(imprimirpagos =
                        crear<QPushButton>(QStringLiteral("imprimirpagos"), QStringLiteral("Pagos")));
    fila->addWidget(guardar = crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar")));
    fila->addWidget(cerrar = crear<QPushButton>(QStringLiteral("cerrar"), QStringLiteral("Cerrar")));
    return marco;
}

void consultapaci::conectar() {
    for (int tipo = 1; tipo <= 5; ++tipo) {
        core::manejar(&eliminador(tipo), &QPushButton::clicked, this, [this, tipo] { eliminar_Click(tipo); });
        lista(tipo).viewport()->installEventFilter(this);
    }
    for (QPushButton* boton :
         {agremoticonsul, agreesturecien, agretratamedi, agretratacomple, agrediag, agreestusoli})
        core::manejar(boton, &QPushButton::clicked, this, [this, boton] { agregar_Click(boton); });
    for (int i = 0; i < 5; ++i)
        core::manejar(verdetalles.at(static_cast<std::size_t>(i)), &QCheckBox::toggled, this,
                      [this, i] { verdetalles_Click(i); });
    core::manejar(ocultarapartados, &QCheckBox::toggled, this, [this] { ocultarapartados_Click(); });
    core::manejar(plantilla, &QPushButton::clicked, this, [this] { plantilla_Click(); });
    core::manejar(modiffechaactual, &QPushButton::clicked, this, [this] { modiffechaactual_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cerrar, &QPushButton::clicked, this, [this] { cerrar_Click(); });
    fechaactual->installEventFilter(this);
    for (QComboBox* combo : {static_cast<QComboBox*>(lisdocto), static_cast<QComboBox*>(listaordenes)})
        combo->setEditable(false);
}

bool consultapaci::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == fechaactual && evento->type() == QEvent::KeyPress) {
        // Characters only: moving, deleting, Tab and Esc keys are not typed into the box.
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        int codigo = texto.isEmpty() ? 0 : texto.at(0).unicode();
        if (codigo == 0 || codigo == 9 || codigo == 27 || codigo == 127) return false;
        fechaactual_KeyPress(codigo);
        return codigo == 0;
    }
    if (evento->type() == QEvent::MouseMove)
        for (int tipo = 1; tipo <= 5; ++tipo)
            if (objeto == lista(tipo).viewport()) lista_MouseMove(tipo);
    return QWidget::eventFilter(objeto, evento);
}

Lista& consultapaci::lista(int tipoconsulta) const {
    Lista* const listas[] = {listamoticonsul, listaesturecien, listatrata, listadiag, listaestusoli};
    return *listas[tipoItem(tipoconsulta).tipo - 1];
}

QPushButton& consultapaci::eliminador(int tipoconsulta) const {
    QPushButton* const botones[] = {elimimoticonsul, elimiesturecien, elimitrata, elimidiag, elimiestusoli};
    return *botones[tipoItem(tipoconsulta).tipo - 1];
}

QPlainTextEdit& consultapaci::detalle(int tipoconsulta) const {
    QPlainTextEdit* const cajas[] = {detallemotivo, detalleestureali, detalletrata, detallediagnos,
                                     detalleestusoli};
    return *cajas[tipoItem(tipoconsulta).tipo - 1];
}

} // namespace consultations
