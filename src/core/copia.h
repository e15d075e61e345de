#pragma once

#include "core/ventanas.h"
#include "platform/controles/lista.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace core {

// "Copia de Seguridad": backup of the database file and the image folder into a dated folder,
// restore of such a backup or of an automatic copy of the data folder, and compaction.
class copia : public QWidget, public Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "copia";

    copia();
    bool esHija() const override { return true; }

    // Fills the lists with the automatic copies of the data folder, newest first, as the opener
    // does before showing the window.
    void listarrespaldos();

    void Form_KeyPress(int tecla);
    void botoncopia_Click();
    void botonrestaura_Click();
    void botonrestauraauto_Click();
    void botonreparar_Click();

    QPushButton* botoncopia;
    QPushButton* botonrestaura;
    QPushButton* botonrestauraauto;
    QPushButton* botonreparar;
    std::array<QLabel*, 6> Label17{}; // elements 0, 2, 3, 4 and 5
    QFrame* Line1;
    platform::controles::Lista* listadbbackup;
    platform::controles::Lista* listadbbackup2;
    platform::controles::Lista* listadbbackuptemp;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
};

// An automatic copy of the database is named "Backup Datos (yyyymmddhhnn).mdb", letter case included.
bool esRespaldoAutomatico(const QString& nombre);

// Copies the tree `origen` into `destino`, replacing files of the same name and keeping the others.
void copiarArbol(const QString& origen, const QString& destino);

} // namespace core
