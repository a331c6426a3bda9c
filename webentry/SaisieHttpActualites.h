// The web entry of a news item read, or its question answered (kind Actualites).
//
//   Actualite     N the news item, required; under it, for a question, ValeurReponse: a text
//                 (free answer) or a set of up to 52 choices (yes/no, a list)
//
// In the parents' space the item's question is answered for the request's member pupil: the
// answer row made, or changed, dated today within the school year; a set without choice records
// nothing; an item without question records, once, an empty answer and the reading. Elsewhere
// only the user's reading is recorded, under the space's public. A change a service refuses is
// skipped; nothing is answered.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpActualites : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
