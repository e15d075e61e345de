// The tabs "Gestación Actual" and "Antecedentes" and the table of the pregnancy's columns.

#include "core/construccion.h"
#include "obstetrics/construccion_obs.h"
#include "obstetrics/fichaobs.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace obstetrics {

using platform::controles::Combo;

QPushButton* boton(const char* nombre, const QString& titulo) {
    return core::crear<QPushButton>(QString::fromUtf8(nombre), titulo);
}

QHBoxLayout* filaDeBotones(std::initializer_list<QPushButton*> botones) {
    auto* fila = new QHBoxLayout;
    for (QPushButton* b : botones)
        fila->addWidget(b);
    fila->addStretch();
    return fila;
}

QHBoxLayout* botonesDeLista(char sufijo, QPushButton*& agregar, QPushButton*& modificar,
                            QPushButton*& eliminar, QPushButton*& imprimir) {
    const auto crear = [sufijo](const char* orden, const QString& titulo) {
        return core::crear<QPushButton>(QString::fromLatin1(orden) + QLatin1Char(sufijo), titulo);
    };
    agregar = crear("agregar", QStringLiteral("Agregar"));
    modificar = crear("modificar", QStringLiteral("Modificar"));
    eliminar = crear("eliminar", QStringLiteral("Eliminar"));
    imprimir = crear("imprimir", QStringLiteral("Imprimir"));
    return filaDeBotones({agregar, modificar, eliminar, imprimir});
}

QLineEdit* caja(const QString& nombre, int largo) {
    auto* control = core::crear<QLineEdit>(nombre);
    platform::controles::limitarTexto(control, largo);
    return control;
}

QPlainTextEdit* textoLargo(const QString& nombre) {
    return core::crear<QPlainTextEdit>(nombre);
}

QLabel* rotulo(const QString& nombre, const QString& texto) {
    return core::crear<QLabel>(nombre, texto);
}

Combo* listaFija(const QString& nombre, const QStringList& textos) {
    auto* combo = core::crear<Combo>(nombre);
    for (const QString& texto : textos)
        combo->agregar(texto);
    combo->asignarIndice(0);
    return combo;
}

QWidget* opciones(Opciones& grupo, const QString& nombre, const QStringList& titulos) {
    auto* contenedor = new QWidget;
    auto* fila = new QHBoxLayout(contenedor);
    fila->setContentsMargins(0, 0, 0, 0);
    grupo.assign(1, nullptr);
    for (qsizetype k = 0; k < titulos.size(); ++k) {
        grupo.push_back(
            core::crear<QRadioButton>(QStringLiteral("%1(%2)").arg(nombre).arg(k + 1), titulos[k]));
        fila->addWidget(grupo.back());
    }
    fila->addStretch();
    return contenedor;
}

void renglon(QGridLayout& d, int fila, int columna, const QString& titulo, QWidget* control) {
    d.addWidget(new QLabel(titulo), fila, columna);
    d.addWidget(control, fila, columna + 1);
}

QPushButton* botonFecha(const char* nombre) {
    auto* b = boton(nombre, QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Seleccione la fecha del calendario"));
    return b;
}

QWidget* enLinea(std::initializer_list<QWidget*> controles) {
    auto* contenedor = new QWidget;
    auto* fila = new QHBoxLayout(contenedor);
    fila->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles)
        fila->addWidget(c);
    fila->addStretch();
    return contenedor;
}

namespace {

QGroupBox* recuadro(const QString& titulo, QLayout* contenido) {
    auto* m = new QGroupBox(titulo);
    m->setLayout(contenido);
    return m;
}

} // namespace

