#pragma once

#include "core/ventanas.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>

namespace agenda {

// The payment-mode captions by code (0 to 5) with the names of their options, and the shift captions
// by code (1 to 5), as both payment dialogs offer them.
inline const std::array<QString, 6> kModosPago = {
    QStringLiteral("Efectivo"),    QStringLiteral("Tarjeta Crédito"), QStringLiteral("Cheque"),
    QStringLiteral("Electrónico"), QStringLiteral("Tarjeta Débito"),  QStringLiteral("Mercado Pago")};
inline constexpr std::array<const char*, 6> kOpcionesModo = {"opcimodoe",    "opcimodot",  "opcimodoc",
                                                             "opcimodoelec", "opcimodotd", "opcimodom"};
inline const std::array<QString, 6> kTurnosPago = {QString(),
                                                   QStringLiteral("Mañana"),
                                                   QStringLiteral("Tarde"),
                                                   QStringLiteral("Noche"),
                                                   QStringLiteral("Gym Mañana"),
                                                   QStringLiteral("Gym Tarde")};

// The active user's rights on the cash rows of appointments.
struct DerechosCaja {
    bool agregar = false;
    bool modificar = false;
    bool administrador = false;
    int ventana = 0; // `aplicaracaja`: 1 today or later, 2 at most seven days back, else no limit

    static DerechosCaja de(const platform::db::Registros& usuario);
    // The date window lets a cash row of `fecha` be recorded, changed or deleted today.
    bool admite(const QDate& fecha) const;
};

// What an opener of the cash dialog knows of its row and of the user.
struct AperturaPagoCaja {
    QString tag;           // "1" the day view, "2" the all-agendas window
    QString textoPaciente; // as the row shows it
    std::int32_t nrohc = 0;
    QString textoProfesional;
    std::int32_t profesional = 0;
    std::int32_t idTurno = 0;
    DerechosCaja derechos;
    // `noborraratendidos` on for a user other than the super-user; the arrival does not apply it.
    bool bloqueoAtendidos = false;
    // The appointment as the arrival already read it; otherwise it is read afresh.
    const platform::db::Registros* turno = nullptr;
};

// "Pago en Caja": the cash-box row paid for one appointment, new or the one `idcaja` names.
class agendapagocaja : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendapagocaja";
    // 1 while the dialog holds a new entry, 2 the appointment's existing one.
    inline static std::int16_t modopagocaja = 0;

    agendapagocaja();

    // Loads, places and fills the dialog for an appointment, then shows it with its opener disabled,
    // or unloads it when the user may not add (a new entry) or change (an existing one) it; `avisar`
    // then says why. A failure while filling unloads it before it goes on. True when shown.
    static bool abrir(const AperturaPagoCaja& apertura, bool avisar);

    void listarcoberpagocaja();
    void aceptar_Click();
    void eliminar_Click();
    void cancelar_Click();
    void modiffecha_Click();
    void Form_Unload() override;

    QLineEdit* fecha;
    QString fechaTag; // the stored time "hh:nn" of an existing entry
    QPushButton* modiffecha;
    QLineEdit* importe;
    std::array<QRadioButton*, 6> opcimodo{}; // codes 0 to 5: opcimodoe .. opcimodom
    QLineEdit* importe2;
    std::array<QRadioButton*, 6> opcimodo2{}; // opcimodoe2 .. opcimodom2
    QLineEdit* importecobertura;
    platform::controles::Combo* idcoberturacaja;
    QLineEdit* fijohonorcaja;
    QLineEdit* porcenhonorcaja;
    std::array<QRadioButton*, 6> turnocaja{}; // 1 to 5; element 0 unused
    platform::controles::Combo* sucursal;
    QLineEdit* codigopago;
    QLineEdit* detallepago;
    QCheckBox* imprireci;
    QLabel* paciente;
    QString pacienteTag; // the patient's `NroHC`
    QLabel* doctor;
    QString doctorTag; // the professional's id
    QLabel* idtur;
    QLabel* idcaja;
    QPushButton* aceptar;
    QPushButton* cancelar;
    QPushButton* eliminar;
    QString Tag;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The filling steps after the placing; true when the user may see what was filled.
    bool llenar(const AperturaPagoCaja& apertura);
    void cargarEntrada(const platform::db::Registros& caja);
    // The typed amounts, each blank one set to "0"; false after telling what is wrong.
    bool validar(double& valor1, double& valor2, double& cobertura, double& fijo, double& porcentaje);
    void guardar(double valor1, double valor2, double cobertura, double fijo, double porcentaje);
    QWidget* llamador() const;
};

// The amount of a stored row as a field shows it: rounded to cents, the regional decimal separator,
// no grouping, no trailing zeros; empty when it holds no number.
QString textoImporteCaja(const platform::db::Valor& valor);

} // namespace agenda
