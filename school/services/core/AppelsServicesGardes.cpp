#include "school/services/core/AppelsServicesGardes.h"

#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "tables/I_TransactionBase.h"

#include <utility>

namespace qv {

TBaseXiDor* BaseXiDorAppelsGardes() { return GetBaseXiDor(GetNumeroBaseCourante()); }

bool AppelGardeDansNiveau(const std::function<bool(TBaseXiDor&)>& AAppel, bool AAnnulerSiFaux) {
  TRef<ITransactionBase> Niveau;
  try {
    TBaseXiDor* Base = BaseXiDorAppelsGardes();
    if (!Base || !Base->Services()) return false;
    Niveau = Base->DebuterTransaction(cModeTransactionNormal);
    const bool Reponse = AAppel(*Base);
    if (const TRef<ITransactionBase> Fait = std::exchange(Niveau, {})) {
      if (Reponse || !AAnnulerSiFaux)
        Fait->Valider();
      else
        Fait->Annuler();
    }
    return Reponse;
  } catch (...) {
    // Whatever the operation raised stays here: its changes go with the level.
    if (Niveau) {
      try {
        Niveau->Annuler();
      } catch (...) {
      }
    }
    return false;
  }
}

}  // namespace qv
