#pragma once

#include "consultations/formularios_consulta.h"

class QLineEdit;

namespace consultations {

// Stand-in gynaecological review: the last menstrual period and its Pap-result list.
class consultagine : public FormularioRevision {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "consultagine";

    consultagine();

    QLineEdit* fum; // "dd/mm/yyyy"; the opener may preset it before `cargar`
    platform::controles::Combo* papresullis;

protected:
    void cargarCampos(const platform::db::Registros& rs) override;
    void guardarCampos(platform::db::Registros& rs) override;
};

} // namespace consultations
