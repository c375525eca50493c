#pragma once

namespace brisfolk {

class BottomBar;

/// Where the bar stands when it is shown.
double bottomBarRestY();

/// Each starts from where the bar stands. Without force, a bar that is sliding in is not turned back.
void slideIn(BottomBar& bar, bool force);
void slideOut(BottomBar& bar, bool force);

} // namespace brisfolk
