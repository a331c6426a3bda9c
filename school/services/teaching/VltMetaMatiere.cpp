/*
 * Answers questions about meta-subjects by their labels, wraps the services that change them and
 * several relation tables, and supplies the works that correct these tables after a base is
 * loaded. The questions read the tables directly, while the wrappers turn a service call into a
 * bool. The relation clean-ups share one path: pick the faulty rows, have the file copied, then
 * journal and delete each row through its service. The meta-subject work restores long labels
 * first and renumbers orders second. The installer at the end ties these works to correction
 * steps, which hand them the version read and the base.
 */
#include "school/services/teaching/VltMetaMatiere.h"

#include <algorithm>
#include <limits>

#include "core/base/Chaines.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.interface.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {

// ---- TMetaMatiere

Cardinal TMetaMatiere::GetArticleNumero(Integer A_iBase, const String& ALibelle) {
  TXiMetaMatiere* Table = TableCourante<TXiMetaMatiere>(A_iBase);
  // The true asks for the loose comparison that ignores case and accents; RetablirLibellesLongs
  // passes false to get an exact match.
  return Table ? Table->ChercherParLibelle(ALibelle, true) : 0;
}

// The base number -1 selects the current base.
Cardinal TMetaMatiere::GetArticleNumero(const String& ALibelle) { return GetArticleNumero(-1, ALibelle); }

// Asks the subjects' table which of its rows name this meta-subject. The meta-subject itself is
// not read, so its existence is not checked here.
bool TMetaMatiere::EstAffecteeAAuMoinsUneMatiere(Cardinal ANumeroMetaMatiere) {
  TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  return Matieres && !Matieres->NumerosMatieresDeMetaMatiere(ANumeroMetaMatiere).empty();
}

namespace {

// The meta-subject's label; empty when it does not exist (or there is no table).
String LibelleMetaMatiere(Cardinal ANumero) {
  TXiMetaMatiere* Table = TableCourante<TXiMetaMatiere>();
  TypeMetaMatiere M;
  return Table && Table->LireArticle(ANumero, M) ? M.Libelle : String();
}

}  // namespace

bool TMetaMatiere::EstNiveauA2LangueRegionale(Cardinal ANumero) {
  // The comparison helper answers true when the texts differ, hence the negation. A missing
  // meta-subject gives an empty label, which differs from the constant, so the answer is false.
  return !ChainesDifferentesSansCasseNiAccents(Trim(LibelleMetaMatiere(ANumero)), u"NIVEAU A2 EN LANGUE REGIONALE");
}

// Unlike EstNiveauA2LangueRegionale, the label is neither trimmed nor folded: "LV1" matches, while
// "lv1" or "LV1 " does not.
bool TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(Cardinal ANumero) {
  const String Libelle = LibelleMetaMatiere(ANumero);
  for (const char16_t* Impose : {u"LV1", u"LV2", u"LATIN", u"GREC", u"LANGUE REGIONALE", u"DECOUV. PROFESSION. 3H"})
    if (!Libelle.empty() && Libelle == Impose) return true;
  return false;
}

// Each label is looked up in the current base with the loose comparison. A missing one still takes
// its place as 0, so callers can rely on the position of an item but must expect zeros.
void TMetaMatiere::ListeHistoireDesArts(TCardinalDynArray& AListe) {
  AListe.clear();
  for (const char16_t* Libelle : {u"ARTS PLASTIQUES", u"HIST-GEO-ED.CIVIQUE", u"HISTOIRE-GEOGRAPHIE"})
    AListe.push_back(GetArticleNumero(Libelle));
}

// ---- Wrappers

bool CreerMetaMatiere(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
                      Cardinal& ANumeroCree) {
  // The output is cleared first and set only on success. The service writes into the local Cree,
  // so a number it may have given before failing never reaches the caller.
  ANumeroCree = 0;
  Cardinal Cree = 0;
  const bool R = AppelServiceVlt<IServiceMetaMatiere>(
      [&](IServiceMetaMatiere& S) { S.Creer(ALibelle, ALibelleLong, ANumeroPilierDeCompetence, Cree); });
  if (R) ANumeroCree = Cree;
  return R;
}

