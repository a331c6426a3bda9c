// The students read by the national student export, before their transfer into the school base
// (surname, first name and birth date unique). A staging student needs a base establishment and
// an exit regime; a new one takes the main establishment and the default exit regime.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
// TypeInfoNaissance, the birth record the students hold too.
#include "school/tables/core/TableDor_Eleve.schema.h"
#include "tables/Xi.h"

namespace qv {

// Forward declarations are enough for these tables, since the header handles them only through
// pointers; code that calls into one of them needs that table's own header.
class TXiCoordonneesMemoire;
class TXiDivisionGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiMEFGEP;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;

// NumeroRegimeSortie is the one reference of this record that may not be 0; the MEFGEP, the
// student regime and the student status may stay at 0 when the export gives none.
#define QV_CHAMPS_TypeInfoAnneeEnCoursGEP(C) \
  C(Cardinal, NumeroMEFGEP)                  \
  C(Boolean, Redoublant)                     \
  C(Cardinal, NumeroRegimeEleve)             \
  C(Cardinal, NumeroRegimeSortie)            \
  C(Cardinal, NumeroStatutEleve)             \
  C(TDateTime, DateDebutScolarite)           \
  C(TDateTime, DateFinScolarite)
QV_ENREGISTREMENT(TypeInfoAnneeEnCoursGEP)

#define QV_CHAMPS_TypeInfoAnneePrecedenteGEP(C) \
  C(Cardinal, NumeroMEFGEP)                     \
  C(String, NomClasse)                          \
  C(Cardinal, NumeroEtablissement)
QV_ENREGISTREMENT(TypeInfoAnneePrecedenteGEP)

#define QV_CHAMPS_TypeEleveGEP(C)                           \
  C(Cardinal, Ident)                                        \
  C(String, Nom)                                            \
  C(String, Prenom)                                         \
  C(String, Prenom2)                                        \
  C(String, Prenom3)                                        \
  C(String, NumeroDansEtablissement)                        \
  C(String, NumeroNational)                                 \
  C(TypeInfoNaissance, InfoNaissance)                       \
  C(TypeInfoAnneeEnCoursGEP, InfoAnneeEnCours)              \
  C(TypeInfoAnneePrecedenteGEP, InfoAnneePrecedente)        \
  C(Cardinal, NumeroDivision)                               \
  C(Cardinal, NumeroCoordonneesMemoire)                     \
  C(Cardinal, NumeroProvenance)                             \
  C(Cardinal, NumeroMotifDeSortie)                          \
  C(TDateTime, DateSortieEtablissement)                     \
  C(Boolean, ATraiter)                                      \
  C(Boolean, AdhesionTransport)                             \
  C(Cardinal, IdPrv)                                        \
  C(Cardinal, IdentSconet)                                  \
  C(Cardinal, NumeroEtablissementBase)                      \
  C(TDateTime, DateModifSconet)
QV_ENREGISTREMENT(TypeEleveGEP)

class TXiEleveGEP_Base : public TXiClientServeur<TypeEleveGEP> {
  QV_CLASSE(TXiEleveGEP_Base)
 public:
  // The twelve tables come in the same order as the protected fields that hold them. Two of them
  // serve two fields each: APays covers the country of birth and the nationality, AMEFGEP the
  // current and the previous year.
  TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisionsGEP,
                   TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase, TXiMEFGEP* AMEFGEP,
                   TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays, TXiProvenance* AProvenances,
                   TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve,
                   TXiVille* AVilles);

  // Every reference may be 0 but the base establishment and the current exit regime.
  void DeclarerReferences() override;

