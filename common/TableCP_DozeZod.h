// The table of the accounts of the DozeZod online account service, common to the product's bases:
// the users base's users and groups and the school base's people may be linked to an account.
// TXiDozeZod_Base holds the index; TXiDozeZod the defaults and the lookups. The merge of one
// users base into another treats it as its own tables (users/OutilsTablesUTI.h).
#pragma once

#include "core/base/Types.h"
#include "tables/Xi.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "core/systeme/Type_MotDePasseCrypte.h"

namespace qv {

// The state of a DozeZod account at the service.
QV_ENUMERATION(TypeEtatDozeZod, ELE_DemandeCreation, ELE_EchecCreation, ELE_Normal, ELE_DemandeModification,
               ELE_EchecModification, ELE_Fantome, ELE_DemandeSuppression)

// The display text of each state (empty for the four last ones).
String LibelleEtatDozeZod(TypeEtatDozeZod AEtat);

// One account of the DozeZod service.
#define QV_CHAMPS_TypeDozeZod(C)       \
  C(Cardinal, Ident)                   \
  C(String, Email)                     \
  C(TypeMotDePasseCrypte, MotDePasse)  \
  C(String, Guid)                      \
  C(TypeEtatDozeZod, Etat)             \
  C(String, Details)                   \
  C(Boolean, Synchronise)
QV_ENREGISTREMENT(TypeDozeZod)


class TXiDozeZod_Base : public TXiClientServeur<TypeDozeZod> {
  QV_CLASSE(TXiDozeZod_Base)
 public:
  TXiDozeZod_Base();

  // Non-unique (Etat).
  TIndexComparaison<TypeDozeZod>* FIndexEtat;
};

class TXiDozeZod : public TXiDozeZod_Base {
  QV_CLASSE(TXiDozeZod)
 public:
  TXiDozeZod() = default;

  // Zeroed, Synchronise true.
  void InitialiserContenu(TypeDozeZod& AEnregistrement) override;

  // The account's Email, Guid (empty when the article does not exist) and Etat
  // (ELE_DemandeCreation when it does not exist).
  String EmailDe(Cardinal ANumero) const;
  String GuidDe(Cardinal ANumero) const;
  TypeEtatDozeZod EtatDe(Cardinal ANumero) const;

 private:
  // The article's record; none when it does not exist.
  const TypeDozeZod* Contenu(Cardinal ANumero) const;
};

}  // namespace qv
