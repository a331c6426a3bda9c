// The web entry of a pupil's orientation wishes (kind Orientations).
//
//   Eleve            N the pupil, required
//   OrientationEleve each: G the kind of wish (0 when missing or unknown), Orientation,
//                    Specialite, Option (N each, 0 when absent), the string Commentaire and the
//                    cardinal Ordre (its rank, 0 when absent)
//
// A wish with an orientation or a comment is made (entered on the web) or changed, the council's
// opinion reset and its other fields kept; one with neither deletes the wish of that kind and
// rank. Only the request's member pupil's wishes are written (the guardian's child, the pupil
// himself); anyone else is refused with "Droits insuffisants", nothing written. A change the
// service refuses is skipped.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpOrientations : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
