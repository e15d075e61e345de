#include "agenda/acciones_turno.h"
#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "billing/nuevasesion.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/dialogos.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <functional>
#include <map>
#include <string_view>

namespace agenda {

namespace {

// The day grid's current row, for the appointment actions.
class FilaAgendas final : public FilaTurno {
public:
    explicit FilaAgendas(agendas& v) : v_(v), fila_(v.lista->fila()) {}
    std::int32_t idTurno() const override {
        return fila_ > 0 && v_.lista->columnas() > 7 ? v_.lista->texto(fila_, 7).trimmed().toInt() : 0;
    }
    std::int32_t paciente() const override { return fila_ > 0 ? v_.lista->datoFila(fila_) : 0; }
    QString hora() const override { return fila_ > 0 ? v_.lista->texto(fila_, 1) : QString(); }
    std::int32_t profesional() const override {
        const int i = v_.lisdocto->indice();
        return i < 0 ? -1 : v_.lisdocto->datoItem(i);
    }
    QDate dia() const override {
        return QDate::fromString(v_.fechaactiva->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    }
    QString textoDia() const override { return v_.fechaactiva->text(); }
    QString textoProfesional() const override { return v_.lisdocto->texto(); }
    std::vector<FilaGrilla> seleccion() const override {
        std::vector<FilaGrilla> filas;
        auto& lista = *v_.lista;
        for (int f = std::max(1, lista.primeraFilaSeleccionada());
             f <= lista.ultimaFilaSeleccionada() && f < lista.filas(); ++f)
            filas.push_back({lista.texto(f, 1), lista.datoFila(f),
                             lista.columnas() > 7 ? lista.texto(f, 7).trimmed().toInt() : 0});
        return filas;
    }
    void marcarAtendido(const QString& texto) override {
        if (fila_ > 0 && fila_ < v_.lista->filas()) v_.lista->asignarTexto(fila_, 6, texto);
    }
    void verSeleccionado() override { v_.lista_SelChange(); }
    QString textoPaciente() const override { return fila_ > 0 ? v_.lista->texto(fila_, 2) : QString(); }
    void asignarMotivo(const QString& texto) override {
        if (fila_ > 0 && fila_ < v_.lista->filas()) v_.lista->asignarTexto(fila_, 3, texto);
    }
    void asignarObservacion(const QString& texto) override {
        if (fila_ > 0 && fila_ < v_.lista->filas() && v_.lista->columnas() > 9)
            v_.lista->asignarTexto(fila_, 9, texto);
    }
    double izquierda() const override { return platform::controles::aTwips(core::marcoDe(v_).x()); }
    void nuevaSesion(const std::vector<std::pair<QString, std::int32_t>>& ordenes) override {
        v_.nuevasesion_abrir(ordenes);
    }
    void repintar(const EstadoTurno& estado) override {
        auto& lista = *v_.lista;
        if (fila_ < 1 || fila_ >= lista.filas()) return;
        if (!lista.texto(fila_, 1).trimmed().isEmpty())
            for (int c = 1; c <= 6; ++c)
                lista.asignarFondoCelda(fila_, c, Qt::white);
        pintarTurno(lista, fila_, estado);
        lista.asignarFila(fila_);
        lista.asignarColumna(0);
        lista.asignarColumnaSel(6);
    }
    void releer() override {
        v_.turnosdisponiblesmes();
        v_.listarturnos();
    }
    QString marcaDialogos() const override { return QStringLiteral("1"); }
    void escribirLlegada(const QString& texto) override {
        if (fila_ > 0 && fila_ < v_.lista->filas()) v_.lista->asignarTexto(fila_, 5, texto);
    }
    void escribirImporte(const QString& texto, bool marcado) override {
        auto& lista = *v_.lista;
        if (fila_ < 1 || fila_ >= lista.filas()) return;
        lista.asignarTexto(fila_, 4, texto);
        if (marcado) lista.asignarFondoCelda(fila_, 4, colores::kMarcaPago);
        lista.asignarFila(fila_);
        lista.asignarColumna(0);
        lista.asignarColumnaSel(6);
    }

private:
    agendas& v_;
    int fila_;
};

// The row menu in its order: item, caption, the procedure it runs ("" for a separator), and whether it
// is offered on any row (the others only on one booked row; "&Asignar Nuevo Turno" always).
struct ItemMenu {
    const char* nombre;
    const char* texto;
    const char* procedimiento;
    bool cualquierFila;
};
constexpr ItemMenu kMenuAgenda[] = {
    {"menuasignar", "&Asignar Nuevo Turno", "nuevo_Click", true},
    {"menuduplicar", "&Duplicar Turno", "menuduplicar_Click", false},
    {"menueliminar", "&Eliminar Turno", "liberar_Click", true},
    {"menubloquear", "&Bloquear Turno", "bloquear_Click", true},
    {"menuanunciar", "Anunciar", "anunciar_Click", false},
    {"menunoanunciar", "Cancelar Anuncio", "noanunciar_Click", false},
    {"sep1", "-", "", false},
    {"menuficha", "&Ficha del Paciente", "atender_Click", false},
    {"menupagar", "&Pagar", "registrarpago_Click", false},
    {"sep2", "-", "", false},
    {"menuhora", "Modificar &Hora", "modifhora_Click", false},
    {"menumotivo", "Cambiar &Motivo de Consulta", "modifmoticonsul_Click", false},
    {"menuelimotivo", "Eliminar Motivo de Consulta", "menuelimotivo_Click", false},
    {"menuobser", "&Observaciones", "modifobservacion_Click", false},
    {"menufaltoturno", "     &No Asistirá (gris)", "faltoturno_Click", false},
    {"menuconfirmado", "     &Confirmado (amarillo)", "confirmado_Click", false},
    {"menullego", "     &Llegó (verde oscuro)", "sinollego_Click", false},
    {"menuatendido", "     A&tendido (verde claro)", "sinoatendido_Click", false},
    {"menureingresar", "     &Volver Atender Enseguida (violeta)", "reingresar_Click", false},
    {"menuimprimirturno", "&Imprimir Turno", "menuimprimirturno_Click", false},
    {"menuwhatsapp", "Enviar Recordatorio por WhatsApp", "menuwhatsapp_Click", false},
    {"menuwhatsappanular", "Enviar por Whatsapp Aviso de Turno CANCELADO", "menuwhatsappanular_Click", false},
    {"menuemail", "Enviar Recordatorio por Email", "menuemail_Click", false},
};

const QString kCopiaAtendidos =
    QStringLiteral("Se copió en el portapapeles la plantilla de 'turnos atendidos' del día seleccionado.");

} // namespace

std::unique_ptr<FilaTurno> agendas::filaactual() {
    return std::make_unique<FilaAgendas>(*this);
}

void agendas::confirmado_Click() {
    auto fila = filaactual();
    acciones::alternarBandera(*fila, acciones::Bandera::Confirmado);
}

void agendas::faltoturno_Click() {
    auto fila = filaactual();
    acciones::alternarBandera(*fila, acciones::Bandera::Falto);
}

void agendas::reingresar_Click() {
    auto fila = filaactual();
    acciones::alternarBandera(*fila, acciones::Bandera::Reingresar);
}

void agendas::liberar_Click() {
    auto fila = filaactual();
    acciones::eliminarTurnos(*fila);
}

void agendas::bloquear_Click() {
    auto fila = filaactual();
    acciones::bloquearTurnos(*fila);
    lista->setFocus();
}

void agendas::anunciar_Click() {
    auto fila = filaactual();
    acciones::anunciarTurno(*fila);
}

void agendas::noanunciar_Click() {
    auto fila = filaactual();
    acciones::noanunciarTurno(*fila);
}

void agendas::sinoatendido_Click() {
    auto fila = filaactual();
    acciones::alternarAtendido(*fila);
}

void agendas::nuevasesion_abrir(const std::vector<std::pair<QString, std::int32_t>>& ordenes) {
    const int fila = lista->fila();
    if (fila < 1 || fila >= lista->filas()) return;
    core::refrescaragenda = 0;
    billing::nuevasesion::abrir(*this, QStringLiteral("1"), ordenes, lista->texto(fila, 7).trimmed().toInt(),
                                lista->datoFila(fila));
}

void agendas::atender_Click() {
    auto fila = filaactual();
    acciones::abrirFicha(*fila);
}

void agendas::ejecutar(const QString& procedimiento) {
    static const std::map<QString, void (agendas::*)()> kProcedimientos = {
        {QStringLiteral("confirmado_Click"), &agendas::confirmado_Click},
        {QStringLiteral("faltoturno_Click"), &agendas::faltoturno_Click},
        {QStringLiteral("reingresar_Click"), &agendas::reingresar_Click},
        {QStringLiteral("liberar_Click"), &agendas::liberar_Click},
        {QStringLiteral("atender_Click"), &agendas::atender_Click},
        {QStringLiteral("sinoatendido_Click"), &agendas::sinoatendido_Click},
        {QStringLiteral("anunciar_Click"), &agendas::anunciar_Click},
        {QStringLiteral("noanunciar_Click"), &agendas::noanunciar_Click},
        {QStringLiteral("bloquear_Click"), &agendas::bloquear_Click},
        {QStringLiteral("menuimprimirturno_Click"), &agendas::menuimprimirturno_Click},
        {QStringLiteral("menuwhatsapp_Click"), &agendas::menuwhatsapp_Click},
        {QStringLiteral("menuwhatsappanular_Click"), &agendas::menuwhatsappanular_Click},
        {QStringLiteral("menuemail_Click"), &agendas::menuemail_Click},
        {QStringLiteral("nuevo_Click"), &agendas::nuevo_Click},
        {QStringLiteral("menuduplicar_Click"), &agendas::menuduplicar_Click},
        {QStringLiteral("buscarprofe_Click"), &agendas::buscarprofe_Click},
        {QStringLiteral("modifhora_Click"), &agendas::modifhora_Click},
        {QStringLiteral("modifmoticonsul_Click"), &agendas::modifmoticonsul_Click},
        {QStringLiteral("menuelimotivo_Click"), &agendas::menuelimotivo_Click},
        {QStringLiteral("modifobservacion_Click"), &agendas::modifobservacion_Click},
        {QStringLiteral("agendanuevoturnoctrln"), &agendas::abrirnuevoturnoctrln},
        {QStringLiteral("sinollego_Click"), &agendas::sinollego_Click},
        {QStringLiteral("registrarpago_Click"), &agendas::registrarpago_Click},
    };
    const auto en = kProcedimientos.find(procedimiento);
    if (en != kProcedimientos.end()) (this->*(en->second))();
}

void agendas::armarmenuagenda() {
    for (const ItemMenu& item : kMenuAgenda) {
        const QString nombre = QString::fromLatin1(item.nombre);
        if (*item.procedimiento == '\0') {
            QAction* sep = menuagenda->addSeparator();
            sep->setObjectName(nombre);
            continue;
        }
        auto* accion = findChild<QAction*>(nombre, Qt::FindDirectChildrenOnly);
        if (accion == nullptr) {
            accion = new QAction(QString::fromUtf8(item.texto), this);
            accion->setObjectName(nombre);
            const QString procedimiento = QString::fromLatin1(item.procedimiento);
            core::manejar(accion, &QAction::triggered, this,
                          [this, procedimiento] { ejecutar(procedimiento); });
        }
        menuagenda->addAction(accion);
    }
}

bool agendas::filareservadaunica() const {
    const int fila = lista->fila();
    return fila > 0 && fila < lista->filas() && lista->datoFila(fila) > 0 && lista->filaSel() == fila;
}

void agendas::lista_MouseUp(Qt::MouseButton boton, int filaPuntero) {
    if (boton != Qt::RightButton) return;
    for (const ItemMenu& item : kMenuAgenda) {
        if (*item.procedimiento == '\0') continue;
        if (auto* accion = findChild<QAction*>(QString::fromLatin1(item.nombre), Qt::FindDirectChildrenOnly))
            accion->setEnabled(std::string_view(item.nombre) == "menuasignar");
    }
    if (lista->filas() > 1) {
        if (filaPuntero > 0 && (filaPuntero < lista->primeraFilaSeleccionada() ||
                                filaPuntero > lista->ultimaFilaSeleccionada())) {
            lista->asignarFila(filaPuntero);
            lista->asignarFilaSel(filaPuntero);
            lista->asignarColumna(0);
            lista->asignarColumnaSel(6);
            lista_SelChange();
        }
        const bool reservada = filareservadaunica();
        for (const ItemMenu& item : kMenuAgenda) {
            if (*item.procedimiento == '\0' || std::string_view(item.nombre) == "menuasignar") continue;
            if (auto* accion =
                    findChild<QAction*>(QString::fromLatin1(item.nombre), Qt::FindDirectChildrenOnly))
                accion->setEnabled(item.cualquierFila || reservada);
        }
    }
    menuagenda->popup(QCursor::pos());
}

void agendas::lista_DblClick(int columnaPuntero) {
    const int fila = lista->fila();
    if (fila < 1 || fila >= lista->filas()) return;
    if (lista->texto(fila, 1).trimmed().isEmpty() || lista->datoFila(fila) == turnos::kBloqueado) return;
    static const std::map<int, const char*> kPorColumna = {{1, "modifhora_Click"},
                                                           {2, "atender_Click"},
                                                           {3, "modifmoticonsul_Click"},
                                                           {5, "sinollego_Click"},
                                                           {6, "sinoatendido_Click"}};
    const auto en = kPorColumna.find(columnaPuntero);
    if (en == kPorColumna.end()) return;
    ejecutar(filareservadaunica() ? QString::fromLatin1(en->second) : QStringLiteral("nuevo_Click"));
}

void agendas::lista_KeyPress(int caracter) {
    if (caracter == 13 && filareservadaunica()) ejecutar(QStringLiteral("atender_Click"));
}

void agendas::Form_KeyUp(int tecla, Qt::KeyboardModifiers estado) {
    if (!core::verificarbase()) return;
    const bool soloCtrl =
        (estado & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (tecla == Qt::Key_F3) {
        ejecutar(QStringLiteral("buscarprofe_Click"));
    } else if (tecla == Qt::Key_C && soloCtrl && lista->filas() > 1) {
        copiaratendidos();
    } else if (tecla == Qt::Key_N && soloCtrl && lista->filas() > 1) {
        reservarpacientenuevo();
    }
}

void agendas::reservarpacientenuevo() {
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    const QDate dia = QDate::fromString(fechaactiva->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!acciones::permitido(*usuario, "accesocrearpaciente", dia) ||
        !acciones::permitido(*usuario, "accesoasignarturno", dia)) {
        core::mostrarsinpermiso();
        return;
    }
    ejecutar(QStringLiteral("agendanuevoturnoctrln"));
}

void agendas::copiaratendidos() {
    QStringList lineas;
    for (int f = 1; f < lista->filas(); ++f)
        if (lista->texto(f, 6) == QStringLiteral("SI"))
            lineas << lista->texto(f, 1) + u'\t' + EnterPorComa(lista->texto(f, 2)) + u'\t' +
                          lista->texto(f, 3);
    QClipboard* portapapeles = QApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(lineas.join(QStringLiteral("\r\n")));
    platform::dialogos::mensaje(kCopiaAtendidos, platform::dialogos::Botones::Aceptar,
                                platform::dialogos::Icono::Informacion, QStringLiteral("Aviso"));
}

} // namespace agenda
