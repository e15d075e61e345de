#include "core/fechas.h"

#include "platform/dialogos.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
namespace dialogos = platform::dialogos;

QDate fecha(const char* ddmmaaaa) {
    return QDate::fromString(QString::fromLatin1(ddmmaaaa), u"dd/MM/yyyy"_s);
}

struct CasoFechas {
    const char* inicial;
    const char* final_;
    QString texto;
};

TEST(Fechas, CalcularedadEnAniosMesesYDias) {
    const std::vector<CasoFechas> casos = {
        {"10/03/2020", "15/05/2024", u"4a 2m "_s}, // the days are left out
        {"10/03/2024", "15/03/2024", u"5d"_s},
        {"20/05/2020", "10/05/2024", u"3a 11m "_s},
        {"05/06/2023", "05/06/2024", u"1a "_s},
        {"01/06/2023", "10/06/2024", u"1a 9d"_s},
        {"01/01/2024", "01/01/2024", u""_s},
        {"10/02/2024", "05/03/2024", u"24d"_s}, // February of a leap year
        {"10/02/2023", "05/03/2023", u"23d"_s},
        {"20/12/2023", "10/01/2024", u"21d"_s}, // December before January
        {"15/01/2024", "10/03/2024", u"1m 24d"_s},
        {"10/05/2024", "01/05/2024", u"-1a 11m "_s},
        {"31/01/2024", "01/03/2024", u"1m 1d"_s}, // from the last day of February
        {"31/03/2024", "01/05/2024", u"1m 1d"_s},
    };
    for (const CasoFechas& caso : casos) {
        SCOPED_TRACE(std::string(caso.inicial) + " - " + caso.final_);
        EXPECT_EQ(core::calcularedad(fecha(caso.inicial), fecha(caso.final_)), caso.texto);
    }
}

TEST(Fechas, CalculartiempoEnLaUnidadQueConviene) {
    const std::vector<CasoFechas> casos = {
        {"01/03/2024", "01/03/2024", u"0d"_s},       {"01/03/2024", "13/03/2024", u"12d"_s},
        {"01/03/2024", "30/03/2024", u"29d"_s},      {"01/03/2024", "31/03/2024", u"4sem 2d"_s},
        {"01/03/2023", "28/02/2024", u"52sem 0d"_s}, {"31/01/2023", "01/02/2024", u"1a 1m"_s},
        {"01/07/2023", "30/06/2024", u"0a 11m"_s},   {"15/03/2022", "01/03/2024", u"2a 0m"_s},
        {"02/03/2024", "01/03/2024", u""_s},
    };
    for (const CasoFechas& caso : casos) {
        SCOPED_TRACE(std::string(caso.inicial) + " - " + caso.final_);
        EXPECT_EQ(core::calculartiempo(fecha(caso.inicial), fecha(caso.final_)), caso.texto);
    }
}

class Validaciones : public ::testing::Test {
protected:
    void SetUp() override { dialogos::usarGuion(); }
    std::vector<QString> textosMostrados() const {
        std::vector<QString> textos;
        for (const dialogos::Mostrado& m : dialogos::mostrados()) {
            EXPECT_EQ(m.icono, dialogos::Icono::Critico);
            EXPECT_EQ(m.botones, dialogos::Botones::Aceptar);
            textos.push_back(m.titulo + u" | "_s + m.texto);
        }
        return textos;
    }
};

TEST_F(Validaciones, ValidarfechaConLaConfiguracionRegional) {
    for (const QString& valida : {u"29/02/2024"_s, u"1/2/2024"_s, u"31/12/99"_s, u"2024-02-29"_s})
        EXPECT_EQ(core::validarfecha(valida, u"x\n"_s), 0) << valida.toStdString();
    EXPECT_TRUE(dialogos::mostrados().empty());

    for (const QString& invalida : {u"29/02/2023"_s, u""_s, u"32/13/2024"_s, u"hoy"_s}) {
        dialogos::usarGuion();
        EXPECT_EQ(core::validarfecha(invalida, u"ERROR en la Fecha de Nacimiento\n"_s), 1)
            << invalida.toStdString();
        EXPECT_EQ(textosMostrados(),
                  std::vector<QString>{u"ERROR en la fecha... | ERROR en la Fecha de Nacimiento\n"
                                       u"El Formato de Fecha debe ser dd/mm/aaaa"_s});
    }
}

TEST_F(Validaciones, ValidarhoraConSusMensajes) {
    const QString formato = u"ERROR en la Hora... | El Formato de Hora debe ser hh:mm"_s;
    const QString hora = u"ERROR en la Hora... | La HORA debe estar entre 0 y 23."_s;
    const QString minutos = u"ERROR en la Hora... | Los MINUTOS deben estar entre 1 y 59."_s;
    struct Caso {
        QString texto;
        std::int16_t error;
        std::vector<QString> mensajes;
    };
    const std::vector<Caso> casos = {
        {u"7:30"_s, 0, {}},
        {u"07:30"_s, 0, {}},
        {u"07:3"_s, 0, {}},
        {u"07:30:15"_s, 0, {}},
        {u"23:59"_s, 0, {}},
        {u"0730"_s, 1, {formato}},
        {u":30"_s, 1, {formato}},
        {u"12:"_s, 1, {formato}},
        {u"130:45"_s, 1, {formato}},
        {u"  :30"_s, 1, {formato}},
        {u"12:  "_s, 1, {formato}},
        {u"24:00"_s, 1, {hora}},
        {u"24:75"_s, 1, {hora, minutos}},
        {u"10:60"_s, 1, {minutos}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        dialogos::usarGuion();
        EXPECT_EQ(core::validarhora(caso.texto), caso.error);
        EXPECT_EQ(textosMostrados(), caso.mensajes);
    }
}

} // namespace