  // The staging student of that surname, first name and birth date; 0 when none.
  Cardinal ChercherParNomPrenomNaissance(const String& ANom, const String& APrenom, TDateTime ADateNaissance) const;
  // The staging students whose field holds that number, in index order.
  TCardinalDynArray NumerosElevesGEPDeCoordonneesMemoire(Cardinal ANumero) const;
  // This finder and those below return a new list by value, whereas the TXiEtablissement ones fill
  // a list passed by the caller.
  TCardinalDynArray NumerosElevesGEPDeDivision(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeMEFGEP(Cardinal ANumero) const;
  // Looks at InfoAnneePrecedente, not at InfoAnneeEnCours. A student who moved from MEFGEP 3 to
  // MEFGEP 5 is listed here for 3 and by NumerosElevesGEPDeMEFGEP for 5, so finding every use of
  // one number takes both calls.
  TCardinalDynArray NumerosElevesGEPDeMEFGEPPrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeMotifDeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDePaysNaissance(Cardinal ANumero) const;
  // Separate from the country of birth: a student born in country 1 with the nationality of
  // country 2 appears here only for 2.
  TCardinalDynArray NumerosElevesGEPDePaysNationalite(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeProvenance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeRegimeEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeRegimeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeStatutEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeVilleNaissance(Cardinal ANumero) const;

  // The key takes Nom and Prenom from the record itself and the birth date from the nested
  // InfoNaissance. Prenom2 and Prenom3 play no part, so two students who differ only by their
  // second first name collide.
  TIndexComparaison<TypeEleveGEP>* FIndexNomPrenomNaissance;  // unique
  TIndexComparaison<TypeEleveGEP>* FIndexNumeroDansEtablissement;
  TIndexComparaison<TypeEleveGEP>* FIndexNumeroNational;
  // Indexes the number of an establishment held by the base, not a number of the general
  // establishments table, which FIndexEtablissementPrecedent covers.
  TIndexComparaison<TypeEleveGEP>* FIndexEtablissementBase;
  TIndexComparaison<TypeEleveGEP>* FIndexIdentSconet;
  TIndexComparaison<TypeEleveGEP>* FIndexCoordonneesMemoire;
  TIndexComparaison<TypeEleveGEP>* FIndexDivision;
  // Follows NumeroEtablissement in InfoAnneePrecedente, the school attended the year before.
  TIndexComparaison<TypeEleveGEP>* FIndexEtablissementPrecedent;
  TIndexComparaison<TypeEleveGEP>* FIndexMEFGEP;
  TIndexComparaison<TypeEleveGEP>* FIndexMEFGEPPrecedent;
  TIndexComparaison<TypeEleveGEP>* FIndexMotifDeSortie;
  TIndexComparaison<TypeEleveGEP>* FIndexPaysNaissance;
  TIndexComparaison<TypeEleveGEP>* FIndexPaysNationalite;
  TIndexComparaison<TypeEleveGEP>* FIndexProvenance;
  TIndexComparaison<TypeEleveGEP>* FIndexRegimeEleve;
  TIndexComparaison<TypeEleveGEP>* FIndexRegimeSortie;
  TIndexComparaison<TypeEleveGEP>* FIndexStatutEleve;
  TIndexComparaison<TypeEleveGEP>* FIndexVilleNaissance;

 protected:
  TXiCoordonneesMemoire* FCoordonneesMemoire;
  TXiDivisionGEP* FDivisionsGEP;
  // Gives the previous year's school, which may be any establishment known and not just one held
  // by the base.
  TXiEtablissement* FEtablissements;
  // NumeroEtablissementBase is a number of this table. The same number in FEtablissements names an
  // unrelated record, so the two must not be swapped.
  TXiEtablissementBase* FEtablissementsBase;
  TXiMEFGEP* FMEFGEP;
  TXiMotifDeSortie* FMotifsDeSortie;
  TXiPays* FPays;
  TXiProvenance* FProvenances;
  TXiRegimeEleve* FRegimesEleve;
  // The current exit regime must exist here before a student can refer to it, as 0 is refused for
  // that field.
  TXiRegimeSortie* FRegimesSortie;
  TXiStatutEleve* FStatutsEleve;
  TXiVille* FVilles;
};

// Adds the starting values to the base class. The two fields it fills are the very references that
// may not be 0. TXiEtablissementBase answers 0 while it has no main establishment, so the main one
// must be there before a staging student is started, or the establishment has to be set by hand.
class TXiEleveGEP : public TXiEleveGEP_Base {
  QV_CLASSE(TXiEleveGEP)
 public:
  using TXiEleveGEP_Base::TXiEleveGEP_Base;

  // The default exit regime and the main establishment.
  void InitialiserContenu(TypeEleveGEP& AEnregistrement) override;
};

}  // namespace qv
