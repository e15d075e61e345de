#include "patients/listados.h"

#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "patients/abrirficha.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>

namespace patients {

using core::crear;
using core::llenarFijas;
using core::meses;
using core::numeros;
using platform::controles::Combo;
using platform::controles::Grilla;

namespace {

namespace dialogos = platform::dialogos;

constexpr int kTeclaEscape = 27;
constexpr int kTeclaEnter = 13;

// Option buttons in a row of their own frame, which keeps them exclusive.
QHBoxLayout& filaDe(QGroupBox& marco) {
    auto* fila = new QHBoxLayout(&marco);
    fila->setContentsMargins(4, 2, 4, 2);
    return *fila;
}

QRadioButton* opcion(const char* nombre, const QString& texto, QGroupBox& marco) {
    auto* boton = crear<QRadioButton>(QString::fromUtf8(nombre), texto, &marco);
    static_cast<QHBoxLayout*>(marco.layout())->addWidget(boton);
    return boton;
}

QGroupBox* marcoOpciones(const char* nombre, QWidget* padre) {
    auto* marco = crear<QGroupBox>(QString::fromUtf8(nombre), {}, padre);
    filaDe(*marco);
    return marco;
}

} // namespace

listados::listados() : VentanaTrabajo(QStringLiteral("Listado de Pacientes")) {
    crearFiltros();
    lista = nuevo<Grilla>(QStringLiteral("lista"));
    lista->setMinimumHeight(180);
    crearAcciones();

    for (QRadioButton* boton :
         {activos, inactivos, todos, embasi, embano, embatodos, sicober, nocober, todascober, nosabecober})
        connect(boton, &QRadioButton::toggled, this, [this](bool elegido) {
            if (elegido) core::ejecutarManejador([this] { filtroOpcion_Click(); });
        });
    core::manejar(solopaciweb, &QCheckBox::toggled, this, [this] { filtroOpcion_Click(); });
    for (Combo* filtro : {sexo, ciudad, coberfiltro, edad1, edad2, diacumple, combocumple})
        core::manejar(filtro, &Combo::clic, this, [this] { filtroCombo_Click(); });
    core::manejar(comboconsul, &Combo::clic, this, [this] { comboconsul_Click(); });
    core::manejar(modiffechaturno, &QPushButton::clicked, this, [this] { modiffechaturno_Click(); });
    core::manejar(listarlis, &QPushButton::clicked, this, [this] { listarlis_Click(); });
    core::manejar(lista, &Grilla::clic, this, [this] { lista_Click(); });
    core::manejar(lista, &Grilla::dobleClic, this, [this] { lista_DblClick(); });
    core::manejar(copiar, &QPushButton::clicked, this, [this] { copiar_Click(); });
    core::manejar(imprimir, &QPushButton::clicked, this, [this] { imprimir_Click(); });
    core::manejar(exportar, &QPushButton::clicked, this, [this] { exportar_Click(); });
    core::manejar(imprimirhistorial, &QPushButton::clicked, this, [this] { imprimirhistorial_Click(); });
    // An up arrow over the header row, which sorts when clicked.
    lista->horizontalHeader()->setCursor(Qt::UpArrowCursor);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

void listados::crearFiltros() {
    marcofiltro = nuevo<QGroupBox>(QStringLiteral("marcofiltro"));
    marcofiltro->setTitle(QStringLiteral("Filtro de Búsqueda:"));
    auto* rejilla = new QGridLayout(marcofiltro);
    const auto etiqueta = [this](const QString& texto) { return crear<QLabel>({}, texto, marcofiltro); };
    // Each filter row: its label, then its controls in a row of their own.
    int filaActual = 0;
    const auto fila = [&](const QString& texto, std::initializer_list<QWidget*> controles) {
        rejilla->addWidget(etiqueta(texto), filaActual, 0);
        auto* controlesFila = new QHBoxLayout;
        for (QWidget* control : controles)
            controlesFila->addWidget(control);
        controlesFila->addStretch();
        rejilla->addLayout(controlesFila, filaActual++, 1);
    };

    auto* marcoactividad = marcoOpciones("marcoactividad", marcofiltro);
    activos = opcion("activos", QStringLiteral("Activos"), *marcoactividad);
    inactivos = opcion("inactivos", QStringLiteral("Inactivos"), *marcoactividad);
    todos = opcion("todos", QStringLiteral("Todos"), *marcoactividad);
    todos->setChecked(true);
    marcoembarazo = marcoOpciones("marcoembarazo", marcofiltro);
    embasi = opcion("embasi", QStringLiteral("Sí"), *marcoembarazo);
    embano = opcion("embano", QStringLiteral("No"), *marcoembarazo);
    embatodos = opcion("embatodos", QStringLiteral("Todos"), *marcoembarazo);
    embatodos->setChecked(true);
    fila(QStringLiteral("Estado de Actividad: "),
         {marcoactividad, etiqueta(QStringLiteral("Pacientes Embarazadas: ")), marcoembarazo});

    sexo = crear<Combo>(QStringLiteral("sexo"), {}, marcofiltro);
    llenarFijas(*sexo, {QStringLiteral("<Ambos>"), QStringLiteral("Mujer"), QStringLiteral("Hombre")});
    ciudad = crear<Combo>(QStringLiteral("ciudad"), {}, marcofiltro);
    ciudad->setMinimumContentsLength(18);
    fila(QStringLiteral("Sexo: "), {sexo, etiqueta(QStringLiteral("Ciudad: ")), ciudad});

    marcocobertura = marcoOpciones("marcocobertura", marcofiltro);
    sicober = opcion("sicober", QStringLiteral("Sí"), *marcocobertura);
    nocober = opcion("nocober", QStringLiteral("No"), *marcocobertura);
    todascober = opcion("todascober", QStringLiteral("Todas"), *marcocobertura);
    nosabecober = opcion("nosabecober", QStringLiteral("N/S"), *marcocobertura);
    todascober->setChecked(true);
    coberfiltro = crear<Combo>(QStringLiteral("coberfiltro"), {}, marcofiltro);
    coberfiltro->setMinimumContentsLength(18);
    fila(QStringLiteral("Cobertura Médica: "), {marcocobertura, coberfiltro});

    edad1 = crear<Combo>(QStringLiteral("edad1"), {}, marcofiltro);
    edad2 = crear<Combo>(QStringLiteral("edad2"), {}, marcofiltro);
    fila(QStringLiteral("Rango de Edad: "),
         {etiqueta(QStringLiteral("Desde:                    años")), edad1,
          etiqueta(QStringLiteral(" Hasta:                    años")), edad2});

    diacumple = crear<Combo>(QStringLiteral("diacumple"), {}, marcofiltro);
    llenarFijas(*diacumple, QStringList{QString()} + numeros(1, 31));
    combocumple = crear<Combo>(QStringLiteral("combocumple"), {}, marcofiltro);
    llenarFijas(*combocumple, QStringList{QString()} + meses());
    fila(QStringLiteral("Cumpleaños en: "), {diacumple, combocumple});

    comboconsul = crear<Combo>(QStringLiteral("comboconsul"), {}, marcofiltro);
    llenarFijas(*comboconsul, QStringList{QString()} + meses());
    labelanio = crear<QLabel>(QStringLiteral("labelanio"), QStringLiteral("Año:"), marcofiltro);
    consulyear = crear<QLineEdit>(QStringLiteral("consulyear"), {}, marcofiltro);
    platform::controles::limitarTexto(consulyear, 4);
    consulyear->setMaximumWidth(70);
    fila(QStringLiteral("Última Consulta en: "),
         {etiqueta(QStringLiteral("Mes:")), comboconsul, labelanio, consulyear});

    fechaturno = crear<QLineEdit>(QStringLiteral("fechaturno"), {}, marcofiltro);
    platform::controles::limitarTexto(fechaturno, 10);
    fechaturno->setMaximumWidth(110);
    modiffechaturno =
        crear<QPushButton>(QStringLiteral("modiffechaturno"), QStringLiteral("..."), marcofiltro);
    modiffechaturno->setToolTip(QStringLiteral("Seleccione la fecha del calendario"));
    fila(QStringLiteral("Con Turno para el día: "),
         {fechaturno, modiffechaturno,
          etiqueta(QStringLiteral("(filtrar por fecha de turno puede demorar varios minutos)"))});

    solopaciweb = crear<QCheckBox>(QStringLiteral("solopaciweb"),
                                   QStringLiteral("Sólo pacientes con alta online."), marcofiltro);
    listarlis =
        crear<QPushButton>(QStringLiteral("listarlis"), QStringLiteral("Refrescar Listado"), marcofiltro);
    listarlis->setToolTip(QStringLiteral("Actualizar listado"));
    rejilla->addWidget(solopaciweb, filaActual, 0);
    rejilla->addWidget(listarlis, filaActual, 1, Qt::AlignRight);
}

void listados::crearAcciones() {
    auto* pie = nuevo<QWidget>(QStringLiteral("marcolista"));
    auto* rejilla = new QGridLayout(pie);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(crear<QLabel>({}, QStringLiteral("Pacientes Encontrados:"), pie), 0, 0);
    totpacenc = crear<QLabel>(QStringLiteral("totpacenc"), {}, pie);
    rejilla->addWidget(totpacenc, 0, 1);
    queseen = crear<QLabel>(
        QStringLiteral("queseen"),
        QStringLiteral("Puede ordenar la lista haciendo clic en el encabezado de cada columna y "
                       "tambien modificar el ancho de las mismas."),
        pie);
    queseen->setWordWrap(true);
    rejilla->addWidget(queseen, 0, 2, 1, 3);

    rejilla->addWidget(crear<QLabel>({}, QStringLiteral("Copiar al Portapapeles: "), pie), 1, 0);
    listacopia = crear<Combo>(QStringLiteral("listacopia"), {}, pie);
    llenarFijas(*listacopia, {QStringLiteral("Sólo los Teléfonos Celulares Seleccionados"),
                              QStringLiteral("Todos los Teléfonos Celulares de la Lista Actual"),
                              QStringLiteral("Sólo los Teléfonos Fijos Seleccionados"),
                              QStringLiteral("Todos los Teléfonos Fijos de la Lista Actual"),
                              QStringLiteral("Sólo los Email Seleccionados"),
                              QStringLiteral("Todos los Email de la Lista Actual")});
    rejilla->addWidget(listacopia, 1, 1);
    copiar = crear<QPushButton>(QStringLiteral("copiar"), QStringLiteral("Copiar"), pie);
    copiar->setToolTip(QStringLiteral("Copia al portapapeles los items de la lista"));
    rejilla->addWidget(copiar, 1, 2);

    auto* botones = new QHBoxLayout;
    imprimir = crear<QPushButton>(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), pie);
    exportar = crear<QPushButton>(QStringLiteral("exportar"), QStringLiteral("Exportar Todo"), pie);
    exportar->setToolTip(QStringLiteral("Exportar listado con todos los pacientes del sistema."));
    imprimirhistorial =
        crear<QPushButton>(QStringLiteral("imprimirhistorial"), QStringLiteral("Historial Consultas"), pie);
    imprimirhistorial->setToolTip(QStringLiteral("Historial de consultas"));
    for (QPushButton* boton : {imprimir, exportar, imprimirhistorial})
        botones->addWidget(boton);
    rejilla->addLayout(botones, 1, 3, 1, 2, Qt::AlignRight);
    imprimir->setEnabled(false);
    imprimirhistorial->setEnabled(false);
}

FiltrosListado listados::filtros() const {
    FiltrosListado f;
    f.actividad = activos->isChecked()     ? FiltrosListado::Actividad::Activos
                  : inactivos->isChecked() ? FiltrosListado::Actividad::Inactivos
                                           : FiltrosListado::Actividad::Todos;
    f.embarazo = embasi->isChecked()   ? FiltrosListado::Embarazo::Si
                 : embano->isChecked() ? FiltrosListado::Embarazo::No
                                       : FiltrosListado::Embarazo::Todos;
    f.mesconsulta = std::max(comboconsul->indice(), 0);
    // The year's leading digits; none reads as year 0.
    QString digitos;
    for (QChar c : consulyear->text().trimmed()) {
        if (!c.isDigit()) break;
        digitos += c;
    }
    f.anioconsulta = digitos.left(9).toInt();
    f.diacumple = std::max(diacumple->indice(), 0);
    f.mescumple = std::max(combocumple->indice(), 0);
    f.sexo = std::max(sexo->indice(), 0);
    f.cobertura = sicober->isChecked()       ? FiltrosListado::Cobertura::Si
                  : nocober->isChecked()     ? FiltrosListado::Cobertura::No
                  : nosabecober->isChecked() ? FiltrosListado::Cobertura::NoSabe
                                             : FiltrosListado::Cobertura::Todas;
    if (coberfiltro->indice() > 0) f.idcobertura = coberfiltro->datoItem(coberfiltro->indice());
    if (ciudad->indice() > 0) f.idciudad = ciudad->datoItem(ciudad->indice());
    f.edad1 = std::max(edad1->indice(), 0);
    f.edad2 = std::max(edad2->indice(), 0);
    f.solopaciweb = solopaciweb->isChecked();
    return f;
}

void listados::Form_KeyPress(int tecla) {
    if (tecla == kTeclaEscape) descargar();
}

bool listados::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || !isEnabled())
        return VentanaTrabajo::eventFilter(objeto, evento);
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    if (tecla.key() == Qt::Key_Escape) {
        Form_KeyPress(kTeclaEscape);
        return true;
    }
    if (objeto == consulyear) {
        if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
            consulyear_KeyPress(kTeclaEnter);
            return true;
        }
        const QString texto = tecla.text();
        if (texto.isEmpty() || tecla.key() == Qt::Key_Backspace) return false;
        return !(texto.size() == 1 && texto[0] >= u'0' && texto[0] <= u'9');
    }
    if (objeto == fechaturno) {
        const QString texto = tecla.text();
        if (texto.isEmpty() || tecla.key() == Qt::Key_Backspace) return false;
        return !(texto.size() == 1 && ((texto[0] >= u'0' && texto[0] <= u'9') || texto[0] == u'/'));
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

void listados::filtroOpcion_Click() {
    if (!core::verificarbase()) return;
    listarlistado();
    ordenarlistado();
}

void listados::filtroCombo_Click() {
    if (!core::verificarbase() || listadolisto != 1) return;
    listarlistado();
    ordenarlistado();
}

void listados::comboconsul_Click() {
    if (!core::verificarbase()) return;
    if (listadolisto == 1) {
        listarlistado();
        ordenarlistado();
    }
    const bool conMes = comboconsul->indice() > 0;
    labelanio->setEnabled(conMes);
    consulyear->setEnabled(conMes);
}

void listados::consulyear_KeyPress(int tecla) {
    if (tecla != kTeclaEnter) return;
    listarlistado();
    ordenarlistado();
}

void listados::modiffechaturno_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modiffechaturno);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = fechaturno;
    picker.cargar();
}

void listados::listarlis_Click() {
    if (!core::verificarbase()) return;
    listarlistado();
    ordenarlistado();
    lista->setFocus();
}

void listados::lista_Click() {
    if (lista->filaPuntero() != 0 || lista->columnaPuntero() < 0) return;
    columnaordenlistado = static_cast<std::int16_t>(lista->columnaPuntero());
    ordenarlistado();
    lista->setFocus();
}

void listados::lista_DblClick() {
    if (lista->filas() < 2 || !core::verificarbase()) return;
    if (verificarfichaabierta()) return;
    const auto nrohc = static_cast<std::int32_t>(lista->texto(lista->fila(), 1).trimmed().toLongLong());
    {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ") +
                                       QString::number(nrohc));
        if (rs.fin()) {
            dialogos::mensaje(QStringLiteral("Este paciente no Existe, probablemente a sido eliminado."),
                              dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                              QStringLiteral("Atención..."));
            return;
        }
    }
    abrirfichapaciente(nrohc, false);
}

} // namespace patients