// AForcerModification goes to the service unchanged; RetablirLibellesLongs is the caller here that
// passes true.
bool ModifierMetaMatiere(Cardinal ANumeroMetaMatiere, const TypeMetaMatiere& AMetaMatiere, bool AForcerModification) {
  return AppelServiceVlt<IServiceMetaMatiere>(
      [&](IServiceMetaMatiere& S) { S.Modifier(ANumeroMetaMatiere, AMetaMatiere, AForcerModification); });
}

bool ModifierPilierDeCompetenceDeMetaMatiere(Cardinal ANumeroMetaMatiere, Cardinal ANumeroPilierDeCompetence) {
  return AppelServiceVlt<IServiceMetaMatiere>(
      [&](IServiceMetaMatiere& S) { S.ModifierPilierDeCompetence(ANumeroMetaMatiere, ANumeroPilierDeCompetence); });
}

namespace {

// The relation service I's Supprimer of that number in the current base.
template <class I>
bool SupprimerRelation(Cardinal ANumero) {
  // The number is passed on as it is, 0 included. The callers that look a number up,
  // SupprimerRelationCourante and SupprimerRelationsFautives, rule out 0 themselves.
  return AppelServiceVlt<I>([&](I& S) { S.Supprimer(ANumero); });
}

// The same on table T's current article; false without one.
template <class T, class I>
bool SupprimerRelationCourante() {
  T* Table = TableCourante<T>();
  // A missing table and a table without a current article both end as 0, so one test below covers
  // the two cases and the service is not called.
  const Cardinal N = Table ? Table->Courant().NumeroArticleCourant() : 0;
  return N != 0 && SupprimerRelation<I>(N);
}

// The articles of ATable among ANumeros, in that order, for which AFaute gives a reason (nullptr
// when sound): once the copy of the file as read exists (nothing otherwise), each deletion is
// journalled (table ANom, ident, reason) then made through the service I, a failure skipped. The
// number deleted.
template <class I, class TTable, class TFaute>
Integer SupprimerRelationsFautives(TTable* ATable, const TCardinalDynArray& ANumeros, TNetBase* ANetBase,
                                   const TypeVersion& AVersion, const String& ANom, TFaute&& AFaute) {
  // Works in two passes. The first reads the rows and notes the faulty ones, the second deletes
  // them, so no deletion can disturb the list being read or the choice of rows.
  if (!ATable) return 0;
  // Rows are remembered by ident rather than by number, since the number is looked up again just
  // before each deletion. The reasons are kept as bare pointers, so AFaute must return string
  // literals or other text that outlives this call.
  std::vector<std::pair<Cardinal, const char16_t*>> Fautives;
  for (const Cardinal N : ANumeros) {
    typename TTable::TEnregistrement R;
    // A number that can no longer be read is passed over rather than treated as faulty.
    if (!ATable->LireArticle(N, R)) continue;
    if (const char16_t* Raison = AFaute(R)) Fautives.emplace_back(R.Ident, Raison);
  }
  // The emptiness test comes first so that a base with nothing to delete does not get a copy made.
  // When the copy cannot be prepared, nothing is journalled or deleted.
  if (Fautives.empty() || !PreparerSuppressionsApresChargement(ANetBase, AVersion, ANom)) return 0;
  Integer Supprimees = 0;
  for (const auto& [Ident, Raison] : Fautives) {
    // The journal line is written before the deletion is tried, so it can exist for a row that
    // stays. With three faulty rows of which the service refuses one, the journal gets three lines
    // and the result is 2.
    JournaliserSuppressionApresChargement(ANom, Ident, Raison);
    // An ident that no longer leads to a row gives 0; the row is then skipped and not counted.
    const Cardinal N = ATable->NumeroDeIdent(Ident);
    Supprimees += N != 0 && SupprimerRelation<I>(N) ? 1 : 0;
  }
  return Supprimees;
}

// The version the base had when it was read, used to prepare the copy. A null base gives a
// default-constructed version instead of a null dereference.
TypeVersion VersionLue(TNetBase* ANetBase) { return ANetBase ? ANetBase->GetVersionOrigine() : TypeVersion{}; }

}  // namespace

