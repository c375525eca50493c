#pragma once

namespace brisfolk {

/// Turns the share of the time gone by into the share of the way covered.
using Easing = double (*)(double);

namespace Ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double cubicOut(double t);
double quartOut(double t);
double quintOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double expoIn(double t);
double expoOut(double t);
double backIn(double t);
double backOut(double t);
double bounceOut(double t);
} // namespace Ease

} // namespace brisfolk
