#include "agenda/orden_campos.h"

#include "core/construccion.h"
#include "core/globales.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"

#include <QPalette>
#include <QTimer>

namespace agenda {

namespace {

QLineEdit* caja(const char* nombre, int largo) {
    auto* c = core::crear<QLineEdit>(QString::fromLatin1(nombre));
    platform::controles::limitarTexto(c, largo);
    return c;
}

QRadioButton* opcion(const char* nombre, const QString& texto) {
    return core::crear<QRadioButton>(QString::fromLatin1(nombre), texto);
}

QButtonGroup* grupo(QWidget* duenio, std::initializer_list<QRadioButton*> opciones) {
    auto* g = new QButtonGroup(duenio);
    for (QRadioButton* o : opciones)
        g->addButton(o);
    return g;
}

} // namespace

void CamposOrden::crearCampos(QWidget* duenio) {
    using platform::controles::Combo;
    fecha = caja("fecha", 10);
    numero = caja("numero", 10);
    practica = core::crear<core::Etiqueta>(QStringLiteral("practica"));
    elegirpractica = core::crear<BotonConTag>(QStringLiteral("elegirpractica"), QStringLiteral("..."));
    entregadasi = opcion("entregadasi", QStringLiteral("Si"));
    entregadano = opcion("entregadano", QStringLiteral("No"));
    fechaentrega = caja("fechaentrega", 10);
    autorizadasi = opcion("autorizadasi", QStringLiteral("Si"));
    autorizadano = opcion("autorizadano", QStringLiteral("No"));
    fechaautorizacion = caja("fechaautorizacion", 10);
    sesiones = core::crear<Combo>(QStringLiteral("sesiones"));
    for (int n = 0; n <= 100; ++n)
        sesiones->agregar(QString::number(n));
    for (auto [nombre, combo] :
         {std::pair{"medico", &medico}, std::pair{"cobertura", &cobertura}, std::pair{"planes", &planes},
          std::pair{"derivado", &derivado}, std::pair{"usuariocarga", &usuariocarga}})
        *combo = core::crear<Combo>(QString::fromLatin1(nombre));
    pagaiva = core::crear<QCheckBox>(QStringLiteral("pagaiva"), QStringLiteral("Paga IVA"));
    cerrada = core::crear<QCheckBox>(QStringLiteral("cerrada"), QStringLiteral("Orden Cerrada"));
    fechaderivacion = caja("fechaderivacion", 10);
    observaciones = core::crear<QPlainTextEdit>(QStringLiteral("observaciones"));
    observaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    opac1 = opcion("opac1", QStringLiteral("A Facturar"));
    opac2 = opcion("opac2", QStringLiteral("Facturada"));
    opac3 = opcion("opac3", QStringLiteral("Pagada"));
    costo = caja("costo", 8);
    pago = caja("pago", 8);
    turno1 = opcion("turno1", QStringLiteral("Mañana"));
    turno2 = opcion("turno2", QStringLiteral("Tarde"));
    turno3 = opcion("turno3", QStringLiteral("Noche"));
    turno4 = opcion("turno4", QStringLiteral("Gym Mañ."));
    turno5 = opcion("turno5", QStringLiteral("Gym Tar."));
    imprireci = core::crear<QCheckBox>(QStringLiteral("imprireci"), QStringLiteral("Imprimir Recibo"));
    oos1 = opcion("oos1", QStringLiteral("A Facturar"));
    oos2 = opcion("oos2", QStringLiteral("Facturada"));
    oos3 = opcion("oos3", QStringLiteral("Pagada"));
    costo_os = caja("costo_os", 8);
    // The blink tells white from yellow by the boxes' background.
    for (QLineEdit* importe : {costo, costo_os}) {
        QPalette paleta = importe->palette();
        paleta.setColor(QPalette::Base, Qt::white);
        importe->setPalette(paleta);
    }

    grupoentregada = grupo(duenio, {entregadasi, entregadano});
    grupoautorizada = grupo(duenio, {autorizadasi, autorizadano});
    grupopaciente = grupo(duenio, {opac1, opac2, opac3});
    grupocobertura = grupo(duenio, {oos1, oos2, oos3});
    grupoturno = grupo(duenio, {turno1, turno2, turno3, turno4, turno5});
    opac1->setChecked(true);
    oos1->setChecked(true);
}

void desmarcar(QButtonGroup& grupo) {
    grupo.setExclusive(false);
    for (QAbstractButton* b : grupo.buttons())
        b->setChecked(false);
    grupo.setExclusive(true);
}

void copiaropcion(const QRadioButton& desde, QRadioButton& hacia) {
    if (desde.isChecked()) {
        hacia.setChecked(true);
    } else if (hacia.isChecked()) {
        QButtonGroup* g = hacia.group();
        if (g) g->setExclusive(false);
        hacia.setChecked(false);
        if (g) g->setExclusive(true);
    }
}

void copiarlista(const platform::controles::Combo& desde, platform::controles::Combo& hacia) {
    hacia.limpiar();
    for (int i = 0; i < desde.cantidad(); ++i)
        hacia.asignarDatoItem(hacia.agregar(desde.texto(i)), desde.datoItem(i));
}

void listarplanes(const platform::controles::Combo& cobertura, platform::controles::Combo& planes) {
    planes.limpiar();
    planes.asignarDatoItem(planes.agregar(QStringLiteral("<Sin Plan>")), 0);
    const int i = cobertura.indice();
    const int idcobertura = i >= 0 ? cobertura.datoItem(i) : 0;
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT id, nombre FROM [Lista Planes] WHERE idcobertura = ") +
                                   QString::number(idcobertura) + QStringLiteral(" ORDER BY nombre"));
    for (; !rs.fin(); rs.moverSiguiente())
        planes.asignarDatoItem(planes.agregar(rs.valor("nombre").aTexto().trimmed()),
                               static_cast<int>(rs.valor("id").aEntero()));
    planes.asignarIndice(0);
}

void PracticaDeCampos::recibirpractica(const QString& id, const QString& codigo, const QString& nombre) {
    campos_.practica->setText(QStringLiteral("(") + codigo + QStringLiteral(") ") + nombre);
    campos_.practica->Tag = id;
    campos_.elegirpractica->Tag = codigo;
}

QString CostosDeCampos::tagpractica() const {
    return campos_.practica->Tag;
}

std::int32_t CostosDeCampos::cobertura() const {
    const int i = campos_.cobertura->indice();
    return i >= 0 ? campos_.cobertura->datoItem(i) : 0;
}

std::int32_t CostosDeCampos::planes() const {
    const int i = campos_.planes->indice();
    return i >= 0 ? campos_.planes->datoItem(i) : 0;
}

int CostosDeCampos::sesiones() const {
    return campos_.sesiones->indice();
}

QLineEdit& CostosDeCampos::costo() {
    return *campos_.costo;
}

QLineEdit& CostosDeCampos::costo_os() {
    return *campos_.costo_os;
}

QTimer& CostosDeCampos::timercostos() {
    return *timer_;
}

} // namespace agenda
