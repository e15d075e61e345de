#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;

namespace platform::informes {

class Composicion;
class Informe;

// The report viewer control: the pages of a report with page navigation, zoom, print and export.
// It holds the report it shows, so the report stays visible while the viewer lives.
class VisorInforme : public QWidget {
    Q_OBJECT
public:
    explicit VisorInforme(QWidget* padre = nullptr);
    ~VisorInforme() override;

    // Sets the report source and shows its first page.
    void mostrarInforme(std::shared_ptr<Informe> informe);
    std::shared_ptr<Informe> informe() const { return informe_; }

    int paginas() const;
    int paginaActual() const { return pagina_; } // from 0
    void irAPagina(int pagina);
    void fijarZoom(double zoom); // 1 = the page's real size on a 96 dpi screen
    // The current page as the viewer shows it.
    QImage imagenPagina() const;

public slots:
    void primera();
    void anterior();
    void siguiente();
    void ultima();
    void imprimir();
    void exportar();

private:
    void refrescar();
    void mostrarError(const std::exception& error);

    std::shared_ptr<Informe> informe_;
    std::shared_ptr<const Composicion> composicion_;
    int pagina_ = 0;
    double zoom_ = 1;
    QScrollArea* desplazamiento_;
    QLabel* hoja_;
    QLabel* numeroPagina_;
    QComboBox* zooms_;
};

} // namespace platform::informes