bool AjouterAlimentAuRepas(Cardinal ANumeroInternetAliment, Cardinal ANumeroInternetRepas) {
  // The service writes the number of the new relation into ACree, which the helper needs in order
  // to make that relation current in its table.
  return CreerEtAcceder<TXiInternetRelationRepasAliment, IServiceInternetRelationRepasAliment>(
      [&](IServiceInternetRelationRepasAliment& S, Cardinal& ACree) {
        S.AjouterRelationAlimentAuRepas(ANumeroInternetAliment, ANumeroInternetRepas, ACree);
      });
}

bool SupprimerRelationRepasAliment(Cardinal ANumero) {
  return SupprimerRelation<IServiceInternetRelationRepasAliment>(ANumero);
}
// Acts on the cursor of the relation table, so the caller must have placed it on the intended
// relation first; the same holds for the other Courante functions.
bool SupprimerRelationRepasAlimentCourante() {
  return SupprimerRelationCourante<TXiInternetRelationRepasAliment, IServiceInternetRelationRepasAliment>();
}
bool SupprimerRelationEtablissementLV1(Cardinal ANumero) {
  return SupprimerRelation<IServiceRelationEtablissementLV1>(ANumero);
}
bool SupprimerRelationEtablissementLV1Courante() {
  return SupprimerRelationCourante<TXiRelationEtablissementLV1, IServiceRelationEtablissementLV1>();
}
bool SupprimerRelationOrientationEtablissement(Cardinal ANumero) {
  return SupprimerRelation<IServiceRelationOrientationEtablissement>(ANumero);
}
bool SupprimerRelationSpecialiteOption(Cardinal ANumero) {
  return SupprimerRelation<IServiceRelationSpecialiteOption>(ANumero);
}
bool SupprimerRelationSpecialiteOptionCourante() {
  return SupprimerRelationCourante<TXiRelationSpecialiteOption, IServiceRelationSpecialiteOption>();
}

// ---- Load-time clean-ups

Integer NettoyerRelationsRepasAliment(const TypeVersion& AVersion, TNetBase* ANetBase) {
  auto* Relations = TableCourante<TXiInternetRelationRepasAliment>();
  if (!Relations || !VersionInferieure(AVersion, CreerVersion({10, 0, 0, 8}))) return 0;
  return SupprimerRelationsFautives<IServiceInternetRelationRepasAliment>(
      Relations, Relations->IndexIdent()->ListeNumeros(), ANetBase, AVersion, u"INTERNETRELATIONREPASALIMENT",
      [](const TypeInternetRelationRepasAliment& R) -> const char16_t* {
        // The meal is tested first, so a relation lacking both meal and food is journalled once,
        // with the meal as its reason.
        if (R.NumeroInternetRepas == 0) return u"NumeroInternetRepas incorrect";
        return R.NumeroInternetAliment == 0 ? u"NumeroInternetAliment incorrect" : nullptr;
      });
}

namespace {

// For a base from an older version, SupprimerRelationsFautives over every relation of table T, in
// number order, with its cursor put back after.
template <class T, class I, class TFaute>
Integer NettoyerRelationsVersionAncienne(bool ADepuisVersionAncienne, TNetBase* ANetBase, const String& ANom,
                                         TFaute&& AFaute) {
  T* Relations = TableCourante<T>();
  // The flag is the only version test here; VersionLue below merely supplies the version for the
  // copy.
  if (!ADepuisVersionAncienne || !Relations) return 0;
  // The whole pass, deletions included, runs inside the cursor guard, so code that was relying on
  // the table's current article is not left on another one.
  return AvecCurseurSauve(*Relations, [&] {
    return SupprimerRelationsFautives<I>(Relations, Relations->ListeNumeros(), ANetBase, VersionLue(ANetBase), ANom,
                                         AFaute);
  });
}

}  // namespace