QWidget* fichaobs::crearGestacion() {
    Frame5 = core::crear<QFrame>(QStringLiteral("Frame5"));
    auto* d = new QGridLayout(Frame5);
    lista = core::crear<Combo>(QStringLiteral("lista"));
    estaemba = rotulo(QStringLiteral("estaemba"));
    embarcanti = listaFija(QStringLiteral("embarcanti"), kFetos);
    gruposangui = listaFija(QStringLiteral("gruposangui"), kGrupos);
    factorsangui = listaFija(QStringLiteral("factorsangui"), kFactores);
    renglon(*d, 0, 0, QStringLiteral("Embarazo Nº:"), enLinea({lista, estaemba}));
    renglon(*d, 0, 2, QStringLiteral("Cant. Fetos:"), embarcanti);
    renglon(*d, 0, 4, QStringLiteral(" Grupo Sanguíneo"), enLinea({gruposangui, factorsangui}));

    fumfg = rotulo(QStringLiteral("fumfg"), QStringLiteral("F.U.M.:"));
    fum = caja(QStringLiteral("fum"), 10);
    modiffum = botonFecha("modiffum");
    fppft = rotulo(QStringLiteral("fppft"), QStringLiteral("F.P.P. (según F.U.M.):"));
    fppfum = rotulo(QStringLiteral("fppfum"));
    fppeco = caja(QStringLiteral("fppeco"), 10);
    modiffppeco = botonFecha("modiffppeco");
    infoeco = boton("infoeco", QStringLiteral("?"));
    edadgesta = rotulo(QStringLiteral("edadgesta"));
    edadgesta->setToolTip(
        QStringLiteral("Si existe FPP según ECO, entonces se calcula con esta, sinó se usa FUM."));
    d->addWidget(fumfg, 1, 0);
    d->addWidget(enLinea({fum, modiffum}), 1, 1);
    d->addWidget(fppft, 1, 2);
    d->addWidget(fppfum, 1, 3);
    renglon(*d, 1, 4, QStringLiteral("F.P.P. (según Eco < 20 sem.):"),
            enLinea({fppeco, modiffppeco, infoeco}));
    renglon(*d, 2, 0, QStringLiteral("Edad Gestacional:"), edadgesta);

    pesohabi = caja(QStringLiteral("pesohabi"), 7);
    talla = caja(QStringLiteral("talla"), 5);
    imc = caja(QStringLiteral("imc"), 5);
    lugarparto = caja(QStringLiteral("lugarparto"), 50);
    renglon(*d, 3, 0, QStringLiteral("Peso anterior (Kg):"), pesohabi);
    renglon(*d, 3, 2, QStringLiteral("Talla (m.):"), talla);
    renglon(*d, 3, 4, QStringLiteral("IMC anterior (kg/m²):"), imc);
    d->addWidget(new QLabel(QStringLiteral("Lugar previsto del parto:")), 4, 0);
    d->addWidget(lugarparto, 4, 1, 1, 3);

    mesdosis1 = caja(QStringLiteral("mesdosis1"), 1);
    mesdosis2 = caja(QStringLiteral("mesdosis2"), 1);
    antirubeola = listaFija(QStringLiteral("antirubeola"), kAntirubeola);
    auto* vacunas = new QGridLayout;
    renglon(*vacunas, 0, 0, QStringLiteral("Antitetánica:"),
            opciones(antitetanica, QStringLiteral("antitetanica"), kNoSiSinAcento));
    vacunas->addWidget(new QLabel(QStringLiteral("Dosis:    1ª       2ª")), 0, 2);
    renglon(*vacunas, 1, 1, QStringLiteral("Mes gestación:"), enLinea({mesdosis1, mesdosis2}));
    renglon(*vacunas, 2, 0, QStringLiteral("Antirubeola:"), antirubeola);
    d->addWidget(recuadro(QStringLiteral("Vacunas"), vacunas), 5, 0, 1, 3);
    d->addWidget(crearHabitos(), 5, 3, 1, 3);
    d->addWidget(crearExamenes(), 6, 0, 1, 6);
    imprimirgestaactu = boton("imprimirgestaactu", QStringLiteral("Imprimir"));
    d->addLayout(filaDeBotones({imprimirgestaactu}), 7, 0, 1, 6);

    auto* desplazable = new QScrollArea;
    desplazable->setWidgetResizable(true);
    desplazable->setWidget(Frame5);
    return desplazable;
}

QWidget* fichaobs::crearHabitos() {
    auto* d = new QGridLayout;
    const QStringList columnas{QStringLiteral("Fuma Act."), QStringLiteral("Fuma Pas."),
                               QStringLiteral("Drogas"), QStringLiteral("Alcohol"),
                               QStringLiteral("Violencia")};
    const std::array<std::array<Opciones*, 5>, 3> grupos{{
        {&fumaacti1, &fumapasi1, &drogas1, &alcohol1, &violencia1},
        {&fumaacti2, &fumapasi2, &drogas2, &alcohol2, &violencia2},
        {&fumaacti3, &fumapasi3, &drogas3, &alcohol3, &violencia3},
    }};
    const std::array<const char*, 5> nombres{"fumaacti", "fumapasi", "drogas", "alcohol", "violencia"};
    for (int c = 0; c < 5; ++c)
        d->addWidget(new QLabel(columnas[c]), 0, c + 1);
    for (int t = 0; t < 3; ++t) {
        d->addWidget(new QLabel(QStringLiteral("%1º Trim.").arg(t + 1)), t + 1, 0);
        for (std::size_t c = 0; c < 5; ++c) {
            const QString nombre = QString::fromUtf8(nombres[c]) + QString::number(t + 1);
            d->addWidget(opciones(*grupos[static_cast<std::size_t>(t)][c], nombre, kNoSi), t + 1,
                         static_cast<int>(c) + 1);
        }
    }
    return recuadro(QStringLiteral("Hábitos"), d);
}

