/*
 * Answers questions about students: who matches an identity, who refers to a given record, who has
 * left, who can be told apart by name. Exact searches fill a key and use one index; searches
 * ignoring case and accents start from reduced names in the names' index and compare the real
 * names from there. Criteria without an index go through a walk of the whole table. The address,
 * exit regime and division tables are optional, and the methods using them fall back to a default,
 * 0 or an empty list.
 */
#include "school/tables/people/TableDor_Eleve.h"

#include "common/TableCP_DozeZod.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"

#include "core/base/DateHeure.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"

namespace qv {

Cardinal TXiEleve::ChercherParNomPrenomNaissance(const String& ANom, const String& APrenom,
                                                      TDateTime ADateNaissance) const {
  return ChercherParCle(*this, FIndexNomPrenomNaissance, [&](TypeEleve& L) {
    L.Nom = ANom;
    L.Prenom = APrenom;
    L.InfoNaissance.Date = ADateNaissance;
  });
}

// An empty number finds nothing, since FiltreIndex1 keeps students without one out of this index.
Cardinal TXiEleve::ChercherParNumeroNational(const String& ANumeroNational) const {
  TypeEleve LCle{};
  LCle.NumeroNational = ANumeroNational;
  return NumeroDeCleFiltree(FIndexNumeroNational, LCle);
}

// One list per indexed reference: the index and the field that the key fills.
#define QV_NUMEROS_ELEVES_DE_(Nom, Index, Champ)                                    \
  TCardinalDynArray TXiEleve::Nom(Cardinal ANumero) const {                    \
    return NumerosParCle(*this, Index, [&](TypeEleve& L) { L.Champ = ANumero; });   \
  }
// Each line defines one method, and its index must be the one built on the field named beside it.
// For example NumerosElevesDeMEF(12) puts 12 in ScolariteActive.NumeroMEF and reads FIndexMEF,
// while NumerosElevesDeMEFPrecedent(12) fills the field of the same name in ScolaritePrecedente
// and reads FIndexMEFPrecedent.
QV_NUMEROS_ELEVES_DE_(NumerosElevesDAuthentifiant, FIndexAuthentifiant, NumeroAuthentifiant)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDAuthentifiantCAS, FIndexAuthentifiantCAS, NumeroAuthentifiantCAS)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDAuthentifiantENT, FIndexAuthentifiantENT, NumeroAuthentifiantENT)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeCompagnieAssurance, FIndexCompagnieAssurance, NumeroCompagnieAssurance)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeCoordonnees, FIndexCoordonnees, NumeroCoordonnees)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeDossierMedical, FIndexDossierMedical, NumeroDossierMedical)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDEleveGEP, FIndexEleveGEP, NumeroEleveGEP)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeDernierEtablissement, FIndexDernierEtablissement, NumeroDernierEtablissement)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDEtablissementPrecedent, FIndexEtablissementPrecedent, ScolaritePrecedente.NumeroEtablissement)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDExamenScolaire, FIndexExamenScolaire, NumeroExamenScolaire)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeMEF, FIndexMEF, ScolariteActive.NumeroMEF)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeMEFPrecedent, FIndexMEFPrecedent, ScolaritePrecedente.NumeroMEF)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeMotifDeSortie, FIndexMotifDeSortie, NumeroMotifDeSortie)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDePaysNaissance, FIndexPaysNaissance, InfoNaissance.NumeroPaysNaissance)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDePaysNationalite, FIndexPaysNationalite, InfoNaissance.NumeroPaysNat)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeProvenance, FIndexProvenance, NumeroProvenance)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeRegimeEleve, FIndexRegimeEleve, ScolariteActive.NumeroRegimeEleve)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeRegimeSortie, FIndexRegimeSortie, ScolariteActive.NumeroRegimeSortie)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeStatutEleve, FIndexStatutEleve, ScolariteActive.NumeroStatutEleve)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeStatutElevePrecedent, FIndexStatutElevePrecedent, ScolaritePrecedente.NumeroStatutEleve)
QV_NUMEROS_ELEVES_DE_(NumerosElevesDeVilleNaissance, FIndexVilleNaissance, InfoNaissance.NumeroVilleNaissance)
#undef QV_NUMEROS_ELEVES_DE_

TypeModeIndexation TXiEleve::FiltreIndex1(const TypeEleve& AEnregistrement) const {
  // Students without a national number are left unindexed; under modeUnique the second empty
  // number would clash with the first.
  return AEnregistrement.NumeroNational.empty() ? modeNonIndexe : modeUnique;
}

TypeModeIndexation TXiEleve::FiltreIndex2(const TypeEleve& AEnregistrement) const {
  return AEnregistrement.NumeroAuthentifiantCAS == 0 ? modeNonIndexe : modeUnique;
}

