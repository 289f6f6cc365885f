#pragma once
// info's two ways of showing a model report.

#include "model_report.h"

#include <nlohmann/json.hpp>

#include <ostream>

void printInfoText(std::ostream& out, const ModelReport& report);
nlohmann::ordered_json infoJson(const ModelReport& report);
