#pragma once

#include "platform/db/funciones_sqlite.h"
#include "platform/db/traductor_jet.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/impresion_qt.h"

#include <ostream>

// An in-memory SQLite database with the Jet functions installed; statements are written in Jet's
// dialect and translated, as the engine will do.
class BaseJet : public ::testing::Test {
protected:
    static inline const QString kNulo = QStringLiteral("<nulo>");

    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        platform::db::registrarFuncionesJet(db_);
    }
    void TearDown() override { sqlite3_close(db_); }

    void sqlite(const QString& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
        ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql.toStdString();
    }
    void jet(const QString& sql) { sqlite(platform::db::traducirJet(sql)); }

    // The first column of every row, as text; NULL as kNulo.
    QStringList filas(const QString& sqlJet) {
        const QString sql = platform::db::traducirJet(sqlJet);
        sqlite3_stmt* st = nullptr;
        QStringList salida;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << "\n" << sql.toStdString();
            return salida;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            salida << (sqlite3_column_type(st, 0) == SQLITE_NULL
                           ? kNulo
                           : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
        return salida;
    }
    QString valor(const QString& sqlJet) {
        const QStringList f = filas(sqlJet);
        return f.isEmpty() ? QStringLiteral("<sin filas>") : f.first();
    }

    sqlite3* db_ = nullptr;
};
