#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>
#include <cstdint>
#include <utility>
#include <vector>

namespace agenda {

// -1 when the entry window adds a contact, 0 when it changes the one selected in the phone book.
inline std::int16_t contactonuevo = 0;

// The shared phone book: the contacts whose surname begins with the chosen letter.
class agendatele : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendatele";

    agendatele();

    // The two lower-case first characters that letter `indice` (1 to 27) stands for.
    static std::pair<QChar, QChar> caracteresDeLetra(int indice);

    void listaragenda();
    void letra_Click(int indice);
    void nuevo2_Click();
    void modificar_Click();
    void eliminaragen_Click();
    // The `id` in column 0 of the selected row.
    int idSeleccionado() const;

    std::vector<QPushButton*> letra; // letra[i - 1] is `letra(i)`, 1 to 27
    QPushButton* nuevo2;
    QPushButton* modificar;
    QPushButton* eliminaragen;
    Grilla* lista2;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int letraElegida_ = 1;
};

} // namespace agenda
