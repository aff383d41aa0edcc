// A parameterised test that runs with the process-wide typed-data singletons installed, as the
// type rules need them.
#ifndef KORVA_TESTS_SQLENGINE_TYPEWORLDPARAMTEST_H
#define KORVA_TESTS_SQLENGINE_TYPEWORLDPARAMTEST_H

#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

template <typename Case> class TypeWorldParamTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

#endif
