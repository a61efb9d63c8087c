#pragma once

#include "ui/Context.h"

namespace jichuan {

class Market;

namespace Rules {
struct SaleLine;
}

// Selling herbs, ore and food in one go: a list on which the counts are chosen, then a review.
class BatchSale : Context {
public:
    BatchSale(const Context& context, Market& market) : Context(context), market(market) {}

    void OpenSale();
    // Whichever of the two is open.
    void DrawSheet();

private:
    struct Quote {
        std::string refusal;
        int units = 0;
        int coins = 0;
    };

    Quote CurrentQuote() const;
    Action Editing(int line, int count);
    void EditSale(const Rules::SaleLine& line, int count);
    // Runs `next` unless the rules refuse the sale as it then stands.
    Action Checked(Action next);

    void SaleList();
    void DrawLine(int index, float y);
    void SaleReview();
    void DrawReviewLine(const Rules::SaleLine& line, float y);

    Market& market;
    int saleArg = 0;  // one decimal digit for each line
};

}  // namespace jichuan
