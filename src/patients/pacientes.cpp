#include "patients/pacientes.h"

#include "core/construccion.h"
#include "core/desplazable.h"
#include "core/encabezados.h"
#include "core/globales.h"
#include "platform/controles/barra_botones.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace patients {

namespace {

using platform::controles::Combo;

// The window's fields scroll on a screen too small for them, and open whole where they fit.
template <class T> T* control(const char* nombre, const QString& texto = {}) {
    return core::crear<T>(QString::fromUtf8(nombre), texto);
}

QLineEdit* caja(const char* nombre, int maximo) {
    auto* c = control<QLineEdit>(nombre);
    platform::controles::limitarTexto(c, maximo);
    return c;
}

QFrame* cuadro(const char* nombre) {
    auto* f = control<QFrame>(nombre);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QPushButton* boton(const char* nombre, const QString& texto, const QString& ayuda = {}) {
    auto* b = control<QPushButton>(nombre, texto);
    if (!ayuda.isEmpty()) b->setToolTip(ayuda);
    return b;
}

const QString kCalendario = QStringLiteral("Seleccione la fecha del calendario");
const QString kAbms = QStringLiteral("Agregar - modificar - eliminar ítems");

// Label and field pairs, two pairs to a row.
class Campos {
public:
    explicit Campos(QFrame* marco, int pares = 2) : rejilla_(new QGridLayout(marco)), pares_(pares) {}
    void agregar(const QString& rotulo, QWidget* campo, QWidget* extra = nullptr) {
        QWidget* lugar = campo;
        if (extra) {
            lugar = new QWidget;
            auto* fila = new QHBoxLayout(lugar);
            fila->setContentsMargins(0, 0, 0, 0);
            fila->addWidget(campo, 1);
            fila->addWidget(extra);
        }
        const int fila = posicion_ / pares_;
        const int columna = (posicion_ % pares_) * 2;
        if (!rotulo.isEmpty()) rejilla_->addWidget(new QLabel(rotulo), fila, columna);
        rejilla_->addWidget(lugar, fila, columna + 1);
        ++posicion_;
    }
    void saltar() { posicion_ = (posicion_ + pares_ - 1) / pares_ * pares_; }

private:
    QGridLayout* rejilla_;
    int pares_;
    int posicion_ = 0;
};

QGridLayout* botonera(QFrame* f) {
    return new QGridLayout(f);
}

} // namespace

pacientes::pacientes() {
    armar();
    vestirmodulos();
    conectar();
}

void pacientes::armar() {
    setWindowTitle(QStringLiteral("Información del Paciente"));

    HC = control<QLabel>("HC");
    QFont negrita = HC->font();
    negrita.setBold(true);
    HC->setFont(negrita);
    HC->setMinimumWidth(60);
    tituloid = control<QLabel>("tituloid", QStringLiteral("Nº ID:"));
    idturnohc = control<QLabel>("idturnohc", QStringLiteral("0"));
    idturnohc->hide();
    altaonline = control<QLabel>("altaonline", QStringLiteral("(ALTA ONLINE)"));
    altaonline->hide();
    proximoturno = control<QLabel>("proximoturno");
    proximoturno->setMinimumHeight(proximoturno->fontMetrics().lineSpacing() * 3);
    proximoturno->setAlignment(Qt::AlignCenter);
    edad = control<QLabel>("edad");
    edadpadre = control<QLabel>("edadpadre");
    edadmadre = control<QLabel>("edadmadre");

    // Tab "Paciente".
    frapaci = cuadro("frapaci");
    apellido = caja("apellido", 30);
    apellido2 = caja("apellido2", 30);
    nombres = caja("nombres", 30);
    fecnac = caja("fecnac", 10);
    modiffecnac = boton("modiffecnac", QStringLiteral("..."), kCalendario);
    sexo = control<Combo>("sexo");
    for (const char* s : {"Mujer", "Hombre"})
        sexo->agregar(QString::fromUtf8(s));
    identidadgen = control<Combo>("identidadgen");
    for (const char* s : {"", "Bigénero", "Cisgénero", "Demigénero", "Género fluido", "Intergénero",
                          "No binario", "Pangénero", "Sin género", "Transgénero"})
        identidadgen->agregar(QString::fromUtf8(s));
    orientacionsex = control<Combo>("orientacionsex");
    for (const char* s :
         {"", "Asexual", "Bisexual", "Gay", "Heterosexual", "Homosexual", "Lesbiana", "Pansexual"})
        orientacionsex->agregar(QString::fromUtf8(s));
    tipodoc = control<Combo>("tipodoc");
    dni = caja("dni", 15);
    noverif = control<QCheckBox>("noverif", QStringLiteral("No Verific."));
    noverif->setToolTip(QStringLiteral("No comprueba el dígito verificador del 'Nº de Documento'"));
    estadocivil = control<Combo>("estadocivil");
    telpar = caja("telpar", 30);
    telcel = caja("telcel", 30);
    email = caja("email", 100);
    domicilio = caja("domicilio", 250);
    sicober = control<QRadioButton>("sicober", QStringLiteral("Sí"));
    nocober = control<QRadioButton>("nocober", QStringLiteral("No"));
    grupocober = new QButtonGroup(this);
    grupocober->addButton(sicober);
    grupocober->addButton(nocober);
    cobertura = control<Combo>("cobertura");
    planes = control<Combo>("planes");
    nuafiliado = caja("nuafiliado", 30);
    pagaiva = control<QCheckBox>("pagaiva", QStringLiteral("Paga IVA"));
    for (int i = 1; i <= 12; ++i) {
        abmsitem.at(static_cast<std::size_t>(i)) =
            core::crear<QPushButton>(QStringLiteral("abmsitem%1").arg(i), QStringLiteral("+"));
        abmsitem.at(static_cast<std::size_t>(i))->setToolTip(kAbms);
    }
    auto abms = [this](int i) { return abmsitem.at(static_cast<std::size_t>(i)); };
    quitarespacioscel = boton("quitarespacioscel", QStringLiteral("«"),
                              QStringLiteral("Quita los espacios, paréntesis, guiones y el cero inicial del "
                                             "número del teléfono celular."));
    {
        Campos c(frapaci);
        c.agregar(QStringLiteral("Apellido:"), apellido);
        c.agregar(QStringLiteral("2º Apellido:"), apellido2);
        c.agregar(QStringLiteral("Nombres:"), nombres);
        auto* fecha = new QWidget;
        auto* fila = new QHBoxLayout(fecha);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(fecnac, 1);
        fila->addWidget(modiffecnac);
        fila->addWidget(edad, 1);
        c.agregar(QStringLiteral("Fecha Nacimiento:"), fecha);
        c.agregar(QStringLiteral("Sexo:"), sexo);
        c.agregar(QStringLiteral("Identidad de Género:"), identidadgen);
        c.agregar(QStringLiteral("Orientación Sexual:"), orientacionsex);
        c.agregar(QStringLiteral("Tipo de Doc.:"), tipodoc, abms(2));
        c.agregar(QStringLiteral("Nº Doc.:"), dni, noverif);
        c.agregar(QStringLiteral("Estado Civil:"), estadocivil, abms(7));
        c.agregar(QStringLiteral("Tel. Particular:"), telpar);
        c.agregar(QStringLiteral("Tel. Celular:"), telcel, quitarespacioscel);
        c.agregar(QStringLiteral("E-Mail:"), email);
        c.agregar(QStringLiteral("Dirección:"), domicilio);
        auto* cober = new QWidget;
        auto* opciones = new QHBoxLayout(cober);
        opciones->setContentsMargins(0, 0, 0, 0);
        opciones->addWidget(sicober);
        opciones->addWidget(nocober);
        opciones->addStretch();
        c.agregar(QStringLiteral("Tiene Cob. Méd.:"), cober);
        c.agregar(QStringLiteral("Cobertura Médica:"), cobertura, abms(1));
        c.agregar(QStringLiteral("Plan:"), planes);
        c.agregar(QStringLiteral("Nº Afiliado:"), nuafiliado, pagaiva);
    }

    // Tab "Demográfico".
    frademo = cuadro("frademo");
    ocupacion = control<Combo>("ocupacion");
    descriocupacion = caja("descriocupacion", 250);
    tellab = caja("tellab", 30);
    ciudad = control<Combo>("ciudad");
    cp = caja("cp", 10);
    provincia = control<Combo>("provincia");
    pais = control<Combo>("pais");
    etnia = control<Combo>("etnia");
    estatus = control<Combo>("estatus");
    {
        Campos c(frademo);
        c.agregar(QStringLiteral("Ocupación:"), ocupacion, abms(3));
        c.agregar(QStringLiteral("Detalles Ocup.:"), descriocupacion);
        c.agregar(QStringLiteral("Tel. Laboral:"), tellab);
        c.agregar(QStringLiteral("Ciudad:"), ciudad, abms(9));
        c.agregar(QStringLiteral("Código Postal:"), cp);
        c.agregar(QStringLiteral("Provincia:"), provincia, abms(10));
        c.agregar(QStringLiteral("País:"), pais, abms(11));
        c.agregar(QStringLiteral("Etnia:"), etnia, abms(8));
        c.agregar(QStringLiteral("Estatus en el país:"), estatus, abms(12));
    }

    // Tab "Familia".
    frafami = cuadro("frafami");
    nompadre = caja("nompadre", 30);
    fenacpadre = caja("fenacpadre", 10);
    modiffenacpadre = boton("modiffenacpadre", QStringLiteral("..."), kCalendario);
    ocupacionpadre = control<Combo>("ocupacionpadre");
    horashogarpadre = caja("horashogarpadre", 10);
    nommadre = caja("nommadre", 30);
    fenacmadre = caja("fenacmadre", 10);
    modiffenacmadre = boton("modiffenacmadre", QStringLiteral("..."), kCalendario);
    ocupacionmadre = control<Combo>("ocupacionmadre");
    horashogarmadre = caja("horashogarmadre", 10);
    nuhermanos = caja("nuhermanos", 2);
    edadhermanos = caja("edadhermanos", 50);
    nuhermanas = caja("nuhermanas", 2);
    edadhermanas = caja("edadhermanas", 50);
    detasitufami = caja("detasitufami", 250);
    {
        auto conFecha = [](QLineEdit* cajaFecha, QPushButton* calendario, QLabel* anios) {
            auto* w = new QWidget;
            auto* fila = new QHBoxLayout(w);
            fila->setContentsMargins(0, 0, 0, 0);
            fila->addWidget(cajaFecha, 1);
            fila->addWidget(calendario);
            fila->addWidget(anios, 1);
            return w;
        };
        Campos c(frafami);
        c.agregar(QStringLiteral("Nombre Padre:"), nompadre);
        c.agregar(QStringLiteral("Fec. Nac.:"), conFecha(fenacpadre, modiffenacpadre, edadpadre));
        c.agregar(QStringLiteral("Ocupación:"), ocupacionpadre, abms(5));
        c.agregar(QStringLiteral("Horas en el hogar:"), horashogarpadre);
        c.agregar(QStringLiteral("Nombre Madre:"), nommadre);
        c.agregar(QStringLiteral("Fec. Nac.:"), conFecha(fenacmadre, modiffenacmadre, edadmadre));
        c.agregar(QStringLiteral("Ocupación:"), ocupacionmadre, abms(6));
        c.agregar(QStringLiteral("Horas en el hogar:"), horashogarmadre);
        c.agregar(QStringLiteral("Nº Hermanos:"), nuhermanos);
        c.agregar(QStringLiteral("Edad/es:"), edadhermanos);
        c.agregar(QStringLiteral("Nº Hermanas:"), nuhermanas);
        c.agregar(QStringLiteral("Edad/es:"), edadhermanas);
        c.agregar(QStringLiteral("Situación familiar:"), detasitufami);
    }

    // Tab "Contacto".
    fracontac = cuadro("fracontac");
    ape1contacto = caja("ape1contacto", 30);
    ape2contacto = caja("ape2contacto", 30);
    nomcontacto = caja("nomcontacto", 30);
    relacion = control<Combo>("relacion");
    telparcontacto = caja("telparcontacto", 30);
    tellabcontacto = caja("tellabcontacto", 30);
    telcelcontacto = caja("telcelcontacto", 30);
    {
        Campos c(fracontac);
        c.agregar(QStringLiteral("1º Apellido:"), ape1contacto);
        c.agregar(QStringLiteral("2º Apellido:"), ape2contacto);
        c.agregar(QStringLiteral("Nombres:"), nomcontacto);
        c.agregar(QStringLiteral("Relación con el/la paciente:"), relacion, abms(4));
        c.agregar(QStringLiteral("Teléfono Particular:"), telparcontacto);
        c.agregar(QStringLiteral("Teléfono Laboral:"), tellabcontacto);
        c.agregar(QStringLiteral("Teléfono Celular:"), telcelcontacto);
    }

    // Outside the tabs.
    numehistoria = caja("numehistoria", 30);
    ultcon = caja("ultcon", 10);
    modifultcon = boton("modifultcon", QStringLiteral("..."), kCalendario);
    pacienteinactivo = control<QCheckBox>("pacienteinactivo", QStringLiteral("Paciente Inactivo"));
    motivoinactividad = caja("motivoinactividad", 250);
    referente = caja("referente", 100);
    notas = control<QPlainTextEdit>("notas");
    notas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notas->setFixedHeight(
        std::max(notas->fontMetrics().lineSpacing() * 4 + 12, notas->minimumSizeHint().height()));
    convenio = control<QCheckBox>("convenio", QStringLiteral("Convenio"));
    fichapaci = control<QRadioButton>("fichapaci", QStringLiteral("Paciente"));
    fichademo = control<QRadioButton>("fichademo", QStringLiteral("Demográfico"));
    fichafami = control<QRadioButton>("fichafami", QStringLiteral("Familia"));
    fichacontac = control<QRadioButton>("fichacontac", QStringLiteral("Contacto"));
    fichapaci->setChecked(true);
    secciones = control<Combo>("secciones");
    for (const char* s : {"PRINCIPAL", "REVISIÓN", "EXÁMENES", "PREDEFINIDO"})
        secciones->agregar(QString::fromUtf8(s));

    // Sections and specialties.
    frameprincipal = cuadro("frameprincipal");
    framerevision = cuadro("framerevision");
    frameexamen = cuadro("frameexamen");
    framepredefinido = cuadro("framepredefinido");
    fraespecialidades = cuadro("fraespecialidades");
    opcigeneral = control<QRadioButton>("opcigeneral", QStringLiteral("General"));
    opcipediatria = control<QRadioButton>("opcipediatria", QStringLiteral("Pediatría"));
    opciginecologia = control<QRadioButton>("opciginecologia", QStringLiteral("Ginecología"));
    opcioftalmologia = control<QRadioButton>("opcioftalmologia", QStringLiteral("Oftalmología"));
    opciodontologia = control<QRadioButton>("opciodontologia", QStringLiteral("Odontología"));
    opcigeneral->setChecked(true);
    frageneral = cuadro("frageneral");
    frapediatria = cuadro("frapediatria");
    fraginecologia = cuadro("fraginecologia");
    fraoftalmologia = cuadro("fraoftalmologia");
    fraodontologia = cuadro("fraodontologia");

    botconsul = boton("botconsul", QStringLiteral("Consultas"));
    botante = boton("botante", QStringLiteral("Antecedentes"));
    signosvitales = boton("signosvitales", QStringLiteral("Signos Vitales"));
    estucomple = boton("estucomple", QStringLiteral("Estudios"));
    vacun = boton("vacun", QStringLiteral("Vacunas"));
    botcirugias = boton("botcirugias", QStringLiteral("Cirugías"));
    bothc = boton("bothc", QStringLiteral("Historia Clínica"));
    percentilo = boton("percentilo", QStringLiteral("Percentilo"));
    alim = boton("alim", QStringLiteral("Alimentos"));
    paut = boton("paut", QStringLiteral("Madurez"));
    biomicro = boton("biomicro", QStringLiteral("Biomicroscopía"));
    fondo = boton("fondo", QStringLiteral("Fondo de Ojos"));
    nervio = boton("nervio", QStringLiteral("Nervio Óptico"));
    antecedentesgine = boton("antecedentesgine", QStringLiteral("Antecedentes"));
    esquecolpos = boton("esquecolpos", QStringLiteral("Colposcop."));
    levulva = boton("levulva", QStringLiteral("Vulva"));
    ultrasoni = boton("ultrasoni", QStringLiteral("Ultrasonido"));
    verhistorialpap = boton("verhistorialpap", QStringLiteral("Historial PAP"));
    botonodonto = boton("botonodonto", QStringLiteral("Odontograma"));

    static const std::array<const char*, 11> kSistemas{
        "Estado General",    "Cardiopulmonar", "Digestivo",   "Endocrino",
        "Revisión Gineco.",  "Musculoesquel.", "Neurológico", "ONG (ORL)",
        "Urinario / Genit.", "Salud Mental",   "Salud Sexual"};
    for (std::size_t i = 0; i < sistemas.size(); ++i)
        sistemas.at(i) =
            core::crear<QPushButton>(QStringLiteral("sistemas%1").arg(i), QString::fromUtf8(kSistemas.at(i)));
    static const std::array<const char*, 13> kExamenes{
        "Físico General", "Cardiovascular", "Respiratorio",  "Abdominal", "Dermatológico",
        "Neurológico",    "Mental",         "Oftalmológico", "ONG (ORL)", "Genitourinario",
        "Mamas",          "Examen Gineco.", "Obstetricia"};
    for (std::size_t i = 0; i < examenes.size(); ++i)
        examenes.at(i) =
            core::crear<QPushButton>(QStringLiteral("examenes%1").arg(i), QString::fromUtf8(kExamenes.at(i)));
    for (std::size_t i = 1; i < predefinido.size(); ++i)
        predefinido.at(i) =
            core::crear<QPushButton>(QStringLiteral("predefinido%1").arg(i), QStringLiteral("-----"));
    configpredefinido =
        boton("configpredefinido", QStringLiteral("..."), QStringLiteral("Definir los accesos directos"));

    {
        auto* g = botonera(frageneral);
        QPushButton* lista[] = {botconsul, botante, signosvitales, estucomple, vacun, botcirugias, bothc};
        for (int i = 0; i < 7; ++i)
            g->addWidget(lista[i], 0, i);
        auto* p = botonera(frapediatria);
        QPushButton* ped[] = {percentilo, alim, paut};
        for (int i = 0; i < 3; ++i)
            p->addWidget(ped[i], 0, i);
        auto* gi = botonera(fraginecologia);
        QPushButton* gine[] = {antecedentesgine, examenes.at(12), examenes.at(10), esquecolpos,
                               levulva,          ultrasoni,       verhistorialpap};
        for (int i = 0; i < 7; ++i)
            gi->addWidget(gine[i], 0, i);
        auto* o = botonera(fraoftalmologia);
        QPushButton* oft[] = {biomicro, fondo, nervio};
        for (int i = 0; i < 3; ++i)
            o->addWidget(oft[i], 0, i);
        botonera(fraodontologia)->addWidget(botonodonto, 0, 0);

        auto* esp = new QHBoxLayout(fraespecialidades);
        for (QRadioButton* r :
             {opcigeneral, opcipediatria, opciginecologia, opcioftalmologia, opciodontologia})
            esp->addWidget(r);
        esp->addStretch();

        auto* principal = new QVBoxLayout(frameprincipal);
        principal->addWidget(fraespecialidades);
        auto* modulos = new QGridLayout;
        for (QFrame* f : {frageneral, frapediatria, fraginecologia, fraoftalmologia, fraodontologia})
            modulos->addWidget(f, 0, 0);
        principal->addLayout(modulos);

        auto* rev = botonera(framerevision);
        for (std::size_t i = 0; i < sistemas.size(); ++i)
            rev->addWidget(sistemas.at(i), static_cast<int>(i / 6), static_cast<int>(i % 6));
        auto* exa = botonera(frameexamen);
        int n = 0;
        for (std::size_t i = 0; i <= 11; ++i) {
            if (i == 10) continue;
            exa->addWidget(examenes.at(i), n / 6, n % 6);
            ++n;
        }
        auto* pre = botonera(framepredefinido);
        for (std::size_t i = 1; i < predefinido.size(); ++i)
            pre->addWidget(predefinido.at(i), static_cast<int>((i - 1) / 5), static_cast<int>((i - 1) % 5));
        pre->addWidget(configpredefinido, 2, 0);
    }

    // Command row.
    botonpresu = boton("botonpresu", QStringLiteral("Presupuestos"));
    certifi = boton("certifi", QStringLiteral("Certificados"));
    archivosadjuntos =
        boton("archivosadjuntos", QStringLiteral("Archivo"),
              QStringLiteral("Almacena archivos del paciente (imágenes, videos, documentos, etc)."));
    botordenes = boton("botordenes", QStringLiteral("Órdenes"));
    nuevo = boton("nuevo", QStringLiteral("Nuevo"), QStringLiteral("Nuevo Paciente"));
    guardar = boton("guardar", QStringLiteral("Guardar"), QStringLiteral("Guardar"));
    impri = boton("impri", QStringLiteral("Imprimir"));
    ayuda = boton("ayuda", QStringLiteral("Ayuda"), QStringLiteral("Ayuda"));
    {
        // The row wraps when the window is narrowed (partial access), so no command is cut off.
        auto* fila = new platform::controles::BarraBotones(ayuda->sizeHint().height() + 6, 3);
        fila->setObjectName(QStringLiteral("Frame2"));
        fila->setFrameShape(QFrame::StyledPanel);
        for (QPushButton* b :
             {botonpresu, certifi, archivosadjuntos, botordenes, nuevo, guardar, impri, ayuda})
            fila->agregar(*b);
        Frame2 = fila;
    }

    // Next appointment, photo and webcam.
    historialtur = boton("historialtur", QStringLiteral("Historial"),
                         QStringLiteral("Ver historial completo de turnos del paciente"));
    actualizarproxitur = boton("actualizarproxitur", QStringLiteral("Actualizar"),
                               QStringLiteral("Actualiza la fecha del próximo turno agendado."));
    framefoto = cuadro("framefoto");
    nofoto = control<QLabel>("nofoto", QStringLiteral("No hay foto disponible."));
    nofoto->setAlignment(Qt::AlignCenter);
    nofoto->setWordWrap(true);
    fotopaci = control<QLabel>("fotopaci");
    fotopaci->setAlignment(Qt::AlignCenter);
    fotopaci->setScaledContents(false);
    fotopaci->setFixedSize(150, 150);
    webcampic = control<QLabel>("webcampic");
    webcampic->setFixedSize(150, 150);
    webcampic->hide();
    elegirfoto = boton("elegirfoto", QStringLiteral("Foto"));
    borrarfoto = boton("borrarfoto", QStringLiteral("Borrar"));
    webcaminiciar = boton("webcaminiciar", QStringLiteral("Webcam"));
    webcamcapturar = boton("webcamcapturar", QStringLiteral("Capturar"));
    webcamcancelar = boton("webcamcancelar", QStringLiteral("Cancelar"));
    webcamcapturar->hide();
    webcamcancelar->hide();
    // The live preview takes the place of the photo frame, which capture mode hides; the buttons
    // stay below both.
    auto* zonafoto = new QVBoxLayout;
    {
        auto* foto = new QVBoxLayout(framefoto);
        foto->addWidget(fotopaci);
        foto->addWidget(nofoto);
        auto* imagen = new QGridLayout;
        imagen->addWidget(framefoto, 0, 0);
        imagen->addWidget(webcampic, 0, 0, Qt::AlignCenter);
        zonafoto->addLayout(imagen);
        auto* b1 = new QHBoxLayout;
        b1->addWidget(elegirfoto);
        b1->addWidget(borrarfoto);
        zonafoto->addLayout(b1);
        auto* b2 = new QHBoxLayout;
        b2->addWidget(webcaminiciar);
        b2->addWidget(webcamcapturar);
        b2->addWidget(webcamcancelar);
        zonafoto->addLayout(b2);
    }

    // The whole window.
    auto* cuerpo = new QWidget;
    auto* raiz = new QVBoxLayout(cuerpo);
    {
        auto* arriba = new QHBoxLayout;
        arriba->addWidget(tituloid);
        arriba->addWidget(HC);
        arriba->addWidget(altaonline);
        arriba->addWidget(idturnohc);
        arriba->addStretch();
        arriba->addWidget(new QLabel(QStringLiteral("Nº Historia Clínica:")));
        arriba->addWidget(numehistoria);
        arriba->addWidget(new QLabel(QStringLiteral("Ultima Consulta:")));
        arriba->addWidget(ultcon);
        arriba->addWidget(modifultcon);
        raiz->addLayout(arriba);
    }
    {
        auto* fichas = new QHBoxLayout;
        for (QRadioButton* r : {fichapaci, fichademo, fichafami, fichacontac})
            fichas->addWidget(r);
        fichas->addWidget(convenio);
        fichas->addStretch();
        raiz->addLayout(fichas);
    }
    {
        auto* medio = new QHBoxLayout;
        auto* lugar = new QGridLayout;
        for (QFrame* f : {frapaci, frademo, frafami, fracontac})
            lugar->addWidget(f, 0, 0);
        medio->addLayout(lugar, 1);
        auto* derecha = new QVBoxLayout;
        derecha->addLayout(zonafoto);
        derecha->addWidget(new QLabel(QStringLiteral("PROXIMO TURNO")), 0, Qt::AlignHCenter);
        derecha->addWidget(proximoturno);
        auto* turnos = new QHBoxLayout;
        turnos->addWidget(historialtur);
        turnos->addWidget(actualizarproxitur);
        derecha->addLayout(turnos);
        derecha->addStretch();
        medio->addLayout(derecha);
        raiz->addLayout(medio);
    }
    {
        auto* estado = new QHBoxLayout;
        estado->addWidget(pacienteinactivo);
        estado->addWidget(new QLabel(QStringLiteral("Motivo:")));
        estado->addWidget(motivoinactividad, 1);
        estado->addWidget(new QLabel(QStringLiteral("Referido por:")));
        estado->addWidget(referente, 1);
        raiz->addLayout(estado);
        raiz->addWidget(new QLabel(QStringLiteral("Notas Importantes:")));
        raiz->addWidget(notas);
    }
    {
        auto* seccion = new QHBoxLayout;
        seccion->addWidget(secciones, 0, Qt::AlignTop);
        auto* lugar = new QGridLayout;
        for (QFrame* f : {frameprincipal, framerevision, frameexamen, framepredefinido})
            lugar->addWidget(f, 0, 0);
        seccion->addLayout(lugar, 1);
        raiz->addLayout(seccion);
    }

    for (QFrame* f : {frademo, frafami, fracontac, framerevision, frameexamen, framepredefinido, frapediatria,
                      fraginecologia, fraoftalmologia, fraodontologia})
        f->hide();

    // The fields scroll on a short screen; the command row stays in view under them.
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(core::desplazable(*cuerpo, *this), 1);
    exterior->addWidget(Frame2);

    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

void pacientes::conectar() {
    using core::manejar;
    auto clic = [this](QPushButton* b, void (pacientes::*manejador)()) {
        manejar(b, &QPushButton::clicked, this, [this, manejador] { (this->*manejador)(); });
    };
    clic(nuevo, &pacientes::nuevo_Click);
    clic(guardar, &pacientes::guardar_Click);
    clic(modifultcon, &pacientes::modifultcon_Click);
    clic(modiffecnac, &pacientes::modiffecnac_Click);
    clic(modiffenacpadre, &pacientes::modiffenacpadre_Click);
    clic(modiffenacmadre, &pacientes::modiffenacmadre_Click);
    clic(botconsul, &pacientes::botconsul_Click);
    clic(botante, &pacientes::botante_Click);
    clic(signosvitales, &pacientes::signosvitales_Click);
    clic(estucomple, &pacientes::estucomple_Click);
    clic(vacun, &pacientes::vacun_Click);
    clic(botcirugias, &pacientes::botcirugias_Click);
    clic(bothc, &pacientes::bothc_Click);
    clic(percentilo, &pacientes::percentilo_Click);
    clic(alim, &pacientes::alim_Click);
    clic(paut, &pacientes::paut_Click);
    clic(biomicro, &pacientes::biomicro_Click);
    clic(fondo, &pacientes::fondo_Click);
    clic(nervio, &pacientes::nervio_Click);
    clic(antecedentesgine, &pacientes::antecedentesgine_Click);
    clic(esquecolpos, &pacientes::esquecolpos_Click);
    clic(levulva, &pacientes::levulva_Click);
    clic(ultrasoni, &pacientes::ultrasoni_Click);
    clic(verhistorialpap, &pacientes::verhistorialpap_Click);
    clic(botonodonto, &pacientes::botonodonto_Click);
    clic(botonpresu, &pacientes::botonpresu_Click);
    clic(botordenes, &pacientes::botordenes_Click);
    clic(certifi, &pacientes::certifi_Click);
    clic(archivosadjuntos, &pacientes::archivosadjuntos_Click);
    clic(configpredefinido, &pacientes::configpredefinido_Click);
    clic(impri, &pacientes::impri_Click);
    clic(elegirfoto, &pacientes::elegirfoto_Click);
    clic(borrarfoto, &pacientes::borrarfoto_Click);
    clic(webcaminiciar, &pacientes::webcaminiciar_Click);
    clic(webcamcapturar, &pacientes::webcamcapturar_Click);
    clic(webcamcancelar, &pacientes::webcamcancelar_Click);
    clic(historialtur, &pacientes::historialtur_Click);
    clic(actualizarproxitur, &pacientes::actualizarproxitur_Click);
    clic(quitarespacioscel, &pacientes::quitarespacioscel_Click);
    clic(ayuda, &pacientes::ayuda_Click);
    for (int i = 0; i < static_cast<int>(sistemas.size()); ++i)
        manejar(sistemas.at(static_cast<std::size_t>(i)), &QPushButton::clicked, this,
                [this, i] { sistemas_Click(i); });
    for (int i = 0; i < static_cast<int>(examenes.size()); ++i)
        manejar(examenes.at(static_cast<std::size_t>(i)), &QPushButton::clicked, this,
                [this, i] { examenes_Click(i); });
    for (int i = 1; i < static_cast<int>(predefinido.size()); ++i)
        manejar(predefinido.at(static_cast<std::size_t>(i)), &QPushButton::clicked, this,
                [this, i] { predefinido_Click(i); });
    for (int i = 1; i < static_cast<int>(abmsitem.size()); ++i)
        manejar(abmsitem.at(static_cast<std::size_t>(i)), &QPushButton::clicked, this,
                [this, i] { abmsitem_Click(i); });

    // The options act when they become selected, by the user or by code.
    auto opcion = [this](QRadioButton* r, void (pacientes::*manejador)()) {
        manejar(r, &QRadioButton::toggled, this, [this, r, manejador] {
            if (r->isChecked()) (this->*manejador)();
        });
    };
    opcion(fichapaci, &pacientes::fichapaci_Click);
    opcion(fichademo, &pacientes::fichademo_Click);
    opcion(fichafami, &pacientes::fichafami_Click);
    opcion(fichacontac, &pacientes::fichacontac_Click);
    opcion(opcigeneral, &pacientes::opcigeneral_Click);
    opcion(opcipediatria, &pacientes::opcipediatria_Click);
    opcion(opciginecologia, &pacientes::opciginecologia_Click);
    opcion(opcioftalmologia, &pacientes::opcioftalmologia_Click);
    opcion(opciodontologia, &pacientes::opciodontologia_Click);

    manejar(secciones, &Combo::clic, this, [this] { secciones_Click(); });
    manejar(sexo, &Combo::clic, this, [this] { sexo_Click(); });
    manejar(cobertura, &Combo::clic, this, [this] { cobertura_Click(); });
    manejar(fecnac, &QLineEdit::textChanged, this, [this] { fecnac_Change(); });
    manejar(fenacpadre, &QLineEdit::textChanged, this, [this] { fenacpadre_Change(); });
    manejar(fenacmadre, &QLineEdit::textChanged, this, [this] { fenacmadre_Change(); });

    // The patient header of the printouts reads the open patient from here while the window lives.
    QPointer<pacientes> yo(this);
    core::fijarpacienteencabezado([yo]() -> core::PacienteEncabezado {
        if (!yo) return {};
        core::PacienteEncabezado p;
        p.apellido = yo->apellido->text();
        p.apellido2 = yo->apellido2->text();
        p.nombres = yo->nombres->text();
        p.sexo = yo->sexo->texto();
        p.dni = yo->dni->text();
        p.fecnac = yo->fecnac->text();
        p.hc = yo->HC->text();
        p.numehistoria = yo->numehistoria->text();
        p.telcel = yo->telcel->text();
        p.telpar = yo->telpar->text();
        p.domicilio = yo->domicilio->text();
        p.cobertura = yo->cobertura->texto();
        p.nuafiliado = yo->nuafiliado->text();
        return p;
    });
}

bool pacientes::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = 0;
    if (tecla->key() == Qt::Key_Escape)
        codigo = 27;
    else if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        codigo = 13;
    else if (tecla->key() == Qt::Key_Backspace)
        codigo = 8;
    else if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint())
        codigo = tecla->text().at(0).unicode();
    if (codigo == 0) return false;
    bool rechazada = false;
    core::ejecutarManejador([&] {
        Form_KeyPress(codigo);
        if (codigo == 0) {
            rechazada = true;
            return;
        }
        if (objeto == ultcon)
            ultcon_KeyPress(codigo);
        else if (objeto == fecnac)
            fecnac_KeyPress(codigo);
        else if (objeto == cp)
            cp_KeyPress(codigo);
        else if (objeto == dni)
            dni_KeyPress(codigo);
        rechazada = codigo == 0;
    });
    return rechazada;
}

} // namespace patients
