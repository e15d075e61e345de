#pragma once

#include "core/ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>

namespace platform::controles {
class Lista;
}

namespace agenda {

// "Historial de Turnos del Paciente": one patient's appointments between two days, filtered by arrival
// and attendance, to delete, re-code or print. This window belongs to the patient chooser;
// `resulbusque2` is the same window for the patient record windows, differing only in its virtual
// members.
class resulbusque : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "resulbusque";

    resulbusque();
    bool esHija() const override { return true; }
    void Form_Unload() override;

    // The patient's appointments as fixed-width lines, the appointment id as item data.
    void listar();
    // The two dates checked, then `listar`; the six filter options do the same.
    void botonbuscar_Click();
    void modifdesde_Click();
    void modifhasta_Click();
    void selectodo_Click();
    void selecnada_Click();
    void eliminar_Click();
    void modifvariosmoticonsul_Click();
    void imprimir_Click();

    QLabel* nompaci;
    QLineEdit* desde;
    QLineEdit* hasta;
    QPushButton* modifdesde;
    QPushButton* modifhasta;
    QRadioButton* llego;
    QRadioButton* nollego;
    QRadioButton* todosllego;
    QRadioButton* atendidos;
    QRadioButton* noatendidos;
    QRadioButton* todosa;
    platform::controles::Lista* lista;
    QPushButton* botonbuscar;
    QPushButton* selectodo;
    QPushButton* selecnada;
    QPushButton* eliminar;
    QPushButton* modifvariosmoticonsul;
    QPushButton* imprimir;

protected:
    // The patient listed, read at every listing.
    virtual std::int32_t paciente() const;
    // The coded-list slot of the reason change, and the flag that slot sets.
    virtual int ranuramotivos() const { return 2; }
    virtual std::int16_t& motivoscambiados() const;
    // Enables or disables the window that opened this one.
    virtual void habilitarabridor(bool habilitado);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool fechasvalidas();
    // The ticked ids; none, or only the line that says nothing was found, is none.
    std::vector<std::int32_t> marcados() const;
};

} // namespace agenda
