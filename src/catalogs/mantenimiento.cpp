#include "catalogs/mantenimiento.h"

#include "billing/nomenclador.h"
#include "billing/precios.h"
#include "budgets/articulos.h"
#include "budgets/stock.h"
#include "catalogs/abmitempaci.h"
#include "catalogs/ranuras.h"
#include "catalogs/tipos_lista.h"
#include "consultations/plantillas.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/editores.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "documents/certificadoplantilla.h"
#include "platform/controles/arbol.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>

namespace catalogs {

namespace {

namespace dialogos = platform::dialogos;

struct BotonLista {
    int tipo;
    const char* boton;
    const char* titulo;
};

constexpr BotonLista kListas[] = {
    {1, "Coberturas Médicas", "Coberturas Médicas"},
    {2, "Tipo de Doc. de Identidad", "Tipo de Documento de Identidad"},
    {3, "Ocupaciones", "Ocupación"},
    {4, "Relación con el Paciente", "Relación con el Paciente"},
    {7, "Estado Civil", "Estado Civil"},
    {8, "Etnias", "Etnia"},
    {9, "Ciudades", "Ciudad"},
    {10, "Provincias", "Provincia / Departamento"},
    {11, "Países", "País"},
    {12, "Estatus en el país", "Estatus en el país"},
    {13, "Tabaco", "Tabaco"},
    {14, "Alcohol", "Alcohol"},
    {15, "Otras Drogas", "Otras Drogas"},
    {16, "Diagnósticos Patologías", "Diagnósticos / Patologías"},
    {17, "Vademecum", "Vademecum"},
    {20, "Enfermedades Ginecologicas", "Enfermedades Ginecologicas"},
    {21, "   Operaciones   Gineco - Obstétricas", "Operaciones Gineco - Obstétricas"},
    {22, "Motivos de Consulta", "Motivos de Consulta"},
    {24, "Estudios", "Estudios"},
    {28, "Tratamientos Complementarios", "Otros Tratamientos y Recomendaciones"},
    {31, "Resultados de PAP", "Resultados de PAP"},
    {32, "Vacunas", "Vacunas"},
    {36, "Derivadores de Pacientes", "Derivadores de Pacientes"},
};

constexpr int kCategorias = 23; // the entries of the category selector

const BotonLista* botonLista(int tipo) {
    for (const BotonLista& b : kListas)
        if (b.tipo == tipo) return &b;
    return nullptr;
}

// The catalogue and price buttons need the active user's `accesonomenprecios`.
bool puedeNomenclarPrecios() {
    const platform::db::Registros rs = core::leerusuarioactivo();
    if (rs.fin()) {
        core::mostrarsinusuario();
        return false;
    }
    // A missing right refuses here as a 0 does, as the hub's catalogue buttons always have.
    const platform::db::Valor acceso = rs.valor("accesonomenprecios");
    if (acceso.esNulo() || acceso.aEntero() == 0) {
        core::mostrarsinpermiso();
        return false;
    }
    return true;
}

} // namespace

mantenimiento::mantenimiento()
    : VentanaTrabajo(QStringLiteral("Mantenimiento del Sistema")),
      Frame1(nuevo<QGroupBox>(QStringLiteral("Frame1"), QStringLiteral("Listas del Sistema:"))) {
    auto* rejilla = new QGridLayout(Frame1);
    int posicion = 0;
    auto enMarco = [&](const QString& nombre, const QString& texto) {
        auto* b = nuevo<QPushButton>(nombre, texto, Frame1);
        rejilla->addWidget(b, posicion / 4, posicion % 4);
        ++posicion;
        return b;
    };
    for (const BotonLista& b : kListas) {
        boton[b.tipo] =
            enMarco(QStringLiteral("boton") + QString::number(b.tipo), QString::fromUtf8(b.boton));
        const int tipo = b.tipo;
        core::manejar(boton[tipo], &QPushButton::clicked, this, [this, tipo] { boton_Click(tipo); });
    }
    botplantillas = enMarco(QStringLiteral("botplantillas"),
                            QStringLiteral("Plantillas de los items de la Consulta y HC"));
    botnomenclador = enMarco(QStringLiteral("botnomenclador"), QStringLiteral("Nomenclador"));
    preciosdeter = enMarco(QStringLiteral("preciosdeter"), QStringLiteral("Precios"));
    botarti = enMarco(QStringLiteral("botarti"), QStringLiteral("Artículos"));
    botstock = enMarco(QStringLiteral("botstock"), QStringLiteral("Stock de cada Médico"));
    certifi = nuevo<QPushButton>(QStringLiteral("certifi"), QStringLiteral("Certificados"));
    certifi->setToolTip(
        QStringLiteral("Define los modelos de informes, notas, certificados, recetas, cartas, "
                       "solicitudes que se le emitirán al paciente."));
    core::manejar(botplantillas, &QPushButton::clicked, this, [this] { botplantillas_Click(); });
    core::manejar(botnomenclador, &QPushButton::clicked, this, [this] { botnomenclador_Click(); });
    core::manejar(preciosdeter, &QPushButton::clicked, this, [this] { preciosdeter_Click(); });
    core::manejar(botarti, &QPushButton::clicked, this, [this] { botarti_Click(); });
    core::manejar(botstock, &QPushButton::clicked, this, [this] { botstock_Click(); });
    core::manejar(certifi, &QPushButton::clicked, this, [this] { certifi_Click(); });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

void mantenimiento::boton_Click(int indice) {
    if (!core::verificarbase()) return;
    const BotonLista* lista = botonLista(indice);
    const TipoLista* tipo = tipoLista(indice);
    if (!lista || !tipo) return;
    Apertura apertura;
    apertura.ranura = 3;
    apertura.tipo = indice;
    apertura.titulo = QString::fromUtf8(lista->titulo);
    apertura.abridor = this;
    apertura.preparar = [indice, tipo](abmitempaci& v) {
        configurarSoloMantenimiento(v);
        // Two-level lists show their branches; one-level lists are plain rows.
        v.tree->setRootIsDecorated(tipo->dosNiveles());
        v.tree->setAllColumnsShowFocus(!tipo->dosNiveles());
        switch (indice) {
        case 16: {
            const int categoria = core::leertipoespecialidad();
            configurarEspecialidad(v, categoria >= 0 && categoria < kCategorias ? categoria : 0);
            break;
        }
        case 24:
            configurarTipoEstudio(v, 0);
            break;
        case 32:
            configurarTipoVacuna(v, 0);
            break;
        case 17:
            configurarMedicamento(v);
            break;
        default:
            break;
        }
    };
    abrirabmitempaci(apertura);
}

void mantenimiento::botplantillas_Click() {
    if (!core::verificarbase()) return;
    auto& v = core::ventana<consultations::plantillas>();
    core::centrarventana(v);
    core::mostrarDeshabilitando(*this, v);
}

void mantenimiento::botnomenclador_Click() {
    if (!core::verificarbase() || !puedeNomenclarPrecios()) return;
    core::PunteroOcupado espera;
    auto& v = core::ventana<billing::nomenclador>();
    core::centrarventana(v);
    v.listar();
    core::mostrarDeshabilitando(*this, v);
}

void mantenimiento::preciosdeter_Click() {
    if (!core::verificarbase() || !puedeNomenclarPrecios()) return;
    core::PunteroOcupado espera;
    auto& v = core::ventana<billing::precios>();
    core::centrarventana(v);
    core::precioslisto = 0;
    v.listarcober2();
    if (v.tipo4->cantidad() == 0) {
        v.descargar();
        dialogos::mensaje(
            QStringLiteral("Para poder definir la lista de precios de cada 'Cobertura Médica', al "
                           "menos debe existir una Cobertura Médica (obra social) en el sistema."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        return;
    }
    core::precioslisto = 1;
    v.listarvalprestasql();
    const QString muestra = QLocale().toString(2.5);
    const bool coma = muestra.size() > 1 && muestra.at(1) == u',';
    (coma ? v.separadorcoma : v.separadorpunto)->setChecked(true);
    core::mostrarDeshabilitando(*this, v);
}

void mantenimiento::botarti_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado espera;
    auto& v = core::ventana<budgets::articulos>();
    core::centrarventana(v);
    v.listarproductos();
    core::mostrarDeshabilitando(*this, v);
}

void mantenimiento::botstock_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado espera;
    auto& v = core::ventana<budgets::stock>();
    core::centrarventana(v);
    v.listarlisdocto();
    v.listarstock();
    if (!core::permiteverotrasconsultas()) v.lisdocto->asignarBloqueado(true);
    core::mostrarDeshabilitando(*this, v);
}

void mantenimiento::certifi_Click() {
    if (!core::verificarbase()) return;
    auto& v = core::ventana<documents::certificadoplantilla>();
    core::centrarventana(v);
    v.listarcertificados();
    core::cajatextoactiva = v.encabezado;
    core::mostrarDeshabilitando(*this, v);
}

void mantenimiento::Form_KeyPress(int tecla) {
    if (tecla == 27) descargar();
}

bool mantenimiento::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        Form_KeyPress(27);
        return true;
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

void mantenimiento::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        Form_KeyPress(27);
        return;
    }
    VentanaTrabajo::keyPressEvent(evento);
}

} // namespace catalogs
