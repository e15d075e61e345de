#include "agenda/agendabuscarprofe.h"

#include "agenda/agendas.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <array>

namespace agenda {

namespace {

using platform::controles::aPixeles;

// The list's height in twips by the number of matches: one line for none or one, five at most.
int altoLista(int coincidencias) {
    constexpr std::array<int, 5> altos = {225, 420, 615, 810, 1005};
    if (coincidencias < 1) return altos[0];
    return altos[static_cast<std::size_t>(std::min(coincidencias, 5) - 1)];
}

void pintarFondo(QWidget& control) {
    QPalette paleta = control.palette();
    paleta.setColor(QPalette::Base, QColor(255, 255, 192));
    control.setPalette(paleta);
}

bool esEnter(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

} // namespace

bool agendabuscarprofe::caracterPermitido(QChar c) {
    static const QString acentuadas = QStringLiteral("ÁÉÍÓÚáéíóúÑñ");
    const char16_t u = c.unicode();
    return u == 8 || u == u' ' || u == u'(' || u == u')' || (u >= u',' && u <= u'.') ||
           (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           acentuadas.contains(c);
}

agendabuscarprofe::agendabuscarprofe() : VentanaTrabajo(QStringLiteral("Buscar Profesional")) {
    nuevo<QLabel>(QStringLiteral("Label6317"), QStringLiteral("Buscar Profesional o Especialidad: "));
    campobuscar = nuevo<QLineEdit>(QStringLiteral("campobuscar"));
    lista2 = nuevo<Lista>(QStringLiteral("lista2"));
    campobuscar->setMinimumWidth(aPixeles(5640));
    campobuscar->setFixedHeight(aPixeles(315));
    lista2->setMinimumWidth(aPixeles(5640));
    lista2->setFixedHeight(aPixeles(1005));
    pintarFondo(*campobuscar);
    pintarFondo(*lista2);
    lista2->hide();
    connect(campobuscar, &QLineEdit::textChanged, this,
            [this] { core::ejecutarManejador([this] { campobuscar_Change(); }); });
    core::manejar(lista2, &Lista::dobleClic, this, [this] {
        if (conEntradas()) elegir();
    });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    installEventFilter(this);
}

void agendabuscarprofe::Form_Unload() {
    core::habilitar<agendas>();
    core::refrescaragenda = 1;
}

bool agendabuscarprofe::conEntradas() const {
    return !lista2->isHidden() && lista2->cantidad() > 0;
}

void agendabuscarprofe::campobuscar_Change() {
    lista2->limpiar();
    const QString buscado = campobuscar->text().trimmed();
    if (buscado.isEmpty()) {
        lista2->hide();
        return;
    }
    lista2->show();
    if (agendas* dia = core::cargada<agendas>()) {
        const Combo& medicos = *dia->lisdocto;
        for (int i = 0; i < medicos.cantidad(); ++i)
            if (medicos.texto(i).contains(buscado, Qt::CaseInsensitive))
                lista2->asignarDatoItem(lista2->agregar(medicos.texto(i)), i);
    }
    if (lista2->cantidad() > 0) lista2->asignarIndice(0);
    lista2->setFixedHeight(aPixeles(altoLista(lista2->cantidad())));
}

void agendabuscarprofe::elegir() {
    const int indice = lista2->datoItem(std::max(0, lista2->indice()));
    descargar();
    agendas* dia = core::cargada<agendas>();
    if (!dia || dia->lisdocto->bloqueado()) return;
    dia->lisdocto->asignarIndice(indice);
}

bool agendabuscarprofe::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || !isEnabled())
        return VentanaTrabajo::eventFilter(objeto, evento);
    const auto& tecla = *static_cast<QKeyEvent*>(evento);
    if (tecla.key() == Qt::Key_Escape) {
        if (!lista2->isHidden())
            campobuscar->clear();
        else
            descargar();
        return true;
    }
    bool atendida = false;
    core::ejecutarManejador([&] {
        if (objeto == campobuscar) {
            if (tecla.key() == Qt::Key_Down) {
                if (!lista2->isHidden()) {
                    if (lista2->cantidad() > 0 && lista2->indice() < lista2->cantidad() - 1)
                        lista2->asignarIndice(lista2->indice() + 1);
                    lista2->setFocus();
                    atendida = true;
                }
                return;
            }
            if (esEnter(tecla)) {
                if (conEntradas()) elegir();
                atendida = true;
                return;
            }
            const QString texto = tecla.text();
            if (texto.isEmpty() || texto.at(0) == u'\x7f') return; // keys that type nothing
            atendida = !caracterPermitido(texto.at(0));
        } else if (objeto == lista2) {
            if (tecla.key() == Qt::Key_Up && (lista2->cantidad() == 0 || lista2->indice() <= 0)) {
                campobuscar->setFocus();
                atendida = true;
            } else if (esEnter(tecla) && conEntradas()) {
                elegir();
                atendida = true;
            }
        }
    });
    return atendida || VentanaTrabajo::eventFilter(objeto, evento);
}

} // namespace agenda
