// The teachers' functions (teaching, management, supervision...): a unique label; the built-in
// ones are kept in a set of article numbers that follows the table's transactions.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationFonctionProf, OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction,
               OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

#define QV_CHAMPS_TypeFonctionProf(C)                   \
  C(Cardinal, Ident)                                    \
  C(TypeOrigineCreationFonctionProf, OrigineCreation)   \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeFonctionProf)

class TXiFonctionProf : public TXiClientServeur<TypeFonctionProf> {
  QV_CLASSE(TXiFonctionProf)
 public:
  TXiFonctionProf();

  // False for the built-in numbers.
  bool EstModifiable(Cardinal ANumero) override { return !NumerosFonctionsPredefinies->Contains(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

  // Filled by the built-in-articles manager; a rollback takes the addition back.
  void AjouterFonctionPredefinie(Cardinal ANumero) { NumerosFonctionsPredefinies->Add(ANumero); }

  // Owned by the table (freed with it); emptied with it, a deleted article's number leaves it.
  TEnsembleNumerosArticles* NumerosFonctionsPredefinies;

  // Unique (Libelle); OrigineCreation unique among the built-in functions, the others left out.
  TIndexComparaison<TypeFonctionProf>* FIndexLibelle;
  TIndexComparaison<TypeFonctionProf>* FIndexOrigine;
};

}  // namespace qv
