/*
 * Evaluates a page's price and reward equations with muParser, and logs one that cannot be parsed
 * and counts it as 0.
 */
#include "economy/shop/shop_structure.h"

#include <muParser.h>

#include "publisher/publisher.h"
#include "startup/config/records/progression_records.h"

namespace Gonflo {
namespace {

double Evaluate(const std::string& equation, double x) {
    try {
        mu::Parser parser;
        parser.DefineConst("x", x);
        parser.SetExpr(equation);
        const double value = parser.Eval();
        // For example, 1/x is infinite at x = 0.
        return std::isfinite(value) ? value : 0;
    } catch (const mu::ParserError& error) {
        Engine::Log::Error("The shop cannot evaluate \"{}\": {}", equation, error.GetMsg());
        return 0;
    }
}

}  // namespace

double Page::GetValue(const std::string& equation, double unlockedItems) {
    const double value = Evaluate(equation, unlockedItems);
    const auto discount = Publisher::Instance().Get<ABTCoinsPrice>();
    // With 150*x + 150, two unlocked items give 450, and a divider of 3 makes that 150.
    return discount.IsActive && discount.Divider > 0 ? value / discount.Divider : value;
}

}  // namespace Gonflo
