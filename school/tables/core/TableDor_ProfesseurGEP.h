// The teachers imported from the national exports, each in an establishment of the base, flagged
// once processed into the school's teachers: a national person number is unique within its
// establishment.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "tables/Xi.h"

namespace qv {

class TXiDisciplineGEP;
class TXiEtablissementBase;

// From the national system, or created locally.
QV_ENUMERATION(TypeRessourceProfesseur, RP_Epp, RP_Local)

#define QV_CHAMPS_TypeProfesseurGEP(C)             \
  C(Cardinal, Ident)                               \
  C(String, NumeroIndividu)                        \
  C(Cardinal, NumeroDiscipline)                    \
  C(String, Nom)                                   \
  C(String, Prenom)                                \
  C(String, Abreviation)                           \
  C(Cardinal, Sexe)                                \
  C(Boolean, Traite)                               \
  C(Cardinal, NumeroEtablissementBase)             \
  C(TypeRessourceProfesseur, TypeRessourceProf)    \
  C(String, Fonction)
QV_ENREGISTREMENT(TypeProfesseurGEP)

class TXiProfesseurGEP_Base : public TXiClientServeur<TypeProfesseurGEP> {
  QV_CLASSE(TXiProfesseurGEP_Base)
 public:
  TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplinesGEP, TXiEtablissementBase* AEtablissementsBase);

  // NumeroDiscipline towards the imported disciplines (0 allowed), NumeroEtablissementBase
  // towards the establishments of the base (0 refused).
  void DeclarerReferences() override;

  // The teacher of that national number in that establishment; 0 when none.
  Cardinal ChercherParIndividu(Cardinal AEtablissementBase, const String& ANumeroIndividu) const;

  TIndexComparaison<TypeProfesseurGEP>* FIndexEtablissementNomPrenom;  // non-unique
  TIndexComparaison<TypeProfesseurGEP>* FIndexEtablissementIndividu;   // unique
  TIndexComparaison<TypeProfesseurGEP>* FIndexDiscipline;              // non-unique

 protected:
  TXiDisciplineGEP* FDisciplinesGEP;
  TXiEtablissementBase* FEtablissementsBase;
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
  QV_CLASSE(TXiProfesseurGEP)
 public:
  using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;

  // Zeroed; in the base's main establishment, from the national system.
  void InitialiserContenu(TypeProfesseurGEP& AEnregistrement) override;
};

}  // namespace qv