Integer NettoyerRelationsEtablissementLV1(bool ADepuisVersionAncienne, TNetBase* ANetBase) {
  return NettoyerRelationsVersionAncienne<TXiRelationEtablissementLV1, IServiceRelationEtablissementLV1>(
      ADepuisVersionAncienne, ANetBase, u"RELATIONETABLISSEMENTLV1",
      [](const TypeRelationEtablissementLV1& R) -> const char16_t* {
        // Only a zero LV1 number counts as a fault. A relation naming an LV1 that does not exist,
        // or having no establishment, is kept.
        return R.NumeroLV1 == 0 ? u"NumeroLV1 incorrect" : nullptr;
      });
}

Integer NettoyerRelationsOrientationEtablissement(bool ADepuisVersionAncienne, TNetBase* ANetBase) {
  return NettoyerRelationsVersionAncienne<TXiRelationOrientationEtablissement, IServiceRelationOrientationEtablissement>(
      ADepuisVersionAncienne, ANetBase, u"RELATIONORIENTATIONETABLISSEMENT",
      [](const TypeRelationOrientationEtablissement& R) -> const char16_t* {
        // Only the establishment side is tested; a zero orientation does not cause a deletion.
        return R.NumeroEtablissement == 0 ? u"NumeroEtablissement incorrect" : nullptr;
      });
}

Integer NettoyerRelationsSpecialiteOption(bool ADepuisVersionAncienne, TNetBase* ANetBase) {
  return NettoyerRelationsVersionAncienne<TXiRelationSpecialiteOption, IServiceRelationSpecialiteOption>(
      ADepuisVersionAncienne, ANetBase, u"RELATIONSPECIALITEOPTION",
      [](const TypeRelationSpecialiteOption& R) -> const char16_t* {
        // The speciality is tested before the option, so a relation lacking both carries the
        // speciality's reason in the journal.
        if (R.NumeroSpecialite == 0) return u"NumeroSpecialite incorrect";
        return R.NumeroOption == 0 ? u"NumeroOption incorrect" : nullptr;
      });
}

// Because the index sorts by order first, equal orders are neighbours and one comparison with the
// previous value is enough. Orders 1, 2, 2, 5 give true at the third item. Orders 1, 3, 7 give
// false: gaps are accepted, only repeats and a leading 0 call for renumbering.
bool OrdresMetaMatieresARenumeroter() {
  TXiMetaMatiere* Table = TableCourante<TXiMetaMatiere>();
  if (!Table) return false;
  // Starting from 0 makes a first order of 0 look like a repeat, which is how it gets reported.
  Cardinal Precedent = 0;
  for (const Cardinal N : Table->FIndexOrdreLibelle->ListeNumeros()) {
    const Cardinal Ordre = Table->Lire(N).Ordre;
    if (Ordre == Precedent) return true;
    // No larger order can follow the greatest Cardinal, so the walk may stop. The equality test
    // stands before this one, so a repeated maximum is still found.
    if (Precedent == std::numeric_limits<Cardinal>::max()) break;
    Precedent = Ordre;
  }
  return false;
}

namespace {

// The two built-in meta-subjects whose long label a base older than 11.0.1.0 gets again: each
// found by its exact short label, its long label set to the built-in one through the service,
// forced. The number changed.
Integer RetablirLibellesLongs(TXiMetaMatiere& ATable) {
  Integer Changees = 0;
  for (const char16_t* Libelle : {u"NIVEAU A2 EN LANGUE REGIONALE", u"PREVENTION SANTE ENVIRONNEMENT"}) {
    // The long label comes from the built-in table, so the short labels listed above must be
    // spelled exactly as they are there; one that is not found is skipped without a message.
    const auto Predefinie = std::find_if(std::begin(cMetaMatieresPredefinies), std::end(cMetaMatieresPredefinies),
                                         [&](const TMetaMatierePredefinie& P) { return String(P.Libelle) == Libelle; });
    const Cardinal N = ATable.ChercherParLibelle(Libelle, false);
    TypeMetaMatiere M;
    // A base that does not hold the meta-subject under this exact label is left as it is: nothing
    // is created.
    if (Predefinie == std::end(cMetaMatieresPredefinies) || N == 0 || !ATable.LireArticle(N, M)) continue;
    // The record was read in full and only this field changes, so the service receives the other
    // fields with their present values.
    M.LibelleLong = Predefinie->LibelleLong;
    Changees += ModifierMetaMatiere(N, M, true) ? 1 : 0;
  }
  return Changees;
}

}  // namespace

