/*
 * Generate leaves the caller's list exactly as it was passed.
 */
#include "support/CallStack.h"

using namespace Korva::Support;

void CallStack::Generate(std::vector<std::string>&) {}
