/*
 * Searches the staging students through their indexes and sets the defaults of a new one. The
 * identity search fills surname, first name and birth date together, while each list query fills a
 * single reference field and collects the numbers found under it. Initialisation draws on the exit
 * regimes and base establishments tables.
 */
#include "school/tables/people/TableDor_EleveGEP.h"

#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"

#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

// All three fields go into one key and are compared as the index compares them. There is no
// variant ignoring case and accents here, unlike TXiEleve::ChercherParIdentite.
Cardinal TXiEleveGEP::ChercherParNomPrenomNaissance(const String& ANom, const String& APrenom,
                                                         TDateTime ADateNaissance) const {
  return ChercherParCle(*this, FIndexNomPrenomNaissance, [&](TypeEleveGEP& L) {
    L.Nom = ANom;
    L.Prenom = APrenom;
    L.InfoNaissance.Date = ADateNaissance;
  });
}

// One list per indexed reference: the index and the field that the key fills.
#define QV_NUMEROS_ELEVES_GEP_DE_(Nom, Index, Champ)                                          \
  TCardinalDynArray TXiEleveGEP::Nom(Cardinal ANumero) const {                           \
    return NumerosParCle(*this, Index, [&](TypeEleveGEP& L) { L.Champ = ANumero; });          \
  }
// The index and the field on a line must belong together. For example NumerosElevesGEPDeMEFGEP(7)
// looks for 7 in InfoAnneeEnCours.NumeroMEFGEP, and NumerosElevesGEPDeMEFGEPPrecedent(7) looks for
// it in InfoAnneePrecedente, each through its own index.
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeCoordonneesMemoire, FIndexCoordonneesMemoire, NumeroCoordonneesMemoire)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeDivision, FIndexDivision, NumeroDivision)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeMEFGEP, FIndexMEFGEP, InfoAnneeEnCours.NumeroMEFGEP)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeMEFGEPPrecedent, FIndexMEFGEPPrecedent, InfoAnneePrecedente.NumeroMEFGEP)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeMotifDeSortie, FIndexMotifDeSortie, NumeroMotifDeSortie)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDePaysNaissance, FIndexPaysNaissance, InfoNaissance.NumeroPaysNaissance)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDePaysNationalite, FIndexPaysNationalite, InfoNaissance.NumeroPaysNat)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeProvenance, FIndexProvenance, NumeroProvenance)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeRegimeEleve, FIndexRegimeEleve, InfoAnneeEnCours.NumeroRegimeEleve)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeRegimeSortie, FIndexRegimeSortie, InfoAnneeEnCours.NumeroRegimeSortie)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeStatutEleve, FIndexStatutEleve, InfoAnneeEnCours.NumeroStatutEleve)
QV_NUMEROS_ELEVES_GEP_DE_(NumerosElevesGEPDeVilleNaissance, FIndexVilleNaissance, InfoNaissance.NumeroVilleNaissance)
#undef QV_NUMEROS_ELEVES_GEP_DE_

void TXiEleveGEP::InitialiserContenu(TypeEleveGEP& AEnregistrement) {
  // Must come before the two defaults, which are laid over the inherited contents.
  TXiEleveGEP_Base::InitialiserContenu(AEnregistrement);
  // The exit regimes table may be absent; the field then keeps its inherited value, and the caller
  // has to supply the regime that a staging student needs.
  if (FRegimesSortie) AEnregistrement.InfoAnneeEnCours.NumeroRegimeSortie = FRegimesSortie->NumeroRegimeSortieParDefaut();
  AEnregistrement.NumeroEtablissementBase = NumeroEtablissementPrincipal(FEtablissementsBase);
}

}  // namespace qv
