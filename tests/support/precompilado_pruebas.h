#pragma once

// What the test programs add to the product's precompiled headers: the test frameworks.

#include "precompilado.h" // src/

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
