/*
 * Sets up the table of imported students: its indexes, its references to other tables, its lookups
 * and the defaults of a new article. The constructor keeps the linked tables and creates the
 * indexes; the reference declarations, lookups and defaults then work from those same pointers. A
 * lookup fills the indexed fields of a key record and lets the index find the matches. Fields are
 * named as text for indexes and references but as members in the lookups, so renaming one means
 * changing both.
 */
#include "school/tables/core/TableDor_EleveGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_CoordonneesMemoire.h"
#include "school/tables/core/TableDor_DivisionGEP.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_EtablissementBase.h"
#include "school/tables/core/TableDor_MEFGEP.h"
#include "school/tables/core/TableDor_MotifDeSortie.h"
#include "school/tables/core/TableDor_Pays.h"
#include "school/tables/core/TableDor_Provenance.h"
#include "school/tables/core/TableDor_RegimeEleve.h"
#include "school/tables/core/TableDor_RegimeSortie.h"
#include "school/tables/core/TableDor_StatutEleve.h"
#include "school/tables/core/TableDor_Ville.h"

#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/core/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiEleveGEP_Base, TXiClientServeur<TypeEleveGEP>)
QV_DEFINIR_CLASSE(TXiEleveGEP, TXiEleveGEP_Base)

TXiEleveGEP_Base::TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisionsGEP,
                                   TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                                   TXiMEFGEP* AMEFGEP, TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays,
                                   TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve,
                                   TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve, TXiVille* AVilles)
    : FCoordonneesMemoire(ACoordonneesMemoire),
      FDivisionsGEP(ADivisionsGEP),
      FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FMEFGEP(AMEFGEP),
      FMotifsDeSortie(AMotifsDeSortie),
      FPays(APays),
      FProvenances(AProvenances),
      FRegimesEleve(ARegimesEleve),
      FRegimesSortie(ARegimesSortie),
      FStatutsEleve(AStatutsEleve),
      FVilles(AVilles) {
  // The only unique index: two imported students may share surname and first name if their birth
  // dates differ, but not all three.
  FIndexNomPrenomNaissance = CreerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  FIndexNumeroDansEtablissement = CreerIndex(false, {u"NumeroDansEtablissement"});
  // Not unique, so two imported students may carry the same national identifier; the school's own
  // students, by contrast, may not share a non-empty one.
  FIndexNumeroNational = CreerIndex(false, {u"NumeroNational"});
  FIndexEtablissementBase = CreerIndex(false, {u"NumeroEtablissementBase"});
  FIndexIdentSconet = CreerIndex(false, {u"IdentSconet"});
  FIndexCoordonneesMemoire = CreerIndex(false, {u"NumeroCoordonneesMemoire"});
  FIndexDivision = CreerIndex(false, {u"NumeroDivision"});
  // A dotted path reaches into a nested record. Previous and current schooling have separate
  // fields, hence separate indexes, even where both point to the same table, as with NumeroMEFGEP.
  FIndexEtablissementPrecedent = CreerIndex(false, {u"InfoAnneePrecedente.NumeroEtablissement"});
  FIndexMEFGEP = CreerIndex(false, {u"InfoAnneeEnCours.NumeroMEFGEP"});
  FIndexMEFGEPPrecedent = CreerIndex(false, {u"InfoAnneePrecedente.NumeroMEFGEP"});
  FIndexMotifDeSortie = CreerIndex(false, {u"NumeroMotifDeSortie"});
  FIndexPaysNaissance = CreerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"});
  FIndexPaysNationalite = CreerIndex(false, {u"InfoNaissance.NumeroPaysNat"});
  FIndexProvenance = CreerIndex(false, {u"NumeroProvenance"});
  FIndexRegimeEleve = CreerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeEleve"});
  FIndexRegimeSortie = CreerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeSortie"});
  FIndexStatutEleve = CreerIndex(false, {u"InfoAnneeEnCours.NumeroStatutEleve"});
  FIndexVilleNaissance = CreerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"});
}

