#pragma once

#include "consultations/elegirprac.h"
#include "core/costos.h"
#include "core/etiqueta.h"
#include "platform/controles/lista.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace agenda {

// A button that carries a hidden value, as `elegirpractica` carries the practice code.
class BotonConTag : public QPushButton {
public:
    using QPushButton::QPushButton;
    QString Tag;
};

// The controls of a pending order, named alike in the order dialog and in the booking dialog's
// hidden frame, which copy them into each other name for name.
class CamposOrden {
public:
    virtual ~CamposOrden() = default;

    QLineEdit* fecha = nullptr;
    QLineEdit* numero = nullptr;
    core::Etiqueta* practica = nullptr;    // the practice's caption; its id in `Tag`
    BotonConTag* elegirpractica = nullptr; // the practice code in `Tag`
    QRadioButton* entregadasi = nullptr;
    QRadioButton* entregadano = nullptr;
    QLineEdit* fechaentrega = nullptr;
    QRadioButton* autorizadasi = nullptr;
    QRadioButton* autorizadano = nullptr;
    QLineEdit* fechaautorizacion = nullptr;
    platform::controles::Combo* sesiones = nullptr; // "0" to "100": the position is the number
    platform::controles::Combo* medico = nullptr;
    platform::controles::Combo* cobertura = nullptr;
    platform::controles::Combo* planes = nullptr;
    platform::controles::Combo* derivado = nullptr;
    platform::controles::Combo* usuariocarga = nullptr;
    QCheckBox* pagaiva = nullptr;
    QCheckBox* cerrada = nullptr;
    QLineEdit* fechaderivacion = nullptr;
    QPlainTextEdit* observaciones = nullptr;
    QRadioButton* opac1 = nullptr; // patient side: "A Facturar", "Facturada", "Pagada"
    QRadioButton* opac2 = nullptr;
    QRadioButton* opac3 = nullptr;
    QLineEdit* costo = nullptr;
    QLineEdit* pago = nullptr;
    QRadioButton* turno1 = nullptr;
    QRadioButton* turno2 = nullptr;
    QRadioButton* turno3 = nullptr;
    QRadioButton* turno4 = nullptr;
    QRadioButton* turno5 = nullptr;
    QCheckBox* imprireci = nullptr;
    QRadioButton* oos1 = nullptr; // insurer side, the same three
    QRadioButton* oos2 = nullptr;
    QRadioButton* oos3 = nullptr;
    QLineEdit* costo_os = nullptr;

    std::array<QRadioButton*, 5> turnos() const { return {turno1, turno2, turno3, turno4, turno5}; }

protected:
    // Makes every control, without a parent: the window lays them out (or hides them).
    void crearCampos(QWidget* duenio);

    // Each group holds at most one chosen option, and may hold none.
    QButtonGroup* grupoentregada = nullptr;
    QButtonGroup* grupoautorizada = nullptr;
    QButtonGroup* grupopaciente = nullptr;
    QButtonGroup* grupocobertura = nullptr;
    QButtonGroup* grupoturno = nullptr;
};

// Unchooses every option of a group.
void desmarcar(QButtonGroup& grupo);
// An option chosen or none, as a copy between the two windows sets it.
void copiaropcion(const QRadioButton& desde, QRadioButton& hacia);
// The same entries with their item data, without choosing one.
void copiarlista(const platform::controles::Combo& desde, platform::controles::Combo& hacia);

// "<Sin Plan>" and the plans of the chosen coverage by name, then chooses "<Sin Plan>" (a click).
void listarplanes(const platform::controles::Combo& cobertura, platform::controles::Combo& planes);

// What the price lookup needs of an order window, read from its order controls; a window whose
// controls carry the lookup's names cannot override the lookup's functions itself.
class CostosDeCampos : public core::VentanaCostos {
public:
    CostosDeCampos(CamposOrden& campos, QTimer*& timer) : campos_(campos), timer_(timer) {}

    QString tagpractica() const override;
    std::int32_t cobertura() const override;
    std::int32_t planes() const override;
    int sesiones() const override;
    QLineEdit& costo() override;
    QLineEdit& costo_os() override;
    QTimer& timercostos() override;

private:
    CamposOrden& campos_;
    QTimer*& timer_;
};

// The practice the picker hands an order window: "(" code ") " name as the caption of `practica`,
// its id in that caption's `Tag` and its code in `elegirpractica`'s.
class PracticaDeCampos : public consultations::ReceptorPractica {
public:
    explicit PracticaDeCampos(CamposOrden& campos) : campos_(campos) {}

    void recibirpractica(const QString& id, const QString& codigo, const QString& nombre) override;

private:
    CamposOrden& campos_;
};

} // namespace agenda
