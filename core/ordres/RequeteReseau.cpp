/*
 * Picks the behaviour a request runs under, then hands over to the inherited execution.
 */
#include "core/ordres/RequeteReseau.h"

#include "core/ordres/ComportementLocal.h"

namespace qv {

QV_DEFINIR_CLASSE(TRequeteReseau, TOrdreReseau)

void TRequeteReseau::Executer(const TComportementCS* AComportement, Integer AAutorisationsSpeciales,
                              TRef<IResultat>& AResultat) {
  const TComportementCS* Comportement = AComportement;
  // A behaviour given by the caller is kept; without one, a missing or non-local base leaves it
  // null.
  if (!Comportement)
    if (const TRef<IBaseDeDonnees> Base = GetBaseDeDonnees(); Base && Base->EstBaseLocale())
      Comportement = &TComportementLocal::Instance();
  TOrdreReseau::Executer(Comportement, AAutorisationsSpeciales, AResultat);
}

}  // namespace qv
