#pragma once

namespace Brannok {

// A content float as the shortest decimal that reads back to it (1.8f gives 1.8, not 1.7999999523), so a
// formula over the designer's numbers gives what the designer wrote: 1.8 x 1.8 x 200 is 648, where float
// arithmetic gives 647.99994 and a truncated price of 647.
double DesignerDecimal(float value);

} // namespace Brannok
