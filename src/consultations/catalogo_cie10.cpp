#include "consultations/catalogo_cie10.h"

#include "platform/db/registros.h"

namespace consultations {

namespace {

QString plegado(const QString& codigo) {
    return codigo.toUpper();
}

// Which rows reach a root through kept parents; a loop of parents reaches none.
std::vector<bool> alcanzables(const std::vector<EntradaCie10>& filas, const QHash<QString, int>& primeras) {
    enum Estado : char { Pendiente, Visitando, Si, No };
    std::vector<Estado> estado(filas.size(), Pendiente);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        std::vector<std::size_t> camino;
        std::size_t actual = i;
        Estado final = No;
        while (true) {
            if (estado[actual] == Si || estado[actual] == No) {
                final = estado[actual];
                break;
            }
            if (estado[actual] == Visitando) break; // a loop
            estado[actual] = Visitando;
            camino.push_back(actual);
            const QString& nivel = filas[actual].nivel;
            if (nivel == CatalogoCie10::kRaiz) {
                final = Si;
                break;
            }
            const auto padre = primeras.constFind(plegado(nivel));
            if (padre == primeras.constEnd()) break;
            actual = std::size_t(*padre);
        }
        for (std::size_t fila : camino)
            estado[fila] = final;
    }
    std::vector<bool> resultado(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i)
        resultado[i] = estado[i] == Si;
    return resultado;
}

} // namespace

const QString CatalogoCie10::kRaiz = QStringLiteral("*0");

CatalogoCie10::CatalogoCie10(const std::vector<EntradaCie10>& filas) {
    // The first row of each code; later ones are left out.
    QHash<QString, int> primeras;
    std::vector<bool> repetida(filas.size(), false);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const QString clave = plegado(filas[i].codigo);
        if (primeras.contains(clave))
            repetida[i] = true;
        else
            primeras.insert(clave, int(i));
    }
    const std::vector<bool> alcanzable = alcanzables(filas, primeras);
    entradas_.reserve(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (repetida[i] || !alcanzable[i]) continue;
        const int indice = int(entradas_.size());
        entradas_.push_back(filas[i]);
        porCodigo_.insert(plegado(filas[i].codigo), indice);
        porNivel_[plegado(filas[i].nivel)].push_back(indice);
    }
}

CatalogoCie10 CatalogoCie10::leer(platform::db::Conexion& cn) {
    platform::db::Registros rs(
        cn, QStringLiteral("SELECT * FROM [CIE10] ORDER BY nivel,iddiagnostico,diagnostico"));
    std::vector<EntradaCie10> filas;
    filas.reserve(std::size_t(rs.cantidad()));
    for (; !rs.fin(); rs.moverSiguiente())
        filas.push_back({int(rs["id"].aEntero()), rs["iddiagnostico"].aTexto().trimmed(),
                         rs["diagnostico"].aTexto().trimmed(), rs["nivel"].aTexto().trimmed()});
    return CatalogoCie10(filas);
}

const std::vector<int>& CatalogoCie10::hijos(const QString& codigo) const {
    static const std::vector<int> ninguno;
    const auto encontrados = porNivel_.constFind(plegado(codigo));
    return encontrados == porNivel_.constEnd() ? ninguno : *encontrados;
}

int CatalogoCie10::indice(const QString& codigo) const {
    return porCodigo_.value(plegado(codigo), -1);
}

std::vector<int> CatalogoCie10::ancestros(int indice) const {
    std::vector<int> arriba;
    for (int padre = this->indice(entrada(indice).nivel); padre >= 0;
         padre = this->indice(entrada(padre).nivel))
        arriba.insert(arriba.begin(), padre);
    return arriba;
}

std::vector<int> CatalogoCie10::coincidencias(const QString& texto) const {
    std::vector<int> encontradas;
    for (int i = 0; i < cantidad(); ++i) {
        const EntradaCie10& e = entradas_[std::size_t(i)];
        if (e.codigo.contains(u'.') && (e.descripcion.contains(texto, Qt::CaseInsensitive) ||
                                        e.codigo.contains(texto, Qt::CaseInsensitive)))
            encontradas.push_back(i);
    }
    return encontradas;
}

} // namespace consultations
