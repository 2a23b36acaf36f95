#pragma once
// A record of three texts and seven short spare fields, and the ten criteria of a search window
// over it, for the search windows that the widget tests make.
#include "common/Record.h"
#include "common/ui/SearchWindow.h"

#include <array>

inline const RecordLayout &TenFieldLayout()
{
    static const RecordLayout layout{{"Nome", 30}, {"Citta", 30}, {"Nota", 40}, {"F4", 4}, {"F5", 4},
                                     {"F6", 4},    {"F7", 4},     {"F8", 4},    {"F9", 4}, {"F10", 4}};
    return layout;
}

inline std::array<CriterionSetup, 10> TenFieldCriteria()
{
    return {{{"txtNome", "Nome:", "Nome", "effNome"},
             {"txtCitta", "Citta:", "Citta", "effCitta"},
             {"txtNota", "Nota:", "Nota", "effNota"},
             {"txtF4", "F4:", "F4", "effF4"},
             {"txtF5", "F5:", "F5", "effF5"},
             {"txtF6", "F6:", "F6", "effF6"},
             {"txtF7", "F7:", "F7", "effF7"},
             {"txtF8", "F8:", "F8", "effF8"},
             {"txtF9", "F9:", "F9", "effF9", true},
             {"txtF10", "F10:", "F10", "effF10", true}}};
}