void TXiEleve::InitialiserContenu(TypeEleve& AEnregistrement) {
  TXiEleve_Base::InitialiserContenu(AEnregistrement);
  // Without an exit regimes table the field keeps what the inherited initialisation gave it.
  if (FRegimesSortie) AEnregistrement.ScolariteActive.NumeroRegimeSortie = FRegimesSortie->NumeroRegimeSortieParDefaut();
  AEnregistrement.NumeroDefautEtablissementBase = NumeroEtablissementPrincipal(FEtablissementsBase);
  // The mark for "none reserved" is 0xFFFFFFFF, not 0, so a zeroed record is not enough and the
  // field has to be set here.
  AEnregistrement.IdPrv = cIdPrvNonAttribue;
}

void TXiEleve::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const {
  TypeEleve LEleve;
  // Each read depends on the one before it, so a missing table, student or address record all fall
  // through to the defaults below. ACoordonnees is therefore filled on every path, with a blank
  // record as the last resort when there is no address table to supply its own.
  if (FCoordonnees && LireArticle(ANumero, LEleve) && FCoordonnees->LireArticle(LEleve.NumeroCoordonnees, ACoordonnees))
    return;
  if (FCoordonnees)
    FCoordonnees->InitialiserContenu(ACoordonnees);
  else
    ACoordonnees = TypeCoordonnees{};
}

bool TXiEleve::EstAvecRencontresSeparees(Cardinal ANumero) const {
  TypeEleve LEleve;
  return LireArticle(ANumero, LEleve) && LEleve.RencontresSepareesDesResponsables;
}

// An exit date of 0 means the student has not left, and the comparison is strict: with an exit
// date of 45000, ADate 45000 gives false and 45001 gives true, so the day of leaving still counts
// as present. ADateSortie is cleared first, so it holds a date only when the result is true.
bool TXiEleve::EstSorti(Cardinal ANumero, TDateTime ADate, TDateTime& ADateSortie) const {
  ADateSortie = 0;
  if (ADate == 0) ADate = Date();
  const TArticle<TypeEleve>* LArticle;
  if (!ChercherArticle(ANumero, LArticle)) return false;
  const TDateTime LSortie = LArticle->FContenu.DateSortieEtablissement;
  if (!(LSortie > 0 && LSortie < ADate)) return false;
  ADateSortie = LSortie;
  return true;
}

bool TXiEleve::EstPresent(Cardinal ANumero, TDateTime ADate) const {
  TDateTime LSortie;
  return !EstSorti(ANumero, ADate, LSortie);
}

Cardinal TXiEleve::ChercherParIdentite(const String& ANom, const String& APrenom, bool ASansCasseNiAccents,
                                       TDateTime ADateNaissance) const {
  if (!ASansCasseNiAccents) return ChercherParNomPrenomNaissance(ANom, APrenom, ADateNaissance);
  // The reduced names only choose where the index search begins. The test below decides the match,
  // comparing the stored names with the names as given, and the birth date must be equal too.
  TypeEleve LCle{};
  LCle.Nom = NomReduit(ANom);
  LCle.Prenom = NomReduit(APrenom);
  LCle.InfoNaissance.Date = ADateNaissance;
  return ChercherSansCasseNiAccents(FIndexNomPrenomNaissance, LCle, 3, [&](const TypeEleve& E) {
    return !ChainesDifferentesSansCasseNiAccents(E.Nom, ANom) && !ChainesDifferentesSansCasseNiAccents(E.Prenom, APrenom) &&
           E.InfoNaissance.Date == ADateNaissance;
  });
}

namespace {

// The walk of the names' index from the reduced surname and first name (birth date 0): the
// students reached as long as ATant accepts them; those AGarder accepts are kept.
template <class TTant, class TGarder>
TCardinalDynArray ParcourirNoms(const TXiEleve& ATable, TIndexComparaison_* AIndex, const String& ANom,
                                const String& APrenom, TTant&& ATant, TGarder&& AGarder) {
  TCardinalDynArray R;
  TypeEleve LCle{};
  LCle.Nom = NomReduit(ANom);
  LCle.Prenom = NomReduit(APrenom);
  TypeParcoursXi LParcours;
  ATable.InitialiserParcoursSurCle(AIndex, LCle, 3, LParcours);
  while (ATable.Suivant(LParcours)) {
    const TypeEleve& E = TXiEleve::ArticleParcours(LParcours)->FContenu;
    // The first refusal ends the walk instead of skipping one student. ATant must therefore be a
    // condition that holds over an unbroken run of the index, such as the same surname; a
    // condition met here and there belongs in AGarder.
    if (!ATant(E)) break;
    if (AGarder(E)) R.push_back(LParcours.FNumero);
  }
  return R;
}

}  // namespace

