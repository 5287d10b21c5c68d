#include "core/views.h"

void ClearHeader(Views& views) {
  views.SetFieldText(Views::Field::kGame, "");
  views.SetFieldText(Views::Field::kRaces, "");
  views.SetFieldText(Views::Field::kPlanets, "");
  views.SetFieldText(Views::Field::kSize, "");
  views.SetTurn(-1);
}
