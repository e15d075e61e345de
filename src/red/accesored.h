#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace red {

// "Red y Base de Datos": where this workstation's database lives (the server's own file, a
// server's shared folder, or a server database) and the switch of the running program to it.
class accesored : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "accesored";

    accesored();

    // Loads `ruta.dat` into the controls and sets their states. Errors reach the caller.
    virtual void listarubicacionruta();

public slots:
    void Form_KeyPress(int tecla);
    void ruta1_Click();
    void ruta2_Click();
    void redsqlserveron_Click();
    void rutabd_Click();
    void verificarconexion_Click();
    void verificarconexionbd_Click();
    void BotonMigrarVacia_Click();
    void BotonMigrarActual_Click();
    void ayuda_Click();
    void guardar_Click();

public:
    QLabel* Label55;
    QFrame* Frame7;
    QRadioButton* ruta1;
    QRadioButton* ruta2;
    QLabel* labelruta;
    QLineEdit* ruta;
    QPushButton* rutabd;
    QFrame* Frame1;
    QCheckBox* redsqlserveron;
    QLabel* Label0;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label00;
    QLabel* Label9;
    QLabel* Label10;
    QLineEdit* redequipo;
    QLineEdit* redinstancia;
    QLineEdit* redsesion;
    QLineEdit* redpassword;
    QLineEdit* redbasedatos;
    QPushButton* verificarconexion;
    QPushButton* verificarconexionbd;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* BotonMigrarVacia;
    QPushButton* BotonMigrarActual;
    QPushButton* ayuda;
    QPushButton* guardar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void conectar();
    void aplicarUbicacion(bool servidor); // rule A
    void aplicarSqlServer(bool activado); // rule B
    void aplicarCreacion(bool posible);   // rule C, without touching the host text
    void aplicarUbicacionYCreacion();
    void probarConexion(bool conBase);
    void crearBase(short modo);
    bool ubicacionAceptada(const QString& archivo, const QString& carpeta);
    void escribirRuta();
    void conectarBase();
    void completarInicio();
    void rechazar(const QString& texto, QWidget* foco);
};

} // namespace red