QWidget* fichaobs::crearExamenes() {
    auto* d = new QGridLayout;
    int f = 0;
    auto grupo = [&d](int fila, int columna, const QString& titulo, Opciones& g, const char* nombre,
                      const QStringList& titulos) {
        renglon(*d, fila, columna, titulo, opciones(g, QString::fromUtf8(nombre), titulos));
    };
    grupo(f, 0, QStringLiteral("TSH: "), tsh, "tsh", kNormalAnormal);
    grupo(f, 2, QStringLiteral("Creatinina: "), creatinina, "creatinina", kNormalAnormal);
    grupo(f++, 4, QStringLiteral("T. P.: "), tp, "tp", kNormalAnormal);
    d->addWidget(new QLabel(QStringLiteral("Examen Normal:")), f, 0);
    grupo(f, 2, QStringLiteral("Odontológico: "), exaodon, "exaodon", kNoSiSinAcento);
    grupo(f++, 4, QStringLiteral("Mamas: "), examamas, "examamas", kNoSiSinAcento);
    d->addWidget(new QLabel(QStringLiteral("Cervix:")), f, 0);
    grupo(f++, 2, QStringLiteral("Insp. visual"), inspecvisu, "inspecvisu", kNormalAnormalNoHizo);
    grupo(f, 2, QStringLiteral("PAP"), pap, "pap", kNormalAnormalNoHizo);
    grupo(f++, 4, QStringLiteral("COLP"), colp, "colp", kNormalAnormalNoHizo);
    d->addWidget(new QLabel(QStringLiteral("Toxoplasmosis:")), f, 0);
    grupo(f, 2, QStringLiteral("< 20 sem lgG"), toxomenos20, "toxomenos20", kNegativoPositivoNoHizo);
    grupo(f++, 4, QStringLiteral(">= 20 sem lgG"), toxomas20, "toxomas20", kNegativoPositivoNoHizo);
    grupo(f++, 2, QStringLiteral("1º consulta lgM"), consulta1, "consulta1", kNegativoPositivoNoHizo);
    d->addWidget(new QLabel(QStringLiteral("VIH:")), f, 0);
    grupo(f, 2, QStringLiteral("Solicitado < 20 sem"), vihmenos20soli, "vihmenos20soli", kNoSi);
    grupo(f++, 4, QStringLiteral("Realizado < 20 sem"), vihmenos20reali, "vihmenos20reali", kNoSi);
    grupo(f, 2, QStringLiteral("Solicitado >= 20 sem"), vihmas20soli, "vihmas20soli", kNoSi);
    grupo(f++, 4, QStringLiteral("Realizado >= 20 sem"), vihmas20reali, "vihmas20reali", kNoSi);

    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString n = QString::number(i);
        hcto[k] = caja(QStringLiteral("hcto(%1)").arg(n), 7);
        glu[k] = caja(QStringLiteral("glu(%1)").arg(n), 5);
        ptgo[k] = caja(QStringLiteral("ptgo(%1)").arg(n), 7);
        hb11[k] = core::crear<QCheckBox>(QStringLiteral("hb11(%1)").arg(n), QStringLiteral("< 11,0 g/dL"));
        glu105[k] =
            core::crear<QCheckBox>(QStringLiteral("glu105(%1)").arg(n), QStringLiteral(">= 105 mg/dL"));
    }
    hb0 = caja(QStringLiteral("hb0"), 5);
    hb1 = caja(QStringLiteral("hb1"), 5);
    renglon(*d, f, 0, QStringLiteral("Hcto < 20 sem: "), hcto[0]);
    renglon(*d, f++, 2, QStringLiteral("Hcto >= 20 sem: "), hcto[1]);
    renglon(*d, f, 0, QStringLiteral("Hb < 20 sem: "), enLinea({hb0, hb11[0]}));
    renglon(*d, f++, 2, QStringLiteral("Hb >= 20 sem: "), enLinea({hb1, hb11[1]}));
    grupo(f, 0, QStringLiteral("Fe indicados: "), fe, "fe", kNoSiSinAcento);
    grupo(f++, 2, QStringLiteral("Folatos indicados: "), folatos, "folatos", kNoSiSinAcento);
    grupo(f, 0, QStringLiteral("Chagas: "), chagas, "chagas", kNegativoPositivoNoHizo);
    grupo(f++, 2, QStringLiteral("Paludismo / Malaria: "), palu, "palu", kNegativoPositivoNoHizo);
    d->addWidget(new QLabel(QStringLiteral("Bacteriuria:")), f, 0);
    grupo(f, 2, QStringLiteral("< 20 sem"), bactermenos20, "bactermenos20", kNormalAnormalNoHizo);
    grupo(f++, 4, QStringLiteral(">= 20 sem"), bactermas20, "bactermas20", kNormalAnormalNoHizo);
    grupo(f, 0, QStringLiteral("    Estreptococo B:   (35 - 37 sem)"), estrep, "estrep",
          kNegativoPositivoNoHizo);
    grupo(f++, 2, QStringLiteral("       Preparación        para el parto"), prepa, "prepa", kNoSiSinAcento);
    grupo(f, 0, QStringLiteral("Consejería sobre lactancia materna"), conse, "conse", kNoSiSinAcento);
    grupo(f++, 2, QStringLiteral("VDRL/RPR < 20 sem "), vdrlmenos20, "vdrlmenos20", kNegativoPositivoNoHizo);
    grupo(f, 0, QStringLiteral("VDRL/RPR >= 20 sem"), vdrlmas20, "vdrlmas20", kNegativoPositivoNoHizo);
    grupo(f++, 2, QStringLiteral("  Sífilis confirmada   por FTA"), sificonfir, "sificonfir",
          {QStringLiteral("No"), QStringLiteral("Si"), QStringLiteral("n/c"), QStringLiteral("No se hizo")});
    grupo(f++, 0, QStringLiteral("Tratamiento Sífilis: "), tratasifi, "tratasifi",
          {QStringLiteral("No"), QStringLiteral("Si"), QStringLiteral("No corresp.")});
    d->addWidget(new QLabel(QStringLiteral("Glucemia en ayunas:")), f++, 0);
    renglon(*d, f, 0, QStringLiteral("< 20 sem: "), enLinea({glu[0], glu105[0]}));
    renglon(*d, f++, 2, QStringLiteral(">= 20 sem: "), enLinea({glu[1], glu105[1]}));
    d->addWidget(new QLabel(QStringLiteral("PTGO:")), f++, 0);
    renglon(*d, f, 0, QStringLiteral("< 20 sem: "), ptgo[0]);
    renglon(*d, f, 2, QStringLiteral(">= 20 sem: "), ptgo[1]);
    return recuadro(QStringLiteral("Exámenes"), d);
}

