// The automatic-tasks parameters of a school base, which the backups, the archives, the
// state checks, the transfers and the identifiers export read and change.
#pragma once

namespace qv {

class TBaseXi;
class TParametresTachesAuto;

// The automatic-tasks parameters of a school base (its backup and archive settings); none for
// a base without them or no base.
TParametresTachesAuto* ParametresTachesAutoDe(TBaseXi* ABaseXi);

}  // namespace qv
