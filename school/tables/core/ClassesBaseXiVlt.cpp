#include "school/tables/core/ClassesBaseXiVlt.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

std::unique_ptr<TXiClientServeur_> TXiAttenteVlt::CreerTableDuMemeEnregistrement() const {
  return std::make_unique<TXiAttenteVlt>(*FClasse);
}

// The descriptor of each placeholder: its name, under the placeholder record's table class.
#define QV_TABLE_VLT(N, C, ...)                                                                         \
  const TClasse& C::Classe() {                                                                          \
    static const TClasse LClasse(#C, &TXiClientServeur<TypeIdentAttente>::Classe(), nullptr, nullptr); \
    return LClasse;                                                                                     \
  }
#define QV_TABLE_VLT_REEL(N, C, ...)
#include "school/tables/core/ListeBaseXiVlt.inc"

// The grid's parameter object is the table engine's; its slot's factory is given here.
QV_FABRIQUE_PARAMETRES_VLT(TParametresGrille)

}  // namespace qv
