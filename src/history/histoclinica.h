#pragma once

#include "core/ventana_trabajo.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/db/valor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace history {

// The clinical history of the open patient: one rich-text document with the alerts, an antecedents
// summary and the blood group beside it. The opener fills it (`Tag` "1" the patient window, "2" the
// consultation window); the save writes them back to the patient's row.
class histoclinica : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "histoclinica";

    histoclinica();

    void aceptar_Click();
    void cancelar_Click();
    void fechahora_Click();
    void edad_Click();
    void plantilla_Click();
    void insertarhc_Click();
    void certifi_Click();
    void archivosadjuntos_Click();
    // A locked history takes no typing nor formatting (only entries): the date, age and template
    // buttons are hidden.
    void bloquear(bool bloqueada);

    QLabel* Label3;
    QLabel* etiquetamodifhc;
    QPlainTextEdit* alergias;
    QPlainTextEdit* antecedenteshc;
    Combo* gruposangui;
    Combo* factorsangui;
    platform::controles::TextoEnriquecido* historia;
    QLabel* idturnohc;
    QPushButton* fechahora;
    QPushButton* edad;
    QPushButton* plantilla;
    QPushButton* insertarhc;
    QPushButton* certifi;
    QPushButton* archivosadjuntos;
    QPushButton* imprimir;
    QPushButton* aceptar;
    QPushButton* cancelar;
    QString Tag;

    // `HC` as the opener read it: the save refuses to overwrite a history changed since.
    platform::db::Valor hcleida;

private:
    // Replaces the selection of `historia` with plain text and gives it the focus.
    void insertarTexto(const QString& texto);
    // The active user's right, then the patient, for the windows opened with Tag "3".
    bool puedeAbrir(const char* derecho);
};

// Appends the clinical-history template (`Plantillas Consulta`.`plantillahc`) at the end of `caja`,
// after `saltos` paragraph marks when the box holds text, and gives the box the focus. A missing
// template, or template row, adds nothing.
void agregarplantilla(platform::controles::TextoEnriquecido& caja, int saltos);

} // namespace history
