#pragma once

#include "core/ventana_trabajo.h"

#include <QDate>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::db {
class Conexion;
}

namespace obstetrics {

// "Nuevo Embarazo": starts a pregnancy of the open patient from her last menstrual period.
class nuevoemba : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "nuevoemba";

    nuevoemba();

    void guardar_Click();
    void cancelar_Click();
    void modiffum_Click();

    QLabel* fumfg;
    QLineEdit* fum;
    QPushButton* modiffum;
    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// Adds the pregnancy of patient `nropaci` whose last menstrual period is `fum`: the next number of
// her counter, the row, the counter and her pregnancy flag, all or nothing. Returns the number.
std::int32_t crearembarazo(platform::db::Conexion& cn, std::int32_t nropaci, const QDate& fum);

} // namespace obstetrics
