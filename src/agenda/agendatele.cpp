#include "agenda/agendatele.h"

#include "agenda/nuevoagenda.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>

namespace agenda {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

constexpr int kLetras = 27;
const QString kLetrasTexto = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");

} // namespace

std::pair<QChar, QChar> agendatele::caracteresDeLetra(int indice) {
    const QChar letra = kLetrasTexto.at(indice - 1).toLower();
    switch (letra.unicode()) {
    case u'a':
        return {letra, QChar(u'á')};
    case u'e':
        return {letra, QChar(u'é')};
    case u'i':
        return {letra, QChar(u'í')};
    case u'o':
        return {letra, QChar(u'ó')};
    case u'u':
        return {letra, QChar(u'ú')};
    default:
        return {letra, letra};
    }
}

agendatele::agendatele() : VentanaTrabajo(QStringLiteral("Agenda Telefónica")) {
    auto* marco = nuevo<QFrame>(QStringLiteral("marcoletras"));
    letra = nuevos<QPushButton>(QStringLiteral("letra"), 1, kLetras, *marco, 14);
    auto* grupo = new QButtonGroup(this);
    for (int i = 1; i <= kLetras; ++i) {
        QPushButton* boton = letra[i - 1];
        boton->setText(kLetrasTexto.at(i - 1));
        boton->setCheckable(true);
        boton->setMinimumWidth(28);
        boton->setMaximumWidth(36);
        grupo->addButton(boton, i);
        core::manejar(boton, &QPushButton::clicked, this, [this, i] { letra_Click(i); });
    }
    letra[0]->setChecked(true);
    nuevo2 = nuevo<QPushButton>(QStringLiteral("nuevo2"), QStringLiteral("Agregar"));
    modificar = nuevo<QPushButton>(QStringLiteral("modificar"), QStringLiteral("Modificar"));
    eliminaragen = nuevo<QPushButton>(QStringLiteral("eliminaragen"), QStringLiteral("Eliminar"));
    lista2 = nuevo<Grilla>(QStringLiteral("lista2"));
    nuevo2->setToolTip(QStringLiteral("Agrega un nuevo contacto a la agenda"));
    modificar->setToolTip(QStringLiteral("Modificar ítem seleccionado"));
    eliminaragen->setToolTip(QStringLiteral("Eliminar ítem seleccionado"));
    core::encabezar(*lista2,
                    QStringList{QString(), "<" + core::ancho(QStringLiteral("Apellido y Nombre"), 88),
                                "<" + core::ancho(QStringLiteral("Teléfono 1"), 42),
                                "<" + core::ancho(QStringLiteral("Teléfono 2"), 42),
                                "<" + core::ancho(QStringLiteral("Dirección"), 92)}
                        .join(u'|'),
                    {0});
    core::manejar(nuevo2, &QPushButton::clicked, this, [this] { nuevo2_Click(); });
    core::manejar(modificar, &QPushButton::clicked, this, [this] { modificar_Click(); });
    core::manejar(eliminaragen, &QPushButton::clicked, this, [this] { eliminaragen_Click(); });
    core::manejar(lista2, &Grilla::dobleClic, this, [this] {
        if (modificar->isEnabled()) modificar_Click();
    });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    installEventFilter(this);
}

void agendatele::listaragenda() {
    lista2->limpiarFilas();
    lista2->asignarAnchoColumna(0, 0);
    core::centrarEncabezado(*lista2);
    const auto [primero, segundo] = caracteresDeLetra(letraElegida_);
    // The characters come from the fixed letter table, never from typed text.
    const QString minuscula = core::dialectosql == 1 ? QStringLiteral("LOWER") : QStringLiteral("lcase");
    const QString sql =
        QStringLiteral("SELECT * FROM [Agenda Telefonica] WHERE %1(left(rtrim(ltrim(Ape)),1)) = "
                       "'%2' Or %1(left(rtrim(ltrim(Ape)),1)) = '%3' ORDER BY Ape,Nom")
            .arg(minuscula, primero, segundo);
    Registros rs(core::conexion, sql);
    for (; !rs.fin(); rs.moverSiguiente()) {
        lista2->agregarFila();
        const int fila = lista2->filas() - 1;
        lista2->asignarTexto(fila, 0, QString::number(rs.valor("id").aEntero()));
        lista2->asignarTexto(fila, 1,
                             rs.valor("Ape").aTexto() + QStringLiteral(", ") + rs.valor("Nom").aTexto());
        int columna = 2;
        for (const char* campo : {"Te1", "Te2", "Direccion"}) {
            const QString valor = rs.valor(campo).aTexto();
            if (!valor.isEmpty()) lista2->asignarTexto(fila, columna, valor);
            ++columna;
        }
    }
    const bool hay = lista2->filas() > 1;
    if (hay) {
        lista2->asignarFila(1);
        lista2->asignarColumna(0);
        lista2->asignarFilaSel(1);
        lista2->asignarColumnaSel(4);
    } else {
        lista2->clearSelection();
    }
    modificar->setEnabled(hay);
    eliminaragen->setEnabled(hay);
}

void agendatele::letra_Click(int indice) {
    letraElegida_ = indice;
    if (!core::verificarbase()) return;
    listaragenda();
}

int agendatele::idSeleccionado() const {
    return lista2->texto(lista2->fila(), 0).toInt();
}

void agendatele::nuevo2_Click() {
    if (!core::verificarbase()) return;
    contactonuevo = -1;
    auto& entrada = core::ventana<nuevoagenda>();
    core::centrarventana(entrada);
    core::mostrarDeshabilitando(*this, entrada);
}

void agendatele::modificar_Click() {
    if (!core::verificarbase()) return;
    contactonuevo = 0;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Agenda Telefonica] WHERE id = ?"),
                 {idSeleccionado()});
    if (rs.fin()) {
        dialogos::mensaje(
            QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        return;
    }
    auto& entrada = core::ventana<nuevoagenda>();
    entrada.ape->setText(rs.valor("Ape").aTexto().trimmed());
    entrada.nom->setText(rs.valor("Nom").aTexto().trimmed());
    entrada.tel1->setText(rs.valor("Te1").aTexto().trimmed());
    entrada.tel2->setText(rs.valor("Te2").aTexto().trimmed());
    entrada.dom->setText(rs.valor("Direccion").aTexto().trimmed());
    core::centrarventana(entrada);
    core::mostrarDeshabilitando(*this, entrada);
}

void agendatele::eliminaragen_Click() {
    if (!core::verificarbase()) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea eliminar el registro seleccionado?."),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico,
                          QStringLiteral("Confirmación..."), 2) != dialogos::Respuesta::Si)
        return;
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Telefonica] WHERE id = ?"),
                            {idSeleccionado()});
    listaragenda();
}

bool agendatele::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        descargar();
        return true;
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

} // namespace agenda
