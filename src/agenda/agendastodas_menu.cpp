// The gestures on the all-agendas grids: the row menu of a right-button press and the double-click,
// each running a procedure of the window on the grid's column.

#include "agenda/agendastodas.h"
#include "agenda/turnos_sentencias.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <map>
#include <string_view>

namespace agenda {

namespace {

// The row menu in its order: item, caption, the procedure it runs ("" for a separator), and whether it
// is offered on any row of a grid with rows (the others only on one booked row; "Asignar Turno" always).
struct ItemMenu {
    const char* nombre;
    const char* texto;
    const char* procedimiento;
    bool cualquierFila;
};
constexpr ItemMenu kMenuTodas[] = {
    {"menuasignar", "Asignar Turno", "nuevo_Click", true},
    {"menuduplicar", "Duplicar Turno", "menuduplicar_Click", false},
    {"menueliminar", "Eliminar Turno", "liberar_Click", true},
    {"menubloquear", "Bloquear Turno", "bloquear_Click", true},
    {"menuanunciar", "Anunciar", "anunciar_Click", false},
    {"menunoanunciar", "Cancelar Anuncio", "noanunciar_Click", false},
    {"sep1", "-", "", false},
    {"menuficha", "Ficha del Paciente", "atender_Click", false},
    {"menupagar", "Pagar", "registrarpago_Click", false},
    {"sep2", "-", "", false},
    {"menuhora", "Modificar Hora", "modifhora_Click", false},
    {"menufaltoturno", "     &No Asistirá (gris)", "faltoturno_Click", false},
    {"menuconfirmado", "     &Confirmado (amarillo)", "confirmado_Click", false},
    {"menullego", "     Llegó (verde oscuro)", "sinollego_Click", false},
    {"menuatendido", "     Atendido (verde claro)", "sinoatendido_Click", false},
    {"menureingresar", "     &Volver Atender Enseguida (violeta)", "reingresar_Click", false},
    {"menuimprimirturno", "Imprimir Turno", "menuimprimirturno_Click", false},
    {"menuwhatsapp", "Enviar Recordatorio por WhatsApp", "menuwhatsapp_Click", false},
    {"menuwhatsappanular", "Enviar por Whatsapp Aviso de Turno CANCELADO", "menuwhatsappanular_Click", false},
    {"menuemail", "Enviar Recordatorio por Email", "menuemail_Click", false},
};

} // namespace

void agendastodas::crearMenu() {
    menuagendatodas = new QMenu(QStringLiteral("Menú Todas las Agendas"), this);
    menuagendatodas->setObjectName(QStringLiteral("menuagendatodas"));
    for (const ItemMenu& item : kMenuTodas) {
        const QString nombre = QString::fromLatin1(item.nombre);
        QAction* accion = nullptr;
        if (*item.procedimiento == '\0') {
            accion = menuagendatodas->addSeparator();
        } else {
            accion = menuagendatodas->addAction(QString::fromUtf8(item.texto));
            const QString procedimiento = QString::fromLatin1(item.procedimiento);
            core::manejar(accion, &QAction::triggered, this, [this, procedimiento] {
                ejecutar(procedimiento, static_cast<std::int16_t>(menuagendatodasTag.toInt()));
            });
        }
        accion->setObjectName(nombre);
        itemsmenu.push_back(accion);
    }
}

void agendastodas::ejecutar(const QString& procedimiento, std::int16_t k) {
    // The row actions on a column, by the name the menu and the double-click give them.
    static const std::map<QString, void (agendastodas::*)(std::int16_t)> kProcedimientos = {
        // Booking, ticket and reminders, deleting and blocking, moving and calling.
        {QStringLiteral("nuevo_Click"), &agendastodas::nuevo_Click},
        {QStringLiteral("menuduplicar_Click"), &agendastodas::menuduplicar_Click},
        {QStringLiteral("menuimprimirturno_Click"), &agendastodas::menuimprimirturno_Click},
        {QStringLiteral("menuwhatsapp_Click"), &agendastodas::menuwhatsapp_Click},
        {QStringLiteral("menuwhatsappanular_Click"), &agendastodas::menuwhatsappanular_Click},
        {QStringLiteral("menuemail_Click"), &agendastodas::menuemail_Click},
        {QStringLiteral("liberar_Click"), &agendastodas::liberar_Click},
        {QStringLiteral("bloquear_Click"), &agendastodas::bloquear_Click},
        {QStringLiteral("modifhora_Click"), &agendastodas::modifhora_Click},
        {QStringLiteral("anunciar_Click"), &agendastodas::anunciar_Click},
        {QStringLiteral("noanunciar_Click"), &agendastodas::noanunciar_Click},
        // The appointment's state, record and payment.
        {QStringLiteral("confirmado_Click"), &agendastodas::confirmado_Click},
        {QStringLiteral("faltoturno_Click"), &agendastodas::faltoturno_Click},
        {QStringLiteral("reingresar_Click"), &agendastodas::reingresar_Click},
        {QStringLiteral("sinollego_Click"), &agendastodas::sinollego_Click},
        {QStringLiteral("sinoatendido_Click"), &agendastodas::sinoatendido_Click},
        {QStringLiteral("atender_Click"), &agendastodas::atender_Click},
        {QStringLiteral("registrarpago_Click"), &agendastodas::registrarpago_Click},
    };
    const auto en = kProcedimientos.find(procedimiento);
    if (en != kProcedimientos.end()) (this->*(en->second))(k);
}

bool agendastodas::filareservada(const Grilla& grilla) const {
    const int fila = grilla.fila();
    return fila > 0 && fila < grilla.filas() && grilla.datoFila(fila) > 0 && grilla.filaSel() == fila;
}

void agendastodas::lista_MouseDown(std::int16_t k, Qt::MouseButton boton, int filaPuntero) {
    if (boton != Qt::RightButton) return;
    Grilla& grilla = *lista[k];
    const auto habilitar = [this](const auto& condicion) {
        std::size_t i = 0;
        for (const ItemMenu& item : kMenuTodas) {
            QAction* accion = itemsmenu[i++];
            if (*item.procedimiento != '\0') accion->setEnabled(condicion(item));
        }
    };
    habilitar([](const ItemMenu& item) { return std::string_view(item.nombre) == "menuasignar"; });
    if (grilla.filas() > 1) {
        if (filaPuntero > 0 && (filaPuntero < grilla.primeraFilaSeleccionada() ||
                                filaPuntero > grilla.ultimaFilaSeleccionada())) {
            grilla.asignarFila(filaPuntero);
            grilla.asignarFilaSel(filaPuntero);
            grilla.asignarColumna(0);
            grilla.asignarColumnaSel(2);
        }
        const bool reservada = filareservada(grilla);
        habilitar([reservada](const ItemMenu& item) { return item.cualquierFila || reservada; });
    }
    menuagendatodasTag = QString::number(k);
    menuagendatodas->popup(QCursor::pos());
}

void agendastodas::lista_DblClick(std::int16_t k, int columnaPuntero) {
    const Grilla& grilla = *lista[k];
    const int fila = grilla.fila();
    if (fila < 1 || fila >= grilla.filas()) return;
    if (grilla.texto(fila, 1).trimmed().isEmpty() || grilla.datoFila(fila) == turnos::kBloqueado) return;
    const bool reservada = filareservada(grilla);
    if (columnaPuntero == 1)
        ejecutar(reservada ? QStringLiteral("modifhora_Click") : QStringLiteral("nuevo_Click"), k);
    else if (columnaPuntero == 2)
        ejecutar(reservada ? QStringLiteral("atender_Click") : QStringLiteral("nuevo_Click"), k);
}

} // namespace agenda