QWidget* fichaobs::crearAntecedentes() {
    auto* pagina = new QFrame;
    pagina->setObjectName(QStringLiteral("Frame1(1)"));
    auto* raiz = new QVBoxLayout(pagina);
    auto siNo = [](QGridLayout& d, int fila, const QString& titulo, Opciones& g, const char* nombre) {
        renglon(d, fila, 0, titulo, opciones(g, QString::fromUtf8(nombre), kSiNo));
    };

    auto* personales = new QGridLayout;
    siNo(*personales, 0, QStringLiteral("Anemia:"), anteanemia, "anteanemia");
    siNo(*personales, 1, QStringLiteral("Cirugía genito-urinaria:"), anteciru, "anteciru");
    siNo(*personales, 2, QStringLiteral("Malformación uterina:"), antemalfor, "antemalfor");
    siNo(*personales, 3, QStringLiteral("Trombosis:"), antetrombo, "antetrombo");
    siNo(*personales, 4, QStringLiteral("Otra condición médica grave:"), anteotra, "anteotra");
    siNo(*personales, 5, QStringLiteral("Violencia:"), anteviolen, "anteviolen");
    detaanteper = textoLargo(QStringLiteral("detaanteper"));
    renglon(*personales, 6, 0, QStringLiteral("Detalles:"), detaanteper);

    auto* familiares = new QGridLayout;
    siNo(*familiares, 0, QStringLiteral("Preeclampsia / Eclampsia:"), antepreeclam, "antepreeclam");
    siNo(*familiares, 1, QStringLiteral("Trastornos genéticos familiares:"), antetrastor, "antetrastor");
    siNo(*familiares, 2, QStringLiteral("Otra condición médica grave:"), anteotrafa, "anteotrafa");
    detaantefami = textoLargo(QStringLiteral("detaantefami"));
    renglon(*familiares, 3, 0, QStringLiteral("Detalles:"), detaantefami);

    auto* obstetricos = new QGridLayout;
    fechaultiemba = caja(QStringLiteral("fechaultiemba"), 10);
    modiffechaultiemba = botonFecha("modiffechaultiemba");
    renglon(*obstetricos, 0, 0, QStringLiteral("Fecha término último embarazo:"),
            enLinea({fechaultiemba, modiffechaultiemba}));
    antepesoulti = listaFija(QStringLiteral("antepesoulti"), kPesoUltimo);
    renglon(*obstetricos, 1, 0, QStringLiteral("Peso último recién nacido previo embarazo:"), antepesoulti);
    siNo(*obstetricos, 2, QStringLiteral("Gemelares:"), antegeme, "antegeme");
    siNo(*obstetricos, 3, QStringLiteral("Preeclampsia/ Eclampsia:"), antepreeclamob, "antepreeclamob");
    siNo(*obstetricos, 4, QStringLiteral("Retardo del crecimiento interuterino:"), anteretar, "anteretar");
    siNo(*obstetricos, 5, QStringLiteral("Rotura prematura de membranas:"), anterotu, "anterotu");
    siNo(*obstetricos, 6, QStringLiteral("Parto prematuro:"), anteparto, "anteparto");
    siNo(*obstetricos, 7, QStringLiteral("Placenta previa:"), anteplacen, "anteplacen");
    siNo(*obstetricos, 8, QStringLiteral("Producto con anomalías congénitas:"), anteproduc, "anteproduc");
    siNo(*obstetricos, 9, QStringLiteral("Incompatibilidad de grupo y Rh:"), anteincom, "anteincom");
    siNo(*obstetricos, 10, QStringLiteral("Desprendimiento placentario:"), antedespren, "antedespren");
    siNo(*obstetricos, 11, QStringLiteral("Hemorragia, obstrucción, desgarro o sepsis en partos previos:"),
         anteproblem, "anteproblem");
    detaanteobste = textoLargo(QStringLiteral("detaanteobste"));
    renglon(*obstetricos, 12, 0, QStringLiteral("Detalles:"), detaanteobste);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(recuadro(QStringLiteral("Antecedentes Personales"), personales));
    izquierda->addWidget(recuadro(QStringLiteral("Antecedentes Familiares"), familiares));
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addWidget(recuadro(QStringLiteral("Antecedentes Obstétricos"), obstetricos));
    raiz->addLayout(columnas);

    auto* pie = new QGridLayout;
    renglon(*pie, 0, 0, QStringLiteral("Embarazo planificado:"),
            opciones(anteemba, QStringLiteral("anteemba"), {QStringLiteral("Sí"), QStringLiteral("No")}));
    fracameto = listaFija(QStringLiteral("fracameto"), kFracasoMetodo);
    renglon(*pie, 0, 2, QStringLiteral("Fracaso método anticonceptivo:"), fracameto);
    imprimirante = boton("imprimirante", QStringLiteral("Imprimir"));
    pie->addWidget(imprimirante, 0, 4);
    raiz->addLayout(pie);
    return pagina;
}