Integer TraitementMetaMatieresApresChargement(bool ADepuisVersionAncienne, const TypeVersion& AVersion) {
  TBaseXiDor* Base = BaseXiDorHelpers();
  TXiMetaMatiere* Table = TableCourante<TXiMetaMatiere>();
  if (!Base || !Table) return 0;
  const Integer LibellesLongs = VersionInferieure(AVersion, CreerVersion({11, 0, 1, 0})) ? RetablirLibellesLongs(*Table) : 0;
  // The orders are examined only for a base from an older version; in other bases repeated orders
  // are left in place.
  if (!ADepuisVersionAncienne || !OrdresMetaMatieresARenumeroter()) return LibellesLongs;
  // The list by label is copied before any change, so each rank is computed against the same fixed
  // sequence.
  const TCardinalDynArray ParLibelle = Table->FIndexLibelle->ListeNumeros();
  Integer Changees = LibellesLongs;
  // One transaction groups the order changes, which are written straight to the table and not
  // through the service as the long labels are.
  DansTransaction(Base, [&] {
    for (const Cardinal N : Table->ListeNumeros()) {
      TypeMetaMatiere M = Table->Lire(N);
      // The rank is the position in the label list plus 1. If the list is 7, 3, 5, then
      // meta-subject 7 gets order 1, number 3 gets 2 and number 5 gets 3.
      const Cardinal Rang = Cardinal(std::find(ParLibelle.begin(), ParLibelle.end(), N) - ParLibelle.begin()) + 1;
      // A meta-subject already at its rank is not written, so it produces no change and is not
      // counted.
      if (M.Ordre == Rang) continue;
      M.Ordre = Rang;
      // A refused modification is left out of the count, and the loop goes on with the next
      // meta-subject.
      if (Table->Modifier(N, M)) ++Changees;
    }
  });
  return Changees;
}

// The steps ignore the counts the works return. Each work finds its tables through the current
// base, while B serves for the version read and the copy, so the base being corrected must be the
// current one when a step runs.
void InstallerTraitementsApresChargementMetaMatieres() {
  DefinirEtapeCorrection(ECC_ParcoursTableProduit, [](const TypeVersion& V, TNetBase& B, Cardinal) {
    NettoyerRelationsRepasAliment(V, &B);
  });
  // Its first part is the converting base's (a base from an older version).
  DefinirEtapeCorrection(ECC_MetaMatieres, [](const TypeVersion& V, TNetBase&, Cardinal AParties) {
    // Only the lowest bit of AParties is looked at: 1 or 3 allows the renumbering, 0 or 2 does
    // not. The long labels depend on V in either case.
    TraitementMetaMatieresApresChargement((AParties & 1) != 0, V);
  });
  // Steps 17, 23 and 24 run for a converting base (from an older version) only.
  DefinirEtapeCorrection(ECC_TablesProduitSuite, [](const TypeVersion&, TNetBase& B, Cardinal) {
    // The flag is fixed to true because the step itself already implies a base from an older
    // version.
    NettoyerRelationsEtablissementLV1(true, &B);
  });
  DefinirEtapeCorrection(ECC_TablesProduitTroisieme, [](const TypeVersion&, TNetBase& B, Cardinal) {
    NettoyerRelationsOrientationEtablissement(true, &B);
  });
  DefinirEtapeCorrection(ECC_TablesProduitQuatrieme, [](const TypeVersion&, TNetBase& B, Cardinal) {
    NettoyerRelationsSpecialiteOption(true, &B);
  });
}

}  // namespace qv
