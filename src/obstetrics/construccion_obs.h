#pragma once

#include "obstetrics/fichaobs.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class QGridLayout;
class QHBoxLayout;

// How the obstetric windows build their controls.
namespace obstetrics {

QPushButton* boton(const char* nombre, const QString& titulo);
// A button that opens the date picker for the box beside it.
QPushButton* botonFecha(const char* nombre);
// Controls side by side, packed to the left.
QWidget* enLinea(std::initializer_list<QWidget*> controles);
QHBoxLayout* filaDeBotones(std::initializer_list<QPushButton*> botones);
// A control list's commands "Agregar", "Modificar", "Eliminar" and "Imprimir" in a row, each named
// by its command and `sufijo` ("agregarm").
QHBoxLayout* botonesDeLista(char sufijo, QPushButton*& agregar, QPushButton*& modificar,
                            QPushButton*& eliminar, QPushButton*& imprimir);
// A text box that takes at most `largo` typed characters (no limit for 0).
QLineEdit* caja(const QString& nombre, int largo = 0);
QPlainTextEdit* textoLargo(const QString& nombre);
QLabel* rotulo(const QString& nombre, const QString& texto = {});
// A combo of fixed entries, the first chosen.
platform::controles::Combo* listaFija(const QString& nombre, const QStringList& textos);
// The option group `nombre` with one button per caption, buttons `nombre(1)` on; the buttons sit
// in the returned container, which keeps them apart from every other group.
QWidget* opciones(Opciones& grupo, const QString& nombre, const QStringList& titulos);
// A caption and its control on row `fila` of `d`, from column `columna`.
void renglon(QGridLayout& d, int fila, int columna, const QString& titulo, QWidget* control);

// The captions of the option groups, button 1 first.
inline const QStringList kNoSi{QStringLiteral("No"), QStringLiteral("Sí")};
inline const QStringList kNoSiSinAcento{QStringLiteral("No"), QStringLiteral("Si")};
inline const QStringList kSiNo{QStringLiteral("Si"), QStringLiteral("No")};
inline const QStringList kNormalAnormal{QStringLiteral("Normal"), QStringLiteral("Anormal")};
inline const QStringList kNormalAnormalNoHizo{QStringLiteral("Normal"), QStringLiteral("Anormal"),
                                              QStringLiteral("No se hizo")};
inline const QStringList kNegativoPositivoNoHizo{QStringLiteral("( - )"), QStringLiteral("(+)"),
                                                 QStringLiteral("No se hizo")};

// The fixed lists, the blank entry 0 first where the list has one.
inline const QStringList kFetos{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
inline const QStringList kGrupos{
    {}, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("AB"), QStringLiteral("0")};
inline const QStringList kFactores{{}, QStringLiteral("RH+"), QStringLiteral("RH-")};
inline const QStringList kAntirubeola{{},
                                      QStringLiteral("Previa"),
                                      QStringLiteral("Embarazo"),
                                      QStringLiteral("No sabe"),
                                      QStringLiteral("No")};
inline const QStringList kPesoUltimo{{},
                                     QStringLiteral("No conocido"),
                                     QStringLiteral("Normal"),
                                     QStringLiteral("  <  2500 grs."),
                                     QStringLiteral(" >= 4500 grs.")};
inline const QStringList kFracasoMetodo{{},
                                        QStringLiteral("No usaba"),
                                        QStringLiteral("Barrera"),
                                        QStringLiteral("DIU"),
                                        QStringLiteral("Hormonal"),
                                        QStringLiteral("Emergencia"),
                                        QStringLiteral("Natural")};

} // namespace obstetrics
