#pragma once

#include "consultations/elegirprac.h"
#include "core/ventanas.h"
#include "exams/odontograma_dientes.h"
#include "exams/odontograma_grafico.h"
#include "platform/controles/lista.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace exams {

// The chart picture with its persistent image and the pen that marks it. Mouse buttons and
// positions reach the window as the chart's button values (1 left, 2 right, 4 middle) and pixels.
class Dibujo : public QLabel {
public:
    explicit Dibujo(QWidget* padre = nullptr);

    int anchotrazo = 1;
    QColor colortrazo = Qt::black;
    QImage imagen;

    odontografico::Lienzo lienzo();
    void asignarImagen(const QImage& nueva);
    void refrescar(); // shows the image after it was drawn on

    std::function<void(int boton, int shift, double x, double y)> alPresionar;
    std::function<void(int boton, int shift, double x, double y)> alMover;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
};

// The odontogram of the open patient: the initial or current chart, a practice code per tooth
// face, the painted picture and the practices already in the patient's orders.
class odontograma : public QWidget, public core::Ventana, public consultations::ReceptorPractica {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "odontograma";

    odontograma();
    bool esHija() const override { return true; }

    virtual void listarlisdocto();
    void verodo_Click();
    void guardarodonto_Click();
    void imprimirgra_Click();
    void imprimirdat_Click();
    void pasarcodtrat(const QString& codtrat);
    void guardaimagen(const QString& imagodon);
    void menupresta_Click();
    void menuborrar_Click();
    void ayuda_Click();
    void boton_Click();
    void odonto_MouseDown(int boton, int shift, double x, double y);
    void odonto_MouseMove(int boton, int shift, double x, double y);

    QString notas() const; // trimmed, with CR LF line breaks

    void recibirpractica(const QString& id, const QString& codigo, const QString& nombre) override;

    Dibujo* odonto;
    platform::controles::Combo* verodo;
    QLineEdit* fecha;
    QPlainTextEdit* obser;
    QRadioButton* colorojo;
    QRadioButton* coloazul;
    QRadioButton* coloverde;
    QRadioButton* goma;
    std::array<QToolButton*, 18> boton{}; // 1 to 17, graphical option buttons
    QCheckBox* pincel;
    QCheckBox* mostrarhcdi;
    QRadioButton* noingre;
    QRadioButton* ingreplan;
    QRadioButton* ingretrata;
    platform::controles::Combo* lisdocto;
    QPushButton* guardarodonto;
    QPushButton* imprimirgra;
    QPushButton* imprimirdat;
    QPushButton* ayuda;
    QFrame* fra2;
    QLabel* labfra2;
    std::array<QLineEdit*, 6> lado2{}; // 1 to 5, one per face
    QFrame* frahctra;
    QLabel* hcdi;
    QLabel* hctra;
    QLabel* todas;
    QLabel* picsave;
    QMenu* menuodonto;
    QAction* menupresta;
    QAction* menuborrar;

    Dientes odoguardado;
    Dientes odoeditado;
    PracticasPorDiente hcdiente;
    std::int16_t dientesel = 18;
    std::int16_t carasel = 0;
    std::int16_t protesisinicio = 0;
    std::int16_t protesisx = 0;
    std::int16_t protesistope = 0;
    std::int16_t dientecursor = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construirCabecera();
    void construirLapiz();
    void construirHerramientas();
    void construirDestino();
    void construirPaneles();
    void conectar();

    void leerPracticas(int paciente);
    void cargarImagen(const QString& ruta);
    int herramienta() const;
    void presionarHerramienta(const odontografico::Caja& caja, int x, int y);
    void presionarProtesis(const odontografico::Caja& caja, int x);
    void mostrarPaneles(const odontografico::Caja& caja, int x, int y);
    void ubicarPracticas(int arriba, int x);

    QImage hoja_;
};

} // namespace exams