// Birth dates are not compared, so several students can come back, and a student looked up by his
// own names is part of the result.
TCardinalDynArray TXiEleve::NumerosHomonymes(const String& ANom, const String& APrenom) const {
  return ParcourirNoms(
      *this, FIndexNomPrenomNaissance, ANom, APrenom,
      [&](const TypeEleve& E) {
        return !ChainesDifferentesSansCasseNiAccents(E.Nom, ANom) && !ChainesDifferentesSansCasseNiAccents(E.Prenom, APrenom);
      },
      [](const TypeEleve&) { return true; });
}

TCardinalDynArray TXiEleve::NumerosElevesDeNomEtNaissance(const String& ANom, TDateTime ADateNaissance) const {
  // The empty first name starts the walk at the beginning of the surname. The birth date is tested
  // by the second function because the index sorts by first name before date: with Anne born in
  // 2010 and Luc in 2011, a search for Luc's date must pass over Anne, not stop at her.
  return ParcourirNoms(
      *this, FIndexNomPrenomNaissance, ANom, String(),
      [&](const TypeEleve& E) { return !ChainesDifferentesSansCasseNiAccents(E.Nom, ANom); },
      [&](const TypeEleve& E) { return E.InfoNaissance.Date == ADateNaissance; });
}

namespace {

// Every student, in number order, that ATest accepts.
template <class TTest>
TCardinalDynArray NumerosElevesTels(const TXiEleve& ATable, TTest&& ATest) {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  ATable.InitialiserParcours(LParcours);
  while (ATable.Suivant(LParcours))
    if (ATest(LParcours.FNumero, TXiEleve::ArticleParcours(LParcours)->FContenu)) R.push_back(LParcours.FNumero);
  return R;
}

}  // namespace

TCardinalDynArray TXiEleve::NumerosElevesDeDivisionGEP(Cardinal ANumeroDivisionGEP) const {
  TypeDivisionGEP LDivision;
  if (!FDivisionsGEP || !FDivisionsGEP->LireArticle(ANumeroDivisionGEP, LDivision)) return {};
  // Students are linked to the division by its name alone, so those of another establishment's
  // division of the same name are included. No index serves this field here, hence the full walk.
  return NumerosElevesTels(*this, [&](Cardinal, const TypeEleve& E) { return E.NomDivisionGEP == LDivision.Nom; });
}

TCardinalDynArray TXiEleve::NumerosElevesDelegues() const {
  return NumerosElevesTels(*this, [](Cardinal, const TypeEleve& E) { return static_cast<bool>(E.EstDelegue); });
}

// Builds the whole list to count it, so each call costs a walk of the table.
Integer TXiEleve::NombreElevesDelegues() const { return static_cast<Integer>(NumerosElevesDelegues().size()); }

Cardinal TXiEleve::NumeroVilleDEleve(Cardinal ANumero) const {
  TypeEleve LEleve;
  if (!LireArticle(ANumero, LEleve)) return 0;
  return FCoordonnees ? FCoordonnees->VilleDeCoordonnees(LEleve.NumeroCoordonnees) : 0;
}

TCardinalDynArray TXiEleve::NumerosElevesDeVille(Cardinal ANumeroVille) const {
  // Reads the student again and then his address for each student walked. With ANumeroVille 0 the
  // result is the students whose town comes out as 0, which is all of them when no address table
  // is attached.
  return NumerosElevesTels(*this, [&](Cardinal N, const TypeEleve&) { return NumeroVilleDEleve(N) == ANumeroVille; });
}

// A regime number of 0 stands for no regime, so this relies on the regime index holding the
// students whose field is 0.
bool TXiEleve::ExisteEleveSansRegime() const { return !NumerosElevesDeRegimeEleve(0).empty(); }

TCardinalDynArray TXiEleve::NumerosElevesIdentifiablesParNomPrenom(Byte AMode, bool AExtraitsSeulement) const {
  if (AMode != 2) return {};
  TCardinalDynArray R;
  for (Cardinal N : NumerosDansOrdreIndex(*this, FIndexNomPrenomNaissance)) {
    TypeEleve E;
    // Presence is judged on today's date, which EstSorti substitutes for 0. EstPresent also
    // accepts a number that is no student, so the read must succeed as well before E is used.
    if (!EstPresent(N, 0) || !LireArticle(N, E)) continue;
    if (AExtraitsSeulement && !E.EstExtrait) continue;
    const TCardinalDynArray LHomonymes = NumerosHomonymes(E.Nom, E.Prenom);
    // NumerosHomonymes ignores presence and extraction, so a student who has left still makes a
    // name ambiguous: if two students share both names and one has gone, the list has size 2 and
    // neither is kept. A name that is unique gives a list holding N alone.
    if (LHomonymes.size() == 1 && LHomonymes[0] == N) R.push_back(N);
  }
  return R;
}

}  // namespace qv
