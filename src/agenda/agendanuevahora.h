#pragma once

#include "agenda/disponibilidad_dia.h"
#include "core/ventanas.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace agenda {

// "Fecha y Hora del Turno": the booking dialog's chooser of one date and time, a free list of dates
// picked on a month calendar of free slots, or one time on chosen weekdays of a period. Its accept
// replaces the booking dialog's appointment lines.
class agendanuevahora : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendanuevahora";
    static constexpr int kDias = 42;

    // Opened by the booking dialog through `core::mostrarDeshabilitando`: however it closes, the
    // booking dialog is enabled again.
    agendanuevahora();

    void opciones_Click(int indice);
    void diaunico_Change();
    void modifdiaunico_Click();
    void modifdesde_Click();
    void modifhasta_Click();
    void hasta1_Click();
    void establecerdias();
    void turnosdisponiblesdia(int indice, int mes, int anio);
    void fechames_Click();
    void fechamesmenos_Click();
    void fechamesmas_Click();
    void fechaaniomenos_Click();
    void fechaaniomas_Click();
    void fechadia_Click(int indice);
    void fechaactiva_Change();
    void fechadia_MouseMove(int indice);
    void guardar_Click();
    void cancelar_Click();
    void agregar_Click();
    void quitar_Click();
    // Key filter of the date boxes: backspace, "/" and the digits pass.
    static bool fecha_KeyPress(QChar tecla);

    std::array<QRadioButton*, 3> opciones{};
    QGroupBox* fraturunico;
    QLineEdit* diaunico;
    QPushButton* modifdiaunico;
    platform::controles::Combo* horaunico;
    platform::controles::Combo* minutounico;
    QLabel* nolaborable;

    QGroupBox* fraturintercalados;
    QLabel* tituinterca;
    QPushButton* fechamesmenos;
    platform::controles::Combo* fechames;
    QPushButton* fechamesmas;
    QPushButton* fechaaniomenos;
    QLabel* fechaanio;
    QPushButton* fechaaniomas;
    std::array<QLabel*, 7> fechanomdia{};
    QFrame* framedias;
    std::array<QPushButton*, kDias + 1> fechadia{}; // 1 to 42
    std::array<QString, kDias + 1> fechadiaTag;     // the hover text of each day button
    QLabel* fechaactiva;
    platform::controles::Combo* horainter;
    platform::controles::Combo* minuinter;
    QPushButton* agregar;
    QPushButton* quitar;
    platform::controles::Lista* listaturnosintercalados;

    QGroupBox* fraturperiodo;
    QLineEdit* desde;
    QPushButton* modifdesde;
    QRadioButton* hasta1;
    QLineEdit* hasta;
    QPushButton* modifhasta;
    QRadioButton* hasta2;
    platform::controles::Combo* diasconsecutivos;
    QLabel* labeldiasconsecutivos;
    QGroupBox* fradiasperiodo;
    std::array<QCheckBox*, 8> diasperiodo{}; // 1 Sunday to 7 Saturday
    platform::controles::Combo* hora;
    platform::controles::Combo* minu;
    QCheckBox* soloasignar;

    platform::controles::Combo* repetir;
    QPushButton* guardar;
    QPushButton* cancelar;

    QFrame* frahctra;
    QLabel* hcdi;
    QLabel* hctra;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void disponer();
    void conectar();
    std::int32_t profesional() const;
    QDate fechainicio() const;
    // Lays out the start date's month and chooses its day.
    void volverafechainicio();
    bool validar();
    std::vector<QDateTime> expandir();

    // Controls of each mode, enabled by the mode switch.
    std::vector<QWidget*> controlesunico_, controlesinter_, controlesperiodo_;
    int modo_ = 0;
    std::optional<DatosPeriodo> datosmes_; // only while a month is laid out
};

} // namespace agenda