// The last argument tells whether the field may stay 0. Only the base establishment and the
// current exit regime must be filled, and InitialiserContenu supplies a default for both.
void TXiEleveGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeEleveGEP>::DeclarerReferences();
  DeclarerReferencement(u"NumeroCoordonneesMemoire", FCoordonneesMemoire, true);
  DeclarerReferencement(u"NumeroDivision", FDivisionsGEP, true);
  DeclarerReferencement(u"InfoAnneePrecedente.NumeroEtablissement", FEtablissements, true);
  DeclarerReferencement(u"NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReferencement(u"InfoAnneeEnCours.NumeroMEFGEP", FMEFGEP, true);
  // Second reference to the same table: one student can point to two curricula, this year's and
  // last year's, and each field needs its own declaration.
  DeclarerReferencement(u"InfoAnneePrecedente.NumeroMEFGEP", FMEFGEP, true);
  DeclarerReferencement(u"NumeroMotifDeSortie", FMotifsDeSortie, true);
  DeclarerReferencement(u"InfoNaissance.NumeroPaysNaissance", FPays, true);
  DeclarerReferencement(u"InfoNaissance.NumeroPaysNat", FPays, true);
  DeclarerReferencement(u"NumeroProvenance", FProvenances, true);
  DeclarerReferencement(u"InfoAnneeEnCours.NumeroRegimeEleve", FRegimesEleve, true);
  DeclarerReferencement(u"InfoAnneeEnCours.NumeroRegimeSortie", FRegimesSortie, false);
  DeclarerReferencement(u"InfoAnneeEnCours.NumeroStatutEleve", FStatutsEleve, true);
  DeclarerReferencement(u"InfoNaissance.NumeroVilleNaissance", FVilles, true);
}

// The key fills exactly the three fields of the unique index, so at most one student can match. A
// field added to that index must be filled here too, or the search would compare it with the key's
// initial value.
Cardinal TXiEleveGEP_Base::ChercherParNomPrenomNaissance(const String& ANom, const String& APrenom,
                                                         TDateTime ADateNaissance) const {
  return ChercherParCle(*this, FIndexNomPrenomNaissance, [&](TypeEleveGEP& L) {
    L.Nom = ANom;
    L.Prenom = APrenom;
    L.InfoNaissance.Date = ADateNaissance;
  });
}

// One list per indexed reference: the index and the field that the key fills.
#define QV_NUMEROS_ELEVES_GEP_DE_(Nom, Index, Champ)                                          \
  TCardinalDynArray TXiEleveGEP_Base::Nom(Cardinal ANumero) const {                           \
    return NumerosParCle(*this, Index, [&](TypeEleveGEP& L) { L.Champ = ANumero; });          \
  }
// Each line generates one list method. The index and the field must go together:
// NumerosElevesGEPDeDivision(12) puts 12 in the key's NumeroDivision and searches FIndexDivision;
// paired with another index, the 12 would sit in a field that index does not compare. The field
// may be a dotted path, since it is pasted after the key record. 0 gets no special treatment here
// and is searched like any other number.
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
  // The base goes first because it prepares the whole record; run last, it could overwrite the two
  // defaults set below.
  TXiEleveGEP_Base::InitialiserContenu(AEnregistrement);
  // Without an exit regimes table the field keeps the value the base gave it.
  if (FRegimesSortie) AEnregistrement.InfoAnneeEnCours.NumeroRegimeSortie = FRegimesSortie->NumeroRegimeSortieParDefaut();
  // Fills the other reference that may not be 0, so a new imported student starts in the main
  // establishment of the base.
  AEnregistrement.NumeroEtablissementBase = NumeroEtablissementPrincipal(FEtablissementsBase);
}

QV_FABRIQUE_TABLE_VLT(TXiEleveGEP)

}  // namespace qv
