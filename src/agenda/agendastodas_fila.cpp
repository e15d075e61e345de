// The current row of one all-agendas column, handed to the appointment actions.

#include "agenda/acciones_turno.h"
#include "agenda/agendastodas.h"
#include "billing/nuevasesion.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/ventanas.h"
#include "platform/controles/comun.h"

#include <algorithm>

namespace agenda {

namespace {

class FilaTodas final : public FilaTurno {
public:
    FilaTodas(agendastodas& v, std::int16_t k) : v_(v), k_(k), lista_(*v.lista[k]), fila_(lista_.fila()) {}

    std::int32_t idTurno() const override { return enFila() ? lista_.texto(fila_, 3).trimmed().toInt() : 0; }
    std::int32_t paciente() const override { return enFila() ? lista_.datoFila(fila_) : 0; }
    QString hora() const override { return enFila() ? lista_.texto(fila_, 1) : QString(); }
    std::int32_t profesional() const override { return v_.nomdocto[k_]->Tag.trimmed().toInt(); }
    QDate dia() const override { return v_.fechamostrada(); }
    QString textoDia() const override { return v_.diafecha->text(); }
    QString textoProfesional() const override { return v_.nomdocto[k_]->text(); }
    std::vector<FilaGrilla> seleccion() const override {
        std::vector<FilaGrilla> filas;
        for (int f = std::max(1, lista_.primeraFilaSeleccionada());
             f <= lista_.ultimaFilaSeleccionada() && f < lista_.filas(); ++f)
            filas.push_back({lista_.texto(f, 1), lista_.datoFila(f), lista_.texto(f, 3).trimmed().toInt()});
        return filas;
    }
    void repintar(const EstadoTurno& estado) override { v_.repintarturno(k_, estado); }
    void releer() override { v_.listarturnos(k_); }
    // The column shows neither the attended nor the arrival nor the amount text.
    void marcarAtendido(const QString&) override {}
    void escribirLlegada(const QString&) override {}
    void escribirImporte(const QString&, bool) override {}
    void verSeleccionado() override {}
    void nuevaSesion(const std::vector<std::pair<QString, std::int32_t>>& ordenes) override {
        // Still open for another appointment, it holds its opener disabled: handed over again, it would
        // give back only this window when it closes.
        if (!enFila() || core::cargada<billing::nuevasesion>() != nullptr) return;
        core::refrescaragenda = 0;
        billing::nuevasesion::abrir(v_, marcaDialogos(), ordenes, idTurno(), paciente());
    }
    QString marcaDialogos() const override { return QStringLiteral("2"); }
    QString textoPaciente() const override { return enFila() ? lista_.texto(fila_, 2) : QString(); }
    double izquierda() const override { return platform::controles::aTwips(core::marcoDe(v_).x()); }

private:
    bool enFila() const { return fila_ > 0 && fila_ < lista_.filas(); }

    agendastodas& v_;
    std::int16_t k_;
    platform::controles::Grilla& lista_;
    int fila_;
};

} // namespace

std::unique_ptr<FilaTurno> agendastodas::filacolumna(std::int16_t k) {
    return std::make_unique<FilaTodas>(*this, k);
}

} // namespace agenda