void fichaobs::crearCampos() {
    using enum Clase;
    // FUM, fppeco and CantiFeto first: the selection loads them by steps of their own.
    campos_ = {
        {"FUM", Fecha, fum},
        {"fppeco", Fecha, fppeco},
        {"CantiFeto", ListaDesdeUno, embarcanti},
        {"PesoHabi", Numero, pesohabi},
        {"talla", Numero, talla},
        {"imc", Numero, imc},
        {"lugarparto", Texto, lugarparto},
        {"antitetanica", Opcion, &antitetanica},
        {"mesdosis1", Texto, mesdosis1},
        {"mesdosis2", Texto, mesdosis2},
        {"antirubeola", Lista, antirubeola},
        {"fumaacti1", Opcion, &fumaacti1},
        {"fumaacti2", Opcion, &fumaacti2},
        {"fumaacti3", Opcion, &fumaacti3},
        {"fumapasi1", Opcion, &fumapasi1},
        {"fumapasi2", Opcion, &fumapasi2},
        {"fumapasi3", Opcion, &fumapasi3},
        {"drogas1", Opcion, &drogas1},
        {"drogas2", Opcion, &drogas2},
        {"drogas3", Opcion, &drogas3},
        {"alcohol1", Opcion, &alcohol1},
        {"alcohol2", Opcion, &alcohol2},
        {"alcohol3", Opcion, &alcohol3},
        {"violencia1", Opcion, &violencia1},
        {"violencia2", Opcion, &violencia2},
        {"violencia3", Opcion, &violencia3},
        {"tsh", OpcionNumerica, &tsh},
        {"creatinina", OpcionNumerica, &creatinina},
        {"tp", OpcionNumerica, &tp},
        {"exaodon", Opcion, &exaodon},
        {"examamas", Opcion, &examamas},
        {"inspecvisu", Opcion, &inspecvisu},
        {"pap", Opcion, &pap},
        {"colp", Opcion, &colp},
        {"toxomenos20", Opcion, &toxomenos20},
        {"toxomas20", Opcion, &toxomas20},
        {"consulta1", Opcion, &consulta1},
        {"vihmenos20soli", Opcion, &vihmenos20soli},
        {"vihmenos20reali", Opcion, &vihmenos20reali},
        {"vihmas20soli", Opcion, &vihmas20soli},
        {"vihmas20reali", Opcion, &vihmas20reali},
        {"hctomenos20", Texto, hcto[0]},
        {"hctomas20", Texto, hcto[1]},
        {"hb0", Texto, hb0},
        {"hb1", Texto, hb1},
        {"hb110", Casilla, hb11[0]},
        {"hb111", Casilla, hb11[1]},
        {"fe", Opcion, &fe},
        {"folatos", Opcion, &folatos},
        {"chagas", Opcion, &chagas},
        {"palu", Opcion, &palu},
        {"bactermenos20", Opcion, &bactermenos20},
        {"bactermas20", Opcion, &bactermas20},
        {"estrep", Opcion, &estrep},
        {"prepa", Opcion, &prepa},
        {"conse", Opcion, &conse},
        {"vdrlmenos20", Opcion, &vdrlmenos20},
        {"vdrlmas20", Opcion, &vdrlmas20},
        {"sificonfir", Opcion, &sificonfir},
        {"tratasifi", Opcion, &tratasifi},
        {"glu0", Texto, glu[0]},
        {"glu1", Texto, glu[1]},
        {"glu1050", Casilla, glu105[0]},
        {"glu1051", Casilla, glu105[1]},
        {"ptgomenos20", Texto, ptgo[0]},
        {"ptgomas20", Texto, ptgo[1]},
        {"anteanemia", Opcion, &anteanemia},
        {"anteciru", Opcion, &anteciru},
        {"antemalfor", Opcion, &antemalfor},
        {"antetrombo", Opcion, &antetrombo},
        {"anteotra", Opcion, &anteotra},
        {"anteviolen", Opcion, &anteviolen},
        {"detaanteper", TextoRecortado, detaanteper},
        {"antepreeclam", Opcion, &antepreeclam},
        {"antetrastor", Opcion, &antetrastor},
        {"anteotrafa", Opcion, &anteotrafa},
        {"detaantefami", TextoRecortado, detaantefami},
        {"fechaultiemba", Fecha, fechaultiemba},
        {"antepesoulti", Lista, antepesoulti},
        {"antegeme", Opcion, &antegeme},
        {"antepreeclamob", Opcion, &antepreeclamob},
        {"anteretar", Opcion, &anteretar},
        {"anterotu", Opcion, &anterotu},
        {"anteparto", Opcion, &anteparto},
        {"anteplacen", Opcion, &anteplacen},
        {"anteproduc", Opcion, &anteproduc},
        {"anteincom", Opcion, &anteincom},
        {"antedespren", Opcion, &antedespren},
        {"anteproblem", Opcion, &anteproblem},
        {"detaanteobste", TextoRecortado, detaanteobste},
        {"anteemba", Opcion, &anteemba},
        {"fracameto", Lista, fracameto},
        {"observaciones", TextoLibre, observaciones},
    };
}

} // namespace obstetrics
